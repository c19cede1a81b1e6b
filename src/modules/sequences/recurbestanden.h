#pragma once
// The ".disc" documents on disk and on the web: read into a fresh document
// (the caller swaps it in only on success) and saved atomically.
#include <QString>

#include "modules/diffeq/dvbestanden.h"
#include "modules/sequences/recurbestand.h"

namespace lumetra {

inline constexpr qint64 MAX_DISC_BESTAND = 16 * 1024 * 1024;

Dvgeladen<trecurobject> laaddisc(const QString& pad, const DownloadOpties& download = {});

// Empty when saved (the document then knows its file), else one Dutch message.
QString bewaardisc(trecurobject& doc, const QString& pad);

// Whether the path names a ".disc" document.
bool isdiscdocument(const QString& pad);

} // namespace lumetra
