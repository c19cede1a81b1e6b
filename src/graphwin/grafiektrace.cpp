/*
 * Keeps where tracing stands: either on a function at a screen column, for one chosen graph or for
 * all, or on a curve at a value of t. Turning one on turns the other off. muis and pijltoets move
 * the position, and punten turns it into screen points with balloon texts. itemverwijderd and
 * loslaten drop indices that may no longer fit the document.
 */
#include "graphwin/grafiektrace.h"

#include <algorithm>
#include <cmath>

#include "graphwin/venstermodel.h"
#include "plot/kromme.h"

namespace lumetra {

namespace {

// A curve can be traced once its range of t is closed.
bool traceerbaar(const tkromme* k) {
    // Both ends must be set (below NIETGEZET in size) and tmin must lie below tmax; a null curve
    // fails this check.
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

void Grafiektrace::zetfunctie(bool aan, const tfunctielijst& doc, int kolom) {
    // Tracing a function ends any curve trace.
    if (aan && kromme_) krommeuit();
    functie_ = aan;
    if (!aan) {
        kolom_ = -1;
        return;
    }
    // A graph chosen earlier is kept. Otherwise the active item is taken when it is a function,
    // else item 0 when that is one; failing both, none is chosen.
    if (!traceerd_) {
        const int i = doc.functie(doc.actieveindex) ? doc.actieveindex : 0;
        if (doc.functie(i)) traceerd_ = Grafiek{i, 0};
    }
    kolom_ = kolom;
}

bool Grafiektrace::zetkromme(bool aan, const tfunctielijst& doc) {
    const int i = aan ? tracekromme(doc) : -1;
    // With no curve to trace, curve tracing goes off. The call then succeeds only if it was asked
    // to turn tracing off.
    if (i < 0) {
        krommeuit();
        return !aan;
    }
    functie_ = false;
    kolom_ = -1;
    kromme_ = true;
    krommeindex_ = i;
    const tkromme* k = doc.kromme(i);
    // Tracing starts halfway along the range: t from 0 to 6 starts at 3.
    t_ = (k->tmin + k->tmax) / 2;
    return true;
}

void Grafiektrace::krommeuit() {
    kromme_ = false;
    krommeindex_ = -1;
    t_ = NIETGEZET;
}

bool Grafiektrace::krommenaar(QPoint p, tfunctielijst& doc, const Tracebeeld& b) {
    tkromme* k = doc.kromme(krommeindex_);
    if (!kromme_ || !traceerbaar(k)) return false;
    k->ZetParameterwaarden(0);
    const std::optional<extended> t =
        krommetop(*k, p, b.afbeelding, b.xlog, b.ylog, doc.tracemodus != TRACE_CONTINUE);
    if (!t) return false;
    t_ = *t;
    return true;
}

int Grafiektrace::tabelkromme(const tfunctielijst& doc) const {
    // When the current curve can no longer be traced, the same choice as zetkromme is made again.
    return kromme_ && traceerbaar(doc.kromme(krommeindex_)) ? krommeindex_ : tracekromme(doc);
}

bool Grafiektrace::muis(QPoint p, tfunctielijst& doc, const Tracebeeld& b) {
    // Left of the vertical axis's labels there is no graph to trace.
    if (functie_ && p.x() > b.afbeelding.linkermarge) {
        kolom_ = p.x();
        return true;
    }
    // Reached by a click left of the margin during a function trace too; that gives false, since
    // curve tracing is then off.
    return kromme_ && krommenaar(p, doc, b);
}

bool Grafiektrace::pijltoets(bool links, const tfunctielijst& doc, const Tracebeeld& b) {
    if (kromme_) {
        if (const tkromme* k = doc.kromme(krommeindex_)) {
            // One KROMMESTAPPEN-th of the range a key. t may go past an end here; krommepunten
            // clamps it.
            const extended stap = (k->tmax - k->tmin) / KROMMESTAPPEN;
            t_ += links ? -stap : stap;
        }
        return true;
    }
    if (!functie_) return false;
    const schermafbeelding& a = b.afbeelding;
    // Before any column is set, the step starts from the middle of the picture.
    const int kolom = kolom_ < 0 ? b.breedte / 2 : kolom_;
    // The column's x moves by one trace step and maps back to a column, so the step follows the
    // axis scale, not the pixels.
    const extended x = a.xwaarde(kolom) + (links ? -b.stap : b.stap);
    kolom_ = schermcoord(a.kolom(x));
    return true;
}

bool Grafiektrace::itemverwijderd(int index) {
    // A removal at or before the traced item shifts or removes it, so the choice is dropped. True
    // means the curve trace ended.
    if (traceerd_ && traceerd_->index >= index) traceerd_.reset();
    if (!kromme_ || krommeindex_ < index) return false;
    krommeuit();
    return true;
}

void Grafiektrace::loslaten() {
    traceerd_.reset();
    krommeuit();
}

std::vector<Tracepunt> Grafiektrace::punten(tfunctielijst& doc, const Tracebeeld& b) {
    if (kromme_) return krommepunten(doc, b);
    // A function trace shows nothing until a mouse move or arrow key gives a column.
    if (!functie_ || kolom_ < 0) return {};
    return functiepunten(doc, b);
}

std::vector<Tracepunt> Grafiektrace::functiepunten(tfunctielijst& doc, const Tracebeeld& b) const {
    const schermafbeelding& a = b.afbeelding;
    const bool stapjes = doc.tracemodus != TRACE_CONTINUE;
    const extended x = tracex(kolom_, a, b.xlog, stapjes, b.stap, b.decimalen);
    std::vector<Tracepunt> punten;
    auto voeg = [&](int index, int lid) {
        tfunctie* f = doc.functie(index);
        if (!f || !f->tonen) return;
        f->ZetParameterwaarden(lid);
        const Evaluation y = f->Evaluate(x);
        if (!y.defined) return;
        const extended kx = b.xlog ? std::log(x) : x;
        const extended ky = b.ylog ? std::log(y.value) : y.value;
        const QPoint punt(schermcoord(a.kolom(kx)), schermcoord(a.rij(ky)));
        // This edition reads from left to right.
        punten.push_back({punt, ballontekst(*f, x, y.value, b.ballondecimalen(), true)});
    };
    // With tracealles every function is traced, each of its graphs and at least one.
    if (doc.tracealles) {
        for (int i = 0; i < doc.aantal(); ++i)
            if (tfunctie* f = doc.functie(i))
                for (int s = 0; s < std::max(1, f->AantalGrafieken()); ++s)
                    voeg(i, s);
    } else if (traceerd_) {
        voeg(traceerd_->index, traceerd_->lid);
    }
    return punten;
}

std::vector<Tracepunt> Grafiektrace::krommepunten(tfunctielijst& doc, const Tracebeeld& b) {
    tkromme* k = doc.kromme(krommeindex_);
    if (!traceerbaar(k)) {
        krommeuit();
        return {};
    }
    // Clamping brings t back into range after arrow steps past either end.
    t_ = std::clamp(t_, k->tmin, k->tmax);
    k->ZetParameterwaarden(0);
    const tkromme::Punt q = k->Evaluate(t_);
    const std::optional<QPoint> punt =
        q.defined ? schermpunt(b.afbeelding, b.xlog, b.ylog, q.x, q.y) : std::nullopt;
    // An undefined point or one that has no screen position gives no point.
    if (!punt) return {};
    return {{*punt, krommeballontekst(*k, t_, q.x, q.y, b.ballondecimalen())}};
}

} // namespace lumetra
