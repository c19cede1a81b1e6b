/*
 * Reads and writes the ".lp" file: a marker text, the objective, then two counted lists of texts
 * holding the constraints and the explanation. Each text is stored as a 32-bit size, a length byte
 * and its characters, with size 0 for an empty text. Reading refuses the whole file on any short
 * read, bad size or trailing byte. Writing first checks every text and list against the caps and
 * produces no bytes when one is exceeded.
 */
#include "modules/linprog/lpdocument.h"

#include "platform/binaryio.h"

namespace lumetra {

namespace {

// More lines than any problem or explanation has; a count beyond it is a
// damaged file.
constexpr std::int32_t MAXREGELS = 100000;
// A text longer than a short string can say stores its whole length in the
// record's 32-bit size and 255 in the length byte; a reader that knows only
// short strings still finds the first 255 characters.
constexpr std::size_t KORT = 255;
// The writer refuses texts longer than this; the reader allows one more byte because the stored
// size includes the length byte.
constexpr std::size_t MAXTEKST = 1024 * 1024;

std::string leestekst(BinaryReader& r) {
    const std::int32_t lengte = r.int32();
    // A size of 0 or less reads as an empty text, matching what schrijftekst writes for an empty
    // string.
    if (!r.ok() || lengte <= 0) return {};
    if (static_cast<std::size_t>(lengte) > r.remaining() ||
        static_cast<std::size_t>(lengte) > MAXTEKST + 1) {
        r.fail();
        return {};
    }
    std::string ruw = r.bytes(static_cast<std::size_t>(lengte));
    if (!r.ok()) return {};
    const std::size_t n = static_cast<unsigned char>(ruw[0]);
    // For a 300-character text the record holds size 301 and length byte 255; here 300 > 255 and n
    // == 255, so all 300 characters come back.
    if (ruw.size() - 1 > KORT && n == KORT) return ruw.substr(1);
    // Otherwise the length byte bounds the text; substr clamps a length byte larger than what
    // follows, and extra record bytes are skipped.
    return ruw.substr(1, n);
}

void schrijftekst(BinaryWriter& w, const std::string& s) {
    if (s.empty()) {
        w.int32(0);
        return;
    }
    // The size counts the length byte as well: "abc" is written as 4, then 3, then the three
    // characters.
    w.int32(static_cast<std::int32_t>(s.size() + 1));
    w.byte(static_cast<std::uint8_t>(std::min(s.size(), KORT)));
    w.bytes(s);
}

bool leeslijst(BinaryReader& r, std::vector<std::string>& lijst) {
    const std::int32_t n = r.count(4, MAXREGELS);
    // Reading stops at the first failure; a half-filled list is then discarded along with the
    // whole document by leeslp.
    for (std::int32_t i = 0; i < n && r.ok(); ++i)
        lijst.push_back(leestekst(r));
    return r.ok();
}

void schrijflijst(BinaryWriter& w, const std::vector<std::string>& lijst) {
    w.int32(static_cast<std::int32_t>(lijst.size()));
    for (const std::string& s : lijst)
        schrijftekst(w, s);
}

} // namespace

t_lp lpvoorbeeld() {
    t_lp d;
    d.doel = "Totale kosten = 0,70 rijst+0,50 soja";
    d.voorwaarden = {"3360 rijst + 1120 soja >= 6720 //energie", "15 rijst +20 soja >= 90  //eiwit",
                     "0.1 rijst +0,3 soja >= 0.9 //vitamine B2"};
    d.toelichting = {
        "De regering van een arm land wil een menu van rijst en sojabonen vaststellen dat "
        "iedere inwoner per dag minstens 6720 kilocalorie\xEBn aan energie, 90 gram eiwit en "
        "0,9 milligram vitamine B2 geeft. Een kop rijst levert 3360 kilocalorie\xEBn, 15 gram "
        "eiwit en 0,1 milligram vitamine B2; een kop sojabonen levert 1120 kilocalorie\xEBn, "
        "20 gram eiwit en 0,3 milligram vitamine B2.",
        "Een kop rijst kost 70 cent en een kop sojabonen kost 50 cent. Hoeveel koppen rijst en "
        "hoeveel koppen sojabonen moet het menu bevatten om zo goedkoop mogelijk te zijn?"};
    return d;
}

Lpgelezen leeslp(std::string_view bytes) {
    Lpgelezen g;
    // The size is checked before anything is parsed.
    if (bytes.size() > LP_MAXBESTAND) {
        g.melding = LP_BESCHADIGD;
        return g;
    }
    BinaryReader r(bytes);
    // A missing or wrong marker gets the "not an LP file" message rather than "damaged".
    if (leestekst(r) != LP_BESTANDSMERK || !r.ok()) {
        g.melding = LP_GEEN_LP_BESTAND;
        return g;
    }
    t_lp d;
    d.doel = leestekst(r);
    // Bytes left after the explanation list count as damage, as does any failed read.
    if (!r.ok() || !leeslijst(r, d.voorwaarden) || !leeslijst(r, d.toelichting) || !r.atEnd()) {
        g.melding = LP_BESCHADIGD;
        return g;
    }
    g.document = std::move(d);
    return g;
}

std::optional<std::string> schrijflp(const t_lp& doc, std::string* melding) {
    // The file's counts and lengths are 32-bit; no typed text comes near.
    auto tegroot = [](const std::string& s) { return s.size() > MAXTEKST; };
    // All texts and both list sizes are checked before writing begins, so a refusal leaves no
    // partial output.
    bool fout = tegroot(doc.doel) || doc.voorwaarden.size() > MAXREGELS ||
                doc.toelichting.size() > MAXREGELS;
    for (const auto* lijst : {&doc.voorwaarden, &doc.toelichting})
        for (const std::string& s : *lijst)
            fout = fout || tegroot(s);
    if (fout) {
        if (melding) *melding = "Het LP-probleem is te groot om te bewaren";
        return std::nullopt;
    }
    BinaryWriter w;
    schrijftekst(w, LP_BESTANDSMERK);
    schrijftekst(w, doc.doel);
    schrijflijst(w, doc.voorwaarden);
    schrijflijst(w, doc.toelichting);
    return w.take();
}

} // namespace lumetra
