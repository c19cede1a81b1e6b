#pragma once
// lumetra-eval's financial modes, computed by the arithmetic of the
// financial window:
//   --annuity K P N           the annuity and its schedule per year
//   --bond F N K R            a bond's value, duration and cash flows
//   --compound K P N [--periods M]...
//                             the end capital per number of periods a year
//   --present-value [--table T] [--interest I] [--at T] [--contract C]
//                   [--single P] [--premium Q:A:B] [--payout U:Y]
//                   [--life-annuity L:A:B] [--death B:A:B]
//                             the present values of a life insurance
//   --survival [--table T]    the survival table
// Every line holds values separated by tabs, numbers with 18 significant
// digits; a percentage of -100 or less prints "undefined".
#include <string>
#include <vector>

namespace lumetra {

// Whether the arguments (without the program's name) ask for one of them.
bool isgeldopdracht(const std::vector<std::string>& args);

// Runs it: 0 when done (also when undefined), 2 for arguments that make no
// sense.
int runGeldCli(const std::vector<std::string>& args);

} // namespace lumetra
