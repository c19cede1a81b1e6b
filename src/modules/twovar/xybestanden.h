#pragma once
// The ".xy" documents on disk and on the web: read into a fresh document
// (the caller swaps it in only on success) and saved atomically.
#include <QString>

#include "modules/diffeq/dvbestanden.h"
#include "modules/twovar/xyobject.h"

namespace lumetra {

inline constexpr qint64 MAX_XY_BESTAND = 1024 * 1024;

Dvgeladen<txyobject> laadxy(const QString& pad, const DownloadOpties& download = {});

// Empty when saved (the document then knows its file), else one Dutch message.
QString bewaarxy(txyobject& doc, const QString& pad);

// Whether the path names a ".xy" document.
bool isxydocument(const QString& pad);

} // namespace lumetra
