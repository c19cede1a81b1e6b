// What a user waits for when a file is at the limits: a table file far
// beyond what a table holds or beyond the bytes an import reads, and the
// password check of a settings file, at the standard work factor and with a
// doctored count that is refused. Beside the time it reports the work the
// tests bound instead: the lines looked at and the hash iterations run. A
// benchmark only reports.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <string>

#include "graphwin/tabelimport.h"
#include "shell/wachtwoord.h"

namespace {

using namespace lumetra;

// 200,000 points, twenty times what a table holds.
QByteArray manyPoints() {
    QByteArray text;
    const int lines = 200000;
    for (int i = 0; i < lines; ++i)
        text += QByteArray::number(lines - i) + ' ' + QByteArray::number(i) + '\n';
    return text;
}

// Two points and then comment lines past the byte limit.
QByteArray pastTheByteLimit() {
    QByteArray text = "1 1\n2 4\n";
    const QByteArray comment = QByteArray(99, '#') + '\n';
    while (text.size() < MAX_IMPORTBYTES + 1000)
        text += comment;
    return text;
}

void hugeImport(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("groot.txt"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the table file");
            return;
        }
        f.write(state.range(0) == 0 ? manyPoints() : pastTheByteLimit());
    }
    int lines = 0;
    for (auto _ : state) {
        const Tabelimport t = leestabelbestand(path);
        lines = t.regels;
        benchmark::DoNotOptimize(t.rijen.data());
    }
    state.counters["lines looked at"] = lines;
    state.SetLabel(state.range(0) == 0 ? "200,000 points" : "past 16 MB");
}

BENCHMARK(hugeImport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void passwordCheck(benchmark::State& state) {
    const bool doctored = state.range(0) == 1;
    std::string stored = twachtwoord::nieuw("Geheim42").bestandstekst();
    if (doctored) {
        // The same hash, its count raised far beyond what may be run.
        const std::size_t count = stored.find('$') + 1;
        stored.replace(count, stored.find('$', count) - count, "2147483647");
    }
    const twachtwoord password = twachtwoord::uitBestand(stored, "");
    const std::int64_t before = twachtwoord::iteratiesgedraaid();
    long checks = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(password.klopt("Geheim41"));
        ++checks;
    }
    state.counters["iterations/check"] =
        checks ? double(twachtwoord::iteratiesgedraaid() - before) / double(checks) : 0;
    state.SetLabel(doctored ? "doctored count, refused" : "standard work factor");
}

BENCHMARK(passwordCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
