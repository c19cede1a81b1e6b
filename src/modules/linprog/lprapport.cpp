/*
 * Builds the RTF report of a solved program line by line and reads such lines back as plain text.
 * Names pass through rtfescape and numbers through schoon, so rounding noise prints as 0.
 * lprapporttekst joins the lines with CRLF, and rtfnaartekst parses that joined text, skipping the
 * font and colour tables and keeping only the text, with \par as a newline and \tab as a tab.
 */
#include "modules/linprog/lprapport.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace lumetra {

namespace {

// Values within the solver's tolerance of 0 are 0, so that no "-0.00000"
// appears for a value that is 0 up to rounding.
extended schoon(extended v) {
    // Example: -3e-12 is within LP_EPS (1e-10) and prints as 0.000000, while -2e-10 is kept.
    return std::fabs(v) < LP_EPS ? 0 : v;
}

std::string formaat(const char* f, extended v) {
    char buf[128];
    // f must hold one double conversion, so the cleaned value is narrowed to double here; snprintf
    // truncates output longer than the buffer.
    std::snprintf(buf, sizeof buf, f, static_cast<double>(schoon(v)));
    return buf;
}

} // namespace

std::string lpmelding(const Lpoplossing& o) {
    // Only Onbegrensd and Tegroot have their own text; every other status, Onmogelijk included,
    // gets the plain message.
    switch (o.status) {
    case Lpstatus::Onbegrensd: return LP_ONBEGRENSD;
    case Lpstatus::Tegroot: return LP_TE_GROOT;
    default: return LP_GEEN_OPLOSSING;
    }
}

std::string rtfescape(const std::string& s) {
    std::string uit;
    // Works byte by byte. The unsigned copy keeps bytes from 128 up from being negative, so they
    // reach the hex branch. Example: byte 0xE9 becomes \'e9, and a brace becomes \{.
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\\' || c == '{' || c == '}') {
            uit += '\\';
            uit += ch;
        } else if (c >= 128 || c < 32) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\'%02x", c);
            uit += buf;
        } else {
            uit += ch;
        }
    }
    return uit;
}

std::vector<std::string> lprapport(const Lpprogramma& lp, const Lpoplossing& o,
                                   bool schaduwprijzen) {
    std::vector<std::string> r;
    r.push_back(
        "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman"
        "\\fcharset2 Symbol;}");
    r.push_back("{\\f2\\froman Times New Roman;}}");
    r.push_back("{\\colortbl\\red0\\green0\\blue0;}");
    r.push_back("\\deflang1033\\pard\\plain\\f2\\fs20 ");
    // The value of the objective as typed: its constant term included and
    // the direction's sign undone.
    const extended waarde = lp.richtingteken() * o.waarde + lp.c0;
    r.push_back(std::string(lp.richting == Lprichting::Minimum
                                ? "De minimale waarde van de doelfunctie "
                                : "De maximale waarde van de doelfunctie ") +
                " {\\i " + rtfescape(lp.doelnaam) + " } = " + formaat("%f", waarde) + "\\par");
    r.push_back("\\par");
    r.push_back("\\pard \\ql \\li0\\ri0\\widctlpar\\tqr\\tx1420\\tqr\\tx2840\\aspalpha\\aspnum"
                "\\faauto\\adjustright\\rin0\\lin0\\itap0");
    r.push_back("Variabele\tWaarde\tGereduceerde kosten \\par");
    // One row per variable in input order; o.x and o.gereduceerd need at least as many entries as
    // lp.namen.
    for (std::size_t j = 0; j < lp.namen.size(); ++j) {
        char buf[128];
        std::snprintf(buf, sizeof buf, "%.5f \t%.5f \\par", static_cast<double>(schoon(o.x[j])),
                      static_cast<double>(schoon(o.gereduceerd[j])));
        r.push_back(" " + rtfescape(lp.namen[j]) + "\t" + buf);
    }
    r.push_back("\\par");
    if (schaduwprijzen) {
        char kop[64];
        std::snprintf(kop, sizeof kop, "%*s   \t", 13, "");
        r.push_back(std::string(kop) + "Tekorten/Overschotten\t\tSchaduwprijzen\\par");
        for (std::size_t k = 0; k < lp.beperkingen.size(); ++k) {
            // An equality row has no slack, so a fixed text fills its column.
            const std::string tekst = lp.beperkingen[k].soort == LP_GELIJK
                                          ? std::string("EQUATION    NONE")
                                          : formaat("%.5f", o.speling[k]);
            char buf[192];
            // The slack text is right-aligned in 21 characters, and constraint numbers start at 1.
            // The shadow price takes the direction's sign, like the objective's value above.
            std::snprintf(buf, sizeof buf, "Beperking %3d   \t%*s   \t\t  %.5f  \\par",
                          static_cast<int>(k + 1), 21, tekst.c_str(),
                          static_cast<double>(schoon(o.schaduwprijs[k] * lp.richtingteken())));
            r.push_back(buf);
        }
    }
    r.push_back("}");
    return r;
}

