#pragma once
// Complex functions w = f(z): the engine's compiled code run a second time,
// over complex numbers instead of reals. Formulas are compiled with the
// single variable "z" while the name "i" stands for the imaginary unit; the
// argument of a complex number (and with it ln and the square root) is taken
// in [snede, snede + 2π). No Qt.
#include <string>

#include "engine/compiled.h"
#include "engine/extended.h"
#include "engine/nametable.h"

namespace lumetra {

class tfunctie;

struct complexgetal {
    extended re = 0;
    extended im = 0;
};

// The outcome of one evaluation: w, or ok false when f is undefined at z.
struct Complexuitkomst {
    complexgetal w{NIETGEZET, NIETGEZET};
    bool ok = false;
};

// The stack of complex numbers holds at most this many entries.
inline constexpr int COMPLEX_STAPEL = 25;
// After every step |re| + |im| must stay at or below this.
inline constexpr extended COMPLEX_GRENS = 1e100L;
// Below this a divisor's |b|² (and a logarithm's |z|) counts as zero.
inline constexpr extended COMPLEX_NUL = 1e-30L;

inline constexpr const char* GEEN_COMPLEXE_FUNCTIE = "Geen complexe functie";

// f at z, with arguments in [snede, snede + 2π).
Complexuitkomst complexwaarde(const Compiled& f, complexgetal z, extended snede);

// The argument of z in [snede, snede + 2π); false when snede is not finite.
bool complexarg(complexgetal z, extended snede, extended& hoek);

// While one of these lives, the name "i" is in the name table as the
// imaginary unit. A name is read up to where a known one begins, so while
// "i" is known the letters "pi" read as p·i: π is the keypad's sign. Guards nest: the name goes
// with the last of them, on every way out of the scope that made it.
class Complexnaam {
  public:
    explicit Complexnaam(TNameTable& tabel = naamtabel());
    ~Complexnaam();
    Complexnaam(const Complexnaam&) = delete;
    Complexnaam& operator=(const Complexnaam&) = delete;

  private:
    TNameTable& tabel_;
};

// Compiles f for the variable "z" (equations allowed, no parameters) and
// checks that its code is fit for complex numbers. Enters "i" for the
// compilation itself. False (the function then has no code) when it does
// not compile or is not fit; the message is then GEEN_COMPLEXE_FUNCTIE.
bool compileercomplex(tfunctie& f);

} // namespace lumetra
