#include "modules/twovar/xybestanden.h"

#include <QFileInfo>

#include "platform/documentbestand.h"
#include "platform/textcodec.h"

namespace lumetra {

Dvgeladen<txyobject> laadxy(const QString& pad, const DownloadOpties& download) {
    Dvgeladen<txyobject> g;
    const Documentbytes d = leesdocumentbytes(
        pad, MAX_XY_BESTAND, QStringLiteral("een bestand met een functie van twee variabelen"),
        download);
    if (!d.ok()) {
        g.melding = d.melding;
        return g;
    }
    XyGelezen gelezen =
        leesxy(std::string_view(d.bytes.constData(), static_cast<std::size_t>(d.bytes.size())));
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

QString bewaarxy(txyobject& doc, const QString& pad) {
    const QString fout = schrijfatomair(pad, schrijfxy(doc));
    if (fout.isEmpty()) {
        doc.bestandsnaam = QFileInfo(pad).fileName().toStdString();
        doc.bestandspad = pad.toStdString();
    }
    return fout;
}

bool isxydocument(const QString& pad) {
    return QFileInfo(pad).suffix().compare(QLatin1String("xy"), Qt::CaseInsensitive) == 0;
}

} // namespace lumetra
