/*
 * Turns the document's lines into computed sequence terms. ontleed parses the lines into lezing_,
 * carries display settings and parameter values over by name, and picks the sequences that have a
 * rule line; bereken builds one table per sequence, runs the start phase and then the rule phase
 * through verder; meer later extends a complete computation. While a computation runs, Termenruil
 * moves the tables into the program state and rekent_ makes tabellen() return them there, so stap
 * writes where the evaluator reads. ontleed must run before bereken, and bereken before meer;
 * autobereik reads whatever terms were last computed.
 */
#include "modules/sequences/recurobject.h"

#include <algorithm>
#include <cmath>

#include "engine/evaluator.h"
#include "plot/grafiek.h"

namespace lumetra {

namespace {

// Points the extra function and the curve are sampled at for the range.
constexpr int BEREIKPUNTEN = 200;

// Lowercases ASCII letters only; names of sequences and parameters are matched case-insensitively
// through it.
std::string klein(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// True for an empty string or one of only spaces and tabs; a blank axis text is what makes
// autobereik fill that bound.
bool leeg(const std::string& s) {
    return s.find_first_not_of(" \t") == std::string::npos;
}

// The document's term tables are the evaluator's while a computation runs,
// and go back to the document however it ends.
class Termenruil {
  public:
    // The program state's previous tables end up in the document's member for the duration, and
    // the destructor's second swap puts both back, even on an early return or exception.
    explicit Termenruil(std::vector<std::unique_ptr<tsysteem>>& eigen) : eigen_(eigen) {
        std::swap(programmastaat().sequenceTables, eigen_);
    }
    ~Termenruil() { std::swap(programmastaat().sequenceTables, eigen_); }
    Termenruil(const Termenruil&) = delete;
    Termenruil& operator=(const Termenruil&) = delete;

  private:
    std::vector<std::unique_ptr<tsysteem>>& eigen_;
};

} // namespace

// Outside eerste..laatste, or outside the vector, the result is NIETGEZET, so a negative i is
// never used as an index; with eerste 1, laatste 50 and 101 slots, i = 51 gives NIETGEZET.
extended rijterm(const tsysteem& t, std::int64_t i) {
    if (i < t.eerste || i > t.laatste || i < 0 || i >= static_cast<std::int64_t>(t.termen.size()))
        return NIETGEZET;
    return t.termen[static_cast<std::size_t>(i)];
}

// Nothing is computed here, so the tables stay empty until bereken.
trecurobject::trecurobject() {
    t_assen& a = assen();
    a.xnaam = "n";
    a.ynaam = "y";
    a.xmin = -5, a.xmax = 25;
    a.xmintekst = "-5", a.xmaxtekst = "25";
    a.ymintekst.clear(), a.ymaxtekst.clear();
    lijnen.push_back(std::make_unique<tfunctie>());
    ontleed();
}

std::unique_ptr<trecurobject> trecurobject::demonstratie() {
    auto d = std::make_unique<trecurobject>();
    // Drops the constructor's empty line; ontleed appends a fresh empty one after the two
    // definitions.
    d->lijnen.clear();
    d->lijnen.push_back(std::make_unique<tfunctie>("u(n)=0.3*u(n-1)+4"));
    d->lijnen.push_back(std::make_unique<tfunctie>("u(Nmin)=4"));
    // Set before ontleed, because a start line written with Nmin takes its index from nmin while
    // the lines are read.
    d->nmin = 1;
    d->ontleed();
    d->bereken();
    return d;
}

// The parse and the tables are not copied: the copy parses its own lines again and computes up to
// the original's target doel_, so it reaches as far as the original asked for.
trecurobject::trecurobject(const trecurobject& o)
    : grafieken(o.grafieken), nmin(o.nmin), parameters(o.parameters), weergave(o.weergave),
      gebruikparameters(o.gebruikparameters), waarde160(o.waarde160),
      parametersToegestaan(o.parametersToegestaan), tindex(o.tindex), fasepunten(o.fasepunten),
      bestandspad(o.bestandspad), bestandsnaam(o.bestandsnaam) {
    // Each line is a unique_ptr, so the lines are copied one by one into new objects.
    for (const auto& l : o.lijnen)
        lijnen.push_back(std::make_unique<tfunctie>(*l));
    ontleed();
    bereken(o.doel_);
}

void trecurobject::compileergrafieken() {
    // The formulas of the extra function and the curve are compiled with the index axis
    // temporarily named "x", and the real name is then restored.
    const std::string index = assen().xnaam;
    assen().xnaam = "x";
    grafieken.compileer();
    assen().xnaam = index;
}

std::vector<std::string> trecurobject::teksten() const {
    std::vector<std::string> t;
    t.reserve(lijnen.size());
    for (const auto& l : lijnen)
        t.push_back(l ? l->LinearText() : std::string());
    return t;
}

void trecurobject::zetnmin(std::int64_t n) {
    // For example -3 becomes 0 and 200000 becomes MAX_NMIN.
    nmin = static_cast<std::int32_t>(std::clamp<std::int64_t>(n, 0, MAX_NMIN));
}

// ---- reading the lines -------------------------------------------------------------

void trecurobject::ontleed() {
    // Clamped before parsing, because leesregels resolves Nmin start lines with this value.
    zetnmin(nmin);
    assen().xnaam = indexvariabele(tindex);
    // Keeps one blank line at the end of the list; when the last line is already blank, none is
    // added.
    if (lijnen.empty() || !leeg(lijnen.back() ? lijnen.back()->LinearText() : std::string()))
        lijnen.push_back(std::make_unique<tfunctie>());
    // Null entries become empty lines, so teksten and the parse see a line in every slot.
    for (auto& l : lijnen)
        if (!l) l = std::make_unique<tfunctie>();
    lezing_ = leesregels(teksten(), {nmin, tindex, parametersToegestaan});

    // Old settings are found by case-insensitive name; a new sequence gets the palette colour and
    // marker of its position n, so the third sequence shown (n = 2) gets marker 2.
    const std::vector<textrafun> oud = std::move(weergave);
    weergave.clear();
    for (int rij : lezing_.rijenmetregel) {
        const std::string& naam = lezing_.rijnamen[static_cast<std::size_t>(rij)];
        auto zelfde = std::find_if(oud.begin(), oud.end(), [&](const textrafun& t) {
            return klein(t.naam) == klein(naam);
        });
        textrafun t;
        if (zelfde != oud.end()) {
            t = *zelfde;
        } else {
            const std::size_t n = weergave.size();
            t.kleur = kleurenpalet[n % kleurenpalet.size()];
            t.markersoort = static_cast<std::int32_t>(n % MARKERSOORTEN);
        }
        t.naam = naam;
        weergave.push_back(std::move(t));
    }

    // An old value is kept when its lowercased name equals the new name; otherwise the parameter
    // starts with a default tparam.
    const std::vector<Parameter> oudeparameters = std::move(parameters);
    parameters.clear();
    for (const std::string& naam : lezing_.parameters) {
        auto zelfde = std::find_if(oudeparameters.begin(), oudeparameters.end(),
                                   [&](const Parameter& p) { return klein(p.naam) == naam; });
        parameters.push_back(zelfde != oudeparameters.end() ? Parameter{naam, zelfde->param}
                                                            : Parameter{naam, tparam{}});
    }

    // One entry per sequence that has a rule line, in rijenmetregel's order; the break stops a
    // sequence with several rule lines from being listed twice.
    rekenrijen_.clear();
    for (int rij : lezing_.rijenmetregel)
        for (const trecurparam& p : lezing_.regels)
            if (p.regel() && p.rij == rij) {
                rekenrijen_.push_back(rij);
                break;
            }
    // The old terms no longer match the new lines, so every computed result is dropped; bereikt_ =
    // nmin - 1 means that no index has been reached yet.
    tabellen_.clear();
    volgorde_.clear();
    bereikt_ = nmin - 1;
    regelstart_ = nmin;
    volledig_ = false;
    beginonvolledig_ = false;
}

bool trecurobject::heeftrijen() const {
    return !rekenrijen_.empty();
}

// Only stores the value; it reaches the compiled code through zetslots at the next bereken.
void trecurobject::zetparameter(const std::string& naam, extended waarde) {
    for (Parameter& p : parameters)
        if (p.naam == klein(naam)) p.param.waarde = waarde;
}

// Slot 0 is not written here; slot i + 1 receives the value of the code's i-th parameter, or a
// default tparam value when the document has no parameter of that name.
void trecurobject::zetslots() {
    for (trecurparam& p : lezing_.regels) {
        if (!p.geldig()) continue;
        std::vector<extended>& slots = p.code.compiled.slots;
        for (std::size_t i = 0; i < p.code.parameters.size() && i + 1 < slots.size(); ++i) {
            auto zelfde =
                std::find_if(parameters.begin(), parameters.end(),
                             [&](const Parameter& q) { return q.naam == p.code.parameters[i]; });
            slots[i + 1] = zelfde != parameters.end() ? zelfde->param.waarde : tparam{}.waarde;
        }
    }
}

// ---- the terms ----------------------------------------------------------------------

const tsysteem* trecurobject::termen(int rij) const {
    // Also covers the -1 that rijnummer returns, which gives nullptr.
    if (rij < 0 || static_cast<std::size_t>(rij) >= tabellen_.size()) return nullptr;
    return tabellen_[static_cast<std::size_t>(rij)].get();
}

int trecurobject::rijnummer(std::size_t w) const {
    // ontleed builds weergave in the order of rijenmetregel, so the same position names the same
    // sequence in both.
    if (w >= weergave.size() || w >= lezing_.rijenmetregel.size()) return -1;
    return lezing_.rijenmetregel[w];
}

const tsysteem* trecurobject::termenvan(std::size_t w) const {
    return termen(rijnummer(w));
}

std::vector<std::unique_ptr<tsysteem>>& trecurobject::tabellen() {
    // During a computation tabellen_ holds the program state's previous tables, because of the
    // swap, so the live ones must be taken from programmastaat.
    return rekent_ ? programmastaat().sequenceTables : tabellen_;
}

void trecurobject::maakruimte(std::int32_t lengte) {
    // Tables only grow here: new slots are NIETGEZET, capaciteit follows the size, and a table
    // that is already long enough is skipped.
    for (auto& t : tabellen()) {
        if (static_cast<std::int32_t>(t->termen.size()) >= lengte) continue;
        t->termen.resize(static_cast<std::size_t>(lengte), NIETGEZET);
        t->capaciteit = lengte;
    }
}

// Line `lijn` at index k: the term is stored when it is defined.
bool trecurobject::stap(int lijn, std::int32_t k) {
    const trecurparam& p = lezing_.regels[static_cast<std::size_t>(lijn)];
    tsysteem& t = *tabellen()[static_cast<std::size_t>(p.rij)];
    // Grows every table, not only this one, so each sequence can be indexed at k.
    if (static_cast<std::int32_t>(t.termen.size()) <= k) maakruimte(k + 1);
    const Evaluation e = Evaluate(p.code.compiled, static_cast<extended>(k));
    // A failed step leaves laatste unchanged, so callers can see that this sequence did not reach
    // k.
    if (!e.defined) return false;
    t.termen[static_cast<std::size_t>(k)] = e.value;
    t.laatste = k;
    // extra1 and extra2 start at NIETGEZET and -NIETGEZET, so the first stored term sets both of
    // them.
    t.extra1 = std::min(t.extra1, e.value);
    t.extra2 = std::max(t.extra2, e.value);
    return true;
}

void trecurobject::bereken(std::int32_t doel) {
    zetslots();
    // Each table starts with nmin + 1 unset slots and laatste = eerste - 1, which means no terms
    // yet; without any rule line the function returns with these empty tables.
    tabellen_.clear();
    for (std::size_t i = 0; i < lezing_.rijnamen.size(); ++i) {
        auto t = std::make_unique<tsysteem>();
        t->termen.assign(static_cast<std::size_t>(nmin) + 1, NIETGEZET);
        t->capaciteit = nmin + 1;
        t->eerste = nmin;
        t->laatste = nmin - 1;
        t->extra1 = NIETGEZET;
        t->extra2 = -NIETGEZET;
        tabellen_.push_back(std::move(t));
    }
    volgorde_.clear();
    volledig_ = false;
    beginonvolledig_ = false;
    regelstart_ = nmin;
    bereikt_ = nmin - 1;
    doel_ = doel;
    if (rekenrijen_.empty()) return;

    // These three take effect together and are undone together at the end of the scope: the tables
    // become the evaluator's, tabellen() points there, and the Nmin name evaluates to nmin.
    Termenruil ruil(tabellen_);
    Tijdelijk rekent(rekent_, true);
    Tijdelijk tweede(programmastaat().secondValue, static_cast<extended>(nmin));
    // Whether every computed sequence has reached exactly index k.
    auto allen = [this](std::int32_t k) {
        return std::all_of(rekenrijen_.begin(), rekenrijen_.end(), [&](int r) {
            return tabellen()[static_cast<std::size_t>(r)]->laatste == k;
        });
    };
    // Cuts every table back so that no term after `laatste` counts as reached.
    auto terug = [this](std::int32_t laatste) {
        for (auto& t : tabellen())
            t->laatste = std::min(t->laatste, laatste);
    };
    // The start phase: each index k takes passes over the lines until one
    // adds nothing, and goes on while start values are used.
    std::int32_t k = nmin;
    for (;;) {
        bool beginwaarde = false;
        for (bool erbij = true; erbij;) {
            erbij = false;
            for (std::size_t l = 0; l < lezing_.regels.size(); ++l) {
                const trecurparam& p = lezing_.regels[l];
                if (!p.geldig() ||
                    std::find(rekenrijen_.begin(), rekenrijen_.end(), p.rij) == rekenrijen_.end())
                    continue;
                const tsysteem& t = *tabellen()[static_cast<std::size_t>(p.rij)];
                // Only a sequence that stands at k - 1 may take a step; a start line is used only
                // at its own index.
                if (t.laatste != k - 1 || (!p.regel() && p.index != k)) continue;
                if (stap(static_cast<int>(l), k)) {
                    erbij = true;
                    beginwaarde = beginwaarde || !p.regel();
                }
            }
        }
        // Stops at the first index where some sequence missed k, or where no start value was used.
        // If the start line stores u(1)=4 at k=1 in the demonstration, k moves on to 2; at k=2
        // only the rule can store a term, so the loop stops with regelstart_ = 2.
        if (!allen(k) || !beginwaarde) break;
        ++k;
    }
    regelstart_ = k;
    // Some sequence missed index k: only the start-phase terms below k are kept, and no rule phase
    // follows.
    if (!allen(k)) {
        // The start values were not complete: only the start phase's terms.
        beginonvolledig_ = true;
        terug(k - 1);
        bereikt_ = k - 1;
        return;
    }
    // The terms found at k without start values are dropped, so verder computes index k again and
    // records volgorde_ there.
    terug(k - 1);
    bereikt_ = k - 1;
    // Always computes at least STANDAARDLENGTE terms beyond Nmin.
    verder(std::max(doel, nmin + STANDAARDLENGTE));
}

bool trecurobject::regelsinvolgorde(std::int32_t k) {
    // Without a recorded order, the caller falls back to regelpassen.
    if (volgorde_.empty()) return false;
    for (int lijn : volgorde_)
        if (!stap(lijn, k)) {
            // A failure at k cuts every sequence back to k - 1, so regelpassen can retry k from a
            // consistent state.
            for (auto& t : tabellen())
                t->laatste = std::min(t->laatste, k - 1);
            return false;
        }
    return true;
}

bool trecurobject::regelpassen(std::int32_t k) {
    // Passes repeat while the last pass stored something and some sequence still misses k. If
    // u(n)=v(n)+1 comes before v(n)=2n and u fails while v(n) is unset, the first pass stores only
    // v, the second pass stores u, and volgorde_ becomes {1, 0}.
    std::vector<int> gelukt;
    auto klaar = [&] {
        return std::all_of(rekenrijen_.begin(), rekenrijen_.end(), [&](int r) {
            return tabellen()[static_cast<std::size_t>(r)]->laatste == k;
        });
    };
    for (bool erbij = true; erbij && !klaar();) {
        erbij = false;
        for (std::size_t l = 0; l < lezing_.regels.size(); ++l) {
            const trecurparam& p = lezing_.regels[l];
            if (!p.regel() || tabellen()[static_cast<std::size_t>(p.rij)]->laatste != k - 1)
                continue;
            if (stap(static_cast<int>(l), k)) {
                gelukt.push_back(static_cast<int>(l));
                erbij = true;
            }
        }
    }
    // A failed search leaves the previous order in place.
    if (!klaar()) return false;
    volgorde_ = std::move(gelukt);
    return true;
}

// The rule phase from the index after bereikt_ up to doel - 1, while the
// tables are the evaluator's.
void trecurobject::verder(std::int32_t doel) {
    // Caps the target at nmin + MAX_TERMEN: with nmin 1, a target of 5,000,000 becomes 1,000,001;
    // doel_ never decreases.
    doel = std::min<std::int64_t>(doel, static_cast<std::int64_t>(nmin) + MAX_TERMEN);
    doel_ = std::max(doel_, doel);
    maakruimte(doel);
    for (std::int32_t k = bereikt_ + 1; k < doel; ++k) {
        // The recorded order is tried first, and passes only when it fails; when both fail, index
        // k is not reached and the computation is incomplete.
        if (!regelsinvolgorde(k) && !regelpassen(k)) {
            for (auto& s : tabellen())
                s->laatste = std::min(s->laatste, k - 1);
            bereikt_ = k - 1;
            volledig_ = false;
            return;
        }
    }
    // The loop reached the target, so every sequence stands at doel - 1.
    bereikt_ = std::max(bereikt_, doel - 1);
    volledig_ = true;
}

bool trecurobject::meer(std::int64_t doel) {
    // Only extends a computation that reached its target, and returns false at the cap as well.
    if (!volledig_ || rekenrijen_.empty()) return false;
    const std::int64_t grens = static_cast<std::int64_t>(nmin) + MAX_TERMEN;
    if (bereikt_ + 1 >= grens) return false;
    doel = std::min(doel, grens);
    // The target is already reached: true, without computing anything. With bereikt_ 99 and doel
    // 150, indices 100..149 are computed instead.
    if (doel <= bereikt_ + 1) return true;
    // The same setup as in bereken, because verder must run with the tables in the evaluator's
    // hands.
    Termenruil ruil(tabellen_);
    Tijdelijk rekent(rekent_, true);
    Tijdelijk tweede(programmastaat().secondValue, static_cast<extended>(nmin));
    verder(static_cast<std::int32_t>(doel));
    return true;
}

// ---- the automatic range -------------------------------------------------------------

void trecurobject::autobereik() {
    t_assen& a = assen();
    const bool onder = leeg(a.ymintekst), boven = leeg(a.ymaxtekst);
    // Both bounds are set by their texts, so nothing is filled in.
    if (!onder && !boven) return;
    extended d = NIETGEZET, e = -NIETGEZET;
    auto neem = [&](extended v) {
        // Non-finite values, and values as large as NIETGEZET such as unset terms, are left out of
        // the range.
        if (!std::isfinite(v) || std::fabs(v) >= NIETGEZET) return;
        d = std::min(d, v);
        e = std::max(e, v);
    };
    // Terms count from max(xmin, Nmin) up to min(xmax, laatste) of each sequence.
    const extended van = std::max<extended>(a.xmin, nmin);
    for (int rij : rekenrijen_) {
        const tsysteem* t = termen(rij);
        if (!t) continue;
        const extended tot = std::min<extended>(a.xmax, t->laatste);
        // Checked before the conversion: a stored range may be anything.
        if (!(van <= tot)) continue;
        for (std::int64_t i = static_cast<std::int64_t>(std::ceil(van)); i <= tot; ++i)
            neem(rijterm(*t, i));
    }
    if (tfunctie* f = grafieken.extrafunctie()) {
        f->ZetParameterwaarden(0);
        // BEREIKPUNTEN + 1 equally spaced samples, ends included, over the horizontal range.
        for (int i = 0; i <= BEREIKPUNTEN; ++i) {
            const Evaluation v = f->Evaluate(a.xmin + i * (a.xmax - a.xmin) / BEREIKPUNTEN);
            if (v.defined) neem(v.value);
        }
    }
    // The curve is sampled over its own t range, and only when both of its bounds are set.
    if (tkromme* k = grafieken.kromme(); k && isgezet(k->tmin) && isgezet(k->tmax)) {
        k->ZetParameterwaarden(0);
        for (int i = 0; i <= BEREIKPUNTEN; ++i) {
            const tkromme::Punt p = k->Evaluate(k->tmin + i * (k->tmax - k->tmin) / BEREIKPUNTEN);
            if (p.defined) neem(p.y);
        }
    }
    extended ymin, ymax;
    // Adds a margin, computed in two steps: with d = 4 and e = 5.2, ymin = 3.88 and then ymax =
    // 5.2 + 0.1·(5.2 − 3.88) = 5.332.
    if (d <= e) {
        ymin = d - 0.1L * (e - d);
        ymax = e + 0.1L * (e - ymin);
    } else {
        // No usable value was found, so the horizontal range is used.
        ymin = a.xmin;
        ymax = a.xmax;
    }
    // A flat range is widened around a whole number: 3 and 3 become 2 and 4.
    if (std::fabs(ymax - ymin) < 1e-10L) {
        ymax = std::round(ymax) + 1;
        ymin = ymax - 2;
    }
    // Only one bound is filled; it is moved when needed so that it stays below or above the bound
    // given by the text.
    if (onder && !boven) {
        if (a.ymax <= ymin) ymin = a.ymax - 1;
        a.ymin = ymin;
    } else if (boven && !onder) {
        if (a.ymin >= ymax) ymax = a.ymin + 1;
        a.ymax = ymax;
    } else {
        a.ymin = ymin;
        a.ymax = ymax;
    }
}

} // namespace lumetra