std::string lprapporttekst(const std::vector<std::string>& regels) {
    std::string t;
    for (const std::string& r : regels)
        t += r + "\r\n";
    return t;
}

std::string rtfnaartekst(const std::vector<std::string>& regels) {
    // The lines as the report's file holds them: a line end ends a control
    // word and is no text itself.
    const std::string rtf = lprapporttekst(regels);
    std::string uit;
    // Gives the value of one hex digit. h | 0x20 lowercases a letter, so A-F and a-f both work. It
    // is called only after isxdigit.
    auto hex = [](char h) { return h <= '9' ? h - '0' : (h | 0x20) - 'a' + 10; };
    for (std::size_t i = 0; i < rtf.size();) {
        const char c = rtf[i];
        if (c == '{' &&
            (rtf.compare(i + 1, 8, "\\fonttbl") == 0 || rtf.compare(i + 1, 9, "\\colortbl") == 0)) {
            // A table is no text: skip its group whole.
            int diepte = 0;
            // Depth counts from the opening brace. A backslash skips the next character, so an
            // escaped brace leaves the depth alone.
            do {
                if (rtf[i] == '\\')
                    ++i;
                else if (rtf[i] == '{')
                    ++diepte;
                else if (rtf[i] == '}')
                    --diepte;
                ++i;
            } while (i < rtf.size() && diepte > 0);
        } else if (c == '{' || c == '}' || c == '\r' || c == '\n') {
            ++i;
        } else if (c != '\\') {
            uit += c;
            ++i;
        } else if (i + 1 < rtf.size() &&
                   (rtf[i + 1] == '\\' || rtf[i + 1] == '{' || rtf[i + 1] == '}')) {
            uit += rtf[i + 1];
            i += 2;
        } else if (i + 3 < rtf.size() && rtf[i + 1] == '\'' &&
                   std::isxdigit(static_cast<unsigned char>(rtf[i + 2])) &&
                   std::isxdigit(static_cast<unsigned char>(rtf[i + 3]))) {
            uit += static_cast<char>(hex(rtf[i + 2]) * 16 + hex(rtf[i + 3]));
            i += 4;
        } else {
            // Reads a control word: its letters, an optional '-' or digits as its parameter, and
            // then one space that belongs to it. Example: "\fs20 " gives the word fs and writes
            // nothing.
            std::size_t e = i + 1;
            while (e < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[e])))
                ++e;
            const std::string woord = rtf.substr(i + 1, e - i - 1);
            if (e < rtf.size() &&
                (rtf[e] == '-' || std::isdigit(static_cast<unsigned char>(rtf[e]))))
                for (++e; e < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[e]));)
                    ++e;
            if (e < rtf.size() && rtf[e] == ' ') ++e;
            if (woord == "par") uit += '\n';
            if (woord == "tab") uit += '\t';
            // Using i + 2 as a floor moves past a backslash followed by a non-letter, such as \~.
            i = std::max(e, i + 2);
        }
    }
    return uit;
}

} // namespace lumetra
