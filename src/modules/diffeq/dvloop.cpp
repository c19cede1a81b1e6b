/*
 * Implements the step loops of the three run kinds. Each run copies its start record with the
 * count reset to 0 and advances with berekenvolgendepunt on every call to volgende. It records why
 * it ended: a failed step, a step that no longer moves the point, leaving the view or the t range,
 * or reaching MAX_DVSTAPPEN. A first-order run drives two branches, the backward one with reversed
 * direction flags. The herbereken functions replay a stored record for at most its counted steps,
 * passing each piece to the callback.
 */
#include "modules/diffeq/dvloop.h"

#include <utility>

namespace lumetra {

namespace {

bool buiten(const std::optional<std::array<extended, 4>>& grens, extended x, extended y) {
    // Without bounds nothing is outside. The bounds are inclusive, and a NaN coordinate fails
    // every comparison, so it counts as outside.
    if (!grens) return false;
    const auto& [xmin, xmax, ymin, ymax] = *grens;
    return !(x >= xmin && x <= xmax && y >= ymin && y <= ymax);
}

} // namespace

// ---- first order --------------------------------------------------------

Dvrun::Dvrun(Eerstefunctie f, const tsolve& begin) : f_(std::move(f)), record_(begin) {
    record_.aantal = 0;
    voor_.punt = {begin.beginx, begin.beginy, begin.xrichting, begin.yrichting};
    achter_.punt = {begin.beginx, begin.beginy, !begin.xrichting, !begin.yrichting};
    // A one-direction run parks the backward branch at once, so it is never stepped and never
    // keeps the run going.
    if (!begin.tweerichtingen) achter_.stand = Tak::Stil;
}

void Dvrun::zetgrens(extended xmin, extended xmax, extended ymin, extended ymax) {
    grens_ = std::array<extended, 4>{xmin, xmax, ymin, ymax};
}

std::optional<Dvsegment> Dvrun::stap(Tak& tak) {
    if (tak.stand != Tak::Gaat) return std::nullopt;
    Dvpunt p = tak.punt;
    if (!berekenvolgendepunt(f_, p, record_.stapgrootte, record_.methode, record_.besteXofY)) {
        tak.stand = Tak::Mislukt;
        return std::nullopt;
    }
    // A step that leaves the point exactly where it was stops only this branch.
    if (p.x == tak.punt.x && p.y == tak.punt.y) {
        tak.stand = Tak::Stil;
        return std::nullopt;
    }
    const Dvsegment s{tak.punt.x, tak.punt.y, p.x, p.y};
    tak.punt = p;
    // The piece that crosses the border is still returned, so the drawn curve reaches the edge of
    // the view.
    if (buiten(grens_, p.x, p.y)) tak.stand = Tak::Stil;
    return s;
}

Dvrun::Stap Dvrun::volgende() {
    Stap s;
    if (!bezig()) return s;
    ++record_.aantal;
    s.voor = stap(voor_);
    s.achter = stap(achter_);
    // The run ends only when neither branch goes on. A failure of either branch makes the end
    // Mislukt, otherwise it is Stil. For example, forward Stil and backward Mislukt give Mislukt.
    if (voor_.stand != Tak::Gaat && achter_.stand != Tak::Gaat)
        einde_ = voor_.stand == Tak::Mislukt || achter_.stand == Tak::Mislukt ? Dveinde::Mislukt
                                                                              : Dveinde::Stil;
    else if (record_.aantal >= MAX_DVSTAPPEN)
        einde_ = Dveinde::Maximum;
    return s;
}

void herbereken(const Eerstefunctie& f, const Dvrun::tsolve& run,
                const std::function<void(const Dvsegment&)>& segment) {
    Dvrun r(f, run);
    // Each step can give two pieces, the forward one first, then the backward one.
    for (int i = 0; i < run.aantal && r.bezig(); ++i) {
        const Dvrun::Stap s = r.volgende();
        if (s.voor) segment(*s.voor);
        if (s.achter) segment(*s.achter);
    }
}

// ---- systems ------------------------------------------------------------

Lindvrun::Lindvrun(Systeemfunctie f, Systeemfunctie g, const tsolve& begin, extended tmax)
    : f_(std::move(f)), g_(std::move(g)), record_(begin),
      tmax_(tmax), punt_{begin.x, begin.y, begin.t} {
    record_.aantal = 0;
}

bool Lindvrun::volgende(Sdvpunt& van) {
    // van is filled even when no step is taken.
    van = punt_;
    if (!bezig()) return false;
    ++record_.aantal;
    // A backward run negates the step: with stapgrootte 0.1 and vooruit false, h is -0.1.
    const extended h = record_.vooruit ? record_.stapgrootte : -record_.stapgrootte;
    Sdvpunt p = punt_;
    if (!berekenvolgendepunt(f_, g_, p, h, record_.methode)) {
        einde_ = Dveinde::Mislukt;
        return false;
    }
    if (p.x == punt_.x && p.y == punt_.y && p.t == punt_.t) {
        einde_ = Dveinde::Stil;
        return false;
    }
    punt_ = p;
    // The step that takes t past tmax still returns true, so its piece is drawn before the run
    // ends as Klaar.
    if (punt_.t > tmax_)
        einde_ = Dveinde::Klaar;
    else if (record_.aantal >= MAX_DVSTAPPEN)
        einde_ = Dveinde::Maximum;
    return true;
}

void herbereken(const Systeemfunctie& f, const Systeemfunctie& g, const Lindvrun::tsolve& run,
                extended tmax, const std::function<void(const Sdvpunt&, const Sdvpunt&)>& stap) {
    Lindvrun r(f, g, run, tmax);
    Sdvpunt van;
    for (int i = 0; i < run.aantal && r.bezig(); ++i)
        if (r.volgende(van)) stap(van, r.punt());
}

// ---- second order -------------------------------------------------------

Secdvrun::Secdvrun(Tweedefunctie f, const tsolve& begin)
    : f_(std::move(f)),
      record_(begin), punt_{begin.x, begin.y, begin.v, begin.xrichting, begin.yrichting} {
    record_.aantal = 0;
}

void Secdvrun::zetgrens(extended xmin, extended xmax, extended ymin, extended ymax) {
    grens_ = std::array<extended, 4>{xmin, xmax, ymin, ymax};
}

bool Secdvrun::volgende(Secdvpunt& van) {
    van = punt_;
    if (!bezig()) return false;
    ++record_.aantal;
    Secdvpunt p = punt_;
    if (!berekenvolgendepunt(f_, p, record_.stapgrootte, record_.methode, record_.besteXofY)) {
        einde_ = Dveinde::Mislukt;
        return false;
    }
    if (p.x == punt_.x && p.y == punt_.y && p.v == punt_.v) {
        einde_ = Dveinde::Stil;
        return false;
    }
    punt_ = p;
    // Leaving the view ends the run as Stil, after the piece that left has been returned.
    if (buiten(grens_, p.x, p.y))
        einde_ = Dveinde::Stil;
    else if (record_.aantal >= MAX_DVSTAPPEN)
        einde_ = Dveinde::Maximum;
    return true;
}

void herbereken(const Tweedefunctie& f, const Secdvrun::tsolve& run,
                const std::function<void(const Secdvpunt&, const Secdvpunt&)>& stap) {
    Secdvrun r(f, run);
    Secdvpunt van;
    for (int i = 0; i < run.aantal && r.bezig(); ++i)
        if (r.volgende(van)) stap(van, r.punt());
}

} // namespace lumetra
