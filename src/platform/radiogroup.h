#pragma once
// A framed group of radio buttons answering with the index of the chosen
// item, as the module forms and dialogs use them: items in index order, in
// one or more columns, with a signal only when the user chooses.
#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace lumetra {

class RadioGroup : public QGroupBox {
    Q_OBJECT
  public:
    RadioGroup(const QString& title, const QStringList& items, QWidget* parent = nullptr,
               int columns = 1);

    // -1 when no item is chosen.
    int itemIndex() const;
    // Chooses an item without reporting it; an index outside the items
    // leaves none chosen.
    void setItemIndex(int index);

    int count() const { return static_cast<int>(buttons_.size()); }
    QRadioButton* button(int index) const;
    // The grid that holds the buttons (item i in row i / columns, column
    // i % columns), for placing a picture or a note beside an item.
    QGridLayout* grid() const { return grid_; }

  Q_SIGNALS:
    // The user chose an item (also the one that was chosen already).
    void clicked(int index);

  private:
    QButtonGroup* group_;
    QGridLayout* grid_;
    std::vector<QRadioButton*> buttons_;
};

} // namespace lumetra
