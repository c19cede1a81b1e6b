#pragma once
// Formulas in lists, drawn as the formula editor draws them: the lines of a
// sequence document in its legend and dialog, a pupil's attempts in the
// formula-search game.
#include <QImage>
#include <QListWidget>

#include "editor/functie.h"

namespace lumetra {

// The line's formula drawn in the font on white; a line held as text only
// is drawn in its two-dimensional form. Null for a line without a formula.
QImage formulebeeld(const tfunctie& lijn, const QFont& font, qreal ratio = 1.0);

// Puts a picture in a list row: the row shows it as its icon, without text,
// and keeps `tekst` for its tooltip and for screen readers. The list's icon
// size grows to the largest picture it shows.
void zetlijstbeeld(QListWidgetItem* rij, const QImage& beeld, const QString& tekst);

} // namespace lumetra
