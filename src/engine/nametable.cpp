/*
 * Implements the name table. The constructor copies the built-in rows in order. Each entry is
 * owned through a unique_ptr, so its address stays fixed while the vector shifts, and each gets a
 * generation-checked handle. Find normalises a bracketed reference, then compares only the entries
 * whose lower-case first letter matches, via firsts_, and returns the first prefix match that also
 * meets any parenthesis rule. insertAt and removeAt keep entries_, firsts_ and handles_ in step; a
 * removed entry's handle slot is emptied and queued for reuse.
 */
#include "engine/nametable.h"

#include <algorithm>
#include <cctype>

namespace lumetra {

namespace {

// One row of the fixed built-in list; the constructor copies it field by field into a TFunDesc,
// and an arity of -1 allows any number of arguments.
struct Builtin {
    const char* name;
    std::uint8_t code;
    int arity;
    bool needsParen;
    const char* help;
    const char* templ;
};

// Longer names that begin with a shorter one stand in front of it, so the
// first prefix found is the longest (sinh before sin, cosec before cos).
constexpr Builtin builtins[] = {
    {"bgsin", 156, 1, false, "arcsin(  )", "bgsin( )"},
    {"bgcos", 157, 1, false, "arccos(  )", "bgcos( )"},
    {"bgtan", 135, 1, false, "arctan(  )", "bgtan( )"},
    {"bgcot", 136, 1, false, "arccot(  )", "bgcot( )"},
    {"sinh", 138, 1, false, "sinh( )", "sinh( )"},
    {"cosh", 139, 1, false, "cosh(  )", "cosh(  )"},
    {"tanh", 140, 1, false, "tanh(  )", "tanh(  )"},
    {"coth", 141, 1, false, "coth(  )", "coth(  )"},
    {"arcsin", 156, 1, false, "arcsin(  )", "arcsin(  )"},
    {"\x1e", 180, 0, false, "", ""},
    {"min", 133, -1, true, "min(f1;f2;..)", "min(  ;  ;  )"},
    {"max", 134, -1, true, "max(f1;f2;..)", "max(  ;  ;  )"},
    {"arccos", 157, 1, false, "arccos(  )", "arccos(  )"},
    {"arctan", 135, 1, false, "arctan(  )", "arctan(  )"},
    {"arccot", 136, 1, false, "arccot(  )", "arccot(  )"},
    {"cosec", 142, 1, false, "cosec(  )", "cosec(  )"},
    {"sin", 144, 1, false, "", ""},
    {"cos", 145, 1, false, "", ""},
    {"tan", 146, 1, false, "", ""},
    {"cot", 147, 1, false, "", ""},
    {"abs", 137, 1, true, "abs(  )", "abs(  )"},
    {"_abs", 137, 1, true, "abs(  )", ""},
    {"sec", 143, 1, false, "sec(  )", "sec(  )"},
    {"exp", 148, 1, false, "exp(  )", "exp(  )"},
    {"ln", 149, 1, false, "", ""},
    {"log", 150, 1, false, "log(  )", "log(  )"},
    {"sqrt", 151, 1, false, "", ""},
    {"sqr", 152, 1, false, "", ""},
    {"bl", 153, 1, false, "bl(  )", "bl(  )"},
    {"sgn", 154, 1, false, "sgn(  )", "sgn(  )"},
    {"int", 155, 1, false, "int(  )", "int(  )"},
    {"\x88", 163, 0, false, "", ""},
    {"\xfb", 151, 1, false, "", ""},
    {"if", 169, 3, true, "if(   ;    ;   )", "if(   ;   ;   )"},
    {"if\xaf", 159, 2, false, "", ""},
    {"_breuk", 182, 2, false, "", ""},
    {"_wortel", 151, 1, false, "", ""},
    {"_nwortel", 201, 2, false, "", ""},
    {"_nlog", 190, 2, false, "", ""},
    {"rational", 176, 3, false, "", ""},
    {"rat", 177, 1, false, "rat(   )", "rat(  )"},
    {"grad", 178, 3, false, "grad(f;x;stap)", "grad(   ;   ;  )"},
    {"area", 179, 4, false, "area(f;l;r;stap)", "area(  ;  ;  ;  )"},
    {"fac", 186, 1, true, "fac(n)", "fac(  )"},
    {"bin", 187, 2, true, "bin(n;k)", "bin(  ;  )"},
    {"norm", 188, 3, true, "norm(x;m;s)", "norm(  ;  ;   )"},
    {"cnorm", 189, 1, true, "", ""},
};

// Only A to Z are folded; every other byte, including those above 127, is returned unchanged.
char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only spaces are trimmed, not tabs or other white space.
std::string trimBlanks(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ')
        ++b;
    while (e > b && s[e - 1] == ' ')
        --e;
    return std::string(s.substr(b, e - b));
}

// "[  f  ]" is looked up as "[f]": blanks after '[' go, and ']' moves left
// over the blanks before it.
std::string normaliseReference(std::string_view text) {
    std::string s(text.substr(1));
    std::size_t b = 0;
    while (b < s.size() && s[b] == ' ')
        ++b;
    s.erase(0, b);
    // Trace "[  f  ]": s becomes "  f  ]", then "f  ]"; close is 3, start is 1, so two blanks go
    // and the result is "[f]". Only the first ']' is considered.
    std::size_t close = s.find(']');
    if (close != std::string::npos) {
        std::size_t start = close;
        while (start > 0 && s[start - 1] == ' ')
            --start;
        s.erase(start, close - start);
    }
    return "[" + s;
}

} // namespace

// An empty name begins every text and gives true.
bool beginsWithNoCase(std::string_view text, std::string_view name) {
    if (text.size() < name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (lowerAscii(text[i]) != lowerAscii(name[i])) return false;
    return true;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && beginsWithNoCase(a, b);
}

TNameTable::TNameTable() {
    for (const Builtin& b : builtins) {
        TFunDesc d;
        d.name = b.name;
        d.code = b.code;
        d.arity = b.arity;
        d.needsParen = b.needsParen;
        d.helpText = b.help;
        d.templ = b.templ;
        insertAt(entries_.size(), std::move(d));
    }
}

// A handle holds a 1-based slot index in its low 16 bits and the slot's generation in its high 16
// bits. byHandle rejects index 0, so the 0 returned here when the table is full never finds an
// entry.
EntryHandle TNameTable::allocateHandle(const TFunDesc* entry) {
    std::uint32_t index;
    if (!freeHandles_.empty()) {
        index = freeHandles_.back();
        freeHandles_.pop_back();
    } else {
        if (handles_.size() >= 0xFFFFu) return 0; // table full: no handle
        handles_.push_back({});
        // After push_back the size is the new slot's 1-based index.
        index = static_cast<std::uint32_t>(handles_.size());
    }
    Handle& s = handles_[index - 1];
    // Each reuse bumps the generation, so handles given to the slot's previous entry no longer
    // match. It wraps within 16 bits and skips 0: 0xFFFF becomes 1.
    s.generation = (s.generation + 1) & 0xFFFFu;
    if (s.generation == 0) s.generation = 1;
    s.entry = entry;
    return (s.generation << 16) | index;
}

void TNameTable::insertAt(std::size_t pos, TFunDesc entry) {
    auto p = std::make_unique<TFunDesc>(std::move(entry));
    p->handle = allocateHandle(p.get());
    // firsts_ gets the character at the same position, so it stays parallel to entries_.
    firsts_.insert(pos, 1, p->name.empty() ? '\0' : lowerAscii(p->name[0]));
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(pos), std::move(p));
}

void TNameTable::removeAt(std::size_t pos) {
    EntryHandle h = entries_[pos]->handle;
    std::uint32_t index = h & 0xFFFFu;
    // An entry whose handle is 0, because the table was full, has no slot to release.
    if (index != 0 && index <= handles_.size()) {
        handles_[index - 1].entry = nullptr;
        freeHandles_.push_back(index);
    }
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
    firsts_.erase(pos, 1);
}

const TFunDesc* TNameTable::Find(std::string_view text) const {
    // Declared outside the if because text may point into it for the rest of the lookup.
    std::string normalised;
    if (!text.empty() && text[0] == '[') {
        normalised = normaliseReference(text);
        text = normalised;
    }
    if (text.empty()) return nullptr;
    // The scanner asks at every letter of an identifier, so only the entries
    // that begin with the text's first letter are compared, found in order.
    const char first = lowerAscii(text[0]);
    for (std::size_t i = firsts_.find(first); i != std::string::npos;
         i = firsts_.find(first, i + 1)) {
        const TFunDesc& e = *entries_[i];
        if (e.name.empty() || !beginsWithNoCase(text, e.name)) continue;
        // Such a name counts only when '(' follows after optional blanks: "min (" matches,
        // "minute" does not, and the scan moves on to later entries.
        if (e.needsParen) {
            std::size_t j = e.name.size();
            while (j < text.size() && text[j] == ' ')
                ++j;
            if (j >= text.size() || text[j] != '(') continue;
        }
        return &e;
    }
    return nullptr;
}

void TNameTable::Toevoegendomein(std::string_view name, std::uint8_t code) {
    if (name.empty()) return;
    // Only the first entry with this code is removed, so re-entering a variable replaces its old
    // name.
    verwijderdomein(code);
    TFunDesc d;
    d.name = std::string(name);
    d.code = code;
    // Behind the last entry that begins with the new name, so longer names
    // (tan, tanh for a variable t) still win; else at the very front.
    for (std::size_t i = entries_.size(); i-- > 0;) {
        if (beginsWithNoCase(entries_[i]->name, name)) {
            insertAt(i + 1, std::move(d));
            return;
        }
    }
    insertAt(0, std::move(d));
}

void TNameTable::verwijderdomein(std::uint8_t code) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i]->code == code) {
            removeAt(i);
            return;
        }
}

