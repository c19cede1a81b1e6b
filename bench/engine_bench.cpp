// Evaluation speed of the formula engine, one point per call as a graph is
// drawn, next to muparser evaluating the same formulas in doubles. After the
// Google Benchmark output comes a short table per formula: our time, muparser's
// time and their ratio, then the time to compile each formula.
//
// A benchmark only reports: a formula that does not compile, a disagreement
// between the two engines or a missing run is printed, never an exit status.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/compiler.h"
#include "engine/evaluator.h"

namespace {

using lumetra::extended;

struct Formula {
    const char* ours;
    const char* muparser; // the same function written for muparser
};

// muparser's pow gives NaN for a negative base with exponent 1/3, so the real
// cube root is spelled out by sign there.
const Formula formulas[] = {
    {"3x^2-2x+1", "3*x^2-2*x+1"},
    {"(x^3-2x)/(x^2-1)", "(x^3-2*x)/(x^2-1)"},
    {"sin(x)^2+cos(x)^2", "sin(x)^2+cos(x)^2"},
    {"exp(-x^2/2)/sqrt(2pi)", "exp(-(x^2)/2)/sqrt(2*_pi)"},
    {"ln(abs(x)+1)", "ln(abs(x)+1)"},
    {"sqrt(abs(x))x", "sqrt(abs(x))*x"},
    {"abs(x-1)-abs(x+1)", "abs(x-1)-abs(x+1)"},
    {"a x^2+b x+a b", "a*x^2+b*x+a*b"},
    {"x^(1/3)", "x<0 ? -((-x)^(1/3)) : x^(1/3)"},
    {"if(x<0;-x;x^2)", "x<0 ? -x : x^2"},
};

constexpr double PARAM_A = 1.3;
constexpr double PARAM_B = -0.7;

constexpr std::size_t POINTS = 4096; // a power of two: the index wraps with a mask
static_assert((POINTS & (POINTS - 1)) == 0);

// Points over [-5, 5], each shifted by an irrational fraction (the golden
// section) of a step, so that no point lands exactly on the poles x = -1 and
// x = 1 or on 0, where the formulas would be undefined or take a short cut.
std::vector<double> makeGrid() {
    const double step = 10.0 / POINTS;
    const double shift = (std::sqrt(5.0) - 1) / 2;
    std::vector<double> grid(POINTS);
    for (std::size_t i = 0; i < POINTS; ++i)
        grid[i] = -5 + (static_cast<double>(i) + shift) * step;
    return grid;
}

lumetra::CompileOptions compileOptions() {
    lumetra::CompileOptions o;
    o.xName = "x";
    o.yName = "y";
    return o;
}

// Compiles and fills the parameter slots; an unknown parameter stays 0 and is
// reported.
lumetra::CompileResult compileOurs(const char* text) {
    lumetra::CompileResult r = lumetra::CompileFormula(text, compileOptions());
    if (!r.ok) {
        std::printf("warning: %s does not compile: %s\n", text, r.message.c_str());
        return r;
    }
    for (std::size_t i = 0; i < r.parameters.size(); ++i) {
        const std::string& name = r.parameters[i];
        if (name == "a")
            r.compiled.slots[i + 1] = PARAM_A;
        else if (name == "b")
            r.compiled.slots[i + 1] = PARAM_B;
        else
            std::printf("warning: %s has an unknown parameter %s\n", text, name.c_str());
    }
    return r;
}

// muparser keeps pointers to its variables, so each parser owns them and is
// never moved once defined.
struct MuFormula {
    mu::Parser parser;
    double x = 0;
    double a = PARAM_A;
    double b = PARAM_B;
    bool ok = false;
};

std::unique_ptr<MuFormula> compileMuparser(const char* text) {
    auto m = std::make_unique<MuFormula>();
    try {
        m->parser.DefineVar("x", &m->x);
        m->parser.DefineVar("a", &m->a);
        m->parser.DefineVar("b", &m->b);
        m->parser.SetExpr(text);
        m->parser.Eval(); // muparser parses on the first evaluation
        m->ok = true;
    } catch (const mu::Parser::exception_type& e) {
        std::printf("warning: muparser rejects %s: %s\n", text, e.GetMsg().c_str());
    }
    return m;
}

double evalMuparser(MuFormula& m, double x) {
    m.x = x;
    try {
        return m.parser.Eval();
    } catch (const mu::Parser::exception_type&) {
        return NAN;
    }
}

// Both engines should give the same function; muparser works in doubles, so
// they need only agree to about nine digits. One line per formula that does not.
void checkAgreement(const lumetra::CompileResult& ours, MuFormula& theirs, const char* text,
                    const std::vector<double>& grid) {
    for (std::size_t i = 0; i < grid.size(); i += 64) {
        const double x = grid[i];
        lumetra::Evaluation e = lumetra::Evaluate(ours.compiled, x);
        const double m = evalMuparser(theirs, x);
        const double v = static_cast<double>(e.value);
        const double scale = std::max({1.0, std::fabs(v), std::fabs(m)});
        if (!e.defined || !std::isfinite(m) || std::fabs(v - m) > 1e-9 * scale) {
            std::printf("warning: engines disagree on %s at x = %.17g: ours %s%.17g, muparser "
                        "%.17g\n",
                        text, x, e.defined ? "" : "undefined ", v, m);
            return;
        }
    }
}

// Keeps the per-iteration CPU time of every run while the console shows the
// usual output. Repetitions of one benchmark are averaged.
class CollectingReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            Sum& s = times_[run.benchmark_name()];
            s.total += run.GetAdjustedCPUTime(); // in the benchmark's unit, ns here
            ++s.count;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Nanoseconds per iteration, or a negative number when the benchmark did
    // not run (filtered out or failed).
    double nanoseconds(const std::string& name) const {
        auto it = times_.find(name);
        return it == times_.end() || it->second.count == 0 ? -1
                                                           : it->second.total / it->second.count;
    }

