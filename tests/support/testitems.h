#pragma once
// Items for a graph document in tests that need them without typing them:
// a table function with the given points, a formula checked with x, and a
// curve whose formulas are checked with t, so that each knows its
// parameters.
#include <memory>
#include <utility>
#include <vector>

#include "editor/functie.h"
#include "plot/kromme.h"

namespace lumetra::test {

inline std::unique_ptr<tfunctie> maaktabel(const char* naam,
                                           std::vector<std::pair<extended, extended>> punten) {
    std::vector<ttabelrec> rijen;
    for (auto [x, y] : punten)
        rijen.push_back({x, y, {}, {}});
    auto t = std::make_unique<tfunctie>();
    t->naam = naam;
    t->ZetTabel(rijen);
    return t;
}

// A formula in x, checked so that it knows its parameters.
inline std::unique_ptr<tfunctie> maakfunctie(const char* formule) {
    CheckOptions o;
    o.xName = "x";
    auto f = std::make_unique<tfunctie>(formule);
    f->Check(o);
    return f;
}

inline std::unique_ptr<tkromme> maakkromme(const char* x, const char* y, extended tmin = -NIETGEZET,
                                           extended tmax = NIETGEZET) {
    CheckOptions o;
    o.xName = KROMMEVARIABELE;
    auto fx = std::make_unique<tfunctie>(x);
    auto fy = std::make_unique<tfunctie>(y);
    fx->Check(o);
    fy->Check(o);
    auto k = std::make_unique<tkromme>(std::move(fx), std::move(fy));
    k->tmin = tmin;
    k->tmax = tmax;
    return k;
}

} // namespace lumetra::test
