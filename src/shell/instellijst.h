#pragma once
// The profile list and the settings file that holds it. The file is an INI
// document: section "ALGEMEEN" with the number of profiles and the password,
// then per profile i the sections "LT_i" (general keys) and "AXIS_i" (axes).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/instelobject.h"
#include "shell/wachtwoord.h"

namespace lumetra {

struct tinstellijst {
    std::vector<tinstelobject> profielen;
    twachtwoord wachtwoord; // none when empty
    // The help site the "Help" buttons open, e.g. a school's own copy of the
    // pages; empty for the pages that ship with the program.
    std::string helpsite;

    // One built-in profile and no password: what a program without a
    // settings file works with.
    static tinstellijst ingebouwd();
};

inline constexpr std::string_view SECTIE_ALGEMEEN = "ALGEMEEN";
inline constexpr std::string_view SLEUTEL_AANTAL = "aantal";
// The salted hash of the password.
inline constexpr std::string_view SLEUTEL_WACHTWOORDHASH = "wachtwoordhash";
// The password with its bits inverted, as older files hold it: read, never written.
inline constexpr std::string_view SLEUTEL_OUD_WACHTWOORD = "wachtwoord";
inline constexpr std::string_view SLEUTEL_HELPSITE = "helpsite";

// More profiles than a start menu list can sensibly show; a file that claims
// more is read up to here.
#ifndef LUMETRA_FUZZING
inline constexpr std::int32_t maxprofielen = 256;
#else
// Each profile costs a fuzzer the round trip of about a hundred settings, and
// a file of 256 takes it most of a second; two profiles meet the same limit
// (and the numbering of a second one) with a fraction of the work.
inline constexpr std::int32_t maxprofielen = 2;
#endif

std::string lt_sectie(std::int32_t i);
std::string axis_sectie(std::int32_t i);

// The list held by the bytes of a settings file, read from disk or
// downloaded. Any bytes give a list; it has at least one profile. The count
// in "aantal" is taken only as far as the file holds profile sections, so a
// negative or absurd count reads what is there; a count of 0 (or none) gives
// the built-in profile. Missing keys take their defaults.
tinstellijst leesprofielen(std::string_view bytes);

// The settings file of a list: every key of every profile. A password still
// in the old form is written as a hash.
std::string schrijfprofielen(const tinstellijst& lijst);

} // namespace lumetra
