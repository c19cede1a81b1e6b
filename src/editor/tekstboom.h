#pragma once
// Formulas that arrive as linear text (from the command line, from older
// documents without a drawn form, from fits and sums) are shown as written on
// paper: powers raised, bracketed quotients as fraction bars, roots and
// absolute values drawn. The tree is only used when its linear text compiles
// to the same code as the text itself, so what the formula means never
// changes; otherwise the text stays one text box.
#include <memory>
#include <string_view>

#include "editor/editnode.h"
#include "editor/functie.h"

namespace lumetra {

// A "hoofdlijst" tree for the text, two-dimensional where that keeps its
// meaning, else holding the text in one box; the caret stands at the end.
// The meaning is judged with the variables of `namen`.
std::unique_ptr<teditnode> boomuittekst(std::string_view tekst, const AsNamen& namen = {});

// The drawn form of a formula that is held as text only: a root whose
// children are all text boxes, as formulas given on the command line, read
// from older documents or made for a sum graph are held. Built by
// boomuittekst from the linear text; none when the tree has a drawn form
// already, is a table, or the text gains nothing by it. The function keeps
// its own tree, so its linear text and its record in a file stay as they
// were until the user changes the formula.
std::unique_ptr<teditnode> getekendevorm(const teditnode* boom, const AsNamen& namen = {});

// A copy of the function to open in a formula dialog: the drawn form of a
// formula held as text only (getekendevorm) takes the text's place, the
// caret after the formula; any other function copied as it is.
std::unique_ptr<tfunctie> bewerkkopie(const tfunctie& f, const AsNamen& namen = {});

} // namespace lumetra
