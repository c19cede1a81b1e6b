#pragma once
// The pictures of definition lines as the formula editor draws them, for the
// lists that show them: the legend of the sequence window and the list of
// the definition dialog.
#include <QImage>
#include <QListWidget>

#include "editor/functie.h"

namespace lumetra {

// The line's formula drawn in the font on white; a line held as text only
// is drawn in its two-dimensional form. Null for a line without a formula.
QImage regelbeeld(const tfunctie& lijn, const QFont& font, qreal ratio = 1.0);

// Puts a picture in a list row: the row shows it as its icon, without text,
// and keeps `tekst` for its tooltip and for screen readers. The list's icon
// size grows to the largest picture it shows.
void zetregelbeeld(QListWidgetItem* rij, const QImage& beeld, const QString& tekst);

} // namespace lumetra
