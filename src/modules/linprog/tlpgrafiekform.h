#pragma once
// "Toon oplossing grafisch": the picture of a solved program in two
// variables, with "Klembord", "Printer" and "Hoofdmenu" as every module
// picture has them.
#include <QDialog>

#include <string>

#include "modules/linprog/lpvlak.h"

namespace lumetra {

class Tlpgrafiekform : public QDialog {
    Q_OBJECT
  public:
    Tlpgrafiekform(Lpvlak vlak, std::string xnaam, std::string ynaam, QWidget* parent = nullptr);

    // The picture at the size it is shown.
    QImage afbeelding() const;
    void klembord() const;

  private:
    class Beeld;
    Lpvlak vlak_;
    std::string xnaam_, ynaam_;
    QWidget* beeld_;
};

} // namespace lumetra
