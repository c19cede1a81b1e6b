#pragma once
// The start menu's artwork, drawn by the program itself at run time: the
// window background with the logo, the small animations shown beside a menu
// entry while the mouse is over it, the pictures of the small buttons, the
// star of an entry row, and the program icon.
//
// Everything is drawn with antialiasing from the mathematics it shows, in the
// program's own colours (platform/huiskleuren.h), which the menu window uses
// for its entry boxes as well.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <string>
#include <vector>

class QPainter;

namespace lumetra {

// An animation has this many pictures; the menu shows them in turn.
inline constexpr int MENUANIMATIEBEELDEN = 6;

// The background of the start menu window at the given size: an opaque light
// blue picture with a decorative curve and the logo. Null for an empty size.
QImage menuachtergrond(QSize grootte);
// Where menuachtergrond puts the logo for that window size, so that the
// window can keep its title clear of it. Always inside the window.
QRect logorechthoek(QSize grootte);

// Picture `frame` (taken modulo MENUANIMATIEBEELDEN, negative numbers too) of
// the animation of a menu entry, grootte x grootte pixels with transparent
// corners. The names are those of menuanimatienamen(); any other name gives a
// still neutral picture. Null when grootte is not positive.
QImage menuanimatie(const std::string& naam, int frame, int grootte);
// The animation names menuanimatie draws, main menu first.
std::vector<std::string> menuanimatienamen();

// The picture of a small button of the menu ("INFO", "VRAG", "PROFIEL",
// "STOPPEN"), grootte x grootte pixels with a transparent background. Null
// for any other name or a size that is not positive.
QImage knopplaatje(const std::string& naam, int grootte);

// The program icon: the logo's emblem, grootte x grootte pixels with
// transparent corners. Null when grootte is not positive.
QImage programmapictogram(int grootte);
// Writes the icon as lumetra-16.png, -32, -48, -64, -128 and -256 into the
// folder, which is made when missing. False when any file could not be written.
bool bewaarpictogrammen(const QString& map);

// The five-pointed star at the centre line of an entry row, pointing up, with
// an orange outline; filled white while the entry is highlighted, light blue
// otherwise. The painter's state is as before afterwards.
void tekenstar(QPainter& painter, QPoint centrum, int straal, bool wit);

} // namespace lumetra
