// The graph window's trace: the buttons "Trace functie" and "Trace kromme"
// switch the trace on and off, the mouse and the arrow keys move it, and
// "Tabel bij trace kromme" lists t with x and y of the traced curve. What is
// followed and where is the trace's (Grafiektrace); the window hands it the
// picture's mapping and shows its balloons.
#include "engine/programmastaat.h"
#include "graphwin/ttekengrafiekform.h"
#include "platform/melding.h"

namespace lumetra {

namespace {

const char* const GEEN_TRACEERBARE_KROMME = "Er is geen kromme met een begin en een eind voor t.";

} // namespace

Tracebeeld Ttekengrafiekform::tracebeeld() const {
    const Tekenpasresultaat& r = vlak_->resultaat();
    Tracebeeld b;
    b.afbeelding = r.stelsel.afbeelding;
    b.xlog = r.venster.xlog;
    b.ylog = r.venster.ylog;
    b.stap = stap_;
    b.decimalen = decimalen_;
    b.veeldecimalen = programmastaat().veeldecimalen;
    b.breedte = vlak_->width();
    return b;
}

void Ttekengrafiekform::toontracestand() {
    knop(KNOP_TRACE)->setChecked(trace_.functieaan());
    actie(Grafiekactie::TraceKromme)->setChecked(trace_.krommeaan());
}

void Ttekengrafiekform::trace(bool aan) {
    trace_.zetfunctie(aan, document(), vlak_->width() / 2);
    toontracestand();
    if (!aan) {
        vlak_->zettrace({});
        return;
    }
    vernieuwtrace();
}

void Ttekengrafiekform::traceop(int kolom) {
    trace_.zetkolom(kolom);
    vernieuwtrace();
}

void Ttekengrafiekform::trackromme(bool aan) {
    if (!trace_.zetkromme(aan, document()))
        melding(QString::fromLatin1(GEEN_TRACEERBARE_KROMME), MELDING_INFORMATIE);
    toontracestand();
    if (!trace_.krommeaan()) {
        vlak_->zettrace({});
        return;
    }
    vernieuwtrace();
}

void Ttekengrafiekform::krommetraceop(QPoint p) {
    if (trace_.krommenaar(p, document(), tracebeeld())) vernieuwtrace();
}

void Ttekengrafiekform::vernieuwtrace() {
    // Without a trace the paint box keeps what it shows.
    if (!trace_.toont()) return;
    vlak_->zettrace(trace_.punten(document(), tracebeeld()));
    toontracestand(); // a curve that went ended its trace
}

void Ttekengrafiekform::traceloslaten() {
    trace_.loslaten();
    toontracestand();
    vlak_->zettrace({});
}

void Ttekengrafiekform::krommetabel() {
    tfunctielijst& doc = document();
    const int i = trace_.tabelkromme(doc);
    if (i < 0) {
        melding(QString::fromLatin1(GEEN_TRACEERBARE_KROMME), MELDING_INFORMATIE);
        return;
    }
    const tkromme* k = doc.kromme(i);
    openwaardetabel(Tabelbegin{k->tmin, (k->tmax - k->tmin) / 20}, false, i);
}

} // namespace lumetra
