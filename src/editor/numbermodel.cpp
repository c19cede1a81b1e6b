#include "editor/numbermodel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/codepage.h"
#include "engine/constanttext.h"
#include "engine/numbertext.h"

namespace lumetra {

namespace {

// More decimals than an extended value carries; it also bounds the text.
constexpr int maxdecimalen = 60;

// A plain number as the user's regional settings write it: optional sign,
// digits with at most one separator, optional exponent.
std::optional<extended> leesgetal(std::string_view t, char scheiding) {
    std::size_t i = 0;
    std::size_t cijfers = 0;
    std::string gewoon;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') gewoon += '-';
        ++i;
    }
    auto leescijfers = [&] {
        std::size_t n = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            gewoon += t[i++];
            ++n;
        }
        return n;
    };
    cijfers += leescijfers();
    if (i < t.size() && t[i] == scheiding) {
        gewoon += '.';
        ++i;
        cijfers += leescijfers();
    }
    if (cijfers == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        gewoon += t[i++];
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) gewoon += t[i++];
        if (leescijfers() == 0) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    extended v = 0;
    auto [eind, ec] = std::from_chars(gewoon.data(), gewoon.data() + gewoon.size(), v);
    if (ec != std::errc{} || eind != gewoon.data() + gewoon.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// x with exactly `decimalen` decimals and the program's separator, as the
// C format "%.*f" writes it.
std::string vast(extended x, int decimalen) {
    decimalen = std::clamp(decimalen, 0, maxdecimalen);
    std::string s(5000 + maxdecimalen, '\0');
    auto [eind, ec] =
        std::to_chars(s.data(), s.data() + s.size(), x, std::chars_format::fixed, decimalen);
    s.resize(ec == std::errc{} ? static_cast<std::size_t>(eind - s.data()) : 0);
    std::replace(s.begin(), s.end(), '.', decimaalteken());
    return s;
}

// 1-based position of the decimal separator: a comma first, else a point;
// 0 without one.
std::size_t scheidingspositie(std::string_view t) {
    std::size_t p = t.find(',');
    if (p == std::string_view::npos) p = t.find('.');
    return p == std::string_view::npos ? 0 : p + 1;
}

} // namespace

bool NumberModel::leeginvoer() const {
    return tekst_.find_first_not_of(' ') == std::string::npos;
}

void NumberModel::zetwaarde(extended x) {
    value_ = x;
    tekst_ = getaltekst(-1, x);
    correct_ = true;
    isgetal_ = true;
}

void NumberModel::zetwaardedecimalen(int decimalen, extended x) {
    tekst_ = zondernullen(vast(x, decimalen));
    value_ = x;
    correct_ = true;
    isgetal_ = true;
}

void NumberModel::zetinvoer(std::string_view tekst) {
    tekst_.assign(tekst);
    lezen();
}

void NumberModel::lezen() {
    std::string t;
    for (char c : tekst_)
        if (c != ' ') t += c;
    if (t.empty()) {
        correct_ = kanleeg;
        return;
    }
    const char scheiding = decimaalteken();
    for (char& c : t) {
        if (c == 'p')
            c = PI_TEKEN;
        else if (c == ',' || c == '.')
            c = scheiding;
    }
    correct_ = true;
    isgetal_ = true;
    if (auto v = leesgetal(t, scheiding)) {
        value_ = *v;
    } else {
        isgetal_ = false;
        Evaluation e = EvaluateConstantText(t);
        value_ = e.value;
        correct_ = e.defined;
    }
    if (std::fabs(value_) > GROOTSTE_WAARDE) {
        correct_ = false;
        isgetal_ = false;
    }
}

std::optional<std::size_t> NumberModel::stap(bool omhoog, std::size_t caret) {
    // A blank text shows no value to step from.
    if (!correct_ || leeginvoer()) return std::nullopt;

    if (kans) {
        const extended v = value_;
        extended d;
        if (omhoog)
            d = v < 0.85L ? 0.1L : v < 0.95L ? 0.01L : v < 0.995L ? 0.001L : 0;
        else
            d = v > 0.15L ? -0.1L : v > 0.015L ? -0.01L : v > 0.0015L ? -0.001L : 0;
        if (d == 0) return std::nullopt;
        tekst_ = getaltekst(-1, v + d);
        lezen();
        return tekst_.size();
    }

    // The step is the value of the digit just left of the caret, or the
    // first digit when the caret is at the start; after a separator it is
    // the last digit before the caret, skipping the separator itself. The
    // caret keeps its distance to the separator (a text without one has it
    // just past its end), so repeated steps change the same digit.
    const std::size_t lengte = tekst_.size();
    const std::size_t i = std::min(caret, lengte);
    const std::size_t s = scheidingspositie(tekst_);
    const std::size_t sv = s != 0 ? s : lengte + 1;
    extended d;
    std::optional<std::ptrdiff_t> verschuiving; // caret from the separator; none: at the end
    if (increment != 0) {
        d = increment;
    } else if (!isgetal_) {
        d = 1;
    } else if (i >= sv) {
        const auto na = static_cast<int>(i - sv);
        d = std::pow(10.0L, -na);
        verschuiving = -static_cast<std::ptrdiff_t>(na);
    } else {
        int cijfers = 0;
        for (std::size_t pos = std::max<std::size_t>(i, 1); pos < sv; ++pos)
            if (tekst_[pos - 1] >= '0' && tekst_[pos - 1] <= '9') ++cijfers;
        d = 0.1L * std::pow(10.0L, cijfers);
        verschuiving = cijfers;
    }
    const extended nieuw = omhoog ? value_ + d : value_ - d;
    if (!std::isfinite(nieuw)) return std::nullopt;

    if (s != 0)
        tekst_ = vast(nieuw, static_cast<int>(lengte - s));
    else
        tekst_ = getaltekst(-1, nieuw);
    lezen();

    if (!verschuiving) return tekst_.size();
    const std::size_t ns = scheidingspositie(tekst_);
    const auto nsv = static_cast<std::ptrdiff_t>(ns != 0 ? ns : tekst_.size() + 1);
    return static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(
        nsv - *verschuiving, 0, static_cast<std::ptrdiff_t>(tekst_.size())));
}

std::optional<char> NumberModel::filterteken(char c, bool editorEnabled) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '\r') return std::nullopt;
    if (u < 32) {
        if (!editorEnabled && c == '\b') return std::nullopt;
        return c;
    }
    if (!editorEnabled) return std::nullopt;
    if (c == ',' || c == '.') return decimaalteken();
    if (c == 'P') return 'p';
    if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '/' || c == 'p') return c;
    return std::nullopt;
}

} // namespace lumetra
