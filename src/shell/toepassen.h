#pragma once
// What applying a profile changes outside the profile itself: the folder the
// open and save dialogs start in, and the start points of the straight line
// module.
#include <QString>

#include <cstdint>

#include "shell/instelobject.h"

namespace lumetra {

struct tlijnpunt {
    std::int32_t x = 0, y = 0;
    bool operator==(const tlijnpunt&) const = default;
};

struct ttoepassing {
    QString documentmap;
    // Before any profile is applied.
    tlijnpunt lijnpunt1{3, 3};
    tlijnpunt lijnpunt2{4, 4};
};

struct Toepasomgeving {
    QString programmamap;  // a relative "plekbestand" is taken from here
    QString startdocument; // a document named at start (not an assignment text), or empty
    QString standaardmap;  // where the dialogs start otherwise; empty: the program's folder
};

// documentmap: "plekbestand" when set (made absolute against the program's
// folder), else the folder of the start document, else the standard folder.
// The line module's points are the profile's first and second point as the
// settings dialog shows them; two equal points make no line, and then the
// defaults are used.
ttoepassing toepassen(const tinstelobject& profiel, const Toepasomgeving& omgeving);

} // namespace lumetra
