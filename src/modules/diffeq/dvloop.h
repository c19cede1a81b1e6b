#pragma once
// The runs of the differential-equation modules: a solution computed step
// by step from a start point, the line pieces each step adds, the reason a
// run ends, and the record (`tsolve`) a window keeps of a finished run so
// that a redraw computes it again with its own start, method, step size and
// number of steps. The windows animate these runs, the pictures replay them
// and lumetra-eval prints them. No Qt.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "modules/diffeq/dvstap.h"

namespace lumetra {

// No run goes on for more steps than this: a run that never ends by itself
// (a backward run in t, a branch that keeps going while the other failed)
// ends here as at Stop.
inline constexpr int MAX_DVSTAPPEN = 100000;

// A piece of a solution in world coordinates, from the point before a step
// to the point after it.
struct Dvsegment {
    extended x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Why a run is over.
enum class Dveinde {
    Bezig,   // it goes on
    Mislukt, // a step failed and nothing can go on: "Afgeleide bestaat niet"
    Klaar,   // the computation reached its end (the end of the t range)
    Stil,    // the step no longer moves the point (a step below the precision)
    Maximum, // MAX_DVSTAPPEN steps were done
};

// ---- first order --------------------------------------------------------

class Dvrun {
  public:
    struct tsolve {
        extended beginx = 0, beginy = 0;
        extended stapgrootte = STANDAARDSTAP;
        Dvmethode methode = DV_RUNGEKUTTA;
        int aantal = 0; // steps counted
        bool besteXofY = true;
        // The forward branch's flags at the start; the backward branch of a
        // two-direction run starts with the opposite ones.
        bool xrichting = true, yrichting = true;
        bool tweerichtingen = false;
    };

    // A run from the record's start point; its count starts at 0.
    Dvrun(Eerstefunctie f, const tsolve& begin);

    // What one step drew: the pieces of the branches that moved.
    struct Stap {
        std::optional<Dvsegment> voor, achter;
    };
    // Counts a step and advances each branch that still goes on.
    Stap volgende();

    Dveinde einde() const { return einde_; }
    bool bezig() const { return einde_ == Dveinde::Bezig; }
    // The record with the steps counted so far.
    const tsolve& record() const { return record_; }
    const Dvpunt& voorpunt() const { return voor_.punt; }
    bool voorgaat() const { return voor_.stand == Tak::Gaat; }

    // A branch also ends where it leaves this view (after drawing the piece
    // that leaves it): the pictures draw a solution as far as it is seen.
    void zetgrens(extended xmin, extended xmax, extended ymin, extended ymax);

  private:
    struct Tak {
        enum Stand { Gaat, Mislukt, Stil } stand = Gaat;
        Dvpunt punt;
    };
    std::optional<Dvsegment> stap(Tak& tak);

    Eerstefunctie f_;
    tsolve record_;
    Tak voor_, achter_;
    Dveinde einde_ = Dveinde::Bezig;
    std::optional<std::array<extended, 4>> grens_;
};

// The pieces of a stored run, computed again with its own numbers.
void herbereken(const Eerstefunctie& f, const Dvrun::tsolve& run,
                const std::function<void(const Dvsegment&)>& segment);

// ---- systems ------------------------------------------------------------

class Lindvrun {
  public:
    struct tsolve {
        extended x = 0, y = 1, t = 0;
        bool vooruit = true; // t increases; else every step uses -h
        Dvmethode methode = DV_RUNGEKUTTA;
        int aantal = 0;
        extended stapgrootte = STANDAARDSTAP;
    };

    // A run that ends after the first step that takes t beyond tmax.
    Lindvrun(Systeemfunctie f, Systeemfunctie g, const tsolve& begin, extended tmax);

    // Counts a step and advances the point; the point before the step is
    // in `van`. False when the step failed (the point then stays).
    bool volgende(Sdvpunt& van);

    Dveinde einde() const { return einde_; }
    bool bezig() const { return einde_ == Dveinde::Bezig; }
    const tsolve& record() const { return record_; }
    const Sdvpunt& punt() const { return punt_; }

  private:
    Systeemfunctie f_, g_;
    tsolve record_;
    extended tmax_;
    Sdvpunt punt_;
    Dveinde einde_ = Dveinde::Bezig;
};

// Each step of a stored run as (before, after), computed again.
void herbereken(const Systeemfunctie& f, const Systeemfunctie& g, const Lindvrun::tsolve& run,
                extended tmax, const std::function<void(const Sdvpunt&, const Sdvpunt&)>& stap);

// ---- second order -------------------------------------------------------

class Secdvrun {
  public:
    struct tsolve {
        extended x = 0, y = 0, v = 1;
        Dvmethode methode = DV_RUNGEKUTTA;
        bool besteXofY = true;
        bool xrichting = true, yrichting = true;
        int aantal = 0;
        extended stapgrootte = STANDAARDSTAP;
    };

    Secdvrun(Tweedefunctie f, const tsolve& begin);

    // Counts a step and advances the state; false when it failed.
    bool volgende(Secdvpunt& van);

    Dveinde einde() const { return einde_; }
    bool bezig() const { return einde_ == Dveinde::Bezig; }
    const tsolve& record() const { return record_; }
    const Secdvpunt& punt() const { return punt_; }

    // As Dvrun::zetgrens.
    void zetgrens(extended xmin, extended xmax, extended ymin, extended ymax);

  private:
    Tweedefunctie f_;
    tsolve record_;
    Secdvpunt punt_;
    Dveinde einde_ = Dveinde::Bezig;
    std::optional<std::array<extended, 4>> grens_;
};

void herbereken(const Tweedefunctie& f, const Secdvrun::tsolve& run,
                const std::function<void(const Secdvpunt&, const Secdvpunt&)>& stap);

} // namespace lumetra
