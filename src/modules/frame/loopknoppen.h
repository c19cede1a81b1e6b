#pragma once
// The run buttons of a topic module window: Start, Stop, "Onderbreken",
// "Doorgaan" and the three speeds, with the timer and the idle steps that
// drive the run. The run machine decides; this keeps the buttons and the
// timer in line with it after every change.
#include <QObject>
#include <QTimer>

#include <functional>

#include "modules/frame/loopmachine.h"

class QAction;
class QActionGroup;
class QKeyEvent;
class QToolBar;
class QWidget;

namespace lumetra {

class Loopknoppen : public QObject {
    Q_OBJECT
  public:
    // Adds the buttons to the toolbar.
    Loopknoppen(QToolBar* balk, Looptempo tempo, QObject* parent = nullptr);

    Loopmachine& machine() { return machine_; }
    const Loopmachine& machine() const { return machine_; }

    // The module's part: getting ready for a run (false when it cannot
    // start; it disables the controls that would change the input), one step
    // (false when the computation is done), and the end of a run (it enables
    // the controls again).
    std::function<bool()> voorbereiden;
    std::function<bool()> stap;
    std::function<void()> einde;

    void start();
    void stop();
    void zetsnelheid(int snelheid);
    // One step now, as a timer tick would do it, for a module whose runs
    // take their first step at once at every speed; nothing while paused
    // or stepping by hand.
    void tiknu();

    // The window is active or not: idle steps only while it is, and a run
    // ends when it is left if the module wants that.
    void actief(bool aan);
    bool stopbijverlaten = true;

    // A key of the window; true when the run took it.
    bool toets(QKeyEvent* e);
    // Takes the keys of the window that no control took, and follows its
    // activation (see actief).
    void bewaak(QWidget* venster);

    QAction* knop(const char* naam) const;

    // The run's timer and the idle-step timer (interval 0), as the buttons
    // set them; a test checks them and fires them directly, so it counts
    // steps instead of waiting for the clock.
    QTimer& timer() { return timer_; }
    QTimer& rusttimer() { return rust_; }

  Q_SIGNALS:
    // After every change of the run state, for modules that show it.
    void gewijzigd();

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    // Buttons and timers as the machine says.
    void ververs();

    Loopmachine machine_;
    QTimer timer_;
    QTimer rust_; // a zero interval: runs whenever the event loop is idle
    bool actief_ = false;
    QWidget* venster_ = nullptr;
    QAction* start_;
    QAction* stop_;
    QAction* onderbreken_;
    QAction* doorgaan_;
    QActionGroup* snelheden_;
};

} // namespace lumetra
