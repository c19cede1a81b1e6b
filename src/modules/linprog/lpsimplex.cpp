#include "modules/linprog/lpsimplex.h"

#include <cmath>
#include <cstddef>

namespace lumetra {

namespace {

struct Ingang {
    int index; // a column in a row's list, a row in a column's list
    extended waarde;
};

class Simplex {
  public:
    explicit Simplex(const Lpprogramma& lp) : lp_(lp) { bouw(); }

    Lpoplossing los() {
        Lpoplossing o;
        // A bound no correct run comes near: the lexicographic rule never
        // cycles, and a school problem takes a few times m pivots.
        maxiteraties_ = 50 * (m_ + t_) + 1000;
        if (a_ > 0) {
            const Uitkomst f1 = fase(1);
            if (f1 == Uitkomst::Tegroot) return klaar(o, Lpstatus::Tegroot);
            extended w = 0, schaal = 1;
            for (int r = 0; r < m_; ++r) {
                if (basis_[r] >= nn_) w += xb_[r];
                schaal = std::max(schaal, std::fabs(b_[r]));
            }
            if (f1 != Uitkomst::Optimaal || std::fabs(w) > LP_EPS * schaal)
                return klaar(o, Lpstatus::Onmogelijk);
            drijfkunstmatiguit();
        }
        const Uitkomst f2 = fase(2);
        if (f2 == Uitkomst::Tegroot) return klaar(o, Lpstatus::Tegroot);
        if (f2 == Uitkomst::Onbegrensd) return klaar(o, Lpstatus::Onbegrensd);
        o.status = Lpstatus::Optimaal;
        o.iteraties = iteraties_;
        const std::size_t n = lp_.namen.size();
        o.x.assign(n, 0);
        std::vector<extended> waarde(static_cast<std::size_t>(t_), 0);
        for (int r = 0; r < m_; ++r)
            waarde[basis_[r]] = xb_[r];
        for (std::size_t j = 0; j < n; ++j) {
            o.x[j] = waarde[j];
            o.waarde += lp_.c[j] * waarde[j];
            o.gereduceerd.push_back(d_[j]);
        }
        o.speling.assign(lp_.beperkingen.size(), 0);
        o.schaduwprijs.assign(lp_.beperkingen.size(), 0);
        for (int r = 0; r < m_; ++r) {
            const std::size_t k = invoer_[r];
            if (speling_[r] >= 0) o.speling[k] = waarde[speling_[r]];
            o.schaduwprijs[k] = -y_[r];
        }
        return o;
    }

  private:
    enum class Uitkomst { Optimaal, Onbegrensd, Tegroot };

    Lpoplossing& klaar(Lpoplossing& o, Lpstatus s) {
        o.status = s;
        o.iteraties = iteraties_;
        return o;
    }

    extended& inv(int r, int i) { return binv_[static_cast<std::size_t>(r) * m_ + i]; }

    void bouw() {
        const auto& rijen = lp_.beperkingen;
        m_ = static_cast<int>(rijen.size());
        const int n = static_cast<int>(lp_.namen.size());
        // Rows that need an artificial variable (≥ and =) first.
        for (int pass = 0; pass < 2; ++pass)
            for (std::size_t k = 0; k < rijen.size(); ++k)
                if ((rijen[k].soort != LP_KLEINER) == (pass == 0)) invoer_.push_back(k);
        a_ = 0;
        for (int r = 0; r < m_; ++r)
            if (rijen[invoer_[r]].soort != LP_KLEINER) ++a_;
        int kolom = n;
        speling_.assign(static_cast<std::size_t>(m_), -1);
        for (int r = 0; r < m_; ++r)
            if (rijen[invoer_[r]].soort == LP_GROTER) speling_[r] = kolom++;
        for (int r = 0; r < m_; ++r)
            if (rijen[invoer_[r]].soort == LP_KLEINER) speling_[r] = kolom++;
        nn_ = kolom;
        t_ = nn_ + a_;
        kolommen_.assign(static_cast<std::size_t>(t_), {});
        b_.resize(static_cast<std::size_t>(m_));
        for (int r = 0; r < m_; ++r) {
            const Lpbeperking& rij = rijen[invoer_[r]];
            for (const Lpelement& e : rij.elementen)
                kolommen_[e.kolom].push_back({r, e.waarde});
            if (speling_[r] >= 0)
                kolommen_[speling_[r]].push_back({r, rij.soort == LP_GROTER ? -1.0L : 1.0L});
            if (r < a_) kolommen_[nn_ + r].push_back({r, 1});
            b_[r] = rij.rechterlid;
        }
        binv_.assign(static_cast<std::size_t>(m_) * m_, 0);
        for (int r = 0; r < m_; ++r)
            inv(r, r) = 1;
        xb_ = b_;
        basis_.resize(static_cast<std::size_t>(m_));
        basisch_.assign(static_cast<std::size_t>(t_), false);
        for (int r = 0; r < m_; ++r) {
            basis_[r] = r < a_ ? nn_ + r : speling_[r];
            basisch_[basis_[r]] = true;
        }
    }

    extended kosten(int fase, int j) const {
        if (fase == 1) return j >= nn_ ? 1 : 0;
        return j < static_cast<int>(lp_.c.size()) ? lp_.c[j] : 0;
    }

