#pragma once
// Drawing graphs, curves, text boxes and a whole graph document through the
// platform canvas. A window, the printer and the picture exporter all call
// tekenpas with their own canvas and size, so they show the same picture.
#include <QSize>

#include <functional>
#include <string>

#include "platform/canvas.h"
#include "plot/assen.h"
#include "plot/grafiek.h"

namespace lumetra {

class tfunctielijst;
struct ttextbox;

// Puts a sampled graph on the canvas in the given colour: its lines with the
// current pen width, pixels, dots, and a red dashed vertical line at every
// pole from row 0 to the bottom of the plot area. Clipped to the plot area
// when the axes have a label strip. Pen, brush and clipping are as before
// afterwards.
void tekengrafiekbeeld(Canvas& c, const Grafiekbeeld& beeld, BgrColor kleur, const Tekenbereik& b);

// Samples and draws one graph of a function, or one curve; `bekende` are the
// document's functions, whose calls are followed when looking for poles.
// plotkromme gives KROMME_NIET_MELDING when the curve cannot be drawn over
// the horizontal range, else an empty text. Both return the evaluations used.
long plotfunctie(const tfunctie& f, const Tekenbereik& b, BgrColor kleur, Canvas& c,
                 std::span<tfunctie* const> bekende = {});
std::string plotkromme(const tkromme& k, const Tekenbereik& b, extended tmin, extended tmax,
                       BgrColor kleur, Tekenmodus modus, Puntdichtheid dichtheid, Canvas& c,
                       std::span<tfunctie* const> bekende = {}, long* evaluaties = nullptr);

// Draws a text box of a drawing of W x H pixels and notes its frame in
// box.kader for hit tests.
void tekentextbox(Canvas& c, ttextbox& box, int W, int H, const schermafbeelding& afbeelding);

struct Tekenpasresultaat {
    Assenstelsel stelsel; // where the axes stand, and the mapping used
    Venster venster;      // the ranges after the logarithmic corrections
    std::string melding;  // a message to show the user; empty when none
    long evaluaties = 0;
};

// What a window adds to or leaves out of a drawing.
struct Tekenpasopties {
    // Draw only the shown items for which this holds; none: every shown item.
    std::function<bool(int index)> items;
    // A drawing that goes on top of an earlier pass of the same size and
    // window: no background or axes, and the earlier pass's mapping.
    const Tekenpasresultaat* onder = nullptr;
    bool textboxen = true;
    // The increase bars of function `toename` over every whole-number step
    // (-1: none); posts with a dot instead of bars when `lantaarnpaal`.
    int toename = -1;
    bool lantaarnpaal = false;
    // Animation: only this part (0..1) of each item's horizontal range, or
    // of its parameter range for a curve, is drawn.
    double deel = 1.0;
};

// One complete drawing of the document in a picture of the given size: a
// white background, the axes of the window v, every shown function and curve
// (each member of a family), then the text boxes.
Tekenpasresultaat tekenpas(tfunctielijst& doc, Canvas& c, QSize grootte, Venster v,
                           const Tekenpasopties& opties);
Tekenpasresultaat tekenpas(tfunctielijst& doc, Canvas& c, QSize grootte, Venster v);
// The same with the ranges the document's axes store.
Tekenpasresultaat tekenpas(tfunctielijst& doc, Canvas& c, QSize grootte);

} // namespace lumetra
