#pragma once
// Profiles whose keys differ from their defaults (every key in even-numbered
// profiles) and from the same key of the neighbouring profile, so a key that
// is lost, swapped between profiles or read with the wrong type shows up.
#include <string>
#include <type_traits>

#include "shell/instellijst.h"

namespace lumetra::test {

inline tinstelobject anderProfiel(int nr) {
    tinstelobject p;
    elkeInstelling(p, [nr](Instelsectie, std::string_view sleutel, auto& veld) {
        using T = std::remove_reference_t<decltype(veld)>;
        if constexpr (std::is_same_v<T, std::string>)
            veld = std::string(sleutel) + " \xE9\xE9n " + std::to_string(nr);
        else if constexpr (std::is_same_v<T, bool>)
            veld = nr % 2 == 0 ? !veld : veld;
        else if constexpr (std::is_same_v<T, std::int32_t>)
            veld = veld > 0 ? veld - 1 : veld + 1;
        else
            veld = veld / 3 + nr;
    });
    // Ranges a generic change would leave.
    p.dikteassen = 7 + nr;
    p.diktegrafiek = 2 + nr;
    p.lijn_x1 = -4 - nr;
    p.aantalpogingen = 12 + nr;
    return p;
}

inline tinstellijst drieProfielen() {
    tinstellijst lijst;
    for (int i = 0; i < 3; ++i)
        lijst.profielen.push_back(anderProfiel(i));
    return lijst;
}

// Cheap hashes for tests that are not about the cost of guessing.
inline constexpr std::int32_t testiteraties = 1000;

} // namespace lumetra::test
