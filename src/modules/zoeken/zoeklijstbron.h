#pragma once
// The readable source of a shipped search list: a category opens with a line
// "[Naam]", then each task is one line "formula | xmin xmax ymin ymax" with
// optionally "vierkant" behind the numbers; "#" starts a comment line. The
// list generator turns it into a ".SRC" file, written as the editor writes
// one. No Qt.
#include <string>
#include <string_view>

#include "modules/zoeken/zoeklijst.h"

namespace lumetra {

struct Bronresultaat {
    tzoeklijst lijst;
    std::string fout; // "regel N: ..." when the source holds a mistake
    bool ok() const { return fout.empty(); }
};

Bronresultaat leesbron(std::string_view tekst);

} // namespace lumetra
