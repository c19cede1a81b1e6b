#pragma once
// Search lists on disk and on the web: read into a fresh list (the caller
// swaps it in only on success) and saved atomically, and the shipped list
// found where the program looks for its own files.
#include <QString>

#include <memory>

#include "modules/zoeken/zoeklijst.h"
#include "platform/download.h"

namespace lumetra {

inline constexpr qint64 MAX_ZOEKBESTAND = 16 * 1024 * 1024;
inline constexpr const char* INGEBOUWDE_ZOEKLIJST = "formule.src";

struct Zoeklijstgeladen {
    // The list read; an empty list for a name without ".SRC"; none when the
    // file could not be read or is damaged.
    std::unique_ptr<tzoeklijst> lijst;
    QString melding; // one Dutch message when there is no list
    bool ok() const { return lijst != nullptr; }
};

// Reads a file or downloads a web address. A name that does not hold ".SRC"
// (in any case) is not read: it gives an empty list, as the older list
// files it stands for cannot be played.
Zoeklijstgeladen laadzoeklijst(const QString& pad, const DownloadOpties& download = {});
// Empty when saved, else one Dutch message.
QString bewaarzoeklijst(const tzoeklijst& lijst, const QString& pad);

} // namespace lumetra
