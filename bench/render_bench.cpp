// A full drawing pass of a graph document of ten functions, poles and a
// family of five included, into a 1600x1000 picture, at normal density and
// at many points. Beside the time per pass it reports the evaluations per
// pass, so the drawing overhead can be told apart from the evaluation cost.
// A benchmark only reports.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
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
