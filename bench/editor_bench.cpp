// How long one keystroke costs the formula control: a new layout and a full
// drawing of a formula of about a hundred characters with nested fractions,
// roots and powers. A frame at 60 Hz lasts 16.7 ms; typing should stay far
// below it. A benchmark only reports.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "editor/formulamodel.h"
#include "editor/nodepainter.h"
#include "editor/qtmetrics.h"
#include "platform/canvas.h"

namespace {

using namespace lumetra;

// About a hundred characters of formula in three nested fractions, two roots
// and powers, typed as keys.
const char* const FORMULE = "{Ctrl+B}{Ctrl+W}x{Up}2{Right}{Right}+3x-1{Down}"
                            "{Ctrl+B}x+1{Down}{Ctrl+W}x{Up}3{Right}{Right}-2{Right}{Right}"
                            "+sin(x)^2+{Ctrl+B}{Ctrl+B}a{Down}b{Right}+1{Down}x{Up}4{Right}-7x"
                            "+{Ctrl+9}x+1{Right}{Up}5{Right}+{Ctrl+\\}x-3{Right}+12345x+678";

std::unique_ptr<teditnode> typedTree() {
    std::unique_ptr<teditnode> tree;
    FormuleModel model(&tree);
    std::string fout;
    typToetsen(model, FORMULE, fout);
    return tree;
}

void layout(benchmark::State& state) {
    auto tree = typedTree();
    QtEditMetrics metrics(QFont("Sans", 14));
    for (auto _ : state) {
        indelenboom(tree.get(), &metrics, 14);
        benchmark::DoNotOptimize(tree->breedte);
    }
    state.counters["width px"] = tree->breedte;
}

void layoutAndDraw(benchmark::State& state) {
    auto tree = typedTree();
    QtEditMetrics metrics(QFont("Sans", 14));
    indelenboom(tree.get(), &metrics, 14);
    QImage image = offscreenBitmap(QSize(tree->breedte + 8, tree->hoogte + 6));
    for (auto _ : state) {
        metrics.meet();
        indelenboom(tree.get(), &metrics, 14);
        image.fill(Qt::white);
        QPainter p(&image);
        Canvas c(p);
        DrawContext context;
        tekenknoop(c, tree.get(), context);
    }
}

BENCHMARK(layout)->Unit(benchmark::kMicrosecond);
BENCHMARK(layoutAndDraw)->Unit(benchmark::kMicrosecond);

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
