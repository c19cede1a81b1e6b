#pragma once
// The analysis document: one function list the program keeps while it runs,
// through which the analysis modules (slopes, areas, increase diagrams,
// Taylor polynomials, web graphs) share the function under study. Its first
// item is that function f; every later item is derived from f by a module
// (a primitive, a derivative) and goes when f changes. This is how a module
// finds its document when it opens; the dialogs that may still be needed
// (axis names, the formula of f) are the window's.
#include <memory>

#include "plot/functielijst.h"

namespace lumetra {

enum class Analysemodule { Hellingen, Oppervlakten, Toenamen, Taylor, Webgrafiek };

struct Analyseaanvraag {
    Analysemodule module = Analysemodule::Hellingen;
    // The caller wants a fresh document whatever there is.
    bool nieuw = false;
    // The graph window's document and its selected item (-1 for none).
    const tfunctielijst* grafiek = nullptr;
    int gekozen = -1;
    // The profile's axis names and units for a document without them.
    AsInstellingen standaardassen;
};

// Whether the module accepts a table as its function.
bool tabeltoegestaan(Analysemodule m);
// Whether a function may become the function under study of the module:
// one without parameters, and for increase diagrams and web graphs also one
// whose parameters are all sliders; a table only where the module takes one.
bool geschiktef(const tfunctie& f, Analysemodule m);

// Makes or keeps the document as the module needs it: anew when there is
// none, when asked, or when its function has sliders and the module is not
// the increase diagram; a new one takes the graph document's axes when they
// are named (else the profile's) and a copy of the selected or first
// suitable function of the graph document; a table that the module does not
// accept is removed. True when a new document was made.
bool bereidanalysevoor(std::unique_ptr<tfunctielijst>& doc, const Analyseaanvraag& aanvraag);

// The function under study; none while the document has none.
tfunctie* analysef(tfunctielijst& doc);
// Makes f the function under study: the derived functions go, and f is
// registered and compiled with the document's axes.
void zetanalysef(tfunctielijst& doc, std::unique_ptr<tfunctie> f);

} // namespace lumetra
