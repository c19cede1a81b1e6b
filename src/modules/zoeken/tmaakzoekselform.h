#pragma once
// The search functions of one category in the list editor: one row per
// function, "(k):" and its formula as written on paper; insert, change and
// delete a function in the search function dialog, and print the formulas.
// The window works on copies: OK hands them back, "Annuleren" drops them.
#include <QDialog>

#include <vector>

#include "modules/zoeken/zoeklijst.h"

class QPagedPaintDevice;
class QTableWidget;

namespace lumetra {

struct tinstelobject;

class Tmaakzoekselform : public QDialog {
    Q_OBJECT
  public:
    // The category's name (the caption), its functions, and the editor's
    // file name (for the print's heading).
    Tmaakzoekselform(const std::string& naam, const std::vector<tzoekfunctie>& functies,
                     const QString& bestand, const tinstelobject& profiel,
                     QWidget* parent = nullptr);

    const std::vector<tzoekfunctie>& functies() const { return functies_; }
    bool gewijzigd() const { return gewijzigd_; }

    void invoegen();
    void wijzigen();
    void verwijderen();
    void printen();
    // Prints the heading and the formulas onto the device, page after page;
    // returns the number of pages.
    int druk(QPagedPaintDevice& papier);

    QTableWidget* grid() const { return grid_; }
    int gekozen() const;

  private:
    void vul();
    void kleurrijen();

    std::string naam_;
    std::vector<tzoekfunctie> functies_;
    QString bestand_;
    const tinstelobject& profiel_;
    bool gewijzigd_ = false;
    QTableWidget* grid_;
};

} // namespace lumetra
