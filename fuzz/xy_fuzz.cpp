// libFuzzer entry for the ".xy" file of the two-variable module: the bytes
// are handed to the reader as a damaged, forged or downloaded file would be.
//
// A refused file gives one message and no document. A file that reads gives
// a document whose counts lie within their bounds, whose surface and level
// lines can be computed (on a coarse grid, to keep the pace), that copies,
// and that saves to bytes which read again and save to the same.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/nametable.h"
#include "modules/twovar/niveaulijnen.h"
#include "modules/twovar/xyobject.h"
#include "modules/twovar/xyoppervlak.h"

namespace {

using namespace lumetra;

[[noreturn]] void faal(const char* wat) {
    std::fprintf(stderr, "xy_fuzz: %s\n", wat);
    std::abort();
}

void gebruik(const txyobject& d) {
    if (d.xstappen < MIN_XYSTAPPEN || d.xstappen > MAX_XYSTAPPEN || d.ystappen < MIN_XYSTAPPEN ||
        d.ystappen > MAX_XYSTAPPEN || d.niveaulijnen < MIN_XYSTAPPEN ||
        d.niveaulijnen > MAX_XYSTAPPEN || d.niveauraster < MIN_XYSTAPPEN ||
        d.niveauraster > MAX_NIVEAURASTER)
        faal("a count outside its bounds");
    const Xyfunctie f = [&d](extended x, extended y) { return d.waarde(x, y); };
    const Xydoos doos{d.xmin, d.xmax, d.ymin, d.ymax, d.zmin, d.zmax};
    const Xyraster r = maakxyraster(f, doos, std::min(d.xstappen, 12), std::min(d.ystappen, 12));
    const Xybeeldvak b(Xyprojectie(d.phi, d.teta), doos, 200, 150);
    for (const Xystuk& s : xyoppervlak(r, b, {d.gevuld, d.xconstant, d.yconstant}))
        for (const Xypunt& p : s.punten)
            if (std::isnan(p.x) || std::isnan(p.y)) faal("a surface point that is no number");
    const Niveauraster k =
        bemonster(f, d.xmin, d.xmax, d.ymin, d.ymax, std::min(d.niveauraster, 8));
    const auto eerste = d.eerstniveautekst.empty() ? std::nullopt : std::optional(d.eerstniveau);
    const auto stap = d.niveaustaptekst.empty() ? std::nullopt : std::optional(d.niveaustap);
    for (const Niveau& n : niveaus(k, std::min(d.niveaulijnen, 4), eerste, stap))
        for (const Rasterlijn& l : traceer(k, n.waarde))
            for (const Xypunt& p : {l.a, l.b})
                if (!(p.x >= 0 && p.x <= k.n - 1 && p.y >= 0 && p.y <= k.n - 1))
                    faal("a level line outside its grid");
    txyobject kopie(d);
    if (schrijfxy(kopie) != schrijfxy(d)) faal("a copy saves otherwise");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::size_t namen = naamtabel().size();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    XyGelezen eerste = leesxy(bytes);
    if (!eerste.ok()) {
        if (eerste.melding.empty()) faal("a refused file without a message");
        return 0;
    }
    if (!eerste.document->geldig) faal("a file read is not marked valid");
    gebruik(*eerste.document);
    const std::string opgeslagen = schrijfxy(*eerste.document);
    XyGelezen tweede = leesxy(opgeslagen);
    if (!tweede.ok()) faal("a saved document does not read");
    if (schrijfxy(*tweede.document) != opgeslagen) faal("a saved document saves otherwise");
    if (naamtabel().size() != namen) faal("reading left names behind");
    return 0;
}
