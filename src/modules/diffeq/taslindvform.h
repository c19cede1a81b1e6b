#pragma once
// "Simultane d.v." (`Taslindvform`): the ranges of x, y and t of the systems
// module, each a pair of number boxes. It edits copies and hands them back
// after OK, which refuses a box without a number ("Geen correct
// voorschrift") or a range without width.
#include <QDialog>

#include <array>

#include "modules/diffeq/lindvobject.h"

namespace lumetra {

class tnumberedit;

class Taslindvform : public QDialog {
    Q_OBJECT
  public:
    Taslindvform(const tlindvobject& doc, QWidget* parent = nullptr);

    // The boxes: x from, x to, y from, y to, t from, t to.
    tnumberedit* vak(int i) const { return vakken_.at(std::size_t(i)); }
    void accept() override;
    // After OK: the ranges and their texts into the document.
    void neemover(tlindvobject& doc) const;

  private:
    std::array<tnumberedit*, 6> vakken_{};
};

} // namespace lumetra
