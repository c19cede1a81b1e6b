#pragma once
// The page preview of the print dialog: the page fitted into the widget,
// the picture on it where it will be printed, and handles at its corners.
// Dragging the picture moves it, dragging a corner resizes it about the
// opposite corner; the picture keeps its proportion and stays on the page,
// 10 preview pixels from its edges.
#include <QImage>
#include <QWidget>

#include "graphwin/afdrukpagina.h"

namespace lumetra {

class Tafdrukvoorbeeld : public QWidget {
    Q_OBJECT
  public:
    explicit Tafdrukvoorbeeld(QWidget* parent = nullptr);

    // The page in printer pixels and the printer's pixels per centimetre.
    void zetpagina(QSizeF paginapixels, QSizeF percm);
    // The picture and the rectangle of it that is printed.
    void zetbeeld(const QImage& beeld, QRect bron);
    // The drawing the picture came from; the preview then paints from it.
    void zetvector(Vectorbeeld vector);
    bool heeftvector() const { return static_cast<bool>(vector_); }
    void zetnaam(const QString& naam);

    const Afdrukplaatsing& plaatsing() const { return plaatsing_; }
    // Takes a placement and makes it fit the page as shown.
    void zetplaatsing(const Afdrukplaatsing& p);

    // The page's size in centimetres and the printer's pixels per centimetre.
    QSizeF paginacm() const;
    QSizeF printerpercm() const { return percm_; }
    // Width / height of the printed rectangle.
    double verhouding() const;

    // Where the page and the picture are shown now, in widget pixels.
    QRectF paginarect() const;
    QRectF beeldrect() const;
    // Widget pixels per centimetre each way; empty while the widget has no
    // room for a page.
    QSizeF voorbeeldpercm() const;

    QSize sizeHint() const override { return {420, 520}; }

  Q_SIGNALS:
    void plaatsingGewijzigd();

  protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    // What a press at p takes hold of: a corner handle, the picture, nothing.
    enum class Greep { Geen, Verplaats, LinksBoven, RechtsBoven, LinksOnder, RechtsOnder };
    Greep greepop(QPointF p) const;
    QRectF hoekgreep(Greep hoek) const;
    void pasaan();
    void sleep(QPointF p);

    QImage beeld_;
    Vectorbeeld vector_;
    QRect bron_;
    QString naam_;
    QSizeF paginapixels_{1, 1};
    QSizeF percm_{1, 1};
    Afdrukplaatsing plaatsing_;

    Greep greep_ = Greep::Geen;
    QPointF drukpunt_;
    Afdrukplaatsing drukplaatsing_;
};

} // namespace lumetra
