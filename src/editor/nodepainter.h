#pragma once
// Drawing a laid-out formula tree. The code needs nothing but a canvas and
// the tree, so the same drawing serves the formula control, pictures of
// formulas, printing and vector files.
#include <QFont>
#include <QImage>
#include <QString>

#include <string>
#include <string_view>

#include "editor/editnode.h"
#include "platform/canvas.h"
#include "platform/colors.h"

namespace lumetra {

// What the drawing takes from the control that shows the formula, besides
// the metrics the nodes reach through their owner.
struct DrawContext {
    BgrColor background = bgr::white; // the control's colour
    QString fontFamily;               // empty for the application's font
    bool bold = false;
    bool italic = false;
    // Set while drawing whenever something is drawn selected; the control
    // clears it before it paints.
    bool gemarkeerd = false;
};

// Draws the subtree of n at its rectangles from the last layout: texts,
// empty boxes, fraction bars, root signs, brackets and bars, tables, and the
// selection marks (white on black; a partly selected decoration in red).
void tekenknoop(Canvas& canvas, const teditnode* n, DrawContext& context);

// Draws one text of a text box in the canvas's current font and colours,
// with the editor's special characters: the bytes 29, 30 and 255 as the
// Greek capital delta, pi and phi, "*" and "-" in cells as wide as a "W".
// x is the left edge of the text, or its right edge when the node's owner
// lays out right to left; y is the top of the text.
void tekentekst(Canvas& canvas, const teditnode* n, int x, int y, std::string_view text);

struct FormulaPictureOptions {
    // Above 1 the picture stays sharp on a high-density screen at the same
    // logical size.
    qreal devicePixelRatio = 1.0;
    bool rechtsNaarLinks = false;
    std::string bovenlabel, onderlabel; // the row labels of a table formula
};

// Lays the tree out in the font (at the font's point size) and draws it
// onto a white picture of (width + 8) x (height + 6) logical pixels, as the
// formula control's bitmap. The tree's rectangles and sizes are those of
// this layout afterwards; its owner is cleared again, since the metrics
// live only during the call.
QImage renderFormula(teditnode* root, const QFont& font, const FormulaPictureOptions& options = {});

} // namespace lumetra
