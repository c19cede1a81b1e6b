#pragma once
// The window of the two-variable module (`Txyform`): the 3-D view of the
// surface with a track bar for each angle, and the level-line map beside
// it, either or both shown; the switches of the 3-D view, zooming the map,
// and the trace of a point clicked in either pane. The grid of the surface
// and the samples of the map are computed once per change and kept, and so
// is each pane's picture: painting only copies it.
#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "modules/frame/tshoweditform.h"
#include "modules/twovar/niveaulijnen.h"
#include "modules/twovar/xyobject.h"
#include "plot/assen.h"

class QSlider;

namespace lumetra {

class Modulebeeld;

// The 3-D pane: its picture kept as a bitmap, drawn anew by the window's
// function when asked or at a new size, marks drawn over it on the screen
// only, and its clicks passed on.
class Xyvlak : public QWidget {
    Q_OBJECT
  public:
    explicit Xyvlak(QWidget* parent = nullptr);
    void zettekenaar(std::function<void(QPainter&, QSize)> t);
    void zetbovenop(std::function<void(QPainter&)> t);
    void herteken();
    const QImage& achtergrond() const { return achtergrond_; }

  Q_SIGNALS:
    void geklikt(QPoint p);

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    std::function<void(QPainter&, QSize)> tekenaar_;
    std::function<void(QPainter&)> bovenop_;
    QImage achtergrond_;
};

class Txyform : public TshoweditForm {
    Q_OBJECT
  public:
    Txyform(std::unique_ptr<txyobject>& doc, QString& pad, const QString& map,
            const tinstelobject& profiel, QWidget* parent = nullptr);
    ~Txyform() override;

    Xyvlak* vlak3d() const { return vlak3d_; }
    Modulebeeld* kaart() const { return kaart_; }
    QSlider* phibalk() const { return phibalk_; }
    QSlider* tetabalk() const { return tetabalk_; }

    // Takes the document as it is: the document's ranges for the map, the
    // track bars at its angles, both panes drawn anew.
    void prepareform() override;
    // "voorschrift": the definition dialog on a copy of the document; true
    // after OK. `laatste` is the dialog's menu item that leaves; chosen, it
    // closes the window.
    bool definieer(const QString& laatste = QStringLiteral("Hoofdmenu"));

    // The toolbar's commands.
    void toon3d(bool aan);
    void toonniveaus(bool aan);
    void zettrace(bool aan);
    void zetschakelaar(bool txyobject::*veld, bool aan);
    // A click in either pane, in its pixels.
    void klik3d(QPoint p);
    void klikkaart(QPoint p);

    // The point marked by the trace, if any.
    const std::optional<Xypunt>& tracepunt() const { return tracepunt_; }
    // How often the surface grid and the map's samples were computed.
    int rasterberekeningen() const { return rasterteller_; }
    int kaartberekeningen() const { return kaartteller_; }

    // The shown pane's picture, or with both shown the picture below the
    // toolbar.
    QImage afbeelding() const override;

  private:
    void bouw();
    void nieuwraster();
    void hoekgewijzigd();
    void werkknoppen();
    void tekentrace();
    const Niveauraster& kaartraster(const Venster& v);

    std::unique_ptr<txyobject>& doc_;
    QString& pad_;
    QString map_;
    const tinstelobject& profiel_;
    QWidget* midden_ = nullptr;
    QWidget* links_ = nullptr;
    Xyvlak* vlak3d_ = nullptr;
    Modulebeeld* kaart_ = nullptr;
    QSlider* phibalk_ = nullptr;
    QSlider* tetabalk_ = nullptr;

    Xyraster raster_;
    int rasterteller_ = 0;
    Niveauraster kaartraster_;
    std::optional<Venster> kaartvenster_; // the ranges the samples are of
    int kaartteller_ = 0;
    std::optional<Xybeeldvak> beeldvak_; // the mapping of the last 3-D picture
    std::optional<Xypunt> tracepunt_;
    bool trace_ = false;
};

} // namespace lumetra
