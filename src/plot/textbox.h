#pragma once
// A framed text placed on a graph: its lines, font, frame, and where it
// stands, either at a pixel position (or a fraction of the drawing size) or
// at a point of the coordinate system.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/extended.h"
#include "platform/bgr.h"
#include "platform/binaryio.h"

namespace lumetra {

enum Letterstijl : std::int32_t {
    STIJL_VET = 1,
    STIJL_CURSIEF = 2,
    STIJL_ONDERSTREEPT = 4,
    STIJL_DOORGESTREEPT = 8,
};
inline constexpr std::int32_t ALLE_STIJLEN = 15;

enum Uitlijning : std::int32_t {
    UITLIJNING_LINKS = 0,
    UITLIJNING_MIDDEN = 1,
    UITLIJNING_RECHTS = 2
};

// A font as documents keep it.
struct tlettertype {
    std::string naam = "Arial";
    std::int32_t stijl = 0; // Letterstijl bits
    // Negative: the character height in pixels; positive: the cell height.
    std::int32_t hoogte = -13;
    std::int32_t pitch = 0; // 0 default, 1 variable, 2 fixed; 7 bits stored
    BgrColor kleur = bgr::black;
};

// What a stored text box may claim before it is taken as damaged.
inline constexpr std::int32_t MAX_TEKSTREGELS = 1000;
inline constexpr std::int32_t MAX_LETTERHOOGTE = 1000;
inline constexpr std::int32_t MAX_KADERDIKTE = 50;

struct ttextbox {
    std::vector<std::string> regels; // one entry per line
    tlettertype lettertype;
    // The box as last drawn, for hit tests; not stored.
    struct {
        int left = 0, top = 0, right = 0, bottom = 0;
    } kader;
    bool kaderloos = false; // no frame and no fill: the text drawn transparently
    BgrColor vulkleur = bgr::white;
    std::int32_t kaderdikte = 1;
    BgrColor kaderkleur = bgr::black;
    extended ankerx = 0, ankery = 0; // in graph coordinates, used when !opscherm
    bool opscherm = true;            // placed by pixel position
    std::int32_t uitlijning = UITLIJNING_MIDDEN;
    // Pixel position of the anchor; a negative value is a fraction of the
    // drawing size in units of 1/10000 (x of the width, y of the height).
    std::int32_t schermx = -5000, schermy = -5000;

    // The record in a graph document of the given version; false on a
    // damaged record (the reader is then marked failed, this box unchanged).
    bool Load(BinaryReader& r, int version);
    void Save(BinaryWriter& w) const;
};

// The alignment also says which point of the box stands on its anchor: the
// bottom-left corner for left alignment, the centre for centre alignment and
// the top-right corner for right alignment, on the screen and on the axes
// alike.
struct Tekstboxpunt {
    int x = 0, y = 0;
};
// That point of the box as last drawn (its `kader`).
Tekstboxpunt ankerpunt(const ttextbox& box);
// Sets `kader` to a box `breedte` by `hoogte` pixels standing on the anchor.
void plaatskader(ttextbox& box, Tekstboxpunt anker, int breedte, int hoogte);

} // namespace lumetra
