/*
 * Turns the linear text of a formula into an edit tree with drawn roots, absolute values,
 * brackets, powers and fraction bars, leaving everything else as text boxes. Omzetter::rij walks
 * the text left to right, gathering plain characters in a buffer that is flushed as a text box
 * whenever a compound node is added, and recurses for each slot. boomuittekst keeps the tree only
 * when its linear text compiles to the same computation as the original; otherwise, and for
 * overlong, unmatched or trivial texts, the formula stays one text box with the caret at its end.
 * getekendevorm and bewerkkopie apply this to trees whose top level holds no compound node.
 */
#include "editor/tekstboom.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/bytecode.h"
#include "engine/compiler.h"

namespace lumetra {

namespace {

// Deeper texts stay one text box: formulas are short, and nothing in a
// hostile text may recurse without end.
constexpr int MAX_DIEPTE = 40;

bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool isCijfer(char c) {
    // Both separators count, so "1,5" and "1.5" each form one numeric operand or numerator.
    return (c >= '0' && c <= '9') || c == '.' || c == ',';
}

class Omzetter {
  public:
    explicit Omzetter(std::string_view s) : s_(s) {}

    // Converts s[b, e) into the children of `doel`; false when the text is
    // too deep or its brackets do not match.
    bool rij(std::size_t b, std::size_t e, teditnode* doel, int diepte);

  private:
    // The closing bracket of the one at i, within [i, e); npos when none.
    std::size_t sluit(std::size_t i, std::size_t e) const {
        // Depth counter; s_[i] is expected to be the opening bracket, and the first return to
        // depth zero is its match.
        int n = 0;
        for (std::size_t k = i; k < e; ++k) {
            if (s_[k] == '(') ++n;
            if (s_[k] == ')' && --n == 0) return k;
        }
        return std::string_view::npos;
    }
    std::size_t spaties(std::size_t i, std::size_t e) const {
        while (i < e && s_[i] == ' ')
            ++i;
        return i;
    }
    // A simple operand at i: a bracketed group (its inside), a number or a
    // single letter. Its end is returned in `eind`; false when none.
    bool operand(std::size_t i, std::size_t e, std::size_t& van, std::size_t& tot,
                 std::size_t& eind) const {
        if (i >= e) return false;
        if (s_[i] == '(') {
            const std::size_t j = sluit(i, e);
            if (j == std::string_view::npos) return false;
            van = i + 1, tot = j, eind = j + 1;
            return true;
        }
        std::size_t k = i;
        while (k < e && isCijfer(s_[k]))
            ++k;
        // A letter is an operand only on its own: in "x^ab" or "x^sin(y)" the letter after '^' is
        // followed by a letter or '(', so no operand is found and the '^' stays text.
        if (k == i && isLetter(s_[i]) && !(i + 1 < e && (isLetter(s_[i + 1]) || s_[i + 1] == '(')))
            k = i + 1;
        if (k == i) return false;
        van = i, tot = k, eind = k;
        return true;
    }
    // One slot of a compound node: the text alone, or a list of nodes.
    std::unique_ptr<teditnode> vak(std::size_t b, std::size_t e, int diepte, bool& ok) {
        auto lijst = maakknoop(LIJST, "lijst");
        // Once ok is false no further slot is parsed and the slot stays an empty list; the
        // caller's result is then false anyway.
        ok = ok && rij(b, e, lijst.get(), diepte + 1);
        // A slot that came out as a single text box is returned bare rather than wrapped in a
        // list.
        if (lijst->count() == 1 && lijst->kind(0)->isTekstvak()) return lijst->neemuit(0);
        return lijst;
    }

