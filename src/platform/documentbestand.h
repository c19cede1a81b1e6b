#pragma once
// The bytes of a document on disk or on the web, and saving bytes so that a
// failed save never leaves half a file where a good one was. Every document
// reader parses what this reads and every document writer hands its bytes
// here, so they all refuse, cap and report alike.
#include <QByteArray>
#include <QString>

#include <string_view>

#include "platform/download.h"

namespace lumetra {

struct Documentbytes {
    QByteArray bytes;
    // The absolute path (empty for a web address) and the bare file name.
    QString volledigpad, naam;
    // One Dutch sentence when nothing was read; nietgevonden when the file or
    // address does not exist, so a caller may make a new document instead.
    QString melding;
    bool nietgevonden = false;
    bool ok() const { return melding.isEmpty(); }
};

// Reads the file at a path, or downloads a web address (isurl), refusing
// more than `maxbytes`; `soort` completes "te groot voor ..." (for instance
// "een grafiekbestand").
Documentbytes leesdocumentbytes(const QString& pad, qint64 maxbytes, const QString& soort,
                                const DownloadOpties& download = {});

// Writes the bytes through a temporary file that replaces the file at the
// path only when everything was written. Empty when saved, else the Dutch
// message "Het bestand ... kon niet worden opgeslagen.".
QString schrijfatomair(const QString& pad, std::string_view bytes);

} // namespace lumetra
