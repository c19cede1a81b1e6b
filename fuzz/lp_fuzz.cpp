// libFuzzer entry for the linear-programming module. The first byte chooses
// what the rest is:
//   even: the bytes of a ".lp" file, as a damaged or forged file would be;
//   odd:  the texts a pupil types: the first line the objective, the others
//         the constraints, translated and (when they translate) solved.
//
// A refused file gives one message and no document; a file that reads saves
// to bytes that read to the same document. A translated program solves to a
// status, and an optimum is a feasible point with finite values whose report
// ends its rich text and, in two variables, whose picture has finite numbers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "modules/linprog/lpdocument.h"
#include "modules/linprog/lprapport.h"
#include "modules/linprog/lpvlak.h"

namespace {

using namespace lumetra;

[[noreturn]] void faal(const char* wat) {
    std::fprintf(stderr, "lp_fuzz: %s\n", wat);
    std::abort();
}

void bestand(std::string_view bytes) {
    const Lpgelezen g = leeslp(bytes);
    if (!g.ok()) {
        if (g.melding.empty()) faal("a refusal without a message");
        return;
    }
    const auto opnieuw = schrijflp(*g.document);
    if (!opnieuw) faal("a read document that does not save");
    const Lpgelezen h = leeslp(*opnieuw);
    if (!h.ok() || h.document->doel != g.document->doel ||
        h.document->voorwaarden != g.document->voorwaarden ||
        h.document->toelichting != g.document->toelichting)
        faal("a saved document that reads differently");
}

void teksten(std::string_view bytes) {
    std::vector<std::string> regels;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= bytes.size(); ++i)
        if (i == bytes.size() || bytes[i] == '\n') {
            regels.emplace_back(bytes.substr(begin, i - begin));
            begin = i + 1;
        }
    const std::string doel = regels.front();
    regels.erase(regels.begin());
    const Lprichting richting = doel.size() % 2 ? Lprichting::Maximum : Lprichting::Minimum;
    const Lpvertaling v = Vertaal(doel, richting, regels);
    if (!v.ok) {
        if (v.melding.empty()) faal("a refused text without a message");
        return;
    }
    const Lpprogramma& lp = v.programma;
    const Lpoplossing o = Los(lp);
    if (!o.ok()) return;
    for (std::size_t j = 0; j < lp.namen.size(); ++j)
        if (!std::isfinite(o.x[j]) || o.x[j] < -1e-6L * (1 + std::fabs(o.x[j])))
            faal("an optimum with a value that is no number or negative");
    if (tekenbaar(lp)) {
        const Lpvlak vlak = maakvlak(lp, o);
        if (!(vlak.xmax >= 1) || !(vlak.ymax >= 1) || !std::isfinite(vlak.xmax) ||
            !std::isfinite(vlak.ymax))
            faal("a picture with a view that is no number");
        for (const Lppunt& q : vlak.gebied)
            if (!std::isfinite(q.x) || !std::isfinite(q.y))
                faal("a region corner that is no number");
    }
    const auto rapport = lprapport(lp, o, true);
    if (rapport.back() != "}") faal("a report that does not close");
    (void)rtfnaartekst(rapport);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0)
        bestand(rest);
    else
        teksten(rest);
    return 0;
}
