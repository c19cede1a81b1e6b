#include <cctype>

#include "editor/editnode.h"

namespace lumetra {

namespace {

// Ends the base of a logarithm written with a subscript base (log_b), and of
// one written with a left superscript base (^b log). The linear text marks
// them with these bytes until lineairetekst turns them into argument
// separators.
constexpr char EINDE_LOGN = '\x1d';
constexpr char EINDE_NLOG = '\x1c';

void kinderen(const teditnode* n, std::string& s) {
    for (int i = 0; i < n->count(); ++i)
        ruwetekst(n->kind(i), s);
}

bool eindigtOpCijferOfIsLeeg(const std::string& s) {
    std::size_t eind = s.find_last_not_of(' ');
    return eind == std::string::npos || (s[eind] >= '0' && s[eind] <= '9');
}

// The word log at s[i..i+2], in any case; with arabisch also in Arabic
// letters (lam, waw, khah in code page 1256), as the Arabic keyboard types it
// before a subscript base.
bool isLog(const std::string& s, std::size_t i, bool arabisch) {
    if (i + 3 > s.size()) return false;
    auto lager = [&](std::size_t k) { return std::tolower(static_cast<unsigned char>(s[k])); };
    if (lager(i) == 'l' && lager(i + 1) == 'o' && lager(i + 2) == 'g') return true;
    return arabisch && s.compare(i, 3, "\xE1\xE6\xCE") == 0;
}

std::size_t slaSpatiesOver(const std::string& s, std::size_t i) {
    while (i < s.size() && s[i] == ' ')
        ++i;
    return i;
}

// log_b(x) becomes _NLOG(b; x). Without the word log before it the base
// mark only loses its separator role.
void vertaalLogn(std::string& s) {
    std::size_t p;
    while ((p = s.find("__n")) != std::string::npos) {
        s[p] = ' ';
        // q: one past the end of the word before the mark, spaces skipped.
        std::size_t q = p;
        while (q > 3 && s[q - 1] == ' ')
            --q;
        if (q >= 3 && isLog(s, q - 3, true)) {
            s.replace(p, 3, "   ");
            s.replace(q - 3, 5, "_NLOG");
        }
        std::size_t e = s.find(EINDE_LOGN);
        if (e != std::string::npos) {
            s[e] = ';';
            std::size_t k = slaSpatiesOver(s, e + 1);
            if (k < s.size() && s[k] == '(') s[k] = ' ';
        }
    }
}

// ^b log(x) becomes _NLOG(b; x): the word log after the base is dropped.
void vertaalNlog(std::string& s) {
    std::size_t p;
    while ((p = s.find("____m")) != std::string::npos) {
        s.replace(p + 1, 4, "NLOG");
        std::size_t e = s.find(EINDE_NLOG);
        if (e == std::string::npos) continue;
        s[e] = ';';
        std::size_t k = slaSpatiesOver(s, e + 1);
        if (k < s.size() && s[k] == '(') s[k++] = ' ';
        if (isLog(s, k, false)) {
            s.replace(k, 3, "   ");
            k = slaSpatiesOver(s, k + 3);
            if (k < s.size() && s[k] == '(') s[k] = ' ';
        }
    }
}

} // namespace

void ruwetekst(const teditnode* n, std::string& s) {
    if (!n) return;
    switch (n->soort) {
    case TEKSTVAK: s += n->tekst; break;
    case WORTEL:
        s += " _Wortel(";
        kinderen(n, s);
        s += ')';
        break;
    case NWORTEL:
        if (n->count() != 2) break;
        s += '(';
        ruwetekst(n->kind(1), s);
        s += ")^(1/(";
        ruwetekst(n->kind(0), s);
        s += ")) ";
        break;
    case BREUK:
        if (n->count() != 2) break;
        // After a number the engine's fraction function keeps the two apart
        // (2 _breuk(3;4) is two and three quarters); after anything else a
        // bracketed quotient multiplies as written.
        if (eindigtOpCijferOfIsLeeg(s)) {
            s += " _breuk(";
            ruwetekst(n->kind(0), s);
            s += " ; ";
            ruwetekst(n->kind(1), s);
            s += ") ";
        } else {
            s += " ((";
            ruwetekst(n->kind(0), s);
            s += " ) / ( ";
            ruwetekst(n->kind(1), s);
            s += ")) ";
        }
        break;
    case MACHT:
        s += "^(";
        kinderen(n, s);
        s += ')';
        break;
    case LIJST:
        for (int i = 0; i < n->count(); ++i) {
            s += ' ';
            ruwetekst(n->kind(i), s);
        }
        s += ' ';
        break;
    case HAAKJES:
        s += '(';
        kinderen(n, s);
        s += ')';
        break;
    case ABSOLUUT:
        s += " _Abs(";
        kinderen(n, s);
        s += ')';
        break;
    case LOGN:
        s += "__n(";
        kinderen(n, s);
        s += EINDE_LOGN;
        break;
    case NLOG:
        s += "____m(";
        kinderen(n, s);
        s += EINDE_NLOG;
        break;
    default: break; // tables and indices have no linear text
    }
}

std::string lineairetekst(const teditnode* root) {
    if (!root || istabel(root)) return {};
    std::string s;
    ruwetekst(root, s);
    std::size_t begin = s.find_first_not_of(' ');
    if (begin == std::string::npos) return {};
    s = s.substr(begin, s.find_last_not_of(' ') - begin + 1);
    vertaalLogn(s);
    vertaalNlog(s);
    return s;
}

bool istabel(const teditnode* root) {
    if (!root) return false;
    return root->soort == TABELTYPE || (root->count() > 0 && root->kind(0)->soort == TABELTYPE);
}

} // namespace lumetra
