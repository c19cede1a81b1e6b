// libFuzzer entry for the RTF reader: any bytes, as a teacher's file or a
// damaged report would be. The reader never fails; it gives at least one
// paragraph, and every formatting index it leaves is within its bounds.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/rtflezer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumetra;
    const Rtfdocument d = leesrtf(std::string_view(reinterpret_cast<const char*>(data), size));
    if (d.alineas.empty() || d.kleuren.empty() || d.lettertypen.size() > 4096) {
        std::fprintf(stderr, "rtf_fuzz: a document without a paragraph or with a huge table\n");
        std::abort();
    }
    for (const Rtfalinea& a : d.alineas)
        for (const Rtfstuk& s : a.stukken)
            if (s.opmaak.halvepunten < 2 || s.opmaak.halvepunten > 3276) {
                std::fprintf(stderr, "rtf_fuzz: a font size out of range\n");
                std::abort();
            }
    return 0;
}
