/*
 * Reads the definition lines of the sequences module into a Recurlezing. First every line's left
 * side is parsed into a name, an index and a kind; each new name becomes a temporary one-argument
 * function in the name table and gets the next sequence number. Only then are the right-hand sides
 * of valid lines compiled, so a rule may use a sequence named on a later line. The parameter names
 * of all lines are collected, then sorted and deduplicated. A Lezer holds the state of one
 * reading, and leesregels makes a fresh one for each call.
 */
#include "modules/sequences/recurregels.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/evaluator.h"
#include "engine/programmastaat.h"

namespace lumetra {

namespace {

// Trims spaces and tabs only.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

std::string klein(std::string_view s) {
    std::string uit(s);
    for (char& c : uit)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return uit;
}

bool letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool cijfers(std::string_view s) {
    // At most nine digits, so the later stoi cannot overflow an int: 999,999,999 is below 2^31.
    return !s.empty() && s.size() <= 9 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Cuts every "{...}" out; an unclosed one runs to the end of the line.
std::string zondercommentaar(std::string_view s) {
    std::string uit;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '{') {
            uit += s[i];
            continue;
        }
        const std::size_t eind = s.find('}', i);
        if (eind == std::string_view::npos) break;
        i = eind;
    }
    return uit;
}

// The sequence names live in the name table only while the lines are read:
// whatever way the reading ends, they go again.
class Tijdelijkenamen {
  public:
    // Also clears temporary names left from an earlier reading, so that a name does not count as
    // already taken.
    Tijdelijkenamen() { naamtabel().verwijderTijdelijk(); }
    ~Tijdelijkenamen() { naamtabel().verwijderTijdelijk(); }
    Tijdelijkenamen(const Tijdelijkenamen&) = delete;
    Tijdelijkenamen& operator=(const Tijdelijkenamen&) = delete;
};

class Lezer {
  public:
    explicit Lezer(const Recuropties& o) : opties_(o) {}

    Recurlezing lees(const std::vector<std::string>& teksten) {
        Tijdelijkenamen namen;
        // The general power mode holds for the whole reading, for the index formulas as well as
        // the right-hand sides.
        Tijdelijk algemeen(programmastaat().generalPowerMode, true);
        for (const std::string& t : teksten)
            uit_.regels.push_back(linkerzijde(t));
        for (trecurparam& p : uit_.regels) {
            if (!p.regel()) continue;
            if (std::find(uit_.rijenmetregel.begin(), uit_.rijenmetregel.end(), p.rij) ==
                uit_.rijenmetregel.end())
                uit_.rijenmetregel.push_back(p.rij);
        }
        // Compiled after all names are in the name table; a line whose compilation fails becomes
        // invalid here.
        for (trecurparam& p : uit_.regels)
            if (p.geldig()) compileer(p);
        // The same parameter may come from several lines; after this it is listed once, in sorted
        // order.
        std::sort(uit_.parameters.begin(), uit_.parameters.end());
        uit_.parameters.erase(std::unique(uit_.parameters.begin(), uit_.parameters.end()),
                              uit_.parameters.end());
        return std::move(uit_);
    }

  private:
    trecurparam linkerzijde(std::string_view regel) {
        trecurparam p;
        const std::string_view t = trim(regel);
        // A blank line is kept as a default trecurparam.
        if (t.empty()) return p;
        if (t.substr(0, 2) == "//") {
            p.soort = Regelsoort::Commentaar;
            return p;
        }
        // Invalid until every check on the left side passes.
        p.soort = Regelsoort::Ongeldig;
        const std::string tekst = zondercommentaar(t);
        const std::size_t is = tekst.find('=');
        if (is == std::string::npos) return p;
        // Only the first '=' splits the line; any later one is part of the right-hand side.
        const std::string_view links = trim(std::string_view(tekst).substr(0, is));
        p.rechterlid = std::string(trim(std::string_view(tekst).substr(is + 1)));
        std::size_t i = 0;
        while (i < links.size() && letter(links[i]))
            ++i;
        if (i == 0) return p;
        p.naam = std::string(links.substr(0, i));
        const std::string_view rest = trim(links.substr(i));
        // After the name, exactly one bracketed part must close the left side, so "u(n)" passes
        // while "u n" and "u(n)x" do not.
        if (rest.size() < 2 || rest.front() != '(' || rest.back() != ')') return p;
        const std::string_view index = trim(rest.substr(1, rest.size() - 2));
        if (!leesindex(index, p)) return p;
        p.rij = rijnummer(p);
        if (p.rij < 0) return p;
        p.soort = Regelsoort::Geldig;
        return p;
    }

