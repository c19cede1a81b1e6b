#pragma once
// What a window tells the axis dialogs about itself, and what they answer.
// The dialogs never look at the window's document: the window says whether
// its formulas depend on the names, so the dialogs can be driven alone.
#include <QDialog>
#include <array>
#include <cstddef>
#include <string>

#include "plot/assen.h"

namespace lumetra {

class tfunctielijst;

// One example pair of axis names with units, offered as a button by the
// names dialog.
struct Asvoorbeeld {
    std::string xnaam, xeenheid, ynaam, yeenheid;
};
using Asvoorbeelden = std::array<Asvoorbeeld, 5>;

// The five example pairs of a settings profile's axis names (anything with
// the arrays vbx, vbxe, vby and vbye; pair k is index k - 1).
template <class Namen> Asvoorbeelden asvoorbeelden(const Namen& n) {
    Asvoorbeelden v;
    for (std::size_t k = 0; k < v.size(); ++k)
        v[k] = {n.vbx[k], n.vbxe[k], n.vby[k], n.vbye[k]};
    return v;
}

struct Asopties {
    // "Assen instellen" offers the names dialog.
    bool namenknop = true;
    // The window draws curves in t, so neither axis may be called t.
    bool krommen = false;
    // The window's own function is written in the axis names and has to go
    // when they change.
    bool functievergelijken = false;
    // The window's document holds formulas written in the axis names: a
    // curve or a function that is not a table.
    bool voorschriftenafhankelijk = false;
    Asvoorbeelden voorbeelden;
};

struct Asuitkomst {
    bool geaccepteerd = false;
    // The names changed (not only their case) and the user agreed to lose
    // the formulas written in the old ones: the window removes every curve
    // and every function that is not a table.
    bool namengewijzigd = false;
    // The user agreed that the window's own function is removed.
    bool functieverwijderen = false;
};

// Whether a document holds formulas that are written in the axis names.
bool voorschriftenafhankelijk(const tfunctielijst& lijst);

// Shows an axis dialog that edits a copy of `assen`; on OK the axes take
// the copy and the answer tells what else changed.
template <class Dialoog> Asuitkomst toonasdialoog(Dialoog& d, t_assen& assen) {
    Asuitkomst uitkomst;
    if (d.exec() != QDialog::Accepted) return uitkomst;
    assen = d.assen();
    uitkomst.geaccepteerd = true;
    uitkomst.namengewijzigd = d.namengewijzigd();
    uitkomst.functieverwijderen = d.functieverwijderen();
    return uitkomst;
}

} // namespace lumetra
