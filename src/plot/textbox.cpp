/*
 * Reads and writes a text box's document record and places its frame around an anchor point. Load
 * fills a fresh box and copies it over *this only after every checked field is in range, so a
 * damaged record leaves the box as it was. Save clamps or replaces out-of-range values so that
 * Load accepts what it writes. plaatskader sets the frame from an anchor and a size using the
 * alignment rule; ankerpunt gives the point of the frame that the same rule stands on the anchor.
 */
#include "plot/textbox.h"

#include <algorithm>
#include <cmath>

namespace lumetra {

namespace {

// Before this version a text box held its text as one string.
constexpr int VERSIE_REGELLIJST = 22;

// The smallest stored line: an empty string's length field.
constexpr std::size_t REGELBYTES = 4;

// One old-style text may hold line breaks of any kind.
std::vector<std::string> splitsRegels(const std::string& tekst) {
    // Starting with one empty line means an empty text gives one empty line and a trailing break
    // gives a trailing empty line: "a\r\nb\n" gives "a", "b", "".
    std::vector<std::string> regels(1);
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char c = tekst[i];
        if (c == '\r' || c == '\n') {
            // A CR LF pair counts as one break, while a lone CR or LF is one break each, so
            // "a\r\rb" gives "a", "", "b".
            if (c == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n') ++i;
            regels.emplace_back();
        } else {
            regels.back() += c;
        }
    }
    return regels;
}

} // namespace

bool ttextbox::Load(BinaryReader& r, int version) {
    ttextbox n;
    if (version >= VERSIE_REGELLIJST) {
        const std::int32_t aantal = r.count(REGELBYTES, MAX_TEKSTREGELS);
        // The loop stops as soon as the reader fails, so a short record does not keep reading.
        for (std::int32_t i = 0; i < aantal && r.ok(); ++i)
            n.regels.push_back(r.shortString());
    } else {
        n.regels = splitsRegels(r.shortString());
    }
    n.lettertype.naam = r.shortString();
    n.lettertype.stijl = r.int32();
    n.lettertype.hoogte = r.int32();
    n.lettertype.pitch = r.int32() & 0x7F;
    n.lettertype.kleur = r.int32();
    n.schermx = r.int32();
    n.schermy = r.int32();
    n.kaderloos = r.boolean();
    n.vulkleur = r.int32();
    n.ankerx = r.ext();
    n.ankery = r.ext();
    n.opscherm = r.boolean();
    n.uitlijning = r.int32();
    n.kaderdikte = r.int32();
    n.kaderkleur = r.int32();

    // Every field is read before this check, so one ok() covers all the reads. The height is
    // widened to 64 bits before abs so that the lowest int32 value cannot overflow.
    const bool geldig =
        r.ok() && (n.lettertype.stijl & ~ALLE_STIJLEN) == 0 &&
        std::abs(static_cast<std::int64_t>(n.lettertype.hoogte)) <= MAX_LETTERHOOGTE &&
        n.uitlijning >= UITLIJNING_LINKS && n.uitlijning <= UITLIJNING_RECHTS &&
        n.kaderdikte >= 0 && n.kaderdikte <= MAX_KADERDIKTE && std::isfinite(n.ankerx) &&
        std::isfinite(n.ankery);
    if (!geldig) {
        r.fail();
        return false;
    }
    *this = std::move(n);
    return true;
}

void ttextbox::Save(BinaryWriter& w) const {
    // What is written is always what the reader accepts.
    const std::size_t aantal = std::min<std::size_t>(regels.size(), MAX_TEKSTREGELS);
    w.int32(static_cast<std::int32_t>(aantal));
    for (std::size_t i = 0; i < aantal; ++i)
        w.shortString(regels[i]);
    w.shortString(lettertype.naam);
    w.int32(lettertype.stijl & ALLE_STIJLEN);
    w.int32(std::clamp(lettertype.hoogte, -MAX_LETTERHOOGTE, MAX_LETTERHOOGTE));
    w.int32(lettertype.pitch & 0x7F);
    w.int32(lettertype.kleur);
    w.int32(schermx);
    w.int32(schermy);
    w.boolean(kaderloos);
    w.int32(vulkleur);
    // A non-finite anchor is written as 0, since Load refuses one.
    w.ext(std::isfinite(ankerx) ? ankerx : 0);
    w.ext(std::isfinite(ankery) ? ankery : 0);
    w.boolean(opscherm);
    // An alignment outside LINKS..RECHTS is saved as centre.
    w.int32(uitlijning >= UITLIJNING_LINKS && uitlijning <= UITLIJNING_RECHTS ? uitlijning
                                                                              : UITLIJNING_MIDDEN);
    w.int32(std::clamp(kaderdikte, 0, MAX_KADERDIKTE));
    w.int32(kaderkleur);
}

Tekstboxpunt ankerpunt(const ttextbox& box) {
    const auto& k = box.kader;
    switch (box.uitlijning) {
    case UITLIJNING_LINKS: return {k.left, k.bottom};
    case UITLIJNING_RECHTS: return {k.right, k.top};
    // The default also covers any alignment outside the known values.
    default: return {(k.left + k.right) / 2, (k.top + k.bottom) / 2};
    }
}

void plaatskader(ttextbox& box, Tekstboxpunt anker, int breedte, int hoogte) {
    // The centre case is the default. Halves use integer division: width 5 with anchor x 10 gives
    // left 8 and right 13.
    int links = anker.x - breedte / 2, boven = anker.y - hoogte / 2;
    if (box.uitlijning == UITLIJNING_LINKS) {
        links = anker.x;
        boven = anker.y - hoogte;
    } else if (box.uitlijning == UITLIJNING_RECHTS) {
        links = anker.x - breedte;
        boven = anker.y;
    }
    box.kader = {links, boven, links + breedte, boven + hoogte};
}

} // namespace lumetra
