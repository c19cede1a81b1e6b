#pragma once
// "Oppervlakten": the signed area between the graph of the function under
// study and the horizontal axis on [a, b], approximated by strips that are
// drawn and summed one at a time. The first tab runs one method and shows
// its strips and the running sum; the second runs any of the six methods at
// once and plots each running sum as a dot above the right end of every
// strip, beside the graph of a primitive F the user may enter. The strips'
// arithmetic is Stroken's and their pictures are strooktekenen's; this
// window keeps the controls, the run and the document in step.
#include <array>
#include <memory>
#include <random>

#include "modules/analysis/stroken.h"
#include "modules/frame/tshoweditform.h"
#include "plot/grafiek.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTabBar;

namespace lumetra {

class Loopknoppen;
class Modulebeeld;
class Tformule;
class tfunctielijst;
class tnumberedit;

// The name the primitive goes by in the analysis document. It differs from
// "f" in more than case, since user functions are found regardless of case.
inline constexpr const char* PRIMITIEVENAAM = "Primitieve";

// The primitive F of the analysis document, if any.
tfunctie* primitieve(tfunctielijst& doc);
// Replaces F (none deletes it). F is derived from f and stands after it.
void zetprimitieve(tfunctielijst& doc, std::unique_ptr<tfunctie> F);

class Toppervlakteform : public TshoweditForm {
    Q_OBJECT
  public:
    enum Tab { OPPERVLAKTE = 0, OPPFUNCTIE = 1 };

    Toppervlakteform(tfunctielijst& analyse, const tinstelobject& profiel,
                     QWidget* parent = nullptr);
    ~Toppervlakteform() override;

    // The picture and the run, for the opener and for tests.
    Modulebeeld* beeld() const { return beeld_; }
    Loopknoppen& loop() const { return *loop_; }
    QTabBar* tabs() const { return tabs_; }
    int tab() const;
    void zettab(int tab);

    tnumberedit* beginbox() const { return begin_; }
    tnumberedit* eindbox() const { return eind_; }
    tnumberedit* breedtebox() const { return breedte_; }
    QSpinBox* aantalbox() const { return aantal_; }
    QCheckBox* randomstapbox() const { return randomstap_; }
    // The first tab's method buttons and the labels beside them: the
    // chosen one shows the running sum.
    QRadioButton* methodeknop(Strookmethode m) const { return knoppen_[int(m)]; }
    QLabel* somlabel(Strookmethode m) const { return sommen_[int(m)]; }
    // The second tab's method boxes and their values.
    QCheckBox* methodevink(Strookmethode m) const { return vinken_[int(m)]; }
    QLabel* waardelabel(Strookmethode m) const { return waarden_[int(m)]; }
    // Where the run is: "x = ..." on the active tab.
    QLabel* positielabel() const;

    // The random numbers of "Random" and "Random stap" (r in [0, 1)).
    void zettoeval(Stroken::Toeval toeval);

    // Shows a and b and the active tab's width; a valid count sets the
    // width anew from the interval.
    void prepareform() override;
    // Sets the interval to the view's horizontal range.
    void intervaluitvenster();
    // Draws the picture anew without strips ("Schoon").
    void tekenf();

    // The commands of the toolbar.
    void wijzigvoorschrift();
    void wijzigprimitieve();
    void assenclick();

    QImage afbeelding() const override;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    struct Strookstand {
        extended s = 0;
        int n = 10;
        bool geldig = true;
    };

    void maakcontrols();
    QWidget* maakpaneel();
    void maakmethoden(QWidget* pagina, bool vinken);
    schermafbeelding teken(QPainter& p, QSize maat, const Venster& v);
    void tekenprimitieve(QPainter& p, extended a);
    void toonformules();
    void plaatsprimitieve();
    void nieuwvenster();

    void aantalgewijzigd(int n);
    void breedtegewijzigd();
    void intervalgewijzigd();
    void toonaantal();
    void wisseltab(int tab);

    bool startenoplossen();
    bool volgendestap();
    void afsluitenoplossen();
    void stroktab1(const Strook& k);
    void stroktab2(const Strook& k);
    void zetinvoer(bool aan);
    Strookmethode gekozenmethode() const;
    QString getal(extended x) const;

    tfunctielijst& doc_;
    const tinstelobject& profiel_;
    Modulebeeld* beeld_;
    Loopknoppen* loop_;
    QTabBar* tabs_;
    QStackedWidget* paginas_;
    QStackedWidget* posities_;
    Tformule* voorschrift_;
    QWidget* primitievevlak_;
    QLabel* primitievelabel_;
    Tformule* primitieveformule_;
    tnumberedit* begin_;
    tnumberedit* eind_;
    tnumberedit* breedte_;
    QSpinBox* aantal_;
    QCheckBox* randomstap_;
    QLabel* positie1_;
    QLabel* positie2_;
    std::array<QRadioButton*, AANTAL_METHODEN> knoppen_{};
    std::array<QLabel*, AANTAL_METHODEN> sommen_{};
    std::array<QCheckBox*, AANTAL_METHODEN> vinken_{};
    std::array<QLabel*, AANTAL_METHODEN> waarden_{};

    std::array<Strookstand, 2> stroken_{{{0, 10, true}, {0, 400, true}}};
    bool geopend_ = false;

    // The run: its strips, the tab it draws on, the second tab's methods
    // that are still going, and the drawing it draws on.
    Stroken loopstroken_;
    int looptab_ = OPPERVLAKTE;
    Strookmethode loopmethode_ = Strookmethode::Links;
    std::array<bool, AANTAL_METHODEN> gaande_{};
    Tekenbereik bereik_;
    int basis_ = 0;

    std::mt19937 generator_{std::random_device{}()};
    Stroken::Toeval toeval_;
};

} // namespace lumetra
