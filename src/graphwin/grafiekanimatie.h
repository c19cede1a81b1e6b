#pragma once
// What moves in the graph window's picture. The animation draws the shown
// graphs growing from the left (a curve from the start of its range of t),
// a part further each tick of its timer, with an arrow head where each has
// got to, until they are whole; and while a slider is dragged only the items
// that use its parameter are drawn again, on a kept picture of the rest.
// Both work on the paint box's drawing pass; the window only says when.
#include <QLineF>
#include <QObject>
#include <QString>
#include <QTimer>

#include <vector>

#include "plot/assen.h"

namespace lumetra {

class Tekenvlak;
class tfunctielijst;

// At this part of the way (0..1), for each shown graph (only the active
// item's when the document animates one), a short stretch of the graph
// ending where it has got to: the arrow head goes at its second point.
std::vector<QLineF> animatiepijlen(tfunctielijst& doc, const schermafbeelding& a, const Venster& v,
                                   double deel);

class Grafiekanimatie : public QObject {
    Q_OBJECT
  public:
    // The paint box must outlive the animation.
    explicit Grafiekanimatie(Tekenvlak& vlak, QObject* parent = nullptr);

    // Starts from nothing drawn of the moving graphs, the timer running.
    void start();
    // The graphs whole again and nothing moving; says `gestopt` when an
    // animation was running or paused part of the way.
    void stop();
    // One step: a part further at the document's speed (an animation takes
    // 100 steps at speed 1, 200 at speed 2 and so on), the moving graphs
    // drawn so far, the arrow heads. The last step stops the animation.
    void stap();
    // Space: pauses a running animation or goes on with a paused one; false
    // before the first step, when there is nothing to pause yet.
    bool pauzeerofhervat();
    bool loopt() const { return timer_.isActive(); }
    // One step a tick while it runs; a test fires it directly and counts
    // steps instead of waiting for the clock.
    QTimer& timer() { return timer_; }
    // How much of the way has been drawn: 0 before the first step and
    // after the end.
    double deel() const { return deel_; }

    // A slider moved: the first move of another slider chooses the items
    // that use its parameter as the moving ones; a further move of the same
    // one draws only those again.
    void schuifbewogen(const QString& naam);
    // The sliders were made anew: nothing moves any more.
    void vergeetschuif();

  Q_SIGNALS:
    void gestopt();

  private:
    Tekenvlak& vlak_;
    QTimer timer_;
    int stappen_ = 0;
    double deel_ = 0;
    QString schuif_; // the slider whose items are drawn on their own
};

} // namespace lumetra
