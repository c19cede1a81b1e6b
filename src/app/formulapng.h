#pragma once
// A formula's picture as a PNG file, for worksheets made from the command
// line. Kept apart from the command-line handling so that the engine's
// headers and Qt's never meet in one file.
#include <string>

#include "editor/editnode.h"

namespace lumetra {

// Draws the tree as the formula editor shows it, black on white at about
// 24 points, and writes it to the file. Runs without a display: Qt draws
// offscreen unless QT_QPA_PLATFORM says otherwise. On failure, false with a
// Dutch message in fout.
bool writeFormulaPng(teditnode* root, const std::string& file, const char* program,
                     std::string& fout);

} // namespace lumetra
