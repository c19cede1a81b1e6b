// libFuzzer entry for the settings file: any bytes, as a damaged, hand-made
// or hostile file (or download) hands them to the reader.
//
// The INI layer must give a document that its own writer reproduces: written
// and read again it has the same sections, keys and values. The profile list
// on top of it has its own target (profielen_fuzz), whose round trip of a
// hundred settings per profile would slow this one down a hundredfold.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/ini.h"

namespace {

using lumetra::IniDocument;

void faal(const char* wat) {
    std::fprintf(stderr, "ini_fuzz: %s\n", wat);
    std::abort();
}

bool zelfdeDocument(const IniDocument& a, const IniDocument& b) {
    if (a.sections().size() != b.sections().size()) return false;
    for (std::size_t s = 0; s < a.sections().size(); ++s) {
        const auto& x = a.sections()[s];
        const auto& y = b.sections()[s];
        if (x.name != y.name || x.entries.size() != y.entries.size()) return false;
        for (std::size_t e = 0; e < x.entries.size(); ++e)
            if (x.entries[e].key != y.entries[e].key || x.entries[e].value != y.entries[e].value)
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const IniDocument doc = IniDocument::fromBytes(bytes);
    for (const auto& s : doc.sections())
        for (const auto& e : s.entries) {
            // Every key finds its own value by name; every value is read as
            // each type. Only the boolean reading goes by name again: the
            // number readings by name are the same parse behind the same
            // lookup, and three more lookups per key would triple the cost.
            if (doc.value(s.name, e.key) != e.value) faal("a key does not find its own value");
            (void)doc.readBool(s.name, e.key, false);
            (void)lumetra::iniInteger(e.value);
            (void)lumetra::iniReal(e.value);
        }
    const std::string geschreven = doc.toBytes();
    const IniDocument terug = IniDocument::fromBytes(geschreven);
    if (!zelfdeDocument(doc, terug)) faal("document changed by writing and reading");
    if (terug.toBytes() != geschreven) faal("document written differently the second time");

    return 0;
}
