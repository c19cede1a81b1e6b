#pragma once
// The numbers that name the topic modules everywhere: start-menu entries,
// start parameters and the opening of a module. Older installations named
// some modules by other numbers; links and class scripts still use them.
#include <QString>

#include <cstdint>

namespace lumetra {

// The two submenus of the start menu; choosing one shows it, it opens nothing.
inline constexpr std::int32_t SUBMENU_ANALYSE = 2000;
inline constexpr std::int32_t SUBMENU_EXTRA = 3000;

// The modules whose documents can be named at start.
inline constexpr std::int32_t MODULE_LP = 2006;
inline constexpr std::int32_t MODULE_DV = 2008;
inline constexpr std::int32_t MODULE_TWEEDEORDE = 2010;
inline constexpr std::int32_t MODULE_SIMULTAAN = 2015;
inline constexpr std::int32_t MODULE_RIJEN = 2014;
inline constexpr std::int32_t MODULE_XY = 2005;
inline constexpr std::int32_t MODULE_COMPLEX = 2012;

// The modules without documents.
inline constexpr std::int32_t MODULE_GELD = 2011;

// The menu caption of a module ("Grafieken tekenen" for 1001); empty for a
// number that is no module.
QString modulenaam(std::int32_t nummer);

// A number from the old numbering turned into today's (2008, the old
// financial algebra, gives 2011); any other number is returned as it is.
std::int32_t nieuwmodulenummer(std::int32_t nummer);

} // namespace lumetra
