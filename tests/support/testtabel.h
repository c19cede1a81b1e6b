#pragma once
// A table function with the given points, for tests that need one in a
// document without typing it.
#include <memory>
#include <utility>
#include <vector>

#include "editor/functie.h"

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

} // namespace lumetra::test