    // Index forms, in order: plain digits, which give a literal start index; the index variable,
    // which marks the rule line; the Nmin name, which gives opties_.nmin; and otherwise a formula
    // in Nmin alone, which must evaluate to a whole number in 0..MAX_STARTINDEX, so "nmin+2" with
    // Nmin 1 gives index 3.
    bool leesindex(std::string_view index, trecurparam& p) {
        if (index.empty()) return false;
        if (cijfers(index)) {
            p.index = std::stoi(std::string(index));
            return p.index <= MAX_STARTINDEX;
        }
        if (equalsNoCase(index, indexvariabele(opties_.tindex))) {
            p.index = ALGEMENEREGEL;
            return true;
        }
        if (equalsNoCase(index, nminnaam(opties_.tindex))) {
            p.index = opties_.nmin;
            return true;
        }
        CompileOptions c;
        c.secondName = nminnaam(opties_.tindex);
        c.allowParameters = false;
        const CompileResult r = CompileFormula(index, c);
        if (!r.ok) return false;
        Tijdelijk tweede(programmastaat().secondValue, static_cast<extended>(opties_.nmin));
        const Evaluation e = Evaluate(r.compiled, 0);
        if (!e.defined || e.value != std::floor(e.value) || e.value < 0 || e.value > MAX_STARTINDEX)
            return false;
        p.index = static_cast<std::int32_t>(e.value);
        return true;
    }

    // The sequence number of the line's name: the one it already has, or the
    // next free one; -1 when the name is taken by the language or there are
    // no numbers left.
    int rijnummer(trecurparam& p) {
        const std::string sleutel = klein(p.naam);
        if (auto it = nummers_.find(sleutel); it != nummers_.end()) return it->second;
        // Asked with its bracket, as a right-hand side would use it.
        if (const TFunDesc* d = naamtabel().Find(p.naam + "("); d && !d->temporary) return -1;
        const int nummer = static_cast<int>(uit_.rijnamen.size());
        // Past MAX_RIJEN the line is refused with its own message.
        if (nummer >= MAX_RIJEN) {
            p.melding = TE_VEEL_RIJEN_MELDING;
            return -1;
        }
        TFunDesc d;
        d.name = p.naam;
        // The function code is offset by the sequence number, so each sequence name gets its own
        // code.
        d.code = static_cast<std::uint8_t>(RIJ_EERSTE + nummer);
        d.arity = 1;
        d.needsParen = true;
        d.temporary = true;
        naamtabel().Invoegen(std::move(d));
        // The key is lowercased, so "U" and "u" share one number; rijnamen keeps the first
        // spelling.
        nummers_[sleutel] = nummer;
        uit_.rijnamen.push_back(p.naam);
        return nummer;
    }

    void compileer(trecurparam& p) {
        CompileOptions c;
        // Only rule lines compile with the index variable as x; every line may use the Nmin name.
        if (p.regel()) c.xName = indexvariabele(opties_.tindex);
        c.secondName = nminnaam(opties_.tindex);
        c.allowParameters = opties_.parametersToegestaan;
        p.code = CompileFormula(p.rechterlid, c);
        // On failure the compiler's message becomes the line's message, and the line's parameters
        // are not collected.
        if (!p.code.ok) {
            p.soort = Regelsoort::Ongeldig;
            p.melding = p.code.message;
            return;
        }
        for (const std::string& n : p.code.parameters)
            uit_.parameters.push_back(n);
    }

    Recuropties opties_;
    Recurlezing uit_;
    std::map<std::string, int> nummers_;
};

} // namespace

std::string indexvariabele(bool tindex) {
    return tindex ? "t" : "n";
}

std::string nminnaam(bool tindex) {
    return tindex ? "tmin" : "nmin";
}

Recurlezing leesregels(const std::vector<std::string>& teksten, const Recuropties& opties) {
    return Lezer(opties).lees(teksten);
}

} // namespace lumetra
