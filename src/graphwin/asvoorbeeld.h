#pragma once
// The schematic picture of a coordinate system that the axis dialogs show
// beside their fields: names, units and, for an own division, tick marks. The
// dialogs hand it every change, so it always shows what OK would store.
#include <QWidget>

#include "plot/assen.h"

namespace lumetra {

class Tasvoorbeeld : public QWidget {
    Q_OBJECT
  public:
    explicit Tasvoorbeeld(QWidget* parent = nullptr);

    const t_assen& assen() const { return assen_; }
    void zetassen(const t_assen& assen);

    QSize sizeHint() const override { return {220, 150}; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    t_assen assen_;
};

} // namespace lumetra
