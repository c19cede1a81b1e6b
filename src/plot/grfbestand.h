#pragma once
// Graph documents on disk and on the web: reading from a file path or a web
// address, and saving atomically, so that a failed save never leaves half a
// file where a good one was.
#include <QString>

#include "platform/download.h"
#include "plot/grffile.h"

namespace lumetra {

// A local file larger than this is no graph document.
inline constexpr qint64 MAX_GRF_BESTAND = 64 * 1024 * 1024;

// Reads the document at a path or a web address (isurl). On success the
// document knows its file: the path and the bare file name (for a web
// address only the name, so that saving asks for a place on disk). On
// failure one Dutch message, also for a missing file (nietgevonden is then
// set, so a caller without a document can make a new one instead). An empty
// path gives neither a document nor a message.
struct GrfGeladen {
    std::unique_ptr<tfunctielijst> document;
    QString melding;
    bool nietgevonden = false;
    bool ok() const { return document != nullptr; }
};
GrfGeladen laadgrf(const QString& pad, const AsInstellingen& instellingen = {},
                   const DownloadOpties& download = {});

// The path a save command writes to: ".grf" added when the file name has no
// extension.
QString metgrfextensie(const QString& pad);

// The question before a changed document is let go.
inline constexpr const char* WIJZIGINGEN_BEWAREN = "Wijzigingen bewaren?";

// Writes the document to the path through a temporary file that replaces the
// old one only when everything was written. Empty when saved (the document
// then remembers the path and bare file name and counts as unchanged), else
// one Dutch message.
QString bewaargrf(tfunctielijst& doc, const QString& pad);

} // namespace lumetra
