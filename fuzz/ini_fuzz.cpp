// libFuzzer entry for the settings file: any bytes, as a damaged, hand-made
// or hostile file (or download) hands them to the reader.
//
// The INI layer must give a document that its own writer reproduces: written
// and read again it has the same sections, keys and values. The profile list
// read from the bytes must survive a save the same way, password included,
// and never hold more profiles than the limit however large "aantal" is.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/ini.h"
#include "shell/instellijst.h"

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
            // Every typed reading of every value, looked up by name again.
            (void)doc.readInt(s.name, e.key, 0);
            (void)doc.readBool(s.name, e.key, false);
            (void)doc.readReal(s.name, e.key, 0);
            if (doc.value(s.name, e.key) != e.value) faal("a key does not find its own value");
        }
    const std::string geschreven = doc.toBytes();
    const IniDocument terug = IniDocument::fromBytes(geschreven);
    if (!zelfdeDocument(doc, terug)) faal("document changed by writing and reading");
    if (terug.toBytes() != geschreven) faal("document written differently the second time");

    lumetra::tinstellijst lijst = lumetra::leesprofielen(bytes);
    if (lijst.profielen.empty() ||
        lijst.profielen.size() > static_cast<std::size_t>(lumetra::maxprofielen))
        faal("profile count out of bounds");
    // An old password is hashed on writing; a cheap hash keeps the fuzzer fast.
    lijst.wachtwoord.vervangOud(1);
    const std::string bestand = lumetra::schrijfprofielen(lijst);
    const lumetra::tinstellijst gelezen = lumetra::leesprofielen(bestand);
    if (gelezen.profielen != lijst.profielen) faal("profiles changed by writing and reading");
    if (gelezen.wachtwoord.leeg() != lijst.wachtwoord.leeg() ||
        gelezen.wachtwoord.bestandstekst() != lijst.wachtwoord.bestandstekst())
        faal("password changed by writing and reading");
    if (lumetra::schrijfprofielen(gelezen) != bestand)
        faal("profiles written differently the second time");
    return 0;
}
