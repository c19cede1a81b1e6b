/*
 * Parses and writes INI text held in memory, keeping sections and keys in file order while looking
 * names up without regard to case. sections_ holds the ordered data. index_ runs parallel to it,
 * and together with sectionIndex_ it maps names to positions. Every hash and comparison goes
 * through the same compile-time fold table, so no folded copies are made. Both fromBytes and the
 * write methods add names only through insert and sectionFor, which keeps the vectors and the maps
 * in step. The free number functions define the texts that readInt, readReal and writeReal use.
 */
#include "platform/ini.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/codepage.h"
#include "engine/numbertext.h"

namespace lumetra {

namespace {

// Longer number texts are no numbers a person typed; refusing them keeps the
// conversion cheap.
constexpr std::size_t maxGetalTekst = 1000;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Only blanks and tabs are trimmed; CR and LF never reach here inside a line, because fromBytes
// splits on them first.
std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Lower case of a Windows-1252 byte: ASCII, the Latin-1 capitals and the four
// capitals the code page adds in 0x80..0x9F. Every key of every lookup passes
// through it byte by byte, so it is a table made once at compile time.
constexpr std::array<unsigned char, 256> FOLD = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) {
        int f = c;
        // Adding 0x20 maps each capital to its small letter in both ranges; 0xD7 within the range
        // is left unchanged.
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) f = c + 0x20;
        if (c == 0x8A || c == 0x8C || c == 0x8E) f = c + 0x10; // Š Œ Ž
        if (c == 0x9F) f = 0xFF;                               // Ÿ
        t[static_cast<std::size_t>(c)] = static_cast<unsigned char>(f);
    }
    return t;
}();

unsigned char foldByte(unsigned char c) {
    return FOLD[c];
}

// Copies the text and folds each byte, so readBool can compare words without regard to case.
std::string fold(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(foldByte(static_cast<unsigned char>(c)));
    return out;
}

bool validKey(std::string_view k) {
    // Each rule mirrors fromBytes: a key with a line break, a '=', outer blanks, or a first
    // character read as a section or comment would not read back as the same key.
    return !k.empty() && k.find_first_of("\r\n=") == std::string_view::npos &&
           trim(k).size() == k.size() && k.front() != '[' && k.front() != ';';
}

bool validSection(std::string_view s) {
    // Unlike a key, a section name may be empty; "[]" reads back as the section with the empty
    // name.
    return s.find_first_of("\r\n]") == std::string_view::npos && trim(s).size() == s.size();
}

// Reading trims a value and drops one pair of surrounding quotes; quoting
// exactly those values that would otherwise change keeps them intact.
bool needsQuotes(std::string_view v) {
    // " x" is written as "\" x\"" and "\"x\"" as "\"\"x\"\"", while "a\"b" is left as it is.
    if (v.empty()) return false;
    if (isBlank(v.front()) || isBlank(v.back())) return true;
    return v.size() >= 2 && v.front() == '"' && v.back() == '"';
}

std::string_view unquote(std::string_view v) {
    // Exactly one pair is dropped: "\"\"x\"\"" reads as "\"x\"", and a lone "\"" stays.
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
    return v;
}

bool allDigits(std::string_view s, int base) {
    // An empty digit run fails, so "$" or "-" alone is no number.
    if (s.empty()) return false;
    for (char c : s) {
        bool ok = (c >= '0' && c <= '9') ||
                  (base == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
        if (!ok) return false;
    }
    return true;
}

// [+-] (digits [. digits] | . digits) [(e|E) [+-] digits], '.' as separator.
bool isDecimalNumber(std::string_view s) {
    // The mantissa needs a digit on at least one side of the point: "1.", ".5" and "1.5" pass,
    // while "." and "e5" fail.
    std::size_t i = 0;
    auto digits = [&] {
        std::size_t start = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        return i - start;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t mantissa = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        // An exponent marker must have digits, so "1e" and "1e+" fail.
        if (digits() == 0) return false;
    }
    return i == s.size();
}

} // namespace

std::optional<std::int32_t> iniInteger(std::string_view text) {
    text = trim(text);
    bool negative = false;
    // The sign comes before the base prefix: "-$10" is -16, while "$-10" fails because allDigits
    // rejects the '-'.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.starts_with('$')) {
        base = 16;
        text.remove_prefix(1);
    } else if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    }
    // Checking every character first leaves from_chars nothing to refuse but a value too large for
    // 64 bits.
    if (!allDigits(text, base)) return std::nullopt;
    std::uint64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, base);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (base == 16) {
        // Hexadecimal is a 32-bit pattern, so $FFFFFFFF is -1.
        if (v > 0xFFFFFFFFu) return std::nullopt;
        auto bits = static_cast<std::uint32_t>(v);
        // Negation wraps modulo 2^32: "-$1" gives 0xFFFFFFFF, that is -1, and "$80000000" gives
        // the lowest int32.
        if (negative) bits = 0u - bits;
        return static_cast<std::int32_t>(bits);
    }
    if (negative) {
        // The negative range reaches one further, so "-2147483648" is accepted through the 64-bit
        // negation while "2147483648" is refused below.
        if (v > 2147483648u) return std::nullopt;
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(v));
    }
    if (v > 2147483647u) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

