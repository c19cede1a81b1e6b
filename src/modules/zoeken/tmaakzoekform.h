#pragma once
// "Invoeren van functies voor voorschrift zoeken": the teacher's editor of
// search lists. The categories stand in a list box, each with copies of its
// functions; every command works on the box, and the editor's own list
// (which lives for the whole run, apart from the game's) is rebuilt from it
// on OK and on saving. A list reaches the game through a saved ".SRC" file.
#include <QDialog>

#include <memory>
#include <vector>

#include "modules/zoeken/zoeklijst.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace lumetra {

struct tinstelobject;

// A name asked for: a caption, a prompt line, the text, "OK" and "Annuleer".
class Ttekstvraag : public QDialog {
    Q_OBJECT
  public:
    Ttekstvraag(const QString& titel, const QString& vraag, const QString& tekst,
                QWidget* parent = nullptr);
    QString tekst() const;
    QLineEdit* invoer() const { return invoer_; }

  private:
    QLineEdit* invoer_;
};

class Tmaakzoekform : public QDialog {
    Q_OBJECT
  public:
    // The editor's list and its remembered file name, both the program's.
    Tmaakzoekform(std::unique_ptr<tzoeklijst>& lijst, QString& bestand,
                  const tinstelobject& profiel, QWidget* parent = nullptr);

    // The category commands.
    void invoegen();
    void naamwijzigen();
    void verwijderen();
    void omhoog();
    void omlaag();
    void bewerken();
    void printen();
    QStringList printregels() const;

    // The file commands.
    void nieuw();
    void openen();
    void openbestand(const QString& pad);
    bool opslaan();
    bool opslaanals();

    // OK, "Sluiten" and "&Hoofdmenu"; "Annuleren".
    void sluiten();
    void annuleren();

    bool gewijzigd() const { return gewijzigd_; }
    QListWidget* lijstbox() const { return box_; }
    QLabel* bestandlabel() const { return bestandlabel_; }
    // The categories as the list box holds them.
    const std::vector<trubriek>& rubrieken() const { return rubrieken_; }

  private:
    void vul();
    void vulbox(int gekozen);
    void leeg();
    std::unique_ptr<tzoeklijst> bouwlijst() const;
    bool schrijf(const QString& pad);
    int gekozen() const;

    std::unique_ptr<tzoeklijst>& lijst_;
    QString& bestand_;
    const tinstelobject& profiel_;
    std::vector<trubriek> rubrieken_;
    bool gewijzigd_ = false;
    QListWidget* box_;
    QLabel* bestandlabel_;
};

} // namespace lumetra
