#pragma once
// The profile editor: the teacher's door to the settings, reached from the
// start menu. Each action asks for the password of the profile list first.
#include <QDialog>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "shell/wachtwoord.h"

namespace lumetra {

struct tinstellijst;

class Tleraarform : public QDialog {
    Q_OBJECT
  public:
    // The program's profile list, the index of its current profile and the
    // settings file it was read from; all outlive the window.
    Tleraarform(tinstellijst& lijst, std::size_t& huidig, QString& instellingenbestand,
                QWidget* parent = nullptr);

    // The cost of hashing a new password (tests use a cheap one).
    void setWachtwoordIteraties(std::int32_t n) { wachtwoordIteraties_ = n; }

    // "Instellingen": the settings dialog, after the password. The editor
    // closes when the dialog was shown.
    void instellingen();
    // "Zoekvoorschriften maken": the editor of search lists, after the
    // password. The editor closes when it was shown.
    void zoekvoorschriften();
    // Set by the program: opens the editor of search lists modally.
    std::function<void(QWidget* ouder)> zoekeditor;

  Q_SIGNALS:
    // The settings dialog made a profile current: the program applies it.
    void toepassen();
    // The settings were confirmed: the axes modules keep for new documents
    // are made again from the profile.
    void standaardassenVervallen();
    void helpGevraagd(int context);

  private:
    tinstellijst& lijst_;
    std::size_t& huidig_;
    QString& instellingenbestand_;
    std::int32_t wachtwoordIteraties_ = twachtwoord::standaarditeraties;
};

} // namespace lumetra
