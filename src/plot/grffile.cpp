/*
 * Reads and writes the binary body of a graph document through BinaryReader and BinaryWriter.
 * leesgrf reads the version and builds a fresh document from the caller's settings. It lets
 * leesfunctielijst fill that document, and only then registers it and fills its ranges.
 * leesfunctielijst reads fields in file order, taking each one only when the version holds it and
 * giving defaults otherwise. schrijffunctielijst writes the same order for the current version,
 * clamping or replacing the values the reader checks.
 */
#include "plot/grffile.h"

#include <algorithm>
#include <cmath>

namespace lumetra {

namespace {

// Format versions from which the document body holds a field.
constexpr int VERSIE_SOORTBYTE = 2; // kind byte per item; plot mode, density, active item
constexpr int VERSIE_TRACEMODUS = 11;
constexpr int VERSIE_TRACE_ANIMATIE = 12;
constexpr int VERSIE_TEXTBOXEN = 15;
constexpr int VERSIE_LIJSTVENSTER = 16;
constexpr int VERSIE_GRAFIEKDIKTE = 17;
constexpr int VERSIE_LETTERDELTA = 19;

// The kind byte that precedes each item from VERSIE_SOORTBYTE on; any other value makes the reader
// refuse the file.
constexpr std::uint8_t SOORT_KROMME = 0;
constexpr std::uint8_t SOORT_FUNCTIE = 1;

// Lower bounds of the stored size of an item and of a text box, so that a
// count no file of this size could hold is refused before anything is read.
constexpr std::size_t MIN_ITEMBYTES = 40;
constexpr std::size_t MIN_TEXTBOXBYTES = 60;

constexpr std::int32_t MIN_LETTERDELTA = -4;
constexpr std::int32_t MAX_LETTERDELTA = 40;

// The only animation speeds a file may hold; the reader refuses any other value, and the writer
// replaces it with ANIMATIE_NORMAAL.
bool geldigeSnelheid(std::int32_t s) {
    return s == ANIMATIE_ZEERLANGZAAM || s == ANIMATIE_LANGZAAM || s == ANIMATIE_NORMAAL;
}

std::int32_t lijstmaat(std::int32_t v) {
    return std::clamp(v, -MAX_LIJSTMAAT, MAX_LIJSTMAAT);
}

extended tabelwaarde(extended v) {
    return std::isfinite(v) ? v : NIETGEZET;
}

GrfGelezen mislukt(const char* melding) {
    GrfGelezen g;
    g.melding = melding;
    return g;
}

} // namespace

bool leesfunctielijst(BinaryReader& r, int v, tfunctielijst& doc) {
    // Marks the reader failed as well as returning false, so a caller reading an embedded document
    // sees the failure through r.ok().
    auto weiger = [&r] {
        r.fail();
        return false;
    };
    // A version of 0 or below lands here, because leesgrf only refuses versions above GRF_VERSIE.
    if (v < 1 || v > GRF_VERSIE || !r.ok()) return weiger();

    r.byte(); // a flag that was never used
    if (!doc.assen.Load(r, v)) return weiger();

    const std::int32_t aantal = r.count(MIN_ITEMBYTES, MAX_ITEMS);
    for (std::int32_t i = 0; i < aantal && r.ok(); ++i) {
        // Files before version 2 hold only functions and carry no kind byte.
        const std::uint8_t soort = v >= VERSIE_SOORTBYTE ? r.byte() : SOORT_FUNCTIE;
        if (soort == SOORT_FUNCTIE) {
            std::unique_ptr<tfunctie> f = tfunctie::Load(r, v);
            if (!f) return weiger();
            doc.voegtoe(std::move(f));
        } else if (soort == SOORT_KROMME) {
            std::unique_ptr<tkromme> k = tkromme::Load(r, v);
            if (!k) return weiger();
            doc.voegtoe(std::move(k));
        } else {
            return weiger();
        }
    }
    // The loop above stops quietly on a failed read; this turns a list cut short into a refusal.
    if (!r.ok()) return weiger();

    if (v >= VERSIE_SOORTBYTE) {
        doc.tekenmodus = r.byte();
        doc.puntdichtheid = r.byte();
        doc.actieveindex = r.int32();
    } else {
        // Version 1 defaults: mode 0, density 1 and no active item, the same values the writer
        // falls back to.
        doc.tekenmodus = 0;
        doc.puntdichtheid = 1;
        doc.actieveindex = -1;
    }
    doc.tracemodus = v >= VERSIE_TRACEMODUS ? r.int32() : TRACE_ONBEPAALD;
    if (v >= VERSIE_TRACE_ANIMATIE) {
        doc.tracealles = r.boolean();
        doc.animeereen = r.boolean();
        doc.animatiesnelheid = r.int32();
    } else {
        doc.tracealles = false;
        doc.animeereen = false;
        doc.animatiesnelheid = ANIMATIE_NORMAAL;
    }
    // One check for everything read since the items. A short read, or an out-of-range mode,
    // density, trace mode or speed, refuses the file rather than being clamped.
    if (!r.ok() || doc.tekenmodus > MAX_TEKENMODUS || doc.puntdichtheid > MAX_PUNTDICHTHEID ||
        doc.tracemodus < TRACE_STAPJES || doc.tracemodus > TRACE_ONBEPAALD ||
        !geldigeSnelheid(doc.animatiesnelheid))
        return weiger();
    // An active item that is not there is no item; the window picks one.
    if (doc.actieveindex < -1 || doc.actieveindex >= doc.aantal()) doc.actieveindex = -1;

    // Compiled with the axes' own variable names, for readers that embed a
    // document and use it without registering it.
    const AsNamen namen = doc.asnamen();
    // Compiles every function only after all items are in, so a formula may use names from items
    // stored after it.
    for (tfunctie* f : doc.functies())
        f->CompileForAxes(namen, false);

    // Cleared even for versions without text boxes, so older files leave none behind.
    doc.textboxen.clear();
    if (v >= VERSIE_TEXTBOXEN) {
        const std::int32_t boxen = r.count(MIN_TEXTBOXBYTES, MAX_TEXTBOXEN);
        for (std::int32_t i = 0; i < boxen && r.ok(); ++i) {
            ttextbox t;
            if (!t.Load(r, v)) return weiger();
            doc.textboxen.push_back(std::move(t));
        }
        if (!r.ok()) return weiger();
    }

    doc.deelschuifparameters();

    // Defaults for files before VERSIE_LIJSTVENSTER: a docked list window that is shown.
    doc.lijstgedockt = true;
    doc.lijsttonen = true;
    if (v >= VERSIE_LIJSTVENSTER) {
        doc.lijstgedockt = r.boolean();
        doc.lijsttonen = r.boolean();
        doc.lijstgrenzen.links = lijstmaat(r.int32());
        doc.lijstgrenzen.boven = lijstmaat(r.int32());
        // Left and top may be negative, but width and height are then raised to 0. A stored -5
        // becomes 0, and 200000 becomes MAX_LIJSTMAAT.
        doc.lijstgrenzen.breedte = std::max(0, lijstmaat(r.int32()));
        doc.lijstgrenzen.hoogte = std::max(0, lijstmaat(r.int32()));
    }
    doc.grafiekdikte =
        v >= VERSIE_GRAFIEKDIKTE ? std::clamp(r.int32(), MIN_GRAFIEKDIKTE, MAX_GRAFIEKDIKTE) : 1;
    doc.letterdelta =
        v >= VERSIE_LETTERDELTA ? std::clamp(r.int32(), MIN_LETTERDELTA, MAX_LETTERDELTA) : 0;
    if (!r.ok()) return weiger();

    // The value table of the list window came last and may be missing.
    doc.tabeltonen = false;
    doc.tabelstart = doc.tabelstap = NIETGEZET;
    // The table is detected by leftover bytes rather than by version, so a file that ends here
    // keeps the table hidden and unset.
    if (r.remaining() > 0) {
        doc.tabeltonen = r.boolean();
        doc.tabelstart = r.ext();
        doc.tabelstap = r.ext();
        // Any row below -1 is read as -1.
        doc.actieverij = std::max(-1, r.int32());
        if (!r.ok() || !std::isfinite(doc.tabelstart) || !std::isfinite(doc.tabelstap))
            return weiger();
        // A step of 0 cannot lay out rows, so the start is also marked unset. For example, start 2
        // with step 0 leaves both NIETGEZET.
        if (doc.tabelstap == 0) doc.tabelstart = NIETGEZET;
    }
    return true;
}

GrfGelezen leesgrf(std::string_view bytes, const AsInstellingen& instellingen) {
    BinaryReader r(bytes);
    const std::int32_t versie = r.int32();
    if (!r.ok()) return mislukt(BESCHADIGD_MELDING);
    // A newer version gets its own message, so the user learns the file is not damaged.
    if (versie > GRF_VERSIE) return mislukt(LATERE_VERSIE_MELDING);

    auto doc = std::make_unique<tfunctielijst>(instellingen);
    if (!leesfunctielijst(r, versie, *doc)) return mislukt(BESCHADIGD_MELDING);

    // Registering comes after a successful read, so a failed file never displaces the document
    // registered before.
    doc->registreer();
    doc->autobereik();
    GrfGelezen g;
    g.document = std::move(doc);
    return g;
}

void schrijffunctielijst(BinaryWriter& w, const tfunctielijst& doc) {
    // What is written is always what the reader accepts.
    w.byte(0);
    doc.assen.Save(w);
    // Items beyond MAX_ITEMS are dropped, because the reader refuses a larger count.
    const int aantal = std::min<int>(doc.aantal(), MAX_ITEMS);
    w.int32(aantal);
    for (int i = 0; i < aantal; ++i) {
        const titem& it = doc.item(i);
        if (it.isfunctie()) {
            w.byte(SOORT_FUNCTIE);
            it.functie()->Save(w);
        } else {
            w.byte(SOORT_KROMME);
            it.kromme()->Save(w);
        }
    }
    w.byte(doc.tekenmodus <= MAX_TEKENMODUS ? doc.tekenmodus : 0);
    w.byte(doc.puntdichtheid <= MAX_PUNTDICHTHEID ? doc.puntdichtheid : 1);
    // Checked against the written count, so an active item beyond the cap is stored as -1.
    w.int32(doc.actieveindex >= -1 && doc.actieveindex < aantal ? doc.actieveindex : -1);
    // An invalid trace mode is written as TRACE_STAPJES, while files older than VERSIE_TRACEMODUS
    // read as TRACE_ONBEPAALD.
    w.int32(doc.tracemodus >= TRACE_STAPJES && doc.tracemodus <= TRACE_ONBEPAALD ? doc.tracemodus
                                                                                 : TRACE_STAPJES);
    w.boolean(doc.tracealles);
    w.boolean(doc.animeereen);
    w.int32(geldigeSnelheid(doc.animatiesnelheid) ? doc.animatiesnelheid : ANIMATIE_NORMAAL);
    const std::size_t boxen = std::min<std::size_t>(doc.textboxen.size(), MAX_TEXTBOXEN);
    w.int32(static_cast<std::int32_t>(boxen));
    for (std::size_t i = 0; i < boxen; ++i)
        doc.textboxen[i].Save(w);
    w.boolean(doc.lijstgedockt);
    w.boolean(doc.lijsttonen);
    w.int32(lijstmaat(doc.lijstgrenzen.links));
    w.int32(lijstmaat(doc.lijstgrenzen.boven));
    // Only clamped to ±MAX_LIJSTMAAT; the reader raises a negative width or height to 0.
    w.int32(lijstmaat(doc.lijstgrenzen.breedte));
    w.int32(lijstmaat(doc.lijstgrenzen.hoogte));
    w.int32(std::clamp(doc.grafiekdikte, MIN_GRAFIEKDIKTE, MAX_GRAFIEKDIKTE));
    w.int32(std::clamp(doc.letterdelta, MIN_LETTERDELTA, MAX_LETTERDELTA));
    // Always written, so every current file carries the table that the reader detects by its
    // remaining bytes.
    w.boolean(doc.tabeltonen);
    w.ext(tabelwaarde(doc.tabelstart));
    w.ext(tabelwaarde(doc.tabelstap));
    // Written unchecked; the reader raises anything below -1 to -1.
    w.int32(doc.actieverij);
}

std::string schrijfgrf(const tfunctielijst& doc) {
    BinaryWriter w;
    // Always the current version, so every field that the reader gates by version follows.
    w.int32(GRF_VERSIE);
    schrijffunctielijst(w, doc);
    return w.take();
}

} // namespace lumetra