std::string TNameTable::GetDomein() const {
    // The name entered for the horizontal axis, or "Domein" when none is in the table.
    for (const auto& e : entries_)
        if (e->code == CODE_HORIZONTAAL) return e->name;
    return "Domein";
}

const TFunDesc* TNameTable::Invoegen(TFunDesc entry) {
    // Blanks are trimmed before bracketing so that FindFunctie, which builds "[name]" the same
    // way, finds the entry.
    if (entry.code == CODE_GEBRUIKERSFUNCTIE) entry.name = "[" + trimBlanks(entry.name) + "]";
    insertAt(entries_.size(), std::move(entry));
    // The entry just appended; its address stays valid until it is removed, because it is held by
    // unique_ptr.
    return entries_.back().get();
}

const TFunDesc* TNameTable::FindFunctie(std::string_view name) const {
    return Find("[" + trimBlanks(name) + "]");
}

void TNameTable::VerwijderFunctie(std::string_view name) {
    const TFunDesc* f = FindFunctie(name);
    if (!f) return;
    // The position is found by address because removeAt works by index.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].get() == f) {
            removeAt(i);
            return;
        }
}

void TNameTable::verwijderGebruikersfuncties() {
    // Walking backwards means removing entry i never shifts an entry that is still to be checked.
    for (std::size_t i = entries_.size(); i-- > 0;)
        if (entries_[i]->callbackData) removeAt(i);
}

void TNameTable::verwijderTijdelijk() {
    for (std::size_t i = entries_.size(); i-- > 0;)
        if (entries_[i]->temporary) removeAt(i);
}

TNameTable& naamtabel() {
    // A function-local static, so it is built on the first call, and C++ makes that initialisation
    // run only once even across threads.
    static TNameTable table;
    return table;
}

} // namespace lumetra
