#include "engine/numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>

#include "engine/programmastaat.h"

namespace lumetra {

namespace {

// No caller needs more; it also bounds the text of a fixed format.
constexpr int maxdecimalen = 30;

// The largest extended value has 4933 integer digits; add sign, separator and
// maxdecimalen decimals.
constexpr std::size_t maxtekstlengte = 5000;

// Significant digits of the general format.
constexpr int algemenecijfers = 15;

// True when ax (not negative) lies exactly halfway between two multiples of
// 10^n. That is when 2·ax/10^n is an odd integer: ax·2^(1−n) must be an integer
// and, after dividing out 5^n when n > 0, an odd one. Everything here is exact
// in extended arithmetic.
bool ishalverwege(extended ax, int n) {
    extended v = std::ldexp(ax, 1 - n);
    if (!std::isfinite(v) || v != std::trunc(v)) return false;
    if (n > 0) {
        // A 64-bit significand cannot hold a multiple of 5^28 (> 2^64).
        if (n > 27) return false;
        extended vijfmacht = 1;
        for (int i = 0; i < n; ++i)
            vijfmacht *= 5;
        if (std::fmod(v, vijfmacht) != 0) return false;
        v /= vijfmacht;
    }
    return std::fmod(v, extended(2)) == 1;
}

// std::to_chars breaks exact ties towards the even digit; pupils learn that a
// 5 rounds away from zero (2.5 gives 3). Moving an exact tie one unit in the
// last place away from zero makes the correctly rounded conversion do that,
// and cannot change the rounding of any value that is not a tie.
extended wegvannul(extended x) {
    return std::nextafter(x, std::copysign(std::numeric_limits<extended>::infinity(), x));
}

void zetscheidingsteken(std::string& s) {
    if (decimaalteken() != '.') std::replace(s.begin(), s.end(), '.', decimaalteken());
}

// The shortest text with at most 15 significant digits: fixed notation for
// 0.00001 <= |x| with at most 15 integer digits, otherwise "1.5E-7", "1E20".
std::string algemeenformaat(extended x) {
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
    if (x == 0) return "0";

    char buf[64];
    int exponent = 0;
    auto wetenschappelijk = [&](extended v) {
        auto [eind, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific,
                                        algemenecijfers - 1);
        std::string_view t(buf, ec == std::errc{} ? eind - buf : 0);
        std::size_t e = t.find('e');
        exponent = 0;
        if (e != std::string_view::npos) {
            std::size_t start = e + 1;
            if (start < t.size() && t[start] == '+') ++start;
            std::from_chars(t.data() + start, t.data() + t.size(), exponent);
            t = t.substr(0, e);
        }
        return t;
    };

    std::string_view mantisse = wetenschappelijk(x);
    // When rounding a tie carried into the next exponent, the digit kept was a
    // 9, which half-to-even rounds up as well; so the exponent of the rounded
    // text is the right place to look for a tie.
    if (ishalverwege(std::fabs(x), exponent - (algemenecijfers - 1)))
        mantisse = wetenschappelijk(wegvannul(x));

    bool negatief = !mantisse.empty() && mantisse[0] == '-';
    if (negatief) mantisse.remove_prefix(1);
    std::string cijfers;
    for (char c : mantisse)
        if (c >= '0' && c <= '9') cijfers += c;
    while (cijfers.size() > 1 && cijfers.back() == '0')
        cijfers.pop_back();
    if (cijfers.empty()) return "0";

    std::string r = negatief ? "-" : "";
    if (exponent >= -5 && exponent < algemenecijfers) {
        if (exponent >= 0) {
            std::size_t geheel = static_cast<std::size_t>(exponent) + 1;
            if (cijfers.size() <= geheel) {
                r += cijfers;
                r.append(geheel - cijfers.size(), '0');
            } else {
                r += cijfers.substr(0, geheel);
                r += decimaalteken();
                r += cijfers.substr(geheel);
            }
        } else {
            r += '0';
            r += decimaalteken();
            r.append(static_cast<std::size_t>(-exponent - 1), '0');
            r += cijfers;
        }
    } else {
        r += cijfers[0];
        if (cijfers.size() > 1) {
            r += decimaalteken();
            r += cijfers.substr(1);
        }
        r += 'E';
        if (exponent < 0) r += '-';
        r += std::to_string(exponent < 0 ? -exponent : exponent);
    }
    return r;
}

// x rounded to the nearest multiple of 10^-k, with k digits after the
// separator and no thousands separators.
std::string vastformaat(extended x, int k) {
    if (!std::isfinite(x)) return algemeenformaat(x);
    k = std::clamp(k, 0, maxdecimalen);
    if (ishalverwege(std::fabs(x), -k)) x = wegvannul(x);

    std::string s(maxtekstlengte, '\0');
    auto [eind, ec] = std::to_chars(s.data(), s.data() + s.size(), x, std::chars_format::fixed, k);
    if (ec != std::errc{}) return algemeenformaat(x);
    s.resize(static_cast<std::size_t>(eind - s.data()));

    // A value that rounds to zero has no sign: "0.00", never "-0.00".
    if (!s.empty() && s[0] == '-' && s.find_first_of("123456789") == std::string::npos)
        s.erase(0, 1);
    zetscheidingsteken(s);
    return s;
}

// How getaltekst and getaltekst7 differ.
struct Cijferregels {
    int maxgeheel;    // more integer digits (counted with the separator) give 0 decimals
    int extra;        // values above 0.5 get aantalcijfers − p + extra decimals
    int eerstekleine; // decimals of values in (0.05, 0.5]; each decade lower one more
};

// Decimals for |x| <= 0.5: a small asked count wins, otherwise one decimal more
// per decade below 0.05, stopping early at the asked count.
int kleinedecimalen(int eerste, int d, extended ax) {
    if (d < eerste) return d;
    static constexpr extended grenzen[] = {0.05L, 0.005L, 0.0005L, 0.00005L, 0.000005L};
    int k = eerste;
    for (extended grens : grenzen) {
        if (ax > grens || d == k) return k;
        ++k;
    }
    // Tinier still and more decimals asked than the decades above cover: the
    // caller gets what it asked for.
    return std::min(d, maxdecimalen);
}

std::string getaltekstmet(const Cijferregels& regels, int d, extended x) {
    extended ax = std::fabs(x);
    if (ax < 5e-12L) return "0";
    if (d < 0) d = aantalcijfers;

    std::string s = algemeenformaat(x);
    std::size_t pos = s.find(decimaalteken());
    // p: the integer digits plus one, the sign not counted; 0 without separator.
    int p = pos == std::string::npos ? 0 : static_cast<int>(pos) + 1;
    if (x < 0 && p > 0) --p;

    std::string tekst;
    if (p == 0) {
        tekst = std::move(s);
    } else {
        int k;
        if (p > regels.maxgeheel)
            k = 0;
        else if (ax > 0.5L)
            k = std::min(aantalcijfers - p + regels.extra, d);
        else
            k = kleinedecimalen(regels.eerstekleine, d, ax);
        tekst = zondernullen(vastformaat(x, k));
    }
    if (!tekst.empty() && tekst[0] == '-') tekst.insert(1, 1, ' ');
    return tekst;
}

} // namespace

std::string algemeengetal(extended x) {
    return algemeenformaat(x);
}

char decimaalteken() {
    return programmastaat().decimaalteken;
}

void zetDecimaalteken(char c) {
    programmastaat().decimaalteken = c == ',' ? ',' : '.';
}

std::string getaltekst(int decimals, extended x) {
    static constexpr Cijferregels regels{aantalcijfers - 2, 0, aantalcijfers - 1};
    return getaltekstmet(regels, decimals, x);
}

std::string getaltekst7(int decimals, extended x) {
    static constexpr Cijferregels regels{aantalcijfers, 1, aantalcijfers / 2 + 1};
    return getaltekstmet(regels, decimals, x);
}

int decimalenvoor(extended x) {
    extended ax = std::fabs(x);
    if (!(ax <= 1) || ax < 1e-30L) return 0;
    // Nearest integer with halves to even, spelled out so that a changed
    // floating-point rounding mode cannot affect it.
    extended l = std::log10(ax);
    extended n = std::floor(l);
    extended rest = l - n;
    if (rest > 0.5L || (rest == 0.5L && std::fmod(n, extended(2)) != 0)) n += 1;
    return -static_cast<int>(n);
}

int tabeldecimalen(extended x) {
    const extended boven = programmastaat().veeldecimalen ? 1e10L : 1e8L;
    const extended onder = programmastaat().veeldecimalen ? 1e-10L : 1e-8L;
    const int extra = programmastaat().veeldecimalen ? 5 : 2;
    const std::size_t breedte = programmastaat().veeldecimalen ? 10 : 8;

    extended ax = std::fabs(x);
    if (!(ax < boven) || ax < onder) return 0;

    int k = std::min(decimalenvoor(ax) + extra, maxdecimalen);
    std::string t = vastformaat(ax, k);
    if (t.size() > breedte) {
        k = std::max(0, k - static_cast<int>(t.size() - breedte));
        t = vastformaat(ax, k);
    }
    if (t.find(decimaalteken()) != std::string::npos) {
        while (k > 0 && !t.empty() && t.back() == '0') {
            t.pop_back();
            --k;
        }
    }
    return k;
}

std::string zondernullen(const std::string& text) {
    if (text.find(decimaalteken()) == std::string::npos) return text;
    // In "1.50E10" the trailing zero belongs to the exponent.
    if (text.find_first_of("Ee") != std::string::npos) return text;
    std::string r = text.substr(0, text.find_last_not_of('0') + 1);
    if (!r.empty() && r.back() == decimaalteken()) r.pop_back();
    return r;
}

} // namespace lumetra
