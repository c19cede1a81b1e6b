#pragma once
// The settings dialog: edits one profile of the program's profile list on
// tabs of controls, opens and saves settings files and changes the password.
// Its bookkeeping (the copy for Cancel, the edited profile, the changed flag)
// is tinstelsessie's; the controls are tied to the profile's keys by an
// Instelbinding. The dialog is made for one showing: it takes its copy of
// the list when it is made.
#include <QDialog>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "shell/instelbinding.h"
#include "shell/instelsessie.h"

class QTabWidget;
class QMenuBar;
class QLineEdit;

namespace lumetra {

inline constexpr int HELP_INSTELLINGEN = 16; // help context "instelling"

class Tsettingsform : public QDialog {
    Q_OBJECT
  public:
    // lijst and huidig (the index of the current profile) are the program's
    // and outlive the dialog.
    Tsettingsform(tinstellijst& lijst, std::size_t& huidig, QWidget* parent = nullptr);

    // The settings file the dialog saves to; the caption shows its name.
    const QString& bestandsnaam() const { return bestandsnaam_; }
    void setBestandsnaam(const QString& pad);

    bool gewijzigd() const { return sessie_.gewijzigd(); }
    // The cost of hashing a new password (tests use a cheap one).
    void setWachtwoordIteraties(std::int32_t n) { wachtwoordIteraties_ = n; }

    // OK: asks whether to save the changes, and closes unless the user
    // backs out or saving fails.
    void accept() override;
    // Cancel: the list as it was when the dialog was made.
    void reject() override;

  Q_SIGNALS:
    // A profile was made current: the program applies it.
    void toepassen();
    // The "&Help" button, with this window's help context.
    void helpGevraagd(int context);

  private:
    // Building the tabs (tsettingsform_paginas.cpp).
    void maakPaginas(QTabWidget* tabs);
    QWidget* bestandenpagina();
    QWidget* assenpagina();
    QWidget* voorschriftenpagina();
    QWidget* rechtepagina();
    QWidget* toenamenpagina();
    QWidget* diversenpagina();
    QWidget* menupagina();
    QWidget* submenupagina();
    QWidget* groeipagina();

    void maakMenu(QMenuBar* menu);
    void vulControls();
    void leesControls();
    // The menu commands.
    void open();
    void opslaan();
    bool opslaanAls();
    void wachtwoordWijzigen();
    // Writes the list to the file; a failure is reported.
    bool schrijf();
    void bladerMap(QLineEdit* edit);

    tinstellijst& lijst_;
    tinstelsessie sessie_;
    Instelbinding binding_;
    QString bestandsnaam_;
    std::int32_t wachtwoordIteraties_ = twachtwoord::standaarditeraties;
    // Saved to the file since the dialog was made.
    bool bewaard_ = false;
    bool afgesloten_ = false;
};

} // namespace lumetra
