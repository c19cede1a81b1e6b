// The graph window's files: opening and saving documents, pictures in files
// and on the clipboard.
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

#include "graphwin/ttekengrafiekform.h"
#include "platform/melding.h"
#include "plot/exporteren.h"
#include "plot/grfbestand.h"

namespace lumetra {

// Loads the file at pad and, only if loading succeeds, replaces the window's document with it. On
// failure it shows the message (if there is one), calls registreer on the current document and
// returns false. On success it resets the active item, the axis and grid check states and the list
// dock from the loaded document, then records the path in the recent list and remembers its
// folder.
bool Ttekengrafiekform::openen(const QString& pad) {
    stopanimatie();
    AsInstellingen a;
    if (omgeving_.profiel) {
        a.xaxis = omgeving_.profiel->assen.xaxis;
        a.yaxis = omgeving_.profiel->assen.yaxis;
    }
    // With a profile, the x and y axis settings come from it; without one, laadgrf gets a
    // default-constructed AsInstellingen.
    GrfGeladen g = laadgrf(pad, a);
    if (!g.ok()) {
        // The document in the window stays as it was.
        if (!g.melding.isEmpty()) melding(g.melding, MELDING_FOUT);
        document().registreer();
        return false;
    }
    // The trace is let go while the old document still exists, before the assignment below
    // replaces it.
    traceloslaten();
    *omgeving_.document = std::move(g.document);
    volgdocument();
    tfunctielijst& doc = document();
    // The first item whose tonen() is true becomes active. For items hidden, shown, shown the
    // index is 1. It stays -1 for an empty document or when every item is hidden.
    doc.actieveindex = -1;
    for (int i = 0; i < doc.aantal(); ++i)
        if (doc.item(i).tonen()) {
            doc.actieveindex = i;
            break;
        }
    actie(Grafiekactie::XLogaritmisch)->setChecked(doc.assen.xlog);
    actie(Grafiekactie::YLogaritmisch)->setChecked(doc.assen.ylog);
    const Grafiekactie roosters[] = {Grafiekactie::RoosterGeen, Grafiekactie::RoosterStippen,
                                     Grafiekactie::RoosterLijnen};
    // rastersoort 0, 1 and 2 map to Geen, Stippen and Lijnen. Any other value leaves the grid
    // actions as they were.
    if (doc.assen.rastersoort >= 0 && doc.assen.rastersoort < 3)
        actie(roosters[doc.assen.rastersoort])->setChecked(true);
    // The formula list shows only when the document asks for it and has at least one item.
    dock_->setVisible(doc.lijsttonen && doc.aantal() > 0);
    prepareform();
    recente_.voegtoe(pad);
    onthoudmap(pad);
    return true;
}

// Returns true when the current document may be dropped. That is the case when it is unchanged, or
// when the user answers Nee. For Ja, the result of opslaan decides, so a failed or cancelled save
// keeps the document. Annuleer, or closing the question, gives false.
bool Ttekengrafiekform::magloslaten() {
    if (!document().gewijzigd) return true;
    switch (melding(QString::fromUtf8(WIJZIGINGEN_BEWAREN), MELDING_BEVESTIGING,
                    Knop::Ja | Knop::Nee | Knop::Annuleer)) {
    case MR_JA: return opslaan();
    case MR_NEE: return true;
    default: return false;
    }
}

// The menu is cleared and rebuilt from recente_ on every call. Each entry shows the file name,
// with the full path as tooltip and status tip.
void Ttekengrafiekform::vulrecentemenu() {
    recentemenu_->clear();
    const QStringList lijst = recente_.lijst();
    for (int i = 0; i < lijst.size(); ++i) {
        const QString pad = lijst[i];
        // &1 .. &9 and 1&0: each entry has its key.
        const QString nummer = i < 9 ? QStringLiteral("&%1").arg(i + 1) : QStringLiteral("1&0");
        QAction* a =
            recentemenu_->addAction(QStringLiteral("%1 %2").arg(nummer, QFileInfo(pad).fileName()));
        a->setToolTip(pad);
        a->setStatusTip(pad);
        // pad is captured by value, so the slot keeps its own copy after lijst is gone.
        connect(a, &QAction::triggered, this, [this, pad] {
            stopanimatie();
            if (magloslaten()) openen(pad);
        });
    }
    // An empty list shows one disabled placeholder entry.
    if (lijst.isEmpty()) recentemenu_->addAction(QStringLiteral("(geen)"))->setEnabled(false);
}

namespace {

// The graph document a drag brings, if it brings one.
QString gesleeptdocument(const QMimeData* data) {
    // Only a drag of exactly one URL counts; several files at once are refused.
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().front();
    if (!url.isLocalFile()) return {};
    const QString pad = url.toLocalFile();
    // The suffix is compared in lower case, so "Plot.GRF" is accepted.
    const QString suffix = QFileInfo(pad).suffix().toLower();
    if (suffix != QLatin1String("grf") && suffix != QLatin1String("grp") &&
        suffix != QLatin1String("grx"))
        return {};
    return pad;
}

} // namespace

// A drag is accepted only for one local graph file; anything else is not taken.
void Ttekengrafiekform::dragEnterEvent(QDragEnterEvent* e) {
    if (!gesleeptdocument(e->mimeData()).isEmpty()) e->acceptProposedAction();
}

void Ttekengrafiekform::dropEvent(QDropEvent* e) {
    const QString pad = gesleeptdocument(e->mimeData());
    if (pad.isEmpty()) return;
    // The drop is accepted before the save question, so it completes even if the user then
    // cancels.
    e->acceptProposedAction();
    stopanimatie();
    if (magloslaten()) openen(pad);
}

// A document that has never been saved goes through the Opslaan Als action, with its file dialog.
// Success is then judged by whether the document has a path afterwards, so cancelling the dialog
// gives false.
bool Ttekengrafiekform::opslaan() {
    tfunctielijst& doc = document();
    if (doc.bestandspad.empty()) {
        // Without a place on disk saving asks for one.
        actie(Grafiekactie::OpslaanAls)->trigger();
        return !doc.bestandspad.empty();
    }
    return opslaanals(QString::fromStdString(doc.bestandspad));
}

bool Ttekengrafiekform::opslaanals(const QString& gevraagd) {
    tfunctielijst& doc = document();
    // What the window shows is saved with the document.
    doc.assen.xlog = venster().xlog;
    doc.assen.ylog = venster().ylog;
    doc.letterdelta = lettergroottedelta();
    doc.lijstgedockt = !dock_->isFloating();
    doc.lijsttonen = dock_->isVisible();
    const QRect r = dock_->geometry();
    doc.lijstgrenzen = {r.left(), r.top(), r.width(), r.height()};
    // The path from metgrfextensie, not the one asked for, is used for saving, the message, the
    // recent list and the folder.
    const QString pad = metgrfextensie(gevraagd);
    const QString fout = bewaargrf(doc, pad);
    if (!fout.isEmpty()) {
        melding(fout, MELDING_FOUT);
        return false;
    }
    melding(QStringLiteral("Het bestand %1  is op schijf bewaard").arg(pad), MELDING_INFORMATIE);
    recente_.voegtoe(pad);
    zettitel();
    onthoudmap(pad);
    return true;
}

void Ttekengrafiekform::onthoudmap(const QString& pad) {
    // Only the absolute folder is kept. The mapgebruikt callback is optional and is called only
    // when it is set.
    omgeving_.documentmap = QFileInfo(pad).absolutePath();
    if (omgeving_.mapgebruikt) omgeving_.mapgebruikt(omgeving_.documentmap);
}

bool Ttekengrafiekform::exporteren(const QString& pad) {
    // The export takes its size from the drawing area vlak_.
    const Exportresultaat r = exporteer(document(), pad, vlak_->size(), venster());
    if (!r.ok()) {
        melding(r.fout, MELDING_FOUT);
        return false;
    }
    herteken(); // the text boxes remember the frame of the window's picture
    return true;
}

QImage Ttekengrafiekform::afbeelding() const {
    // Conversion to RGB32 gives a copy without alpha, which is drawn on and returned; vlak_'s
    // picture itself is not painted.
    QImage beeld = vlak_->beeld().convertToFormat(QImage::Format_RGB32);
    QPainter p(&beeld);
    p.setPen(Qt::black);
    // The rectangle is shrunk by one pixel so the frame stays inside the image. For 400×300 it
    // becomes QRect(0,0,399,299), and the 1-pixel outline then covers columns 0 to 399 and rows 0
    // to 299.
    p.drawRect(beeld.rect().adjusted(0, 0, -1, -1));
    return beeld;
}

void Ttekengrafiekform::klembord() {
    QApplication::clipboard()->setImage(afbeelding());
}

} // namespace lumetra
