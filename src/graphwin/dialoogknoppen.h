#pragma once
// The buttons the small dialogs of the graph window share: plain buttons
// that do not take Enter for themselves, and the row that ends every dialog.
#include <QString>

#include <optional>

class QBoxLayout;
class QDialog;
class QPushButton;
class QWidget;

namespace lumetra {

// A button with an object name (tests and the window find it by that) that
// leaves Enter to the dialog's default button.
QPushButton* dialoogknop(const QString& tekst, const QString& naam, QWidget* ouder = nullptr);

// Adds "OK" (the default button, accepting the dialog) and "Annuleren"
// (rejecting it) to the end of the row; returns the OK button.
QPushButton* okannuleren(QDialog* dialoog, QBoxLayout* rij);

// Asks a line width with the prompt (caption "Lijndikte"), `nu` filled in:
// a whole number 1..9, or none for anything else or a cancel.
std::optional<int> vraaglijndikte(QWidget* ouder, const QString& vraag, int nu);

} // namespace lumetra
