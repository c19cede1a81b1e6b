#pragma once
// "Hellingen": how the slope of a chord of the graph of the function under
// study f approaches the slope of the tangent. The first tab draws ten
// chords from P = (x0, f(x0)), one per step, with their table of Δx, Δy and
// Δy/Δx; the second sweeps x across the view and plots the difference
// quotient above every x, beside the derivative f' the user may enter, with
// a table at the tick marks. A window of its own magnifies P with its
// chord. The numbers are koorden's; this window draws them and keeps the
// controls, the run and the document in step.
#include <QDialog>
#include <QImage>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

#include "modules/analysis/koorden.h"
#include "modules/frame/tshoweditform.h"
#include "plot/grafiek.h"

class QLabel;
class QStackedWidget;
class QTabBar;
class QTableWidget;
class QToolButton;

namespace lumetra {

class Loopknoppen;
class Modulebeeld;
class Tformule;
class tfunctielijst;
class tnumberedit;

// The name the user's derivative goes by in the analysis document; it
// differs from "f" in more than case.
inline constexpr const char* GEBRUIKERSAFGELEIDE = "Afgeleide";

// The user's derivative f' of the analysis document, if any.
tfunctie* afgeleide(tfunctielijst& doc);
// Replaces f' (none deletes it). It is derived from f and stands after it.
void zetafgeleide(tfunctielijst& doc, std::unique_ptr<tfunctie> fa);

// "Probleem!!!": f can't be computed at x0, so the user gives f(x0).
class Tprobleemform : public QDialog {
    Q_OBJECT
  public:
    Tprobleemform(const QString& x0tekst, QWidget* parent = nullptr);
    tnumberedit* waardebox() const { return waarde_; }
    void accept() override;

  private:
    tnumberedit* waarde_;
};

// "Zoom scherm": the neighbourhood of P with f, P, Q and the chord.
class Tkoordezoom : public QWidget {
    Q_OBJECT
  public:
    explicit Tkoordezoom(QWidget* parent = nullptr);
    // What it draws: a function to draw a picture of the given size for a
    // range, which the slopes window hands it.
    std::function<void(QPainter&, QSize)> tekenaar;
    // Draws anew.
    void ververs();
    const QImage& beeld() const { return beeld_; }

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

  private:
    QImage beeld_;
};

class Tkoordeform : public TshoweditForm {
    Q_OBJECT
  public:
    enum Tab { HELLING = 0, HELLINGGRAFIEK = 1 };

    Tkoordeform(tfunctielijst& analyse, const tinstelobject& profiel, QWidget* parent = nullptr);
    ~Tkoordeform() override;

    // The controls, for the opener and for tests.
    Modulebeeld* beeld() const { return beeld_; }
    Loopknoppen& loop() const { return *loop_; }
    QTabBar* tabs() const { return tabs_; }
    int tab() const;
    void zettab(int t);
    tnumberedit* xbox() const { return x_; }
    QLabel* ylabel() const { return y_; }
    tnumberedit* hbox(int t) const { return h_[std::size_t(t)]; }
    QToolButton* omhoogknop(int t) const { return omhoog_[std::size_t(t)]; }
    QToolButton* omlaagknop(int t) const { return omlaag_[std::size_t(t)]; }
    QToolButton* tekenknop(int t) const { return teken_[std::size_t(t)]; }
    QTableWidget* tabel(int t) const { return tabellen_[std::size_t(t)]; }
    Tkoordezoom* zoomscherm() const { return zoom_.get(); }

    // P and its value; none while f can't be computed there.
    extended x0() const { return x0_; }
    std::optional<extended> fx0() const { return fx0_; }
    // The chord drawn last on the first tab (k = 0: none yet).
    const Koorde& koorde() const { return koorde_; }
    const Hellingveger& veger() const { return veger_; }

    // With f: P at the middle tick, h the tick distance, the picture drawn.
    void prepareform() override;
    // The picture without chords or points ("Schoon").
    void tekenf();

    // The commands of the toolbar.
    void wijzigvoorschrift();
    void wijzigtabel();
    void wijzigafgeleide();
    void assenclick();
    void zoomschakel();

    QImage afbeelding() const override;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void maakcontrols();
    QWidget* maakpaneel();
    QWidget* maakhrij(int t, QWidget* ouder);
    QTableWidget* maaktabel(QWidget* ouder);
    schermafbeelding teken(QPainter& p, QSize maat, const Venster& v);
    void tekenpunten(QPainter& p) const;
    // The chord from (xp, yp) with slope m across the picture, with the
    // vertical lines at P and at Q above xq.
    void tekenkoorde(QPainter& p, const schermafbeelding& a, int W, int H, extended xp, extended yp,
                     extended xq, extended m) const;
    void tekenzoom(QPainter& p, QSize maat);
    void toonformules();
    void toonbeeld();
    void toonkop();
    void zetx(extended x);
    void xgewijzigd();
    void hstap(int t, bool omhoog);
    void wisseltab(int t);
    void plaatszoom();
    int aslijn(const schermafbeelding& a, int H) const;

    bool startenoplossen();
    bool volgendestap();
    bool volgendekoorde();
    bool volgendeveeg();
    void afsluitenoplossen();
    void zetinvoer(bool aan);
    std::optional<extended> vraagfx0();
    QString hlabel() const;
    QString afgeleidenaam() const;

    tfunctielijst& doc_;
    const tinstelobject& profiel_;
    Modulebeeld* beeld_;
    Loopknoppen* loop_;
    QTabBar* tabs_ = nullptr;
    QStackedWidget* paginas_;
    Tformule* voorschrift_;
    QWidget* afgeleidevlak_;
    QLabel* afgeleidelabel_;
    Tformule* afgeleideformule_;
    tnumberedit* x_;
    QLabel* xlabel_;
    QLabel* y_;
    std::array<QLabel*, 2> hlabels_{};
    std::array<tnumberedit*, 2> h_{};
    std::array<QToolButton*, 2> omhoog_{};
    std::array<QToolButton*, 2> omlaag_{};
    std::array<QToolButton*, 2> teken_{};
    std::array<QTableWidget*, 2> tabellen_{};
    std::unique_ptr<Tkoordezoom> zoom_;

    extended x0_ = 0;
    std::optional<extended> fx0_;
    // The value the user gave for f(x0) where f has none, kept until x0
    // changes.
    std::optional<extended> gegevenfx0_;
    // Each tab's own speed.
    std::array<int, 2> snelheden_{1, 1};
    int looptab_ = HELLING;

    // The first tab's run: the next k and the chord drawn last, and h.
    int k_ = 0;
    extended looph_ = 1;
    Koorde koorde_;
    // The second tab's sweep, and its chord drawn last.
    Hellingveger veger_;
    std::optional<Veegpunt> veegkoorde_;

    // The axes and graphs without chords, and the ticks they were drawn with.
    QImage basis_;
    Tekenbereik bereik_;
    std::vector<Streepwaarde> strepen_;
};

} // namespace lumetra
