#pragma once
// The graph document file (".grf"; ".grp" and ".grx" are the same format):
// a version number, then the axes, the items, the window settings and the
// text boxes. Every older version is read with defaults for the fields it
// lacks; the current one is always written.
//
// A file is read into a fresh document, which the caller takes over only on
// success; on any failure the caller's document is left as it was and the
// result carries one Dutch message.
#include <memory>
#include <string>
#include <string_view>

#include "platform/binaryio.h"
#include "plot/functielijst.h"

namespace lumetra {

inline constexpr int GRF_VERSIE = 30;

// What a stored document may claim before it is taken as damaged.
inline constexpr std::int32_t MAX_ITEMS = 10000;
inline constexpr std::int32_t MAX_TEXTBOXEN = 1000;
inline constexpr std::int32_t MAX_LIJSTMAAT = 100000; // pixels of the list window

inline constexpr const char* LATERE_VERSIE_MELDING =
    "Dit bestand is aangemaakt met latere versie van Lumetra\rKan bestand niet laden.";
inline constexpr const char* BESCHADIGD_MELDING =
    "Dit bestand is geen grafiekbestand of is beschadigd.\rKan bestand niet laden.";

struct GrfGelezen {
    std::unique_ptr<tfunctielijst> document; // none on failure
    std::string melding;                     // one Dutch message on failure
    bool ok() const { return document != nullptr; }
};

// Reads a whole file held in memory. On success the document is ready for
// use: its functions are registered as user functions (which takes that
// place from the document registered before), its formulas compiled, and
// its missing ranges filled. The caller then also adopts the document's font
// size delta (zetLettergroottedelta with assen.letterdelta). A new document
// starts from `instellingen` for whatever the file does not hold.
GrfGelezen leesgrf(std::string_view bytes, const AsInstellingen& instellingen = {});

// The document body after the version number, read with a known version
// into `doc` (for files that embed a graph document). False on a damaged
// body; the reader is then marked failed and `doc` may hold part of it, so
// read into a fresh document. Neither registers nor fills ranges.
bool leesfunctielijst(BinaryReader& r, int versie, tfunctielijst& doc);

// The whole file of the current version, and the body alone.
std::string schrijfgrf(const tfunctielijst& doc);
void schrijffunctielijst(BinaryWriter& w, const tfunctielijst& doc);

} // namespace lumetra
