#pragma once
// The file commands the windows and definition dialogs of the three
// differential-equation modules share: a document of the module's kind
// chosen and read (one message when it is refused, the document in use
// then unchanged), and saved from a dialog with the save message.
#include <QString>

#include <functional>
#include <memory>

#include "modules/diffeq/dvbestanden.h"

class QWidget;

namespace lumetra {

// A module's files: the dialogs' filter and extension, and their captions
// (empty for the usual ones).
struct Dvbestandsoort {
    QString filter;
    QString extensie;
    QString opentitel, bewaartitel;
};
const Dvbestandsoort& dvgsoort();
const Dvbestandsoort& sdesoort();
const Dvbestandsoort& tweedesoort();

// Asks for a file (starting at `pad`, or at `map` when there is none) and
// reads it with `laad`. On success the document and `pad` are replaced and
// true is returned; a refused file is answered with its message.
template <class Document>
bool openbestand(QWidget* ouder, const Dvbestandsoort& soort, const QString& map, QString& pad,
                 Dvgeladen<Document> (*laad)(const QString&, const DownloadOpties&),
                 std::unique_ptr<Document>& doc);

// Saves from a dialog: at `pad`, or (with `als`, or without a file) where
// the save dialog says; then "Het bestand ... is op schijf bewaard" and
// `pad` is the new file. False when cancelled or refused (the message
// shown).
bool bewaarbestand(QWidget* ouder, const Dvbestandsoort& soort, const QString& map, bool als,
                   QString& pad, const std::function<QString(const QString&)>& schrijf);

// ---- implementation ----------------------------------------------------------

QString kiesopenbestand(QWidget* ouder, const Dvbestandsoort& soort, const QString& start);
void meldweigering(const QString& melding);

template <class Document>
bool openbestand(QWidget* ouder, const Dvbestandsoort& soort, const QString& map, QString& pad,
                 Dvgeladen<Document> (*laad)(const QString&, const DownloadOpties&),
                 std::unique_ptr<Document>& doc) {
    const QString gekozen = kiesopenbestand(ouder, soort, pad.isEmpty() ? map : pad);
    if (gekozen.isEmpty()) return false;
    Dvgeladen<Document> g = laad(gekozen, {});
    if (!g.ok()) {
        meldweigering(g.melding);
        return false;
    }
    doc = std::move(g.document);
    pad = g.pad;
    return true;
}

} // namespace lumetra
