// libFuzzer entry for the ".disc" file of the sequences module: the bytes
// are handed to the reader as a damaged, forged or downloaded file would be.
//
// A refused file gives one message and no document. A file that reads gives
// a document whose terms stay within their tables, that asks for more terms
// within the cap, that copies, and that saves to bytes which read again and
// save to the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/nametable.h"
#include "engine/programmastaat.h"
#include "modules/sequences/recurbestand.h"

namespace {

using namespace lumetra;

[[noreturn]] void faal(const char* wat) {
    std::fprintf(stderr, "disc_fuzz: %s\n", wat);
    std::abort();
}

void gebruik(trecurobject& d) {
    for (std::size_t w = 0; w < d.weergave.size(); ++w) {
        const tsysteem* t = d.termenvan(w);
        if (!t) continue;
        if (t->laatste >= static_cast<std::int32_t>(t->termen.size()))
            faal("a last index beyond its table");
    }
    d.meer(d.bereikt() + 300);
    d.autobereik();
    trecurobject kopie(d);
    if (kopie.bereikt() != d.bereikt()) faal("a copy computes otherwise");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::size_t namen = naamtabel().size();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    DiscGelezen eerste = leesdisc(bytes);
    if (!eerste.ok()) {
        if (eerste.melding.empty()) faal("a refused file without a message");
        return 0;
    }
    gebruik(*eerste.document);
    const std::string opgeslagen = schrijfdisc(*eerste.document);
    DiscGelezen tweede = leesdisc(opgeslagen);
    if (!tweede.ok()) faal("a saved document does not read");
    if (schrijfdisc(*tweede.document) != opgeslagen) faal("a saved document saves otherwise");
    if (naamtabel().size() != namen || programmastaat().generalPowerMode ||
        !programmastaat().sequenceTables.empty())
        faal("reading left names or switches behind");
    return 0;
}
