#pragma once
// The stream form of an edit tree inside document records.
#include <memory>

#include "editor/editnode.h"
#include "platform/binaryio.h"

namespace lumetra {

// Nesting deeper than this is refused when reading: no formula a person
// types comes near it, and it bounds the reader's recursion.
inline constexpr int MAX_KNOOPDIEPTE = 64;
// More children than this in one node is refused as well.
inline constexpr int MAX_KINDEREN = 4096;

void schrijfknoop(const teditnode* n, BinaryWriter& w);
// The node and its subtree, or none when the bytes are not a valid node
// (the reader is then marked failed).
std::unique_ptr<teditnode> leesknoop(BinaryReader& r, int version);

} // namespace lumetra
