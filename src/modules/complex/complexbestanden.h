#pragma once
// The ".cmp" documents on disk and on the web: read into a fresh document
// (the caller swaps it in only on success) and saved atomically.
#include <QString>

#include "modules/complex/complexobject.h"
#include "modules/diffeq/dvbestanden.h"

namespace lumetra {

inline constexpr qint64 MAX_CMP_BESTAND = 1024 * 1024;

Dvgeladen<tcomplexobject> laadcmp(const QString& pad, const DownloadOpties& download = {});

// Empty when saved (the document then knows its file), else one Dutch message.
QString bewaarcmp(tcomplexobject& doc, const QString& pad);

// Whether the path names a ".cmp" document.
bool iscmpdocument(const QString& pad);

} // namespace lumetra
