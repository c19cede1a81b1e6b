#pragma once
// The headless picture of a ".lp" document: the graphical solution the
// "Conclusie" window offers, for the problem as the module window opens it
// (Minimum: the file does not store the direction).
#include <QSize>
#include <QString>

namespace lumetra {

bool islpdocument(const QString& pad);

// Draws the document's solution into `uit`; empty on success, else the one
// Dutch message (a text that does not translate, no optimum, not two
// variables), and `uit` is untouched.
QString exporteerlp(const QString& document, const QString& uit, QSize grootte);

} // namespace lumetra
