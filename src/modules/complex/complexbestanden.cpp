#include "modules/complex/complexbestanden.h"

#include <QFileInfo>

#include "platform/documentbestand.h"
#include "platform/textcodec.h"

namespace lumetra {

Dvgeladen<tcomplexobject> laadcmp(const QString& pad, const DownloadOpties& download) {
    Dvgeladen<tcomplexobject> g;
    const Documentbytes d = leesdocumentbytes(
        pad, MAX_CMP_BESTAND, QStringLiteral("een bestand met een complexe functie"), download);
    if (!d.ok()) {
        g.melding = d.melding;
        return g;
    }
    CmpGelezen gelezen =
        leescmp(std::string_view(d.bytes.constData(), static_cast<std::size_t>(d.bytes.size())));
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

QString bewaarcmp(tcomplexobject& doc, const QString& pad) {
    const QString fout = schrijfatomair(pad, schrijfcmp(doc));
    if (fout.isEmpty()) {
        doc.bestandsnaam = QFileInfo(pad).fileName().toStdString();
        doc.bestandspad = pad.toStdString();
    }
    return fout;
}

bool iscmpdocument(const QString& pad) {
    return QFileInfo(pad).suffix().compare(QLatin1String("cmp"), Qt::CaseInsensitive) == 0;
}

} // namespace lumetra
