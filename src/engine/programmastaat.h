#pragma once
// The engine's program-wide state in one owner: the switches that change how
// formulas are compiled and numbers are shown, and the values every
// evaluation reads besides its own x. There is one run of the engine at a
// time (one thread), and this object lives as long as the program; it is
// constant-initialised, so it exists before any other object can use it.
#include <memory>
#include <vector>

#include "engine/extended.h"

namespace lumetra {

// The terms of one recursively defined sequence, indexed by n itself.
struct tsysteem {
    tsysteem();
    std::vector<extended> termen;
    int capaciteit = 100;
    int eerste = 0;
    int laatste = -1;
    extended extra1 = NIETGEZET;
    extended extra2 = -NIETGEZET;
};

struct Programmastaat {
    // Tables and results show more decimals ("Veel decimalen").
    bool veeldecimalen = false;
    // A power whose exponent depends on the variable compiles to the general
    // power instruction instead of exp(b ln a); the sequences window sets it
    // while it is open.
    bool generalPowerMode = false;
    // The decimal separator of the user's regional settings: '.' or ','.
    char decimaalteken = '.';
    // The second and third variables of an evaluation.
    extended secondValue = 0;
    extended thirdValue = 0;
    // The term tables of the sequences, by sequence number.
    std::vector<std::unique_ptr<tsysteem>> sequenceTables;
};

extern constinit Programmastaat programmastaatobject;

inline Programmastaat& programmastaat() {
    return programmastaatobject;
}

// Puts the whole program-wide state back as it was when the scope began,
// however the scope is left: tests use it so no test leaks a switch into the
// next one.
class Programmastaatscope {
  public:
    Programmastaatscope();
    ~Programmastaatscope();
    Programmastaatscope(const Programmastaatscope&) = delete;
    Programmastaatscope& operator=(const Programmastaatscope&) = delete;

  private:
    bool veeldecimalen_;
    bool generalPowerMode_;
    char decimaalteken_;
    extended secondValue_;
    extended thirdValue_;
    std::vector<std::unique_ptr<tsysteem>> sequenceTables_;
};

// Sets one switch of the state for as long as the scope lasts and restores
// its earlier value on every way out, e.g.
//     Tijdelijk algemeen(programmastaat().generalPowerMode, true);
template <class T> class Tijdelijk {
  public:
    Tijdelijk(T& plaats, T waarde) : plaats_(plaats), oud_(plaats) { plaats_ = waarde; }
    ~Tijdelijk() { plaats_ = oud_; }
    Tijdelijk(const Tijdelijk&) = delete;
    Tijdelijk& operator=(const Tijdelijk&) = delete;

  private:
    T& plaats_;
    T oud_;
};

} // namespace lumetra
