#pragma once
// Comparing tick lists (tstreep) in tests: their values and labels as plain
// vectors, so that a failure prints the whole list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot/assen.h"

namespace lumetra::test {

inline std::vector<double> waarden(const std::vector<tstreep>& s) {
    std::vector<double> uit;
    for (const tstreep& t : s)
        uit.push_back(static_cast<double>(t.waarde));
    return uit;
}

inline std::vector<std::string> labels(const std::vector<tstreep>& s) {
    std::vector<std::string> uit;
    for (const tstreep& t : s)
        uit.push_back(t.label);
    return uit;
}

inline void verwachtWaarden(const std::vector<tstreep>& s, const std::vector<double>& verwacht) {
    const std::vector<double> w = waarden(s);
    ASSERT_EQ(w.size(), verwacht.size()) << ::testing::PrintToString(w);
    for (std::size_t i = 0; i < w.size(); ++i)
        EXPECT_NEAR(w[i], verwacht[i], 1e-12) << i;
}

} // namespace lumetra::test
