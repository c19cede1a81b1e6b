#pragma once
// Where the settings file lives, and reading and saving it on disk.
//
// An installed program cannot write beside itself, so the file is looked for
// in this order: a file named in the start parameters; "lumetra.ini" beside
// the program when it exists (a classroom install on a shared drive); else
// the user's own file, $XDG_CONFIG_HOME/lumetra/lumetra.ini. Saving goes to
// the file that was read, or to the user's file when the settings came from
// a web address.
#include <QString>

#include "shell/instellijst.h"

namespace lumetra {

struct Instellingenplek {
    QString bron;      // a file path or a web address
    QString bewaarpad; // always a file path
};

// True for "http://" and "https://" addresses, also written with backslashes.
bool isWebadres(const QString& s);

// parameter: the settings file the start parameters named, or empty.
// configmap: the user's configuration folder (~/.config).
Instellingenplek instellingenplek(const QString& parameter, const QString& programmamap,
                                  const QString& configmap);
// With the running program's folder and the user's configuration folder.
Instellingenplek instellingenplek(const QString& parameter);

// Larger files are no settings files; they are refused unread.
inline constexpr qint64 maxinstellingenbestand = 16 * 1024 * 1024;

struct Profielenlezing {
    tinstellijst lijst; // always at least one profile
    QString fout;       // empty when the file was read
};

// A file that is missing, unreadable or too large gives the built-in profile
// and a Dutch message (which start-up does not show: no file is normal).
Profielenlezing leesprofielenbestand(const QString& pad);

// Writes the list atomically: the old file stays whole until the new one is
// complete. A password still in the old form is hashed first, also in the
// list. Returns a Dutch message on failure, else an empty text.
QString bewaarprofielen(tinstellijst& lijst, const QString& pad);

} // namespace lumetra
