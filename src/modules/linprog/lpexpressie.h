#pragma once
// One side of a linear-programming line, or the objective: an arithmetic
// expression in the formula language (numbers with a point or comma, + − · /,
// implicit products such as "3360 rijst", brackets, unary signs), in which
// every name is a decision variable. It is parsed into a small tree of its
// own, so that its degree can be judged and its coefficients found by
// evaluating it, without the program's name table and its axis variables.
// No Qt.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/extended.h"

namespace lumetra {

struct Lpknoop {
    enum Soort : std::uint8_t {
        Getal,
        Variabele,
        Plus,
        Min,
        Maal,
        Deel,
        Negatie,
        Unairplus,
        Vergelijking,
        Anders // a function, a power, an absolute value: not evaluated
    };
    Soort soort = Getal;
    extended waarde = 0; // a number
    std::string naam;    // a variable as typed
    std::vector<std::unique_ptr<Lpknoop>> kinderen;
};

class Lpexpressie {
  public:
    // Parses the whole text; nothing when it is not an expression (an empty
    // text included).
    static std::optional<Lpexpressie> lees(std::string_view tekst);

    // 0 constant, 1 linear, 2 not linear.
    int graad() const;
    // The variables in order of first appearance, each name once (letter case
    // aside), in the spelling of its first appearance.
    std::vector<std::string> variabelen() const;
    // The value with the named variables (compared without letter case) at
    // the given values and every other at 0; nothing when it cannot be
    // evaluated (a division by 0, an operation beyond + − · /, an overflow).
    std::optional<extended> waarde(const std::vector<std::string>& namen,
                                   const std::vector<extended>& waarden) const;

    const Lpknoop& wortel() const { return *wortel_; }

  private:
    std::unique_ptr<Lpknoop> wortel_;
};

// The constant term and the coefficient of each variable of `namen` (in that
// order), found by evaluating the expression with every variable 0 and with
// one at a time at 1; nothing when an evaluation fails.
struct Lpcoefficienten {
    extended constante = 0;
    std::vector<extended> coef;
};
std::optional<Lpcoefficienten> coefficienten(const Lpexpressie& e,
                                             const std::vector<std::string>& namen);

} // namespace lumetra