std::optional<extended> iniReal(std::string_view text) {
    if (text.size() > maxGetalTekst) return std::nullopt;
    std::string t;
    // Blanks vanish anywhere and ',' becomes '.', so "1 234,5" reads as 1234.5.
    for (char c : text)
        if (!isBlank(c)) t += c == ',' ? '.' : c;
    bool negate = false;
    // The trailing sign is removed first, then the trailing separator: "12,-" becomes "12." and
    // then "12", giving -12.
    if (!t.empty() && t.back() == '-') {
        negate = true;
        t.pop_back();
    }
    if (!t.empty() && t.back() == '.') t.pop_back();
    if (!isDecimalNumber(t)) return std::nullopt;
    std::string_view s = t;
    // from_chars takes a leading '-' but not '+', so a '+' that isDecimalNumber allowed is dropped
    // here; s is non-empty because the mantissa had a digit.
    if (s.front() == '+') s.remove_prefix(1);
    extended v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // A text too large for the type fails through ec, and a non-finite value is refused as well.
    if (ec != std::errc{} || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return negate ? -v : v;
}

std::string iniRealText(extended value) {
    char buf[128];
    // Without a format argument, to_chars gives the shortest text that reads back to the same
    // value, for example "0.1" or "1e+20".
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    // If conversion fails, raw is empty and so is the result.
    std::string raw(buf, ec == std::errc{} ? end : buf);
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        // The exponent is rewritten without '+' and leading zeros, keeping at least one digit:
        // "1e+20" becomes "1E20" and "1e-07" becomes "1E-7".
        if (c == 'e') {
            out += 'E';
            std::size_t j = i + 1;
            if (j < raw.size() && (raw[j] == '+' || raw[j] == '-')) {
                if (raw[j] == '-') out += '-';
                ++j;
            }
            while (j + 1 < raw.size() && raw[j] == '0')
                ++j;
            out.append(raw, j, std::string::npos);
            break;
        }
        // The mantissa's point takes decimaalteken(); iniReal reads both '.' and ',', so the text
        // reads back.
        out += c == '.' ? decimaalteken() : c;
    }
    return out;
}

std::size_t IniDocument::FoldHash::operator()(std::string_view s) const noexcept {
    // FNV-1a over the folded bytes.
    std::uint64_t h = 14695981039346656037ull;
    for (char c : s) {
        // Folding before hashing gives "Naam" and "NAAM" the same hash, which FoldEqual needs in
        // order to treat them as one name.
        h ^= foldByte(static_cast<unsigned char>(c));
        h *= 1099511628211ull;
    }
    return static_cast<std::size_t>(h);
}

bool IniDocument::FoldEqual::operator()(std::string_view a, std::string_view b) const noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldByte(static_cast<unsigned char>(a[i])) !=
            foldByte(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The entry of a name, adding `next` for it when the name is new.
std::size_t IniDocument::insert(NameMap& map, std::string_view name, std::size_t next,
                                bool& added) {
    // Both functors are transparent, so a string_view is looked up directly, and a std::string is
    // built only for a new name.
    if (auto it = map.find(name); it != map.end()) {
        added = false;
        return it->second;
    }
    // The first spelling becomes the stored name; later spellings that differ only in case find
    // this entry.
    map.emplace(std::string(name), next);
    added = true;
    return next;
}

IniDocument IniDocument::fromBytes(std::string_view bytes) {
    std::string converted;
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        converted = utf8ToCp1252(bytes.substr(3));
        // converted owns the Windows-1252 text that bytes now views, so it must live as long as
        // the loop.
        bytes = converted;
    }
    IniDocument doc;
    // npos means no section yet, so key lines before the first header are skipped.
    std::size_t current = std::string::npos;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = trim(bytes.substr(pos, end - pos));
        pos = end + 1;
        // CR LF counts as one line end, while a lone CR or LF each end a line, so "a\r\rb" has an
        // empty line between.
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') ++pos;

        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            std::string_view name = line.substr(1);
            // Text after ']' is ignored, and a missing ']' takes the rest of the line: "[Naam] x"
            // and "[Naam" both open "Naam".
            name = trim(name.substr(0, name.find(']')));
            current = doc.sectionFor(name);
            continue;
        }
        if (current == std::string::npos) continue;
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        // Only the first '=' splits, so a value may itself contain '='.
        std::string_view key = trim(line.substr(0, eq));
        if (key.empty()) continue;
        std::string_view value = unquote(trim(line.substr(eq + 1)));
        bool added = false;
        insert(doc.index_[current].keys, key, doc.sections_[current].entries.size(), added);
        // On a repeated key, insert finds the existing entry and nothing is pushed, so the earlier
        // value stays.
        if (added) doc.sections_[current].entries.push_back({std::string(key), std::string(value)});
    }
    return doc;
}

