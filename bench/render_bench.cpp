// A full drawing pass of a graph document of ten functions, poles and a
// family of five included, into a 1600x1000 picture, at normal density and
// at many points. Beside the time per pass it reports the evaluations per
// pass, so the drawing overhead can be told apart from the evaluation cost.
// The same document over absurd windows shows what their early stops save.
// A benchmark only reports.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <iterator>
#include <limits>
#include <memory>

#include "platform/canvas.h"
#include "plot/functielijst.h"
#include "plot/grafiektekenen.h"

namespace {

using namespace lumetra;

const char* const FORMULES[] = {
    "x^2-3",      "1/x",           "tan(x)",     "sqrt(x+4)", "sin(x)+cos(2x)", "(x^3-2x)/(x^2-1)",
    "abs(x-1)-2", "exp(-x^2/2)*3", "ln(abs(x))", "a x^2",
};

std::unique_ptr<tfunctielijst> document(std::uint8_t dichtheid) {
    auto doc = std::make_unique<tfunctielijst>(AsInstellingen{});
    doc->assen.xmin = -6;
    doc->assen.xmax = 6;
    doc->assen.ymin = -8;
    doc->assen.ymax = 8;
    doc->puntdichtheid = dichtheid;
    for (const char* text : FORMULES) {
        auto f = std::make_unique<tfunctie>(text);
        CheckOptions o;
        o.xName = "x";
        f->Check(o);
        if (!f->parameters.empty()) {
            // A family of five: a = -2, -1, 0, 1, 2.
            f->schuifparameter = false;
            f->aantalkopieen = 5;
            f->parameters[0].param.begin = -2;
            f->parameters[0].param.stap = 1;
        }
        doc->voegtoe(std::move(f));
    }
    doc->registreer();
    return doc;
}

void drawingPass(benchmark::State& state) {
    auto doc = document(static_cast<std::uint8_t>(state.range(0)));
    const QSize size(1600, 1000);
    QImage image = offscreenBitmap(size);
    long evaluaties = 0;
    for (auto _ : state) {
        QPainter p(&image);
        Canvas c(p);
        evaluaties = tekenpas(*doc, c, size).evaluaties;
    }
    state.counters["evaluations/pass"] = static_cast<double>(evaluaties);
    state.SetLabel(state.range(0) == 1 ? "Normaal" : "Veel punten");
}

BENCHMARK(drawingPass)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A frame of a slider sweep on a full-HD paint box: the slider's parameter
// moves, and only the graph that uses it is drawn again on a kept picture of
// the axes and the nine other graphs, as the graph window does. The second
// variant draws the whole frame anew, for comparison. A fastest sweep ticks
// every 10 ms.
void sliderFrame(benchmark::State& state) {
    auto doc = document(1);
    tfunctie* bewegend = doc->functie(9);
    bewegend->schuifparameter = true;
    bewegend->parameters[0].param.van = -2;
    bewegend->parameters[0].param.tot = 2;
    const QSize size(1920, 1080);
    const bool gelaagd = state.range(0) == 1;
    Tekenpasopties vast;
    vast.items = [](int i) { return i != 9; };
    vast.textboxen = false;
    QImage onder = offscreenBitmap(size);
    Tekenpasresultaat onderpas;
    {
        QPainter p(&onder);
        Canvas c(p);
        onderpas = tekenpas(*doc, c, size, doc->assen.venster(), vast);
    }
    Tekenpasopties boven;
    boven.items = [](int i) { return i == 9; };
    boven.onder = &onderpas;
    QImage beeld = onder;
    long frame = 0;
    for (auto _ : state) {
        doc->zetschuifwaarde("a", -2 + 4 * ((frame++ % 100) / 100.0L));
        if (gelaagd) {
            beeld = onder;
            QPainter p(&beeld);
            Canvas c(p);
            tekenpas(*doc, c, size, doc->assen.venster(), boven);
        } else {
            QPainter p(&beeld);
            Canvas c(p);
            tekenpas(*doc, c, size);
        }
        benchmark::DoNotOptimize(beeld.constBits());
    }
    state.SetLabel(gelaagd ? "kept picture + moving graph" : "whole frame");
}

BENCHMARK(sliderFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// A drawing pass of the same document over a window a pupil or a damaged
// file can ask for: beyond what extended precision can tick, infinite, not a
// number, or far too small to step. The layout, the axes and the sampling
// all stop early there; beside the time it reports what the pass did, the
// evaluations and the drawing calls, which the tests bound.
struct AbsurdWindow {
    const char* name;
    Venster venster;
};

const extended INF = std::numeric_limits<extended>::infinity();
const extended NOT_A_NUMBER = std::numeric_limits<extended>::quiet_NaN();
const AbsurdWindow ABSURD_WINDOWS[] = {
    {"ordinary", {-6, 6, -8, 8}},
    {"not a number", {NOT_A_NUMBER, NOT_A_NUMBER, NOT_A_NUMBER, NOT_A_NUMBER}},
    {"infinite", {-INF, INF, 0, 1}},
    {"beyond double", {1e4000L, -1e4000L, 0, 1e-4000L}},
    {"width below precision", {1e20L, 1e20L + 100, -1, 1}},
    {"vast and flat", {-1e9L, 1e9L, -1e-300L, 1e-300L}},
    {"logarithmic beyond the table", {1e-4000L, 1e4000L, 1e-300L, 1e300L, true, true}},
};

void absurdWindow(benchmark::State& state) {
    const AbsurdWindow& w = ABSURD_WINDOWS[state.range(0)];
    auto doc = document(1);
    doc->assen.xpimodus = doc->assen.ypimodus = 8;
    doc->assen.rastersoort = RASTER_STIPPEN;
    const QSize size(1600, 1000);
    QImage image = offscreenBitmap(size);
    long evaluaties = 0, calls = 0;
    for (auto _ : state) {
        QPainter p(&image);
        Canvas c(p);
        evaluaties = tekenpas(*doc, c, size, w.venster).evaluaties;
        calls = c.drawCalls();
    }
    state.counters["evaluations/pass"] = static_cast<double>(evaluaties);
    state.counters["draw calls/pass"] = static_cast<double>(calls);
    state.SetLabel(w.name);
}

BENCHMARK(absurdWindow)
    ->DenseRange(0, static_cast<int>(std::size(ABSURD_WINDOWS)) - 1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
