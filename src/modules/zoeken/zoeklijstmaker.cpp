// lumetra-zoeklijst: writes a search list file from its readable source, as
// the list editor would write it, so that the shipped list can be reviewed
// and changed as text.
//   lumetra-zoeklijst BRON.txt UIT.src
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "modules/zoeken/zoeklijstbron.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("gebruik: lumetra-zoeklijst BRON.txt UIT.src\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "lumetra-zoeklijst: kan %s niet lezen\n", argv[1]);
        return 1;
    }
    const std::string tekst((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const lumetra::Bronresultaat bron = lumetra::leesbron(tekst);
    if (!bron.ok()) {
        std::fprintf(stderr, "lumetra-zoeklijst: %s: %s\n", argv[1], bron.fout.c_str());
        return 1;
    }
    const std::string bytes = lumetra::schrijfzoeklijst(bron.lijst);
    std::ofstream uit(argv[2], std::ios::binary | std::ios::trunc);
    uit.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!uit) {
        std::fprintf(stderr, "lumetra-zoeklijst: kan %s niet schrijven\n", argv[2]);
        return 1;
    }
    return 0;
}
