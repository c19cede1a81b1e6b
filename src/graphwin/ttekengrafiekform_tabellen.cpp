// The graph window's tables, fits, sum and difference graphs, results and
// printing: each opens its dialog and takes the result into the document.
#include <QPainter>

#include "engine/codepage.h"
#include "engine/programmastaat.h"
#include "graphwin/tabelimport.h"
#include "graphwin/tomzetform.h"
#include "graphwin/tprintbmpform.h"
#include "graphwin/tsomform.h"
#include "graphwin/ttabelform.h"
#include "graphwin/ttekengrafiekform.h"
#include "graphwin/tuitkomstform.h"
#include "graphwin/twaardetabelform.h"
#include "platform/canvas.h"
#include "platform/filechooser.h"
#include "platform/melding.h"
#include "platform/schermplaats.h"
#include "plot/grafiektekenen.h"

namespace lumetra {

void Ttekengrafiekform::nieuwetabel() {
    stopanimatie();
    if (document().assen.xnaam.empty() && !vraagnamen()) return;
    const int i = tabelinvoer(document(), -1, this);
    if (i >= 0) itemklaar(i);
}

void Ttekengrafiekform::tabelimporteren() {
    stopanimatie();
    const QString pad =
        chooseOpenFile(this, omgeving_.documentmap, QStringLiteral("*.txt|*.txt|*.*|*.*"), {});
    if (pad.isEmpty()) return;
    const Tabelimport t = leestabelbestand(pad);
    if (t.fout) {
        melding(QString::fromLatin1(GEEN_DATABESTAND), MELDING_FOUT);
        return;
    }
    if (t.rijen.empty()) return; // nothing readable: nothing changes
    const int i = voegimporttoe(document(), t);
    if (i < 0) return;
    if (!t.melding.empty())
        melding(QString::fromStdString(cp1252ToUtf8(t.melding)), MELDING_INFORMATIE);
    if (document().assen.xnaam.empty()) vraagnamen();
    itemklaar(i);
}

void Ttekengrafiekform::waardetabel(bool horizontaal) {
    openwaardetabel(Tabelbegin{venster().xmin, stap_ * 10}, horizontaal, -1);
}

void Ttekengrafiekform::openwaardetabel(const Tabelbegin& begin, bool horizontaal, int item) {
    auto* tabel = new Twaardetabelform(document(), begin, horizontaal, this);
    tabel->zetitem(item);
    tabel->setAttribute(Qt::WA_DeleteOnClose);
    connect(tabel, &Twaardetabelform::veeldecimalengewijzigd, this, [this](bool aan) {
        actie(Grafiekactie::VeelDecimalen)->setChecked(aan);
        veeldecimalen(aan);
    });
    tabellen_.push_back(tabel);
    // Over the picture's right edge (a column of values) or its bottom (a
    // row), where it hides the least of the axes; always inside the screen.
    const QRect vlak(vlak_->mapToGlobal(QPoint(0, 0)), vlak_->size());
    const QPoint hoek = horizontaal ? QPoint(vlak.left() + 10, vlak.bottom() - tabel->height() - 10)
                                    : QPoint(vlak.right() - tabel->width() - 10, vlak.top() + 10);
    plaatsopscherm(tabel, hoek);
    tabel->show();
}

void Ttekengrafiekform::omzetten(bool fitten) {
    stopanimatie();
    const Tabeltoevoeging t =
        tabelomzetten(document(), fitten ? Omzetmodus::Fitten : Omzetmodus::Omzetten, this);
    if (t.index < 0) return;
    itemklaar(t.index);
    // Teachers expect to see how well a trend line fits.
    if (!t.r2tekst.isEmpty()) melding(t.r2tekst, MELDING_INFORMATIE);
}

void Ttekengrafiekform::somgrafiek(bool verschil) {
    stopanimatie();
    std::unique_ptr<tfunctie> f =
        lumetra::somgrafiek(document(), verschil ? Somsoort::Verschil : Somsoort::Som, this);
    if (!f) return;
    itemklaar(document().voegtoe(std::move(f)));
}

void Ttekengrafiekform::uitkomst() {
    stopanimatie();
    tfunctielijst& doc = document();
    if (doc.aantal() == 0) {
        melding(QStringLiteral("Er is geen voorschrift."), MELDING_INFORMATIE);
        return;
    }
    const int i = doc.actieveindex >= 0 && doc.actieveindex < doc.aantal() ? doc.actieveindex : 0;
    Uitkomstopties o;
    o.decimalen = uitkomstdecimalen(true, decimalen_, programmastaat().veeldecimalen);
    const std::optional<Grafiek>& g = trace_.traceerd();
    o.familielid = g && g->index == i ? g->lid : 0;
    Tuitkomstform dialoog(doc.item(i), doc.asnamen(), o, this);
    dialoog.exec();
}

void Ttekengrafiekform::printen() {
    // Preview and paper are drawn from the drawing pass itself, at their own
    // resolution, with the frame the picture has.
    Vectorbeeld vector;
    vector.maat = vlak_->size();
    vector.teken = [this](QPainter& p, QSize maat) {
        Canvas c(p);
        tekenpas(document(), c, maat, venster());
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0, 0, maat.width() - 1, maat.height() - 1));
    };
    printbeeld(afbeelding(), this, std::nullopt, std::move(vector));
}

} // namespace lumetra
