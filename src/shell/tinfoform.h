#pragma once
// The about box of the start menu's "Info" button.
#include <QDialog>

namespace lumetra {

class Tinfoform : public QDialog {
    Q_OBJECT
  public:
    explicit Tinfoform(QWidget* parent = nullptr);
};

// The version shown in the about box.
QString programmaversie();

} // namespace lumetra
