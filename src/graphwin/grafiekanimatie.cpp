/*
 * animatiepijlen works out the arrow stretches from the document alone. Grafiekanimatie drives the
 * paint box: start marks which items move and sets the drawn part to 0. Each timer tick runs stap,
 * which raises the part, redraws the moving items and sets the arrows. stop puts the part back to
 * 1 and redraws everything. The slider handling reuses the same moving predicate on the paint box,
 * so starting the animation or moving a slider replaces whatever the other chose.
 */
#include "graphwin/grafiekanimatie.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/codepage.h"
#include "graphwin/tekenvlak.h"
#include "plot/functielijst.h"
#include "plot/kromme.h"

namespace lumetra {

namespace {

// At speed 1, the 100 steps take at least two seconds.
constexpr int ANIMATIE_MS = 20;

} // namespace

std::vector<QLineF> animatiepijlen(tfunctielijst& doc, const schermafbeelding& a, const Venster& v,
                                   double deel) {
    // On a log axis the logarithm is taken first, and that is what maps to a screen column or row.
    auto scherm = [&](extended x, extended y) {
        if (v.xlog) x = std::log(x);
        if (v.ylog) y = std::log(y);
        return QPointF(double(a.kolom(x)), double(a.rij(y)));
    };
    std::vector<QLineF> pijlen;
    for (int i = 0; i < doc.aantal(); ++i) {
        titem& it = doc.item(i);
        if (!it.tonen() || (doc.animeereen && i != doc.actieveindex)) continue;
        it.ZetParameterwaarden(0);
        // The end reached and a point a little before it give the direction.
        if (tfunctie* f = it.functie()) {
            // The stretch ends at the reached x and starts a two-hundredth of the width earlier:
            // xmin 0, xmax 10, deel 0.5 give x1 = 5 and x0 = 4.95.
            const extended x1 = v.xmin + extended(deel) * (v.xmax - v.xmin);
            const extended x0 = x1 - (v.xmax - v.xmin) / 200;
            const Evaluation y0 = f->Evaluate(x0), y1 = f->Evaluate(x1);
            if (y0.defined && y1.defined)
                pijlen.emplace_back(scherm(x0, y0.value), scherm(x1, y1.value));
        } else if (tkromme* k = it.kromme(); k && isgezet(k->tmin) && isgezet(k->tmax)) {
            const extended t1 = k->tmin + extended(deel) * (k->tmax - k->tmin);
            const auto p0 = k->Evaluate(t1 - (k->tmax - k->tmin) / 200), p1 = k->Evaluate(t1);
            if (p0.defined && p1.defined)
                pijlen.emplace_back(scherm(p0.x, p0.y), scherm(p1.x, p1.y));
        }
    }
    return pijlen;
}

Grafiekanimatie::Grafiekanimatie(Tekenvlak& vlak, QObject* parent) : QObject(parent), vlak_(vlak) {
    timer_.setInterval(ANIMATIE_MS);
    connect(&timer_, &QTimer::timeout, this, &Grafiekanimatie::stap);
}

void Grafiekanimatie::start() {
    const tfunctielijst* doc = vlak_.document();
    if (!doc) return;
    stappen_ = 0;
    deel_ = 0;
    const bool een = doc->animeereen;
    const int actief = doc->actieveindex;
    // The flag and the active index are copied now, so changing them during the animation does not
    // change which items move.
    vlak_.zetbewegend([een, actief](int i) { return !een || i == actief; });
    vlak_.opties().deel = 0;
    vlak_.hertekenbewegend();
    timer_.start();
}

void Grafiekanimatie::stap() {
    tfunctielijst* doc = vlak_.document();
    if (!doc) return;
    // Whole steps are counted, so that sums of small parts cannot take a
    // step more; a stored speed of 0 must not divide.
    const int snelheid = std::max(1, doc->animatiesnelheid);
    ++stappen_;
    // At speed 2, step 50 gives 50 / 200 = 0.25, and step 200 reaches 1; min keeps it from going
    // past.
    deel_ = std::min(1.0, double(stappen_) / (100.0 * snelheid));
    vlak_.opties().deel = deel_;
    vlak_.hertekenbewegend();
    const Tekenpasresultaat& r = vlak_.resultaat();
    // The arrows use the mapping and window of the pass just drawn.
    vlak_.zetpijlen(animatiepijlen(*doc, r.stelsel.afbeelding, r.venster, deel_));
    if (deel_ >= 1) stop();
}

void Grafiekanimatie::stop() {
    // Idle and not part of the way: nothing to undo and no signal. A paused animation still passes
    // this check.
    if (!timer_.isActive() && deel_ == 0) return;
    timer_.stop();
    stappen_ = 0;
    deel_ = 0;
    // Part 1 draws every graph whole again.
    vlak_.opties().deel = 1;
    vlak_.zetpijlen({});
    schuif_.clear();
    vlak_.zetbewegend({});
    vlak_.herteken();
    Q_EMIT gestopt();
}

bool Grafiekanimatie::pauzeerofhervat() {
    if (deel_ <= 0) return false;
    if (timer_.isActive())
        timer_.stop();
    else
        timer_.start();
    return true;
}

void Grafiekanimatie::schuifbewogen(const QString& naam) {
    // Same slider: the items already chosen are only drawn again.
    if (naam == schuif_) {
        vlak_.hertekenbewegend();
        return;
    }
    schuif_ = naam;
    // From now on only the items that use this slider are drawn again.
    vlak_.zetbewegend([&vlak = vlak_, n = utf8ToCp1252(naam.toStdString())](int i) {
        const tfunctielijst* doc = vlak.document();
        if (!doc) return false;
        const titem& it = doc->item(i);
        if (!it.schuifparameter()) return false;
        for (const Parameter& p : it.parameters())
            if (p.naam == n) return true;
        return false;
    });
}

// Clearing the name makes the next move of any slider choose its items anew.
void Grafiekanimatie::vergeetschuif() {
    schuif_.clear();
    vlak_.zetbewegend({});
}

} // namespace lumetra