  private:
    struct Sum {
        double total = 0;
        int count = 0;
    };
    std::map<std::string, Sum> times_;
};

std::string engineName(const Formula& f) {
    return std::string("engine/") + f.ours;
}
std::string muparserName(const Formula& f) {
    return std::string("muparser/") + f.ours;
}
std::string compileName(const Formula& f) {
    return std::string("compile/") + f.ours;
}

void printTime(double ns) {
    if (ns < 0)
        std::printf(" %12s", "-");
    else
        std::printf(" %12.1f", ns);
}

void printReport(const CollectingReporter& reporter) {
    std::printf("\n%-24s %12s %12s %14s\n", "formula", "engine ns", "muparser ns", "ours/muparser");
    for (const Formula& f : formulas) {
        const double ours = reporter.nanoseconds(engineName(f));
        const double theirs = reporter.nanoseconds(muparserName(f));
        std::printf("%-24s", f.ours);
        printTime(ours);
        printTime(theirs);
        if (ours >= 0 && theirs > 0)
            std::printf(" %14.2f\n", ours / theirs);
        else
            std::printf(" %14s\n", "-");
    }
    std::printf("\n%-24s %12s\n", "formula", "compile ns");
    for (const Formula& f : formulas) {
        std::printf("%-24s", f.ours);
        printTime(reporter.nanoseconds(compileName(f)));
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    const std::vector<double> grid = makeGrid();
    // Both lists live until the end of main, past every benchmark run.
    std::vector<lumetra::CompileResult> ours;
    std::vector<std::unique_ptr<MuFormula>> theirs;
    for (const Formula& f : formulas) {
        ours.push_back(compileOurs(f.ours));
        theirs.push_back(compileMuparser(f.muparser));
        if (ours.back().ok && theirs.back()->ok)
            checkAgreement(ours.back(), *theirs.back(), f.ours, grid);
    }

    for (std::size_t k = 0; k < std::size(formulas); ++k) {
        const Formula& f = formulas[k];
        // Each iteration is one evaluation; the points are taken in turn so
        // the work is the same as drawing the graph, not one cached point.
        if (ours[k].ok) {
            const lumetra::Compiled* code = &ours[k].compiled;
            benchmark::RegisterBenchmark(engineName(f).c_str(), [code,
                                                                 &grid](benchmark::State& state) {
                std::size_t i = 0;
                for (auto _ : state) {
                    const extended x = grid[i];
                    benchmark::DoNotOptimize(lumetra::Evaluate(*code, x));
                    i = (i + 1) & (POINTS - 1);
                }
            })->Unit(benchmark::kNanosecond);
        }
        if (theirs[k]->ok) {
            MuFormula* m = theirs[k].get();
            benchmark::RegisterBenchmark(muparserName(f).c_str(), [m,
                                                                   &grid](benchmark::State& state) {
                std::size_t i = 0;
                for (auto _ : state) {
                    m->x = grid[i];
                    benchmark::DoNotOptimize(m->parser.Eval());
                    i = (i + 1) & (POINTS - 1);
                }
            })->Unit(benchmark::kNanosecond);
        }
    }

    for (std::size_t k = 0; k < std::size(formulas); ++k) {
        if (!ours[k].ok) continue;
        benchmark::RegisterBenchmark(compileName(formulas[k]).c_str(),
                                     [text = formulas[k].ours](benchmark::State& state) {
                                         const lumetra::CompileOptions o = compileOptions();
                                         for (auto _ : state)
                                             benchmark::DoNotOptimize(
                                                 lumetra::CompileFormula(text, o));
                                     })
            ->Unit(benchmark::kNanosecond);
    }

    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printReport(reporter);
    return 0;
}