std::string IniDocument::toBytes() const {
    std::string out;
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        // A blank line separates sections, with none before the first or after the last.
        if (s > 0) out += "\r\n";
        out += '[';
        out += sections_[s].name;
        out += "]\r\n";
        for (const Entry& e : sections_[s].entries) {
            out += e.key;
            out += '=';
            if (needsQuotes(e.value)) {
                out += '"';
                out += e.value;
                out += '"';
            } else {
                out += e.value;
            }
            out += "\r\n";
        }
    }
    return out;
}

std::size_t IniDocument::sectionFor(std::string_view section) {
    bool added = false;
    // A new section's position is sections_.size(), and index_ grows with it so the two stay
    // parallel.
    std::size_t s = insert(sectionIndex_, section, sections_.size(), added);
    if (added) {
        sections_.push_back({std::string(section), {}});
        index_.emplace_back();
    }
    return s;
}

const IniDocument::Entry* IniDocument::find(std::string_view section, std::string_view key) const {
    auto s = sectionIndex_.find(section);
    if (s == sectionIndex_.end()) return nullptr;
    const Index& idx = index_[s->second];
    auto k = idx.keys.find(key);
    if (k == idx.keys.end()) return nullptr;
    // The pointer is into sections_ and stays valid only until a write adds an entry or a section.
    return &sections_[s->second].entries[k->second];
}

bool IniDocument::hasSection(std::string_view section) const {
    return sectionIndex_.contains(section);
}

bool IniDocument::hasKey(std::string_view section, std::string_view key) const {
    return find(section, key) != nullptr;
}

std::optional<std::string> IniDocument::value(std::string_view section,
                                              std::string_view key) const {
    if (const Entry* e = find(section, key)) return e->value;
    return std::nullopt;
}

std::string IniDocument::readString(std::string_view section, std::string_view key,
                                    std::string_view def) const {
    if (const Entry* e = find(section, key)) return e->value;
    return std::string(def);
}

std::int32_t IniDocument::readInt(std::string_view section, std::string_view key,
                                  std::int32_t def) const {
    const Entry* e = find(section, key);
    if (!e) return def;
    return iniInteger(e->value).value_or(def);
}

bool IniDocument::readBool(std::string_view section, std::string_view key, bool def) const {
    const Entry* e = find(section, key);
    if (!e) return def;
    // Any integer text counts: "0" is false, and "1", "-1" or "$FF" are true; otherwise only
    // "true" or "false" in any case count, and anything else gives the default.
    if (auto v = iniInteger(e->value)) return *v != 0;
    std::string word = fold(trim(e->value));
    if (word == "true") return true;
    if (word == "false") return false;
    return def;
}

extended IniDocument::readReal(std::string_view section, std::string_view key, extended def) const {
    const Entry* e = find(section, key);
    if (!e) return def;
    return iniReal(e->value).value_or(def);
}

void IniDocument::writeString(std::string_view section, std::string_view key,
                              std::string_view value) {
    // An invalid name drops the write without notice; the value itself is never refused.
    if (!validSection(section) || !validKey(key)) return;
    std::string v(value);
    // CR and LF become blanks so the value cannot end its line early: "a\r\nb" is stored as "a
    // b".
    std::replace(v.begin(), v.end(), '\r', ' ');
    std::replace(v.begin(), v.end(), '\n', ' ');
    std::size_t s = sectionFor(section);
    bool added = false;
    // An existing key, found in any case, keeps its original spelling and position, and only its
    // value changes.
    std::size_t e = insert(index_[s].keys, key, sections_[s].entries.size(), added);
    if (added)
        sections_[s].entries.push_back({std::string(key), std::move(v)});
    else
        sections_[s].entries[e].value = std::move(v);
}

void IniDocument::writeInt(std::string_view section, std::string_view key, std::int32_t value) {
    writeString(section, key, std::to_string(value));
}

void IniDocument::writeBool(std::string_view section, std::string_view key, bool value) {
    // Written as "1" or "0", which readBool reads back through iniInteger.
    writeString(section, key, value ? "1" : "0");
}

void IniDocument::writeReal(std::string_view section, std::string_view key, extended value) {
    writeString(section, key, iniRealText(value));
}

} // namespace lumetra
