#pragma once
// The documents of the three differential-equation modules on disk and on
// the web: read into a fresh document (the caller swaps it in only on
// success) and saved atomically. The paths are UTF-8 free text here; the
// documents keep only the bare file name, for their captions.
#include <QString>

#include <memory>

#include "modules/diffeq/dvobject.h"
#include "modules/diffeq/lindvobject.h"
#include "modules/diffeq/secdvobject.h"
#include "platform/download.h"

namespace lumetra {

// No document of these modules comes near this size.
inline constexpr qint64 MAX_DV_BESTAND = 16 * 1024 * 1024;

template <class Document> struct Dvgeladen {
    std::unique_ptr<Document> document; // none on failure
    QString melding;                    // one Dutch message on failure
    QString pad;                        // the absolute path; empty for a web address
    bool ok() const { return document != nullptr; }
};

Dvgeladen<tdvobject> laaddvg(const QString& pad, const DownloadOpties& download = {});
Dvgeladen<tlindvobject> laadsde(const QString& pad, const DownloadOpties& download = {});
Dvgeladen<tsecdvobject> laad2de(const QString& pad, const DownloadOpties& download = {});

// Each writes the document to the path; empty when saved (the document then
// knows its bare file name), else one Dutch message.
QString bewaardvg(tdvobject& doc, const QString& pad);
QString bewaarsde(tlindvobject& doc, const QString& pad);
QString bewaar2de(tsecdvobject& doc, const QString& pad);

} // namespace lumetra
