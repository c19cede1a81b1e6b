#pragma once
// The ".lp" document on disk or on the web: read into a fresh document (the
// caller swaps it in only on success) and saved atomically.
#include <QString>

#include <memory>

#include "modules/linprog/lpdocument.h"
#include "platform/download.h"

namespace lumetra {

struct Lpgeladen {
    std::unique_ptr<t_lp> document; // none on failure
    QString melding;                // one Dutch message on failure
    bool ok() const { return document != nullptr; }
};

// The document read from the path, with its path and bare file name set.
Lpgeladen laadlp(const QString& pad, const DownloadOpties& download = {});

// Writes the document to the path; empty when saved (the document then
// knows its path and name), else one Dutch message.
QString bewaarlp(t_lp& doc, const QString& pad);

// The filter of the open and save dialogs, and the extension.
QString lpfilter();
inline constexpr const char* LP_EXTENSIE = "lp";

} // namespace lumetra