    std::string_view s_;
};

void voegtekst(teditnode* doel, std::string& buf) {
    // An empty buffer adds nothing, so two adjacent compounds get no empty text box between them.
    if (buf.empty()) return;
    doel->voegtoe(maakknoop(TEKSTVAK, buf));
    buf.clear();
}

bool Omzetter::rij(std::size_t b, std::size_t e, teditnode* doel, int diepte) {
    if (diepte > MAX_DIEPTE) return false;
    bool ok = true;
    std::string buf;
    for (std::size_t i = b; i < e && ok;) {
        const char c = s_[i];
        // Matches the lowercase word case-insensitively within e, and not right after a letter, so
        // "Sqrt(" matches but the "abs(" inside "xabs(" does not.
        const auto woord = [&](std::string_view w) {
            return s_.size() >= i + w.size() && e >= i + w.size() &&
                   std::equal(w.begin(), w.end(), s_.begin() + static_cast<long>(i),
                              [](char a, char z) { return std::tolower(a) == z; }) &&
                   (i == 0 || !isLetter(s_[i - 1]));
        };
        // Roots and absolute values with their brackets.
        if (woord("sqrt(") || woord("abs(")) {
            // The word is four or three letters long, so open is the index of its '('.
            const std::size_t open = i + (woord("sqrt(") ? 4 : 3);
            const std::size_t j = sluit(open, e);
            if (j == std::string_view::npos) return false;
            voegtekst(doel, buf);
            teditnode* n = doel->voegtoe(maakknoop(woord("sqrt(") ? WORTEL : ABSOLUUT,
                                                   woord("sqrt(") ? "wortel" : "absoluut"));
            n->voegtoe(vak(open + 1, j, diepte, ok));
            i = j + 1;
            continue;
        }
        if (c == '(') {
            const std::size_t j = sluit(i, e);
            if (j == std::string_view::npos) return false;
            auto binnen = maakknoop(LIJST, "lijst");
            ok = rij(i + 1, j, binnen.get(), diepte + 1);
            bool samengesteld = false;
            for (int k = 0; k < binnen->count(); ++k)
                samengesteld = samengesteld || binnen->kind(k)->isSamengesteld();
            // A group with nothing compound inside stays plain text, brackets included: "(a+b)" is
            // buffered as those five characters.
            if (!samengesteld) {
                // Passes the exact bracketed text, from i through the closing bracket at j.
                buf += s_.substr(i, j + 1 - i);
            } else if (binnen->count() == 1 && binnen->kind(0)->soort == BREUK) {
                // A fraction bar groups by itself.
                voegtekst(doel, buf);
                doel->voegtoe(binnen->neemuit(0));
            } else {
                voegtekst(doel, buf);
                teditnode* h = doel->voegtoe(maakknoop(HAAKJES, "haakjes"));
                h->voegtoe(binnen->count() == 1 && binnen->kind(0)->isTekstvak()
                               ? binnen->neemuit(0)
                               : std::move(binnen));
            }
            i = j + 1;
            continue;
        }
        if (c == '^') {
            std::size_t k = spaties(i + 1, e), van, tot, eind;
            const std::size_t teken = k;
            // A sign after '^' is skipped to find the operand; in "x^-2" teken points at '-' and k
            // at '2', and the slot becomes "-2".
            if (k < e && (s_[k] == '-' || s_[k] == '+')) k = spaties(k + 1, e);
            if (operand(k, e, van, tot, eind)) {
                if (teken != k) van = teken; // the sign belongs to the exponent
                voegtekst(doel, buf);
                teditnode* m = doel->voegtoe(maakknoop(MACHT, "macht"));
                m->voegtoe(vak(van, tot, diepte, ok));
                i = eind;
                continue;
            }
        }
        if (c == '/') {
            // The numerator: a simple operand at the end of the text so far,
            // at the start of a term (what binds tighter stays as written).
            std::size_t eindbuf = buf.find_last_not_of(' ');
            std::size_t nbegin = std::string::npos;
            // A numerator ending in ')' reaches back to its matching '(' in the buffer.
            if (eindbuf != std::string::npos && buf[eindbuf] == ')') {
                int n = 0;
                // Runs k from eindbuf down to 0.
                for (std::size_t k = eindbuf + 1; k-- > 0;) {
                    if (buf[k] == ')') ++n;
                    if (buf[k] == '(' && --n == 0) {
                        nbegin = k;
                        break;
                    }
                }
            } else if (eindbuf != std::string::npos) {
                std::size_t k = eindbuf + 1;
                // Otherwise the numerator is the trailing run of digits and separators, or failing
                // that one letter not preceded by another letter.
                while (k > 0 && isCijfer(buf[k - 1]))
                    --k;
                if (k == eindbuf + 1 && isLetter(buf[eindbuf]) &&
                    (eindbuf == 0 || !isLetter(buf[eindbuf - 1])))
                    k = eindbuf;
                if (k <= eindbuf) nbegin = k;
            }
            const std::size_t voor = nbegin == std::string::npos || nbegin == 0
                                         ? std::string::npos
                                         : buf.find_last_not_of(' ', nbegin - 1);
            // The numerator must start a term, so "2*3/4" stays text; in "a+1/2" the '+' before
            // "1" lets "1" become the numerator over "2".
            const bool termbegin =
                nbegin != std::string::npos &&
                (voor == std::string::npos ||
                 std::string_view("+-(;=<>").find(buf[voor]) != std::string_view::npos);
            std::size_t van, tot, eind;
            const std::size_t k = spaties(i + 1, e);
            if (termbegin && operand(k, e, van, tot, eind)) {
                const std::size_t na = spaties(eind, e);
                // "1/x^2" is not made a fraction, since the power would bind the denominator more
                // tightly than a bar shows.
                if (na >= e || s_[na] != '^') {
                    std::string teller = buf.substr(nbegin, eindbuf + 1 - nbegin);
                    // A bracketed numerator loses its outer brackets, the bar grouping it already.
                    if (teller.front() == '(') teller = teller.substr(1, teller.size() - 2);
                    buf.erase(nbegin);
                    voegtekst(doel, buf);
                    teditnode* f = doel->voegtoe(maakknoop(BREUK, "breuk"));
                    // The numerator comes from the buffer, not from s_, so it is parsed by a
                    // separate converter over the local copy, which outlives that parse.
                    Omzetter boven(teller);
                    auto t = maakknoop(LIJST, "lijst");
                    ok = boven.rij(0, teller.size(), t.get(), diepte + 1);
                    if (t->count() == 1 && t->kind(0)->isTekstvak())
                        f->voegtoe(t->neemuit(0));
                    else
                        f->voegtoe(std::move(t));
                    f->voegtoe(vak(van, tot, diepte, ok));
                    i = eind;
                    continue;
                }
            }
        }
        // Every other character, and any '^' or '/' that did not form a node, is kept literally.
        buf += c;
        ++i;
    }
    voegtekst(doel, buf);
    return ok;
}

std::unique_ptr<teditnode> tekstvakboom(std::string_view tekst) {
    // The fallback tree: the whole text in one active text box with the caret at its end.
    auto boom = maakknoop(LIJST, "hoofdlijst");
    teditnode* vak = boom->voegtoe(maakknoop(TEKSTVAK, std::string(tekst)));
    vak->cursorpos = vak->lengte();
    boom->actief = vak;
    return boom;
}

// The instructions of compiled code as they compute: a fraction bar is the
// division it stands for, and the separator between its two arguments,
// which the bar takes up itself, is left out.
std::string rekencode(const std::string& code) {
    std::string uit;
    Instructie ins;
    for (std::size_t pc = 0; pc < code.size(); pc = ins.volgende) {
        // Code that cannot be decoded gives an empty result.
        if (!leesinstructie(code, pc, code.size(), ins)) return {};
        if (ins.op == OP_KOMMA) continue;
        // A bar compiles to a division plus a separator; mapping it to the plain division lets
        // "1/2" drawn and typed compare equal.
        uit += static_cast<char>(ins.op == OP_BREUK ? OP_DEEL : ins.op);
        if (isJump(ins.op) || hasInlineCode(ins.op)) uit += static_cast<char>(ins.operand);
    }
    return uit;
}

bool zelfdecode(const CompileResult& a, const CompileResult& b) {
    // Two compilations count as alike when both succeed with the same slots and parameters and,
    // code being present, the same computing instructions.
    return a.ok && b.ok && a.compiled.slots == b.compiled.slots && a.parameters == b.parameters &&
           !a.compiled.code().empty() &&
           rekencode(a.compiled.code()) == rekencode(b.compiled.code());
}

CompileResult vertaal(std::string_view tekst, const AsNamen& namen) {
    // The names the formula is drawn with; any other names compile as
    // parameters on both sides alike.
    CompileOptions o;
    o.xName = namen.xnaam;
    o.yName = namen.ynaam;
    o.secondName = namen.extranaam1;
    o.thirdName = namen.extranaam2;
    // Equations are allowed so formulas containing '=' can be checked too.
    o.allowEquation = true;
    return CompileFormula(tekst, o);
}

} // namespace

std::unique_ptr<teditnode> boomuittekst(std::string_view tekst, const AsNamen& namen) {
    // Texts at the length limit are not converted at all.
    if (tekst.size() >= MAX_FORMULE_LENGTE) return tekstvakboom(tekst);
    auto boom = maakknoop(LIJST, "hoofdlijst");
    Omzetter omzetter(tekst);
    // Unmatched brackets, nothing produced, or a single text box give nothing to draw beyond the
    // plain text.
    if (!omzetter.rij(0, tekst.size(), boom.get(), 0) || boom->count() == 0 ||
        (boom->count() == 1 && boom->kind(0)->isTekstvak()))
        return tekstvakboom(tekst);
    opschonenVolledig(boom.get());
    const CompileResult oud = vertaal(tekst, namen);
    // The round trip keeps the conversion honest: any difference in computation between the
    // original text and the tree's text keeps the text as typed.
    if (!zelfdecode(oud, vertaal(lineairetekst(boom.get()), namen))) return tekstvakboom(tekst);
    // The caret after the whole formula.
    boom->actief = nullptr;
    boom->ervoor = false;
    return boom;
}

std::unique_ptr<teditnode> getekendevorm(const teditnode* boom, const AsNamen& namen) {
    // Null, tables and a bare text box have no drawn form.
    if (!boom || istabel(boom) || boom->isTekstvak()) return nullptr;
    // A tree already holding a compound node at its top is left as it is.
    for (int i = 0; i < boom->count(); ++i)
        if (boom->kind(i)->isSamengesteld()) return nullptr;
    const std::string tekst = lineairetekst(boom);
    std::unique_ptr<teditnode> getekend = boomuittekst(tekst, namen);
    // Null when conversion gained nothing, so callers keep their own tree.
    if (getekend->count() == 1 && getekend->kind(0)->isTekstvak()) return nullptr;
    return getekend;
}

std::unique_ptr<tfunctie> bewerkkopie(const tfunctie& f, const AsNamen& namen) {
    auto kopie = std::make_unique<tfunctie>(f);
    // The copy's tree is replaced only when a drawn form exists; otherwise it keeps what the copy
    // constructor gave it.
    if (std::unique_ptr<teditnode> vorm = getekendevorm(f.boom.get(), namen))
        kopie->boom = std::move(vorm);
    return kopie;
}

} // namespace lumetra
