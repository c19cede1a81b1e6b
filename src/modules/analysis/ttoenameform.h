#pragma once
// "Toenamediagram": how the function under study increases over steps of a
// fixed width Δ. For each step from x to x + Δ the increase f(x + Δ) - f(x),
// or the average increase, is drawn as a bar, a post with an arrow head or a
// step along the graph, and listed in a table beside the picture. Every
// change redraws at once; there is no run. The steps' arithmetic is
// toenamen's and their pictures are toenametekenen's; this window keeps the
// controls, the table and the document in step.
#include <array>
#include <vector>

#include "modules/analysis/toenamen.h"
#include "modules/frame/tshoweditform.h"
#include "plot/grafiek.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;
class QVBoxLayout;

namespace lumetra {

class Modulebeeld;
class TFrame1;
class Tformule;
class tfunctielijst;
class tnumberedit;

class TToenameform : public TshoweditForm {
    Q_OBJECT
  public:
    TToenameform(tfunctielijst& analyse, const tinstelobject& profiel, QWidget* parent = nullptr);
    ~TToenameform() override;

    // The controls, for the opener and for tests.
    Modulebeeld* beeld() const { return beeld_; }
    tnumberedit* stapbox() const { return stap_; }
    tnumberedit* beginbox() const { return begin_; }
    QGroupBox* stapgroep() const { return stapgroep_; }
    QGroupBox* toenamegroep() const { return toenamegroep_; }
    QRadioButton* soortknop(Diagramsoort s) const { return soortknoppen_[std::size_t(s) - 1]; }
    QRadioButton* absoluutknop() const { return absoluut_; }
    QRadioButton* gemiddeldknop() const { return gemiddeld_; }
    QTableWidget* tabel() const { return tabel_; }
    QToolButton* terugknop() const { return terug_; }
    QToolButton* verderknop() const { return verder_; }
    QPushButton* origineelknop() const { return origineel_; }
    QGroupBox* voorschriftgroep() const { return voorschriftgroep_; }
    const std::vector<TFrame1*>& schuiven() const { return schuiven_; }

    Diagramsoort soort() const;
    Toenamesoort toename() const;
    // The first x of the table, and its decimals since the last drawing.
    extended tabelbegin() const { return x0_; }
    int decimalen() const { return decimalen_; }
    // The steps of the last drawing.
    const std::vector<Toenamestap>& stappen() const { return stappen_; }

    // With a document: draws once, takes the step from the ticks when none
    // was set yet and shows it; then the table starts at xmin.
    void prepareform() override;
    // Draws the picture and fills the table anew.
    void tekenf();
    // The table only, from its first x.
    void vultabel();
    void zettabelbegin(extended x0);

    // The commands of the toolbar.
    void wijzigvoorschrift();
    // "tabel": the table input on f when it is a table, else on a new table
    // that becomes f after OK.
    void wijzigtabel();
    void assenclick();

    QImage afbeelding() const override;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    void maakcontrols();
    QWidget* maakpaneel();
    schermafbeelding teken(QPainter& p, QSize maat, const Venster& v);
    void nieuwvenster();
    void toonformule();
    void toonkoppen();
    void vernieuwschuiven();
    void schuifgewijzigd(const QString& naam, extended waarde);
    void stapgewijzigd();
    void toenamegewijzigd();
    void geklikt(QPoint p, Qt::MouseButton knop);
    extended delta() const;

    tfunctielijst& doc_;
    const tinstelobject& profiel_;
    Modulebeeld* beeld_;
    QWidget* paneel_;
    QGroupBox* voorschriftgroep_;
    Tformule* voorschrift_;
    QGroupBox* stapgroep_;
    tnumberedit* stap_;
    tnumberedit* begin_;
    std::array<QRadioButton*, 3> soortknoppen_{};
    QGroupBox* toenamegroep_;
    QRadioButton* absoluut_;
    QRadioButton* gemiddeld_;
    QLabel* absoluutlabel_;
    QLabel* gemiddeldlabel_;
    QTableWidget* tabel_;
    QToolButton* terug_;
    QToolButton* verder_;
    QPushButton* origineel_;
    QVBoxLayout* schuifruimte_;
    std::vector<TFrame1*> schuiven_;

    extended x0_ = 0;
    int decimalen_ = 2;
    std::vector<Toenamestap> stappen_;
    // A slider is moving: the ranges stay as they are while it does.
    bool schuivend_ = false;
    bool geopend_ = false;
};

} // namespace lumetra
