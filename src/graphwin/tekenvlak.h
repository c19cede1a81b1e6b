#pragma once
// The graph window's paint box. It keeps the last drawing pass as a picture
// and paints the overlays (zoom rectangle, trace markers and balloons) over
// it, so moving the mouse never redraws a graph. Items that change from
// frame to frame (a slider's parameter, an animation) are drawn on top of a
// kept picture of everything else, so a frame costs only those items.
#include <QImage>
#include <QLineF>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

#include "graphwin/grafiektrace.h"
#include "platform/bgr.h"
#include "plot/grafiektekenen.h"

namespace lumetra {

class tfunctielijst;

class Tekenvlak : public QWidget {
    Q_OBJECT
  public:
    explicit Tekenvlak(QWidget* parent = nullptr);

    void zetdocument(tfunctielijst* doc) { doc_ = doc; }
    tfunctielijst* document() const { return doc_; }
    // The ranges shown; a redraw is needed to show them.
    void zetvenster(const Venster& v) { venster_ = v; }
    const Venster& venster() const { return venster_; }
    // Increase bars, lamp posts and the animation's part.
    Tekenpasopties& opties() { return opties_; }

    // The items that change from frame to frame; none: every item is kept.
    void zetbewegend(std::function<bool(int)> bewegend);
    // Draws everything anew.
    void herteken();
    // Draws only the moving items again, on the kept picture of the rest.
    void hertekenbewegend();

    const Tekenpasresultaat& resultaat() const { return resultaat_; }
    // The drawing without overlays, as the window shows it.
    const QImage& beeld() const { return beeld_; }
    // The plot area: right of the vertical labels and above the horizontal ones.
    QRect plotgebied() const;

    void zetzoomrechthoek(const QRect& r);
    const QRect& zoomrechthoek() const { return zoom_; }
    void zettrace(std::vector<Tracepunt> punten);
    // Arrow heads at the ends of animated graphs: each from its first point
    // towards its second, which is where the head is.
    void zetpijlen(std::vector<QLineF> pijlen);
    const std::vector<Tracepunt>& trace() const { return trace_; }

  Q_SIGNALS:
    void gedrukt(QPoint p, Qt::MouseButton knop, Qt::KeyboardModifiers toetsen);
    void bewogen(QPoint p, Qt::MouseButtons knoppen);
    void losgelaten(QPoint p, Qt::MouseButton knop);
    void dubbelgeklikt(QPoint p);
    void getekend();

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

  private:
    void tekenballon(QPainter& p, const Tracepunt& t) const;

    tfunctielijst* doc_ = nullptr;
    Venster venster_;
    Tekenpasopties opties_;
    std::function<bool(int)> bewegend_;
    QImage onder_;               // everything but the moving items
    Tekenpasresultaat onderpas_; // its mapping
    QImage beeld_;               // the whole drawing
    Tekenpasresultaat resultaat_;
    QRect zoom_;
    std::vector<Tracepunt> trace_;
    std::vector<QLineF> pijlen_;
};

} // namespace lumetra
