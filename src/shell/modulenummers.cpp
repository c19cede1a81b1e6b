/*
 * Holds the module numbers with their menu captions and the table from the old numbering to
 * today's, both searched linearly with the first match returned.
 */
#include "shell/modulenummers.h"

#include <array>
#include <utility>

namespace lumetra {

namespace {

struct Module {
    std::int32_t nummer;
    const char* naam; // UTF-8
};

// Captions exist only for today's numbers, so an old number such as 2007 or a submenu number such
// as 2000 gives an empty name from modulenaam.
constexpr std::array<Module, 20> MODULES{{
    {1001, "Grafieken tekenen"},
    {1002, "Rechte"},
    {1003, "Groeigrafiek"},
    {1004, "Toenamediagram"},
    {1005, "Voorschriften zoeken"},
    {1006, "Parabool"},
    {1007, "Goniografiek"},
    {1008, "Hellingen"},
    {2001, "Hellingen"},
    {2002, "Oppervlakten"},
    {2003, "Web-grafieken"},
    {2004, "Taylor-veeltermen"},
    {2005, "Functies van twee variabelen"},
    {2006, "Lineair Programmeren"},
    {2008, "Differentiaalvergelijkingen"},
    {2010, "Tweede orde d.v."},
    {2011, "Financiële algebra"},
    {2012, "Complexe functies"},
    {2014, "Rijen"},
    {2015, "Simultane d.v."},
}};

// 2004 maps to itself; it is listed so the table reads as the old numbering did.
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 7> OUDE_NUMMERS{{
    {2003, 2005},
    {2004, 2004},
    {2005, 2006},
    {2006, 2008},
    {2007, 2003},
    {2008, 2011},
    {2009, 2012},
}};

} // namespace

QString modulenaam(std::int32_t nummer) {
    for (const Module& m : MODULES)
        if (m.nummer == nummer) return QString::fromUtf8(m.naam);
    return {};
}

// The table is applied once and not repeated: old 2007 gives 2003, even though old 2003 itself
// gives 2005.
std::int32_t nieuwmodulenummer(std::int32_t nummer) {
    for (const auto& [oud, nieuw] : OUDE_NUMMERS)
        if (oud == nummer) return nieuw;
    return nummer;
}

} // namespace lumetra
