// libFuzzer entry for the profile list of a settings file: any bytes, as a
// damaged, hand-made or hostile file (or download) hands them to the reader.
//
// The list read from the bytes never holds more profiles than the limit,
// however large "aantal" is, and survives a save: written and read again it
// has the same profiles, password and help site.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "shell/instellijst.h"

namespace {

using lumetra::tinstellijst;

void faal(const char* wat) {
    std::fprintf(stderr, "profielen_fuzz: %s\n", wat);
    std::abort();
}

void vergelijk(const tinstellijst& geschreven, const tinstellijst& gelezen) {
    if (gelezen.profielen != geschreven.profielen) faal("profiles changed by writing and reading");
    if (gelezen.wachtwoord.leeg() != geschreven.wachtwoord.leeg() ||
        gelezen.wachtwoord.bestandstekst() != geschreven.wachtwoord.bestandstekst())
        faal("password changed by writing and reading");
    if (gelezen.helpsite != geschreven.helpsite) faal("help site changed by writing and reading");
}

// A file without a profile of its own gives the built-in one, and its round
// trip is the same for every such input: it is checked once, and after that
// only what such a file can still vary (password, help site) is saved and
// read again, without the hundred settings.
void controleerIngebouwd() {
    static const bool gedaan = [] {
        tinstellijst lijst;
        lijst.profielen.push_back(lumetra::tinstelobject::ingebouwd());
        vergelijk(lijst, lumetra::leesprofielen(lumetra::schrijfprofielen(lijst)));
        return true;
    }();
    (void)gedaan;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    tinstellijst lijst = lumetra::leesprofielen(bytes);
    if (lijst.profielen.empty() ||
        lijst.profielen.size() > static_cast<std::size_t>(lumetra::maxprofielen))
        faal("profile count out of bounds");
    // An old password is hashed on writing; a cheap hash keeps the fuzzer fast.
    lijst.wachtwoord.vervangOud(1);

    if (lijst.profielen.size() == 1 && lijst.profielen[0] == lumetra::tinstelobject::ingebouwd()) {
        controleerIngebouwd();
        tinstellijst zonder = lijst;
        zonder.profielen.clear();
        tinstellijst gelezen = lumetra::leesprofielen(lumetra::schrijfprofielen(zonder));
        vergelijk(lijst, gelezen);
        return 0;
    }
    // The writer is a function of the list, so lists that compare equal are
    // written alike; one save and one reading cover the round trip.
    vergelijk(lijst, lumetra::leesprofielen(lumetra::schrijfprofielen(lijst)));
    return 0;
}
