/*
 * Loads a document's bytes from a local file or a web address under one size cap, and saves bytes
 * through QSaveFile so that the old file stays until the new one is complete. A web address is
 * handed to downloaden with the cap passed on. A local file is checked for existence, then opened,
 * then checked for size, in that order. Each failure returns a Documentbytes whose melding is set,
 * so its ok() is false.
 */
#include "platform/documentbestand.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace lumetra {

namespace {

// Builds a failed result: bytes and names stay empty, and the non-empty melding is what makes ok()
// false.
Documentbytes mislukt(QString melding, bool nietgevonden = false) {
    Documentbytes d;
    d.melding = std::move(melding);
    d.nietgevonden = nietgevonden;
    return d;
}

} // namespace

Documentbytes leesdocumentbytes(const QString& pad, qint64 maxbytes, const QString& soort,
                                const DownloadOpties& download) {
    Documentbytes d;
    if (isurl(pad)) {
        DownloadOpties opties = download;
        // The smaller cap wins: a 1 MB document cap under the default 32 MB download cap limits
        // the download to 1 MB.
        opties.maxBytes = std::min(opties.maxBytes, maxbytes);
        DownloadResultaat r = downloaden(pad, opties);
        if (!r.ok) return mislukt(r.melding, true);
        d.bytes = std::move(r.bytes);
        // volledigpad stays empty here, and only the last segment of the address names the
        // document.
        d.naam = webadres(pad).fileName();
        return d;
    }
    const QFileInfo info(pad);
    // Only a missing path is marked nietgevonden; a directory or a file that cannot be opened is a
    // plain failure.
    if (!info.exists())
        return mislukt(QStringLiteral("Het bestand %1 bestaat niet.").arg(pad), true);
    QFile bestand(pad);
    if (!info.isFile() || !bestand.open(QIODevice::ReadOnly))
        return mislukt(QStringLiteral("Kan het bestand %1 niet openen.").arg(pad));
    // One byte beyond the cap tells a file that is too large, also when its
    // size was not known beforehand.
    d.bytes = bestand.read(maxbytes + 1);
    if (bestand.error() != QFileDevice::NoError)
        return mislukt(QStringLiteral("Kan het bestand %1 niet lezen.").arg(pad));
    // With maxbytes 100, a 100-byte file reads 100 bytes and passes, while any larger file reads
    // 101 and is refused.
    if (d.bytes.size() > maxbytes)
        return mislukt(QStringLiteral("Het bestand %1 is te groot voor %2.").arg(pad, soort));
    d.volledigpad = info.absoluteFilePath();
    d.naam = info.fileName();
    return d;
}

QString schrijfatomair(const QString& pad, std::string_view bytes) {
    const QString fout = QStringLiteral("Het bestand %1 kon niet worden opgeslagen.").arg(pad);
    QSaveFile bestand(pad);
    // Until commit, the existing file at pad is untouched, so a failed open or a short write
    // leaves it as it was.
    if (!bestand.open(QIODevice::WriteOnly)) return fout;
    const auto lengte = static_cast<qint64>(bytes.size());
    if (bestand.write(bytes.data(), lengte) != lengte) {
        // cancelWriting makes the following destruction drop the temporary file instead of
        // replacing the target.
        bestand.cancelWriting();
        return fout;
    }
    // commit puts the temporary file in place of pad; an empty QString signals success.
    return bestand.commit() ? QString() : fout;
}

} // namespace lumetra
