/*
 * Turns the bytes of a settings file into a profile list and back. Reading first counts the
 * numbered profile sections the file holds and takes the stated count only up to that. It then
 * fills each profile key by key through elkeInstelling, picking the IniDocument reader by field
 * type, and brings it into range with begrens. Writing walks the same elkeInstelling order with
 * the matching writers, so every key that is read is also written.
 */
#include "shell/instellijst.h"

#include <algorithm>
#include <type_traits>

#include "platform/ini.h"

namespace lumetra {

namespace {

// The profile number of a section named prefix + "_" + i, with i written as
// the writer writes it (no sign, no leading zeros); -1 for any other name.
std::int32_t profielnummer(std::string_view naam) {
    // Only the prefix is compared case-insensitively, by lowering ASCII capitals (adding 32), so
    // "LT_3" and "lt_3" both match; the rest must be plain decimal digits.
    for (std::string_view prefix : {std::string_view("lt_"), std::string_view("axis_")}) {
        // A name that is only the prefix, with no digits, is no profile.
        if (naam.size() <= prefix.size()) continue;
        bool past = true;
        for (std::size_t i = 0; i < prefix.size() && past; ++i) {
            char c = naam[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
            past = c == prefix[i];
        }
        if (!past) continue;
        std::string_view cijfers = naam.substr(prefix.size());
        // "LT_03" is refused because the writer would name profile 3 "LT_3"; a lone "0" still
        // passes.
        if (cijfers.size() > 1 && cijfers.front() == '0') return -1;
        std::int32_t nr = 0;
        for (char c : cijfers) {
            if (c < '0' || c > '9') return -1;
            nr = nr * 10 + (c - '0');
            // The per-digit check stops long digit runs before they overflow; with maxprofielen
            // 256, "LT_300" reaches 3, 30, 300 and gives -1.
            if (nr >= maxprofielen) return -1;
        }
        return nr;
    }
    return -1;
}

std::string_view sectienaam(Instelsectie s, const std::string& lt, const std::string& axis) {
    return s == Instelsectie::LT ? lt : axis;
}

} // namespace

tinstellijst tinstellijst::ingebouwd() {
    tinstellijst lijst;
    lijst.profielen.push_back(tinstelobject::ingebouwd());
    return lijst;
}

std::string lt_sectie(std::int32_t i) {
    return "LT_" + std::to_string(i);
}

std::string axis_sectie(std::int32_t i) {
    return "AXIS_" + std::to_string(i);
}

tinstellijst leesprofielen(std::string_view bytes) {
    const IniDocument doc = IniDocument::fromBytes(bytes);

    // One past the highest profile number of any LT or AXIS section; sections LT_0 and AXIS_4 give
    // 5, and the missing ones in between read as defaults.
    std::int32_t aanwezig = 0;
    for (const auto& s : doc.sections())
        aanwezig = std::max(aanwezig, profielnummer(s.name) + 1);
    // With "aantal=9" but sections only up to LT_2, three profiles are read; a negative count
    // reads none.
    const std::int32_t aantal =
        std::clamp(doc.readInt(SECTIE_ALGEMEEN, SLEUTEL_AANTAL, 0), 0, aanwezig);

    tinstellijst lijst;
    lijst.profielen.reserve(static_cast<std::size_t>(aantal));
    for (std::int32_t i = 0; i < aantal; ++i) {
        const std::string lt = lt_sectie(i), axis = axis_sectie(i);
        tinstelobject p;
        // Each field's member initialiser is passed as the default, so a missing key keeps it.
        elkeInstelling(p, [&](Instelsectie s, std::string_view sleutel, auto& veld) {
            std::string_view sectie = sectienaam(s, lt, axis);
            using T = std::remove_reference_t<decltype(veld)>;
            // The branch is chosen at compile time per field type; the last one serves extended.
            if constexpr (std::is_same_v<T, std::string>)
                veld = doc.readString(sectie, sleutel, veld);
            else if constexpr (std::is_same_v<T, bool>)
                veld = doc.readBool(sectie, sleutel, veld);
            else if constexpr (std::is_same_v<T, std::int32_t>)
                veld = doc.readInt(sectie, sleutel, veld);
            else
                veld = doc.readReal(sectie, sleutel, veld);
        });
        // Clamping here keeps out-of-range choices from the file away from the rest of the
        // program.
        p.begrens();
        lijst.profielen.push_back(std::move(p));
    }
    if (lijst.profielen.empty()) lijst.profielen.push_back(tinstelobject::ingebouwd());

    // Both keys default to empty when absent; twachtwoord::uitBestand gets both.
    lijst.wachtwoord =
        twachtwoord::uitBestand(doc.readString(SECTIE_ALGEMEEN, SLEUTEL_WACHTWOORDHASH, ""),
                                doc.readString(SECTIE_ALGEMEEN, SLEUTEL_OUD_WACHTWOORD, ""));
    lijst.helpsite = doc.readString(SECTIE_ALGEMEEN, SLEUTEL_HELPSITE, "");
    return lijst;
}

std::string schrijfprofielen(const tinstellijst& lijst) {
    IniDocument doc;
    doc.writeInt(SECTIE_ALGEMEEN, SLEUTEL_AANTAL,
                 static_cast<std::int32_t>(lijst.profielen.size()));
    // An empty text writes no key, and reading a file without the key gives the same empty default
    // back.
    if (std::string hash = lijst.wachtwoord.bestandstekst(); !hash.empty())
        doc.writeString(SECTIE_ALGEMEEN, SLEUTEL_WACHTWOORDHASH, hash);
    if (!lijst.helpsite.empty()) doc.writeString(SECTIE_ALGEMEEN, SLEUTEL_HELPSITE, lijst.helpsite);

    // Profiles are numbered from 0 in list order, the same numbering leesprofielen reads.
    std::int32_t i = 0;
    for (const tinstelobject& p : lijst.profielen) {
        const std::string lt = lt_sectie(i), axis = axis_sectie(i);
        elkeInstelling(p, [&](Instelsectie s, std::string_view sleutel, const auto& veld) {
            std::string_view sectie = sectienaam(s, lt, axis);
            using T = std::remove_cvref_t<decltype(veld)>;
            if constexpr (std::is_same_v<T, std::string>)
                doc.writeString(sectie, sleutel, veld);
            else if constexpr (std::is_same_v<T, bool>)
                doc.writeBool(sectie, sleutel, veld);
            else if constexpr (std::is_same_v<T, std::int32_t>)
                doc.writeInt(sectie, sleutel, veld);
            else
                doc.writeReal(sectie, sleutel, veld);
        });
        ++i;
    }
    return doc.toBytes();
}

} // namespace lumetra
