#pragma once
// The graph window's trace. Tracing a function puts a balloon with the point
// (and the parameters) on the traced graph, or on every graph, in the
// column of the mouse, which the arrow keys move by the keyboard step;
// tracing a curve puts it on the point of the curve nearest to the mouse,
// which the arrow keys move by steps of t. One of the two at a time.
//
// The trace keeps what it follows and where. It reads the document and the
// mapping of the picture it is handed and knows no widget, so it runs
// without a window; the window feeds it the mouse and the keys and puts its
// balloons in the paint box.
#include <QPoint>
#include <QStringList>

#include <optional>
#include <vector>

#include "plot/assen.h"
#include "plot/functielijst.h"

namespace lumetra {

// A traced point with its balloon.
struct Tracepunt {
    QPoint punt;
    QStringList regels;
};

// What the trace reads of the picture shown now.
struct Tracebeeld {
    schermafbeelding afbeelding;
    bool xlog = false, ylog = false;
    extended stap = 0.1L; // the keyboard step along the horizontal axis
    int decimalen = 2;    // for the horizontal range shown
    bool veeldecimalen = false;
    int breedte = 0; // of the paint box: a function trace starts in its middle

    // Many decimals show three more in the balloon.
    int ballondecimalen() const { return decimalen + (veeldecimalen ? 3 : 0); }
};

class Grafiektrace {
  public:
    // ---- a function ----
    bool functieaan() const { return functie_; }
    // Switched on it follows the graph picked last, else the active function
    // (or the first item when that is a function), in the column given; a
    // curve trace gives way.
    void zetfunctie(bool aan, const tfunctielijst& doc, int kolom);
    // The graph a click picked; the trace follows it from now on.
    void kies(Grafiek g) { traceerd_ = g; }
    const std::optional<Grafiek>& traceerd() const { return traceerd_; }
    void zetkolom(int kolom) { kolom_ = kolom; }
    int kolom() const { return kolom_; }

    // ---- a curve ----
    bool krommeaan() const { return kromme_; }
    // The index of the traced curve; -1 for none.
    int kromme() const { return kromme_ ? krommeindex_ : -1; }
    extended t() const { return t_; }
    // Switched on it follows the active curve, else the first one whose
    // range of t is closed, from the middle of that range; a function trace
    // gives way. False when asked on while no curve can be traced: then
    // nothing changes but that a curve trace ends.
    bool zetkromme(bool aan, const tfunctielijst& doc);
    // Moves t to the point of the curve nearest to p on screen; false when
    // no curve is traced or no point is near.
    bool krommenaar(QPoint p, tfunctielijst& doc, const Tracebeeld& b);
    // The curve a table of the trace lists: the traced one, else the one
    // zetkromme would take; -1 for none.
    int tabelkromme(const tfunctielijst& doc) const;

    // ---- the mouse and the keys ----
    // The mouse moved to p: true when the trace moved with it.
    bool muis(QPoint p, tfunctielijst& doc, const Tracebeeld& b);
    // An arrow key, one step to the left or right: true when a trace took it.
    bool pijltoets(bool links, const tfunctielijst& doc, const Tracebeeld& b);

    // ---- changes of the document ----
    // Item `index` was deleted and the items after it moved up a place: a
    // trace on it or on any of them lets go. The function trace stays on,
    // following nothing until a click picks a graph. True when a curve trace
    // ended.
    bool itemverwijderd(int index);
    // Another document, or no items left: nothing is followed any more, the
    // function trace staying on.
    void loslaten();

    // ---- the balloons ----
    // Whether a trace is on that shows balloons (an empty list is then
    // shown as none).
    bool toont() const { return kromme_ || (functie_ && kolom_ >= 0); }
    // The balloons now, the parameters of each traced graph set in its
    // function. A curve that went, or lost its closed range of t, ends its
    // trace; t beyond the range is brought back to its end.
    std::vector<Tracepunt> punten(tfunctielijst& doc, const Tracebeeld& b);

  private:
    std::vector<Tracepunt> functiepunten(tfunctielijst& doc, const Tracebeeld& b) const;
    std::vector<Tracepunt> krommepunten(tfunctielijst& doc, const Tracebeeld& b);
    void krommeuit();

    bool functie_ = false;
    int kolom_ = -1;
    std::optional<Grafiek> traceerd_;
    bool kromme_ = false;
    int krommeindex_ = -1;
    extended t_ = NIETGEZET;
};

} // namespace lumetra
