// libFuzzer entry for the ".cmp" file of the complex-functions module: the
// bytes are handed to the reader as a damaged, forged or downloaded file
// would be.
//
// A refused file gives one message and no document. A file that reads gives
// a document whose function evaluates (or is undefined) at any point, that
// copies, and that saves to bytes which read again and save to the same.
// Reading leaves no name behind in the name table.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/nametable.h"
#include "modules/complex/complexobject.h"

namespace {

using namespace lumetra;

[[noreturn]] void faal(const char* wat) {
    std::fprintf(stderr, "cmp_fuzz: %s\n", wat);
    std::abort();
}

void gebruik(const tcomplexobject& d) {
    const complexgetal punten[] = {
        {0, 0}, {1, 1}, {-2, 0.5L}, {1e-20L, -3}, {d.domein.xmin, d.domein.ymax}};
    const tcomplexobject kopie(d);
    for (const complexgetal z : punten) {
        const Complexuitkomst u = d.waarde(z);
        if (u.ok && !(std::fabs(u.w.re) + std::fabs(u.w.im) <= COMPLEX_GRENS))
            faal("a value beyond the bound");
        const Complexuitkomst k = kopie.waarde(z);
        if (k.ok != u.ok || (u.ok && (k.w.re != u.w.re || k.w.im != u.w.im)))
            faal("a copy evaluates otherwise");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::size_t namen = naamtabel().size();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CmpGelezen eerste = leescmp(bytes);
    if (!eerste.ok()) {
        if (eerste.melding.empty()) faal("a refused file without a message");
        return 0;
    }
    gebruik(*eerste.document);
    const std::string opgeslagen = schrijfcmp(*eerste.document);
    CmpGelezen tweede = leescmp(opgeslagen);
    if (!tweede.ok()) faal("a saved document does not read");
    if (schrijfcmp(*tweede.document) != opgeslagen) faal("a saved document saves otherwise");
    if (naamtabel().size() != namen) faal("reading left names behind");
    return 0;
}