    // The multipliers y = −c_B·B⁻¹ of the phase, computed afresh from the
    // inverse so that no drift builds up over many pivots.
    void multiplicatoren(int fase) {
        y_.assign(static_cast<std::size_t>(m_), 0);
        for (int r = 0; r < m_; ++r) {
            const extended c = kosten(fase, basis_[r]);
            if (c == 0) continue;
            for (int i = 0; i < m_; ++i)
                y_[i] -= c * inv(r, i);
        }
    }

    std::vector<extended> kolom(int j) {
        std::vector<extended> alfa(static_cast<std::size_t>(m_), 0);
        for (const Ingang& e : kolommen_[j])
            for (int r = 0; r < m_; ++r)
                alfa[r] += inv(r, e.index) * e.waarde;
        return alfa;
    }

    // Whether row s comes lexicographically before row r for the ratio test.
    bool lexkleiner(int s, int r, const std::vector<extended>& alfa) {
        for (int k = 0; k < m_; ++k) {
            const extended a = inv(s, k) / alfa[s], b = inv(r, k) / alfa[r];
            if (a < b - LP_EPS) return true;
            if (a > b + LP_EPS) return false;
        }
        return false;
    }

    void pivot(int r, int j, const std::vector<extended>& alfa) {
        basisch_[basis_[r]] = false;
        basisch_[j] = true;
        basis_[r] = j;
        const extended p = alfa[r];
        for (int k = 0; k < m_; ++k)
            inv(r, k) /= p;
        xb_[r] /= p;
        for (int i = 0; i < m_; ++i) {
            if (i == r || alfa[i] == 0) continue;
            const extended f = alfa[i];
            for (int k = 0; k < m_; ++k)
                inv(i, k) -= f * inv(r, k);
            xb_[i] -= f * xb_[r];
        }
        ++iteraties_;
    }

    Uitkomst fase(int f) {
        const int geprijsd = f == 1 ? t_ : nn_;
        for (;;) {
            if (iteraties_ >= maxiteraties_) return Uitkomst::Tegroot;
            multiplicatoren(f);
            d_.assign(static_cast<std::size_t>(geprijsd), 0);
            int j = -1;
            extended beste = 1e20L;
            for (int c = 0; c < geprijsd; ++c) {
                extended d = kosten(f, c);
                for (const Ingang& e : kolommen_[c])
                    d += y_[e.index] * e.waarde;
                d_[c] = d;
                // Strictly smaller only: ties go to the lowest column.
                if (!basisch_[c] && d < beste) beste = d, j = c;
            }
            if (j < 0 || beste > -LP_EPS) return Uitkomst::Optimaal;
            const std::vector<extended> alfa = kolom(j);
            int r = -1;
            // An artificial variable left in the basis at 0 after phase 1
            // must never grow again: a column that would move it pivots it
            // out at once, at a step of 0.
            if (f == 2)
                for (int i = 0; i < m_ && r < 0; ++i)
                    if (basis_[i] >= nn_ && std::fabs(alfa[i]) > LP_EPS) r = i;
            if (r < 0) {
                extended theta = 0;
                for (int i = 0; i < m_; ++i) {
                    if (alfa[i] <= LP_EPS) continue;
                    const extended t = xb_[i] / alfa[i];
                    if (r < 0 || t < theta - LP_EPS) {
                        r = i, theta = t;
                    } else if (std::fabs(t - theta) <= LP_EPS && lexkleiner(i, r, alfa)) {
                        r = i, theta = t;
                    }
                }
            }
            if (r < 0) return Uitkomst::Onbegrensd;
            pivot(r, j, alfa);
        }
    }

    // After phase 1 every artificial variable still in the basis (at 0)
    // leaves it for a real column with a non-zero entry in its row. A row
    // without one is redundant: its artificial then stays at 0 for good,
    // since no real column can change it.
    void drijfkunstmatiguit() {
        for (int r = 0; r < m_; ++r) {
            if (basis_[r] < nn_) continue;
            int beste = -1;
            extended grootste = LP_EPS;
            for (int j = 0; j < nn_; ++j) {
                if (basisch_[j]) continue;
                extended a = 0;
                for (const Ingang& e : kolommen_[j])
                    a += inv(r, e.index) * e.waarde;
                if (std::fabs(a) > grootste) grootste = std::fabs(a), beste = j;
            }
            if (beste >= 0) pivot(r, beste, kolom(beste));
        }
    }

    const Lpprogramma& lp_;
    int m_ = 0, a_ = 0, nn_ = 0, t_ = 0;
    std::vector<std::size_t> invoer_; // row → constraint in input order
    std::vector<int> speling_;        // row → slack or surplus column, −1 for =
    std::vector<std::vector<Ingang>> kolommen_;
    std::vector<extended> b_, binv_, xb_, y_, d_;
    std::vector<int> basis_;
    std::vector<bool> basisch_;
    int iteraties_ = 0, maxiteraties_ = 0;
};

} // namespace

Lpoplossing Los(const Lpprogramma& lp) {
    Simplex s(lp);
    return s.los();
}

} // namespace lumetra
