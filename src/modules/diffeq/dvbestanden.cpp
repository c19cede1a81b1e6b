#include "modules/diffeq/dvbestanden.h"

#include <QFileInfo>

#include "platform/documentbestand.h"
#include "platform/textcodec.h"

namespace lumetra {

namespace {

template <class Document, class Lezer>
Dvgeladen<Document> laad(const QString& pad, const DownloadOpties& download, Lezer lees) {
    Dvgeladen<Document> g;
    const Documentbytes d = leesdocumentbytes(
        pad, MAX_DV_BESTAND, QStringLiteral("een differentiaalvergelijking"), download);
    if (!d.ok()) {
        g.melding = d.melding;
        return g;
    }
    auto gelezen =
        lees(std::string_view(d.bytes.constData(), static_cast<std::size_t>(d.bytes.size())));
    if (!gelezen.ok()) {
        g.melding = fromCp1252(gelezen.melding);
        return g;
    }
    g.document = std::move(gelezen.document);
    g.document->bestandsnaam = d.naam.toStdString();
    g.pad = d.volledigpad;
    return g;
}

template <class Document>
QString bewaar(Document& doc, const QString& pad, const std::string& bytes) {
    const QString fout = schrijfatomair(pad, bytes);
    if (fout.isEmpty()) doc.bestandsnaam = QFileInfo(pad).fileName().toStdString();
    return fout;
}

} // namespace

Dvgeladen<tdvobject> laaddvg(const QString& pad, const DownloadOpties& download) {
    return laad<tdvobject>(pad, download, leesdvg);
}

Dvgeladen<tlindvobject> laadsde(const QString& pad, const DownloadOpties& download) {
    return laad<tlindvobject>(pad, download, leessde);
}

Dvgeladen<tsecdvobject> laad2de(const QString& pad, const DownloadOpties& download) {
    return laad<tsecdvobject>(pad, download, lees2de);
}

QString bewaardvg(tdvobject& doc, const QString& pad) {
    return bewaar(doc, pad, schrijfdvg(doc));
}

QString bewaarsde(tlindvobject& doc, const QString& pad) {
    return bewaar(doc, pad, schrijfsde(doc));
}

QString bewaar2de(tsecdvobject& doc, const QString& pad) {
    return bewaar(doc, pad, schrijf2de(doc));
}

} // namespace lumetra
