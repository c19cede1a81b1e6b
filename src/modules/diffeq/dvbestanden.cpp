/*
 * Binds the three module file kinds to the shared load and save templates. Each loader passes its
 * module's reader, together with the size cap and the kind named in the message for a file that
 * can't be read at all. Each saver serializes its document and hands the bytes to the atomic
 * write.
 */
#include "modules/diffeq/dvbestanden.h"

#include "modules/diffeq/documentladen.h"

namespace lumetra {

namespace {

// Keeps the cap of MAX_DV_BESTAND bytes and the kind's wording in one place for all three loaders.
template <class Document, class Lezer>
Dvgeladen<Document> laad(const QString& pad, const DownloadOpties& download, Lezer lees) {
    return laadmoduledocument<Document>(
        pad, MAX_DV_BESTAND, QStringLiteral("een differentiaalvergelijking"), download, lees);
}

template <class Document>
QString bewaar(Document& doc, const QString& pad, const std::string& bytes) {
    return bewaarmoduledocument(doc, pad, bytes);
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
