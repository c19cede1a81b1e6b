#include "modules/sequences/recurbestanden.h"

#include <QFileInfo>

#include "platform/documentbestand.h"
#include "platform/textcodec.h"

namespace lumetra {

Dvgeladen<trecurobject> laaddisc(const QString& pad, const DownloadOpties& download) {
    Dvgeladen<trecurobject> g;
    const Documentbytes d =
        leesdocumentbytes(pad, MAX_DISC_BESTAND, QStringLiteral("een bestand met rijen"), download);
    if (!d.ok()) {
        g.melding = d.melding;
        return g;
    }
    DiscGelezen gelezen =
        leesdisc(std::string_view(d.bytes.constData(), static_cast<std::size_t>(d.bytes.size())));
    if (!gelezen.ok()) {
        g.melding = fromCp1252(gelezen.melding);
        return g;
    }
    g.document = std::move(gelezen.document);
    g.document->bestandsnaam = d.naam.toStdString();
    g.document->bestandspad = d.volledigpad.toStdString();
    g.pad = d.volledigpad;
    return g;
}

QString bewaardisc(trecurobject& doc, const QString& pad) {
    const QString fout = schrijfatomair(pad, schrijfdisc(doc));
    if (fout.isEmpty()) {
        doc.bestandsnaam = QFileInfo(pad).fileName().toStdString();
        doc.bestandspad = pad.toStdString();
    }
    return fout;
}

bool isdiscdocument(const QString& pad) {
    return QFileInfo(pad).suffix().compare(QLatin1String("disc"), Qt::CaseInsensitive) == 0;
}

} // namespace lumetra
