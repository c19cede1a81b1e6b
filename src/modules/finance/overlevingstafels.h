#pragma once
// The built-in survival tables: for two periods and both sexes the number
// of people alive at exact age x = 0..117 out of 10,000,000 births. The
// numbers are written by maakoverlevingstafels.py beside this file, which
// holds the known ages of each table and fills in the rest.
#include <array>
#include <cstdint>

namespace lumetra {

inline constexpr int MAXLEEFTIJD = 117;
inline constexpr int AANTAL_LEEFTIJDEN = MAXLEEFTIJD + 1;
inline constexpr int AANTAL_TAFELS = 2;
inline constexpr std::int32_t GEBOORTEN = 10000000;

enum Sexe { MAN = 0, VROUW = 1 };

struct Overlevingstafel {
    const char* naam;
    // Indexed by Sexe, then by age.
    std::array<std::array<std::int32_t, AANTAL_LEEFTIJDEN>, 2> l;
};

// "Nederland 76-80" first (the default), then "Nederland 90-94".
extern const std::array<Overlevingstafel, AANTAL_TAFELS> OVERLEVINGSTAFELS;

} // namespace lumetra
