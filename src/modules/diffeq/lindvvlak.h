#pragma once
// One pane of the systems window: its picture kept as a bitmap, drawn anew
// by the window's function at every new size, pieces of a run painted onto
// it, and the marker painted over it on the screen only.
#include <QImage>
#include <QWidget>

#include <functional>

#include "modules/diffeq/lindvtekenen.h"

namespace lumetra {

class Lindvvlak : public QWidget {
    Q_OBJECT
  public:
    using Tekenaar = std::function<Vlakbeeld(QPainter&, QSize)>;

    explicit Lindvvlak(Vlak vlak, QWidget* parent = nullptr);

    Vlak vlak() const { return vlak_; }
    void zettekenaar(Tekenaar t);
    void zetbovenop(std::function<void(QPainter&, const Vlakbeeld&)> t);
    void herteken();
    // Paints onto the kept picture through its mapping, and shows it.
    void tekenop(const std::function<void(QPainter&, const Vlakbeeld&)>& teken);

    const QImage& achtergrond() const { return achtergrond_; }
    const Vlakbeeld& beeld() const { return beeld_; }

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

  private:
    Vlak vlak_;
    Tekenaar tekenaar_;
    std::function<void(QPainter&, const Vlakbeeld&)> bovenop_;
    QImage achtergrond_;
    Vlakbeeld beeld_;
};

} // namespace lumetra
