#pragma once
// "Goniografiek": a point runs round the unit circle in steps of 5°; at
// every step the sine, cosine or tangent is shown on the circle as a
// segment and carried over to a graph beside it, which grows bar by bar as
// the circle is unrolled. The run has three speeds and a pause; the angle
// can be dragged on the circle or on the graph, or stepped with the arrow
// keys.
#include <QTimer>

#include "modules/frame/tshoweditform.h"
#include "modules/intro/introrekenen.h"

class QAction;
class QLabel;
class QRadioButton;

namespace lumetra {

class Introbeeld;
struct tinstelobject;

class Tgonioform : public TshoweditForm {
    Q_OBJECT
  public:
    enum Snelheid { STAP = 0, NORMAAL = 1, SNEL = 2 };
    enum Pauze { LOPEND = 0, ENKELESTAP = 1, GEPAUZEERD = 2 };

    explicit Tgonioform(const tinstelobject& profiel, QWidget* parent = nullptr);

    int stap() const { return k_; }
    void zetstap(int k);
    intro::Goniobereik bereik() const { return bereik_; }
    intro::Goniofunctie functie() const { return functie_; }
    bool loopt() const { return loopt_; }
    int snelheid() const { return snelheid_; }
    int pauze() const { return pauze_; }
    QTimer& timer() { return timer_; }

    Introbeeld* beeld() const { return beeld_; }
    QRadioButton* functieknop(intro::Goniofunctie f) const { return functies_[int(f)]; }
    QRadioButton* bereikknop(bool symmetrisch) const { return bereiken_[symmetrisch ? 1 : 0]; }
    QRadioButton* gradenknop() const { return graden_; }
    QRadioButton* radialenknop() const { return radialen_; }
    QLabel* tabelwaarde(int rij) const { return waarden_[rij]; }
    QLabel* tabelkop(int rij) const { return koppen_[rij]; }

    // The geometry of the last drawing: the circle's centre and radius and
    // the graph's horizontal extent.
    QPoint middelpunt() const { return midden_; }
    int straal() const { return R_; }
    int grafiekbegin() const { return grafiekbegin_; }
    int grafiekeinde() const { return grafiekeinde_; }
    // The bars the last drawing drew.
    int aantalstaven() const { return staven_; }

    // The run.
    void start();
    void stop();
    void pauzeerofga();
    void zetsnelheid(int s);
    void volgendestap();

    QImage afbeelding() const override;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    void maakcontrols();
    void zetwachttellen();
    void kiesbereik(bool symmetrisch);
    void kieseenheid();
    void toontabel();
    void werktitelbij();
    void teken(QPainter& p, QSize maat);
    void tekencirkel(QPainter& p, QSize maat);
    void tekengrafiek(QPainter& p, QSize maat);
    bool sleep(QPoint p, bool knop);
    bool toets(QKeyEvent* e);
    QString hoeklabel(int k) const;
    void werkknoppenbij();

    const tinstelobject& profiel_;
    int k_ = 0;
    intro::Goniobereik bereik_;
    intro::Goniofunctie functie_ = intro::Goniofunctie::Sinus;
    bool loopt_ = false;
    int snelheid_ = SNEL;
    int pauze_ = LOPEND;
    bool slepen_ = false;
    QTimer timer_;

    QPoint midden_;
    int R_ = 50;
    int grafiekbegin_ = 0, grafiekeinde_ = 0;
    int staven_ = 0;

    Introbeeld* beeld_ = nullptr;
    QAction* startknop_ = nullptr;
    QAction* stopknop_ = nullptr;
    QAction* pauzeknop_ = nullptr;
    QAction* snelheden_[3] = {};
    QRadioButton* functies_[3] = {};
    QRadioButton* bereiken_[2] = {};
    QRadioButton* radialen_ = nullptr;
    QRadioButton* graden_ = nullptr;
    QLabel* koppen_[3] = {};
    QLabel* waarden_[3] = {};
};

} // namespace lumetra
