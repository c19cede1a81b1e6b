/*
 * Loads and saves ".lp" documents by joining the platform's byte reading and atomic writing to the
 * Qt-free reader and writer of lpdocument. Loading refuses an oversized or unreadable file, parses
 * the bytes, and only then moves the parsed document to the heap with its path and name. Parser
 * messages are Windows-1252 and are converted for Qt.
 */
#include "modules/linprog/lpbestanden.h"

#include <QFileInfo>

#include "platform/documentbestand.h"
#include "platform/textcodec.h"

namespace lumetra {

Lpgeladen laadlp(const QString& pad, const DownloadOpties& download) {
    Lpgeladen g;
    const Documentbytes d = leesdocumentbytes(pad, static_cast<qint64>(LP_MAXBESTAND),
                                              QStringLiteral("een LP bestand"), download);
    if (!d.ok()) {
        g.melding = d.melding;
        return g;
    }
    Lpgelezen gelezen =
        leeslp(std::string_view(d.bytes.constData(), static_cast<std::size_t>(d.bytes.size())));
    if (!gelezen.ok()) {
        g.melding = fromCp1252(gelezen.melding);
        return g;
    }
    // The path stored is the full one the reader resolved, which may differ from the path asked
    // for.
    g.document = std::make_unique<t_lp>(std::move(*gelezen.document));
    g.document->bestandspad = d.volledigpad.toStdString();
    g.document->bestandsnaam = d.naam.toStdString();
    return g;
}

QString bewaarlp(t_lp& doc, const QString& pad) {
    std::string melding;
    const auto bytes = schrijflp(doc, &melding);
    // A document too large to store never touches the file on disk.
    if (!bytes) return fromCp1252(melding);
    const QString fout = schrijfatomair(pad, *bytes);
    // The new path and name are recorded only after a successful write, so a failed save leaves
    // the document pointing at its old file.
    if (fout.isEmpty()) {
        doc.bestandspad = QFileInfo(pad).absoluteFilePath().toStdString();
        doc.bestandsnaam = QFileInfo(pad).fileName().toStdString();
    }
    return fout;
}

QString lpfilter() {
    return QStringLiteral("LP bestanden|*.lp");
}

} // namespace lumetra
