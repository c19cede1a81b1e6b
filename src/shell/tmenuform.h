#pragma once
// The start menu window: the title screen, the profile list, the main menu
// and its two submenus, each a page of up to eight entries with a small
// animation, and the small buttons along the bottom. It is shown modally for
// one choice: a module, or stopping the program.
#include <QDialog>
#include <QImage>
#include <QRect>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>

#include "shell/menumodel.h"

class QListWidget;

namespace lumetra {

class Programma;

// The small buttons, as their numbers.
enum Menuknop : int {
    KNOP_INFO = 1,
    KNOP_HELP = 2,
    KNOP_PROFIEL = 3,
    KNOP_MENU = 4,
    KNOP_STOP = 5
};
// Their choices are this plus the button's number.
inline constexpr std::int32_t KNOPKEUZE = 100;
// The help context of the menu window.
inline constexpr std::int32_t HELP_MENU = 100;

class Tmenuform : public QDialog {
    Q_OBJECT
  public:
    // niveau: the level shown first; startniveau: the level the program
    // started at (0 once the main menu loop runs).
    Tmenuform(Programma& programma, std::int32_t niveau, std::int32_t startniveau,
              Modulebestaat modulebestaat, QWidget* parent = nullptr);

    // The choice the window closed with: -1 to stop, else a module number.
    std::int32_t menukeuze() const { return menukeuze_; }
    std::int32_t niveau() const { return niveau_; }
    // The level to show again after the chosen module closes.
    std::int32_t terugniveau() const { return terugniveau_; }
    const tmenu& menu() const { return menu_; }

    // Where entry i (0..7) and small button k (1..5) stand now; empty when
    // not shown. For tests and for the accessibility of the window.
    QRect keuzevlak(int i) const;
    QRect knopvlak(int k) const;
    QListWidget* popuplijst() const { return popup_; }
    int spelend() const { return spelend_; }

    // Shows another level in this window.
    void zetniveau(std::int32_t niveau);
    // Tries to close with the choice made; the level may decide to stay.
    void probeersluiten();
    // The close button and Escape: closing without a choice.
    void reject() override;

  Q_SIGNALS:
    // Handled by the owner while the window stays open.
    void infoGevraagd();
    void helpGevraagd(int context);
    void profielGevraagd();

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void leaveEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

  private:
    void vulmenu();
    void indelen();
    // The entry (0..7) or small button (KNOPKEUZE + k) under a point; -1 none.
    int raak(QPoint p) const;
    void startplay(int i);
    void stopplay();
    void volgendbeeld();
    void kies(int raakwaarde);
    void profielbewerken();
    void tekenkeuze(QPainter& p, int i) const;
    void tekenknop(QPainter& p, int k) const;
    QRect animatievlak(int i) const;

    Programma& programma_;
    Modulebestaat modulebestaat_;
    std::int32_t niveau_;
    std::int32_t startniveau_;
    std::int32_t menukeuze_ = -2;
    std::int32_t terugniveau_;
    tmenu menu_;

    std::array<QRect, aantalmenukeuzes> vlakken_;
    std::array<int, aantalmenukeuzes> rijen_{}; // the row (0..3) of each entry
    std::array<QRect, 6> knoppen_;              // by number; 0 unused
    QRect titelvlak_;
    int letter_ = 12; // the captions' point size
    int rijhoogte_ = 0;
    std::array<int, 4> rijmidden_{};
    QImage achtergrond_;

    int spelend_ = -1; // the highlighted entry
    int beeld_ = 0;    // its animation picture
    int ingedrukt_ = -1;
    QTimer animatie_;
    QListWidget* popup_ = nullptr;
};

} // namespace lumetra
