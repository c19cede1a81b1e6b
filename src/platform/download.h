#pragma once
// Downloading a whole document from a web address into memory, so that every
// document reader can read it like a file. A download that hangs, or a
// server that sends without end, must not hold the program: there is a time
// limit and a size cap, and either ends the download with a message.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QUrl>

namespace lumetra {

// A path that names a web document: "http:" or "https:" (any case) followed
// by two slashes or two backslashes.
bool isurl(QStringView pad);
// The address of such a path, backslashes turned into slashes; an invalid
// QUrl when the path is not a web address.
QUrl webadres(const QString& pad);

struct DownloadOpties {
    // The whole download, from the request to the last byte.
    int timeoutMs = 30000;
    // More bytes than this are no document of ours.
    qint64 maxBytes = 32 * 1024 * 1024;
};

struct DownloadResultaat {
    bool ok = false;
    QByteArray bytes;
    QString melding; // one Dutch sentence when not ok
};

// Fetches the whole resource through the system's proxy settings and
// redirects, waiting in a local event loop (a QCoreApplication must exist).
// Only the web schemes are fetched.
DownloadResultaat downloaden(const QString& adres, const DownloadOpties& opties = {});

} // namespace lumetra
