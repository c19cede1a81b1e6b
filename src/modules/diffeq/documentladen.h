#pragma once
// Reading and saving a module's document file, the same for every module
// that has one: the bytes come from disk or the web through the bounded
// document reader, the module's own reader turns them into a fresh document
// (the caller swaps it in only on success), and a save is atomic. The
// document learns its bare file name for its caption, and its full path
// where it keeps one.
#include <QFileInfo>
#include <QString>

#include <string>
#include <string_view>

#include "modules/diffeq/dvbestanden.h"
#include "platform/documentbestand.h"
#include "platform/textcodec.h"

namespace lumetra {

// `lees` takes the bytes and gives a result with `document`, `melding` and
// ok(); `soort` names the kind of file in the message for one that can't be
// read at all ("een bestand met rijen").
template <class Document, class Lezer>
Dvgeladen<Document> laadmoduledocument(const QString& pad, qint64 maximum, const QString& soort,
                                       const DownloadOpties& download, Lezer lees) {
    Dvgeladen<Document> g;
    const Documentbytes d = leesdocumentbytes(pad, maximum, soort, download);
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
    if constexpr (requires { g.document->bestandspad; })
        g.document->bestandspad = d.volledigpad.toStdString();
    g.pad = d.volledigpad;
    return g;
}

// Empty when saved (the document then knows its file), else one Dutch message.
template <class Document>
QString bewaarmoduledocument(Document& doc, const QString& pad, const std::string& bytes) {
    const QString fout = schrijfatomair(pad, bytes);
    if (fout.isEmpty()) {
        doc.bestandsnaam = QFileInfo(pad).fileName().toStdString();
        if constexpr (requires { doc.bestandspad; }) doc.bestandspad = pad.toStdString();
    }
    return fout;
}

// Whether the path ends in the extension (without its dot), in any case.
inline bool heeftextensie(const QString& pad, QLatin1String extensie) {
    return QFileInfo(pad).suffix().compare(extensie, Qt::CaseInsensitive) == 0;
}

} // namespace lumetra
