/*
 * Reads a text of points into table rows and adds them to a document. leestabelbestand reads at
 * most MAX_IMPORTBYTES from the file, cuts the text back to the last line end when the file was
 * longer, and hands it to leestabeltekst. That splits the text at CR or LF, parses each line with
 * leesimportregel, stops at MAX_TABELPUNTEN rows and sorts them by x. voegimporttoe then passes
 * the rows as a Tabelinhoud to zettabelindocument.
 */
#include "graphwin/tabelimport.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

#include "engine/numbertext.h"
#include "platform/textcodec.h"
#include "plot/assen.h"
#include "plot/functielijst.h"

namespace lumetra {

namespace {

// The characters an x text may hold; the first character outside this set ends the x part.
bool getalteken(char c) {
    return (c >= '0' && c <= '9') || c == ',' || c == '-' || c == '.';
}

// A number a table can hold: readable, and below the not-set mark that
// would end the table.
bool leesgetal(std::string_view tekst, extended& uit) {
    return leesbereikgetal(std::string(tekst), uit) && std::fabs(uit) < NIETGEZET;
}

// A result with only fout set: no rows, no name, no message.
Tabelimport onleesbaar() {
    Tabelimport uit;
    uit.fout = true;
    return uit;
}

} // namespace

bool leesimportregel(std::string_view regel, ttabelrec& rij) {
    // Example: "  1.5;2" skips two blanks, takes "1.5" as x, drops the ';' and leaves "2" as y.
    std::size_t i = 0;
    while (i < regel.size() && (regel[i] == ' ' || regel[i] == '\t'))
        ++i;
    const std::size_t begin = i;
    while (i < regel.size() && getalteken(regel[i]))
        ++i;
    const std::string_view xtekst = regel.substr(begin, i - begin);
    // The separator after the x text, whatever it is, is not part of y.
    const std::string_view ytekst = i < regel.size() ? regel.substr(i + 1) : std::string_view{};
    extended x = 0, y = 0;
    if (!leesgetal(xtekst, x) || !leesgetal(ytekst, y)) return false;
    // Both texts are written anew from the values with algemeengetal, so the row shows the numbers
    // as read, not as typed.
    rij = {x, y, algemeengetal(x), algemeengetal(y)};
    return true;
}

Tabelimport leestabeltekst(std::string_view tekst) {
    Tabelimport uit;
    std::size_t begin = 0;
    while (begin < tekst.size()) {
        // Both CR and LF end a line, so a CRLF pair leaves an empty line between them, and that
        // empty line is counted in regels.
        std::size_t eind = tekst.find_first_of("\r\n", begin);
        if (eind == std::string_view::npos) eind = tekst.size();
        const std::string_view regel = tekst.substr(begin, eind - begin);
        begin = eind + 1;
        ++uit.regels;
        ttabelrec rij;
        // Over-long lines are skipped without being parsed, like unreadable ones.
        if (regel.size() > MAX_IMPORTREGEL || !leesimportregel(regel, rij)) continue;
        // The limit is noticed only when a further readable line turns up after the table is full,
        // so a file with exactly MAX_TABELPUNTEN points gets no message.
        if (static_cast<int>(uit.rijen.size()) == MAX_TABELPUNTEN) {
            const std::string n = std::to_string(MAX_TABELPUNTEN);
            uit.melding = "Het bestand heeft meer dan " + n + " punten; alleen de eerste " + n +
                          " zijn ingelezen.";
            break;
        }
        uit.rijen.push_back(std::move(rij));
    }
    // stable_sort keeps points with equal x in their file order.
    std::stable_sort(uit.rijen.begin(), uit.rijen.end(),
                     [](const ttabelrec& a, const ttabelrec& b) { return a.xwaarde < b.xwaarde; });
    return uit;
}

Tabelimport leestabelbestand(const QString& pad) {
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly)) return onleesbaar();
    // One byte beyond the limit tells whether the file goes on.
    const QByteArray inhoud = bestand.read(MAX_IMPORTBYTES + 1);
    // A read error is treated like a file that cannot be opened.
    if (bestand.error() != QFileDevice::NoError) return onleesbaar();
    std::string_view tekst(inhoud.constData(), static_cast<std::size_t>(inhoud.size()));
    const bool telang = static_cast<std::int64_t>(tekst.size()) > MAX_IMPORTBYTES;
    if (telang) {
        // The last line within the limit may be cut off in the middle.
        tekst = tekst.substr(0, static_cast<std::size_t>(MAX_IMPORTBYTES));
        const std::size_t regeleinde = tekst.find_last_of("\r\n");
        // The text stops before the last line end. If no line end falls within the limit, no text
        // is left at all.
        tekst = tekst.substr(0, regeleinde == std::string_view::npos ? 0 : regeleinde);
    }
    Tabelimport uit = leestabeltekst(tekst);
    // When both limits are hit, the points message wins.
    if (telang && uit.melding.empty())
        uit.melding = "Het bestand is groter dan " +
                      std::to_string(MAX_IMPORTBYTES / (1024 * 1024)) +
                      " MB; alleen het begin is ingelezen.";
    // completeBaseName drops only the last extension, so "data.v2.txt" gives "data.v2". The name
    // is converted to Windows-1252 before it is cut, so the cut counts Windows-1252 characters.
    uit.naam = toCp1252(QFileInfo(pad).completeBaseName()).substr(0, MAX_NAAMLENGTE);
    return uit;
}

int voegimporttoe(tfunctielijst& doc, const Tabelimport& import) {
    // A failed or empty import leaves the document unchanged.
    if (import.fout || import.rijen.empty()) return -1;
    Tabelinhoud inhoud;
    inhoud.naam = import.naam;
    // An empty name, or one the document already uses, gives way to the document's next free name.
    if (inhoud.naam.empty() || doc.naambestaat(inhoud.naam)) inhoud.naam = doc.volgendenaam();
    inhoud.rijen = import.rijen;
    // The points are joined by lines; puntenaan keeps its default.
    inhoud.nietverbinden = false;
    return zettabelindocument(doc, inhoud);
}

} // namespace lumetra
