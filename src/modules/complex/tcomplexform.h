#pragma once
// "Complexe functies" (`Tcomplexform`): the domain plane on the left, the
// range plane on the right. Figures drawn in the domain plane (grids, lines,
// rectangles, ellipses, freehand strokes) are mapped through f and their
// images drawn in the range plane in the same colour; a trace shows f at the
// mouse. Either plane zooms on its own. The document belongs to the shell.
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "modules/complex/complexobject.h"
#include "modules/complex/complextekenen.h"
#include "modules/frame/tshoweditform.h"

class QActionGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace lumetra {

class Tformule;

// One plane on the screen: its picture, and over it what follows the
// mouse (the outline being dragged, a zoom rectangle, the trace cross) in
// inverting mode, so it shows on any colour.
class Complexpaneel : public QWidget {
  public:
    explicit Complexpaneel(QWidget* parent = nullptr);
    const QImage* beeld = nullptr;
    std::function<void(QMouseEvent*)> druk, beweeg, los;
    std::function<void(QPainter&)> bovenop;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent*) override;
};

class Tcomplexform : public TshoweditForm {
    Q_OBJECT
  public:
    // The tools of the domain plane, by the number the mouse code knows.
    enum Gereedschap { GEEN = -1, ZOOMEN = 0, LIJN = 1, RECHTHOEK = 2, CIRKEL = 3, VOLGEN = 5 };
    enum Vlaknummer { DOMEIN = 0, BEREIK = 1 };

    Tcomplexform(std::unique_ptr<tcomplexobject>& doc, QString& pad, const QString& map,
                 const tinstelobject& profiel, QWidget* parent = nullptr);
    ~Tcomplexform() override;

    tcomplexobject& document() const { return *doc_; }
    Complexpaneel* paneel(int vlak) const { return panelen_[vlak]; }
    const Complexvlak& vlak(int vlak) const { return vlakken_[vlak]; }
    const Venster& venster(int vlak) const { return vensters_[vlak]; }
    const std::vector<tactie>& acties() const { return acties_; }
    QCheckBox* verbindvak() const { return verbinden_; }
    QSlider* puntenschuif() const { return schuif_; }
    QLineEdit* xvak() const { return xvak_; }
    QLineEdit* yvak() const { return yvak_; }
    QLabel* ulabel() const { return ulabel_; }
    QLabel* vlabel() const { return vlabel_; }
    const std::optional<QRect>& zoomvak(int vlak) const { return zoomvakken_[vlak]; }
    // The tool that is down; the button "Trace".
    void kiesgereedschap(Gereedschap g);
    void zettrace(bool aan);

    // Takes the ranges from the document, shows the formula, and redraws.
    void prepareform() override;
    // The full redraw: both planes anew and every kept figure again.
    void tekenassen();
    // The grids over the domain plane's current ranges, kept as figures.
    void rooster();
    void polairtekenen();
    void schoon();
    void maakvierkant();
    void origineel();
    // f at x + iy in the labels, and the crosses in both planes.
    void tekenpunten(extended x, extended y);
    // A click in plane `vlak` while a zoom rectangle is pending there.
    void inzoomen(int vlak, QPoint p);
    // The definition dialog on a copy; true when confirmed.
    bool definieer();

    QImage afbeelding() const override;

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void maakknoppen();
    void maakpaneel();
    void domeindruk(QMouseEvent* e);
    void domeinbeweeg(QMouseEvent* e);
    void domeinlos(QMouseEvent* e);
    void bereikdruk(QMouseEvent* e);
    void bereikbeweeg(QMouseEvent* e);
    void bereiklos(QMouseEvent* e);
    void bovenop(int vlak, QPainter& p);
    // Draws one figure and keeps it.
    void voegtoe(const tactie& a);
    void beeldveranderd();
    void einde();
    void leestrace();
    void openen();
    void opslaan(bool als);
    void nieuw();
    int factor() const;
    BgrColor volgendekleur() const;

    std::unique_ptr<tcomplexobject>& doc_;
    QString& pad_;
    QString map_;
    std::array<Complexpaneel*, 2> panelen_{};
    std::array<Complexvlak, 2> vlakken_;
    std::array<Venster, 2> vensters_;
    std::vector<tactie> acties_;
    int kleurteller_ = 0;
    Gereedschap gereedschap_ = GEEN;
    Gereedschap modus_ = GEEN; // the tool chosen at the last press
    bool trace_ = false;
    // Drags in each plane: where they started and where the mouse is.
    std::array<bool, 2> sleept_{};
    std::array<QPoint, 2> begin_{}, huidig_{};
    std::array<std::optional<QRect>, 2> zoomvakken_;
    std::array<std::optional<QPointF>, 2> kruisen_;
    QActionGroup* gereedschappen_ = nullptr;
    QAction* traceknop_ = nullptr;
    QCheckBox* verbinden_ = nullptr;
    QSlider* schuif_ = nullptr;
    QLineEdit* xvak_ = nullptr;
    QLineEdit* yvak_ = nullptr;
    QLabel* ulabel_ = nullptr;
    QLabel* vlabel_ = nullptr;
    Tformule* voorschrift_ = nullptr;
};

} // namespace lumetra
