// The graph window following a curve: "Trace kromme" puts the balloon on the
// point of the active curve nearest to the mouse, and "Tabel bij trace
// kromme" lists t with x and y of the traced curve.
#include "graphwin/ttekengrafiekform.h"
#include "graphwin/venstermodel.h"
#include "platform/melding.h"

namespace lumetra {

namespace {

// A curve can be traced once its range of t is closed.
bool traceerbaar(const tkromme* k) {
    return k && std::fabs(k->tmin) < NIETGEZET && std::fabs(k->tmax) < NIETGEZET &&
           k->tmin < k->tmax;
}

// The active curve, else the first one that can be traced; -1 for none.
int tracekromme(const tfunctielijst& doc) {
    if (traceerbaar(doc.kromme(doc.actieveindex))) return doc.actieveindex;
    for (int i = 0; i < doc.aantal(); ++i)
        if (traceerbaar(doc.kromme(i))) return i;
    return -1;
}

} // namespace

void Ttekengrafiekform::trackromme(bool aan) {
    const int i = aan ? tracekromme(document()) : -1;
    if (aan && i < 0) {
        melding(QStringLiteral("Er is geen kromme met een begin en een eind voor t."),
                MELDING_INFORMATIE);
        aan = false;
    }
    actie(Grafiekactie::TraceKromme)->setChecked(aan);
    // One trace at a time: the function trace gives way.
    if (aan && trace_) trace(false);
    krommetrace_ = aan;
    krommeindex_ = i;
    if (!aan) {
        tracet_ = NIETGEZET;
        vlak_->zettrace({});
        return;
    }
    const tkromme* k = document().kromme(i);
    tracet_ = (k->tmin + k->tmax) / 2;
    vernieuwkrommetrace();
}

void Ttekengrafiekform::krommetraceop(QPoint p) {
    tkromme* k = document().kromme(krommeindex_);
    if (!krommetrace_ || !traceerbaar(k)) return;
    const Venster& v = vlak_->resultaat().venster;
    k->ZetParameterwaarden(0);
    const std::optional<extended> t =
        krommetop(*k, p, vlak_->resultaat().stelsel.afbeelding, v.xlog, v.ylog,
                  document().tracemodus != TRACE_CONTINUE);
    if (!t) return;
    tracet_ = *t;
    vernieuwkrommetrace();
}

void Ttekengrafiekform::vernieuwkrommetrace() {
    tkromme* k = document().kromme(krommeindex_);
    if (!krommetrace_ || !traceerbaar(k)) {
        // The curve went, or lost its range of t.
        krommetrace_ = false;
        actie(Grafiekactie::TraceKromme)->setChecked(false);
        vlak_->zettrace({});
        return;
    }
    tracet_ = std::clamp(tracet_, k->tmin, k->tmax);
    k->ZetParameterwaarden(0);
    const tkromme::Punt q = k->Evaluate(tracet_);
    const Venster& v = vlak_->resultaat().venster;
    const std::optional<QPoint> punt =
        q.defined ? schermpunt(vlak_->resultaat().stelsel.afbeelding, v.xlog, v.ylog, q.x, q.y)
                  : std::nullopt;
    if (!punt) {
        vlak_->zettrace({});
        return;
    }
    const int dec = decimalen_ + (veeldecimalen_ ? 3 : 0);
    vlak_->zettrace({{*punt, krommeballontekst(*k, tracet_, q.x, q.y, dec)}});
}

void Ttekengrafiekform::krommetabel() {
    tfunctielijst& doc = document();
    const int i =
        krommetrace_ && traceerbaar(doc.kromme(krommeindex_)) ? krommeindex_ : tracekromme(doc);
    if (i < 0) {
        melding(QStringLiteral("Er is geen kromme met een begin en een eind voor t."),
                MELDING_INFORMATIE);
        return;
    }
    const tkromme* k = doc.kromme(i);
    openwaardetabel(Tabelbegin{k->tmin, (k->tmax - k->tmin) / 20}, false, i);
}

} // namespace lumetra
