// libFuzzer entry for the search list file (".SRC") of the formula-search
// game: the bytes are handed to the reader as a damaged, forged or
// downloaded file would be.
//
// A refused file gives no list. A list that reads has every count within
// its cap, copies, every task can be judged against itself, and it saves to
// bytes that read again and save to the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/nametable.h"
#include "modules/zoeken/zoeklijst.h"

namespace {

using namespace lumetra;

[[noreturn]] void faal(const char* wat) {
    std::fprintf(stderr, "src_fuzz: %s\n", wat);
    std::abort();
}

// Tasks judged per input: enough to reach every kind of record, few enough
// that a run stays at thousands of inputs a second.
constexpr int BEOORDEELD = 4;

void gebruik(const tzoeklijst& lijst) {
    if (lijst.rubrieken.size() > std::size_t(MAX_RUBRIEKEN)) faal("too many categories");
    int beoordeeld = 0;
    for (const trubriek& r : lijst.rubrieken) {
        if (r.functies.size() > std::size_t(MAX_ZOEKFUNCTIES)) faal("too many functions");
        for (const tzoekfunctie& z : r.functies) {
            if (++beoordeeld > BEOORDEELD) return;
            const tzoekfunctie kopie(z);
            auto f = [&kopie](extended x) { return kopie.functie->Evaluate(x); };
            const Bereik b = verticaalbereik(kopie.assen, f);
            const int v = verschilpunten(f, f, kopie.assen.xmin, kopie.assen.xmax, b.ymin, b.ymax);
            if (v < 0 || v > VERGELIJKPUNTEN) faal("a comparison beyond its points");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::size_t namen = naamtabel().size();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto eerste = leeszoeklijst(bytes);
    if (!eerste) return 0;
    gebruik(*eerste);
    const std::string opgeslagen = schrijfzoeklijst(*eerste);
    auto tweede = leeszoeklijst(opgeslagen);
    if (!tweede) faal("a saved list does not read");
    if (schrijfzoeklijst(*tweede) != opgeslagen) faal("a saved list saves otherwise");
    if (naamtabel().size() != namen) faal("reading left names behind");
    return 0;
}
