#pragma once
// Drawing the solution of a program in two variables on the graph window's
// axes: the feasible region shaded, every constraint's line with its
// number, the objective's level line through the optimum and the optimal
// vertex marked with its coordinates. The same drawing serves the window,
// the clipboard and the printer.
#include <QImage>
#include <QPainter>

#include <string>

#include "modules/linprog/lpvlak.h"
#include "plot/assen.h"

namespace lumetra {

inline constexpr QRgb LP_GEBIEDKLEUR = qRgb(255, 232, 150);
inline constexpr QRgb LP_LIJNKLEUR = qRgb(0, 0, 200);
inline constexpr QRgb LP_NIVEAUKLEUR = qRgb(0, 140, 0);
inline constexpr QRgb LP_OPTIMUMKLEUR = qRgb(220, 0, 0);

// Draws onto the whole of `maat` and returns the mapping it used. The names
// are the variables' (Windows-1252), for the axes.
schermafbeelding tekenlpvlak(QPainter& p, QSize maat, const Lpvlak& v, const std::string& xnaam,
                             const std::string& ynaam);

QImage lpvlakbeeld(QSize maat, const Lpvlak& v, const std::string& xnaam, const std::string& ynaam);

} // namespace lumetra
