/*
 * Links the graph format to files. laadgrf fetches the bytes with leesdocumentbytes, parses them
 * with leesgrf and stamps the result with the path and name that the fetch reported. bewaargrf
 * writes schrijfgrf's bytes through schrijfatomair and updates the document's file fields only
 * after that write succeeds.
 */
#include "plot/grfbestand.h"

#include <QFileInfo>

#include "platform/documentbestand.h"
#include "platform/textcodec.h"

namespace lumetra {

GrfGeladen laadgrf(const QString& pad, const AsInstellingen& instellingen,
                   const DownloadOpties& download) {
    if (pad.isEmpty()) return {};
    const Documentbytes d =
        leesdocumentbytes(pad, MAX_GRF_BESTAND, QStringLiteral("een grafiekbestand"), download);
    GrfGeladen g;
    if (!d.ok()) {
        g.melding = d.melding;
        g.nietgevonden = d.nietgevonden;
        return g;
    }
    GrfGelezen gelezen =
        leesgrf(std::string_view(d.bytes.constData(), static_cast<std::size_t>(d.bytes.size())),
                instellingen);
    if (!gelezen.ok()) {
        g.melding = fromCp1252(gelezen.melding);
        return g;
    }
    g.document = std::move(gelezen.document);
    g.document->bestandspad = d.volledigpad.toStdString();
    g.document->bestandsnaam = d.naam.toStdString();
    return g;
}

QString metgrfextensie(const QString& pad) {
    // Only the bare file name is checked, so a dot in a directory name does not count. Any dot in
    // the name itself, as in "plot.v2", keeps the path unchanged.
    if (pad.isEmpty() || QFileInfo(pad).fileName().contains(QLatin1Char('.'))) return pad;
    return pad + QStringLiteral(".grf");
}

QString bewaargrf(tfunctielijst& doc, const QString& pad) {
    const QString fout = schrijfatomair(pad, schrijfgrf(doc));
    if (!fout.isEmpty()) return fout;
    const QFileInfo info(pad);
    doc.bestandspad = info.absoluteFilePath().toStdString();
    doc.bestandsnaam = info.fileName().toStdString();
    doc.gewijzigd = false;
    return {};
}

} // namespace lumetra
