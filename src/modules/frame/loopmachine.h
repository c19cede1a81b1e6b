#pragma once
// The run machinery every topic module shares: a computation that goes step
// by step at one of three speeds ("Stap", "Normaal", "Snel"), can be paused,
// continued and stepped by hand, and is steered from the keyboard. The
// machine decides what happens and when; the module's window owns the timer
// and the buttons and asks the machine how to set them. No Qt here.
#include <functional>
#include <string>

namespace lumetra {

enum Snelheid : int { SNELHEID_STAP = 0, SNELHEID_NORMAAL = 1, SNELHEID_SNEL = 2 };

enum Pauzestand : int {
    PAUZE_VRIJ = 0,    // running freely on the timer
    PAUZE_STAPPEN = 1, // one step per press
    PAUZE_GEPAUZEERD = 2,
};

// A module's numbers: the timer intervals of "Normaal" and "Snel", the steps
// each tick does, and whether "Snel" also steps at idle moments.
struct Looptempo {
    int normaalms = 300;
    int snelms = 15;
    int stappennormaal = 1; // steps per tick at Stap and Normaal
    int stappensnel = 1;    // steps per tick at Snel
    bool stappenbijrust = false;
};

// The keys the machine answers while a run is under way.
enum class Looptoets { Esc, Spatie, Langzamer, Sneller, Stap, Normaal, Snel, Anders };

class Loopmachine {
  public:
    explicit Loopmachine(Looptempo tempo = {});

    // What the module does: one step of its computation (false when the
    // computation has ended by itself), and what it does when the run ends.
    std::function<bool()> stap;
    std::function<void()> einde;

    bool bezig() const { return bezig_; }
    int snelheid() const { return snelheid_; }
    int pauze() const { return pauze_; }
    const Looptempo& tempo() const { return tempo_; }
    void zettempo(const Looptempo& t) { tempo_ = t; }

    // The timer as the window should set it: on or off, and its interval.
    bool timeraan() const { return timeraan_; }
    int interval() const { return interval_; }

    // The two pause buttons: enabled or not, and the hint of "Doorgaan"
    // ("volgende" in single steps, "doorgaan" when paused, empty otherwise).
    bool onderbrekenaan() const { return bezig_ && pauze_ == PAUZE_VRIJ; }
    bool doorgaanaan() const { return bezig_ && pauze_ != PAUZE_VRIJ; }
    std::string doorgaanhint() const;

    // Sets the speed and from it the pause state and the timer.
    void zetwachttellen(int snelheid);
    // The action "Onderbreken" and "Doorgaan" share: pause when running
    // freely, one step in single steps, continue when paused.
    void onderbreken();
    // A speed button: its own speed again acts as the shared action.
    void snelheidsknop(int snelheid);

    // Starts a run; at "Stap" the first step is done at once.
    void start();
    // Ends a run: "Stop", Esc, the end of the computation, deactivation.
    void stop();
    // A timer tick and an idle moment of the application.
    void tik();
    void rust();
    // A key while running; true when it was handled (and is swallowed).
    bool toets(Looptoets t);

  private:
    // Does n steps, ending the run when the computation ends.
    void stappen(int n);

    Looptempo tempo_;
    bool bezig_ = false;
    int snelheid_ = SNELHEID_NORMAAL;
    int pauze_ = PAUZE_VRIJ;
    bool timeraan_ = false;
    int interval_ = 0;
};

// The key as the machine knows it, from the character typed or Esc.
Looptoets looptoets(char teken, bool esc);

} // namespace lumetra
