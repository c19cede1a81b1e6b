#pragma once
// "Taylor-veeltermen": the graph of the function under study with, degree
// by degree, its Taylor polynomials about a point a, and a table of the
// derivatives f^(k)(a). The coefficients come from running f's code on
// truncated series (taylorreeks), so they are exact up to rounding; the
// polynomials' values and the table's texts are taylorveelterm's. The view
// is the analysis document's axes: no zoom, no dragging.
#include <QImage>

#include <optional>

#include "engine/taylorreeks.h"
#include "modules/frame/tshoweditform.h"
#include "plot/grafiek.h"

class QLabel;
class QTableWidget;

namespace lumetra {

class Loopknoppen;
class Modulebeeld;
class Tformule;
class tfunctielijst;
class tnumberedit;

class Ttaylorform : public TshoweditForm {
    Q_OBJECT
  public:
    Ttaylorform(tfunctielijst& analyse, const tinstelobject& profiel, QWidget* parent = nullptr);
    ~Ttaylorform() override;

    // The controls, for the opener and for tests.
    Modulebeeld* beeld() const { return beeld_; }
    Loopknoppen& loop() const { return *loop_; }
    tnumberedit* puntbox() const { return punt_; }
    QLabel* puntlabel() const { return puntlabel_; }
    QTableWidget* tabel() const { return tabel_; }

    // The expansion point, the series about it (none when it has none) and
    // the highest degree drawn (-1: none).
    extended punt() const { return a_; }
    const std::optional<taylorpolynoom>& reeks() const { return reeks_; }
    int graad() const { return graad_; }

    // With a document: a in the middle of the view, the series computed,
    // f drawn.
    void prepareform() override;
    // Only the graph of f: the polynomials go ("Schoon").
    void tekenf();

    // The commands of the toolbar.
    void wijzigvoorschrift();
    void assenclick();

    QImage afbeelding() const override;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void maakcontrols();
    QWidget* maakpaneel();
    schermafbeelding teken(QPainter& p, QSize maat, const Venster& v);
    void tekenveeltermen(QPainter& p) const;
    void herbereken();
    void toonformule();
    void vultabel();
    void puntgewijzigd();
    bool startbaar() const;

    bool startenoplossen();
    bool volgendestap();
    void afsluitenoplossen();
    void zetinvoer(bool aan);

    tfunctielijst& doc_;
    const tinstelobject& profiel_;
    Modulebeeld* beeld_;
    Loopknoppen* loop_;
    Tformule* voorschrift_;
    QLabel* puntlabel_;
    tnumberedit* punt_;
    QTableWidget* tabel_;

    extended a_ = 0;
    std::optional<taylorpolynoom> reeks_;
    int graad_ = -1;
    // The axes and f without polynomials, which every step draws over anew,
    // and where the view lies on it.
    QImage basis_;
    Tekenbereik bereik_;
};

} // namespace lumetra
