#include "editor/nodepainter.h"

#include <QPainter>
#include <QPoint>

#include <algorithm>
#include <array>

#include "editor/qtmetrics.h"
#include "platform/textcodec.h"

namespace lumetra {

namespace {

const EditMetrics& metriek(const teditnode* n) {
    return metriekVan(n);
}

// Lines as heavy as the letters' strokes: one pixel at the sizes of a
// screen's formula, more in a large picture, where a hairline bar or minus
// would look faint beside the text.
int lijndikte(const EditMetrics& m) {
    return std::max(1, m.regelhoogte / 18);
}

void kleuren(Canvas& c, BgrColor brush, BgrColor font, BgrColor pen) {
    c.setBrush({brush, BrushStyle::Solid});
    c.setFontColor(font);
    c.setPenColor(pen);
}

// The formula's font at a node's size, in the colour already chosen.
void letter(Canvas& c, const DrawContext& o, int size) {
    c.setFont({o.fontFamily, size, o.bold, o.italic, c.font().color, 0});
}

void fill(Canvas& c, int left, int top, int right, int bottom) {
    if (right > left && bottom > top) c.fillRect(left, top, right, bottom);
}

// The Greek letters stand in the "Symbol" font at the places of D, p and j.
void griekseLetter(Canvas& c, unsigned char ch, int cel, int w, int y) {
    const CanvasFont bewaard = c.font();
    c.setFontName(QStringLiteral("Symbol"));
    c.setFontColor(bgr::black);
    const QString griek = ch == 29   ? QStringLiteral("D")
                          : ch == 30 ? QStringLiteral("p")
                                     : QStringLiteral("j");
    // Delta is a capital and stands on the line; the small pi and phi are
    // raised a little to sit level with the letters around them.
    c.textOut(cel + (w - c.textWidth(griek)) / 2, ch == 29 ? y : y - 2, griek);
    c.setFont(bewaard);
}

void tekenCel(Canvas& c, unsigned char ch, int cel, int w, int y) {
    if (ch == '*') {
        // Lowered so that it stands in the middle of the line, not high up
        // as a superscript.
        c.textOut(cel + (w - c.textWidth("*")) / 2, y + 2, "*");
    } else if (ch == '-') {
        // A line across the cell rather than the font's hyphen, which is
        // short and sits low: a minus a pupil can tell from a dash.
        const int ly = y + c.textHeight("H") / 2;
        c.line(cel + 2, ly, cel + w - 2, ly);
    } else {
        griekseLetter(c, ch, cel, w, y);
    }
}

char gespiegeld(char ch) {
    switch (ch) {
    case '(': return ')';
    case ')': return '(';
    case '[': return ']';
    case ']': return '[';
    default: return ch;
    }
}

void tekenTekstvak(Canvas& c, const teditnode* n, DrawContext& o) {
    const EditMetrics& m = metriek(n);
    const Kader& k = n->kader;
    if (n->tekst.empty()) {
        // A box to fill in: a small black square; when selected it is cut
        // out of the black in the background colour.
        const bool gemerkt = n->geselecteerd || n->deelgeselecteerd;
        c.setBrush({gemerkt ? o.background : bgr::black, BrushStyle::Solid});
        const int cx = (k.left + k.right) / 2, cy = (k.top + k.bottom) / 2;
        fill(c, cx - m.hmarge, cy - m.hmarge, cx + m.hmarge, cy + m.hmarge);
        return;
    }
    const bool rtl = m.rechtsNaarLinks;
    const int y = k.bottom - c.textHeight("h");
    const int x = rtl ? k.right : k.left;
    const std::string_view tekst = n->tekst;
    const int len = n->lengte();
    const int van = std::clamp(n->selbegin, 0, len);
    const int tot = std::clamp(n->seleinde, 0, len);
    if (!(n->deelgeselecteerd && n->selbegin < n->seleinde && van < tot)) {
        tekentekst(c, n, x, y, tekst);
        return;
    }
    // Partly selected: the text before the selection, the selection white on
    // black, and the rest, each starting where the one before it ends.
    auto naar = [&](int afstand) { return rtl ? x - afstand : x + afstand; };
    const std::string_view eerste = tekst.substr(0, static_cast<std::size_t>(van));
    const std::string_view midden =
        tekst.substr(static_cast<std::size_t>(van), static_cast<std::size_t>(tot - van));
    if (van >= 1) tekentekst(c, n, x, y, eerste);
    const int b1 = tekstbreedte(n, eerste);
    kleuren(c, bgr::black, bgr::white, c.pen().color);
    tekentekst(c, n, naar(b1), y, midden);
    c.setBrush({o.background, BrushStyle::Solid});
    c.setFontColor(bgr::black);
    if (tot < len)
        tekentekst(c, n, naar(b1 + tekstbreedte(n, midden)), y,
                   tekst.substr(static_cast<std::size_t>(tot)));
    o.gemarkeerd = true;
}

// The root sign from the bottom left of a rectangle: a short tick, down to
// the foot, up to the top and along the overline. Right to left it is the
// mirror image.
void wortelteken(Canvas& c, const std::array<QPoint, 6>& ltr, const Kader& k, bool rtl) {
    std::array<QPoint, 6> p = ltr;
    if (rtl)
        for (QPoint& q : p)
            q.setX(k.left + k.right - q.x());
    c.polyline(p);
}

void decoratie(Canvas& c, const teditnode* n) {
    const EditMetrics& m = metriek(n);
    const Kader& k = n->kader;
    const int L = k.left, T = k.top, R = k.right, B = k.bottom;
    const int sw = m.spatiebreedte, hm = m.hmarge, vm = m.vmarge;
    const bool rtl = m.rechtsNaarLinks;
    switch (n->soort) {
    case WORTEL: {
        if (n->count() < 1) break;
        const teditnode* ch = n->kind(0);
        const int g = 2 * sw + n->hoogte / 4;
        // Mirrored point by point around the rectangle's middle: the sign
        // then stands at the right with its overline reaching left.
        wortelteken(c,
                    {QPoint(L, B - ch->hoogte), QPoint(L + sw, B - ch->hoogte),
                     QPoint(L + g / 2, B), QPoint(L + g, T), QPoint(R - hm, T),
                     QPoint(R - hm, B - ch->hoogte + 2)},
                    k, rtl);
        break;
    }
    case NWORTEL: {
        if (n->count() != 2) break;
        const teditnode* r = n->kind(1);
        if (!rtl) {
            c.polyline(std::array{QPoint(L, B - r->hoogte), QPoint(L + sw, B - r->hoogte),
                                  QPoint((L + R - r->breedte) / 2, B),
                                  QPoint(R - r->breedte - hm, T), QPoint(R - hm, T),
                                  QPoint(R - hm, T + 2 * hm)});
        } else {
            c.polyline(std::array{QPoint(R, B - r->hoogte), QPoint(R - sw, B - r->hoogte),
                                  QPoint((R + L + r->breedte) / 2, B),
                                  QPoint(L + r->breedte + hm, T), QPoint(L + hm, T),
                                  QPoint(L + hm, T + 2 * hm)});
        }
        break;
    }
    case BREUK: {
        if (n->count() < 2) break;
        const int y = n->kind(1)->kader.top - vm / 2;
        c.line(L + hm, y, R - hm, y);
        break;
    }
    case HAAKJES:
    case ABSOLUUT: {
        // Brackets and bars are glyphs of a font whose cell is as tall as
        // the contents, so they grow with what they enclose.
        const bool haakjes = n->soort == HAAKJES;
        c.setFontCellHeight(n->hoogte);
        const char* open = haakjes ? "(" : "|";
        const char* sluit = haakjes ? ")" : "|";
        c.textOut(L, T, open);
        c.textOut(R - c.textWidth(sluit), T, sluit);
        c.setFontSize(n->grootte);
        break;
    }
    case TABELTYPE: {
        const int mid = (T + B) / 2;
        c.line(L, mid, R, mid);
        if (rtl) {
            c.textOut(R - c.textWidth(m.bovenlabel), T, m.bovenlabel);
            c.textOut(R - c.textWidth(m.onderlabel), B - m.regelhoogte, m.onderlabel);
        } else {
            c.textOut(L, T, m.bovenlabel);
            c.textOut(L, B - m.regelhoogte, m.onderlabel);
        }
        break;
    }
    case TABELKOLOM: {
        c.line(L, T, L, B);
        // Values may hold the editor's pi; it is shown as the Greek letter.
        const QString boven = editorDisplayText(n->xtekst.empty() ? "*" : n->xtekst);
        const QString onder = editorDisplayText(n->ytekst.empty() ? "*" : n->ytekst);
        c.textOut((L + R - c.textWidth(boven)) / 2, T, boven);
        c.textOut((L + R - c.textWidth(onder)) / 2, B - m.regelhoogte, onder);
        break;
    }
    default: break; // macht, lijst and the logarithm and index scripts draw only their contents
    }
}

void tekenSamengesteld(Canvas& c, const teditnode* n, DrawContext& o) {
    for (int i = 0; i < n->count(); ++i)
        tekenknoop(c, n->kind(i), o);
    const Kader& k = n->kader;
    if (n->geselecteerd) {
        kleuren(c, bgr::black, bgr::white, bgr::white);
        o.gemarkeerd = true;
    } else if (n->deelgeselecteerd) {
        // Only the decoration is selected: its part of the rectangle turns
        // red, the contents keep their colours.
        kleuren(c, bgr::red, bgr::white, bgr::white);
        o.gemarkeerd = true;
        if (const teditnode* eerste = n->eerste()) {
            fill(c, k.left, k.top, eerste->kader.left, k.bottom);
            if (n->soort != WORTEL) fill(c, eerste->kader.right, k.top, k.right, k.bottom);
        }
    } else {
        kleuren(c, o.background, bgr::black, bgr::black);
    }
    // The children left the font at their own sizes.
    letter(c, o, n->grootte);
    decoratie(c, n);
}

} // namespace

void tekentekst(Canvas& c, const teditnode* n, int x, int y, std::string_view text) {
    const bool rtl = metriek(n).rechtsNaarLinks;
    const int w = c.textWidth("W");
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char ch = static_cast<unsigned char>(text[i]);
        if (inWCel(ch)) {
            if (rtl) x -= w;
            tekenCel(c, ch, x, w, y);
            if (!rtl) x += w;
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        // A word is drawn whole, as it was measured, so its kerning holds;
        // right to left it keeps its reading order.
        if (isWoordletter(ch))
            while (j < text.size() && isWoordletter(static_cast<unsigned char>(text[j])))
                ++j;
        std::string stuk(text.substr(i, j - i));
        if (rtl && stuk.size() == 1) stuk[0] = gespiegeld(stuk[0]);
        const int sw = c.textWidth(std::string_view(stuk));
        if (rtl) x -= sw;
        c.textOut(x, y, std::string_view(stuk));
        if (!rtl) x += sw;
        i = j;
    }
}

void tekenknoop(Canvas& c, const teditnode* n, DrawContext& o) {
    if (!n) return;
    if (n->geselecteerd) {
        kleuren(c, bgr::black, bgr::white, bgr::black);
        fill(c, n->kader.left, n->kader.top, n->kader.right, n->kader.bottom);
        c.setPenColor(bgr::white);
        o.gemarkeerd = true;
    } else {
        kleuren(c, o.background, bgr::black, bgr::black);
    }
    letter(c, o, n->grootte);
    c.setPenWidth(lijndikte(metriek(n)));
    if (n->isTekstvak())
        tekenTekstvak(c, n, o);
    else
        tekenSamengesteld(c, n, o);
}

QImage renderFormula(teditnode* root, const QFont& font, const FormulaPictureOptions& options) {
    const qreal ratio = options.devicePixelRatio;
    if (!root) return offscreenBitmap(QSize(8, 6), ratio);
    QtEditMetrics metrics(font);
    metrics.rechtsNaarLinks = options.rechtsNaarLinks;
    metrics.bovenlabel = options.bovenlabel;
    metrics.onderlabel = options.onderlabel;
    indelenboom(root, &metrics, metrics.pointSize());
    QImage image = offscreenBitmap(QSize(root->breedte + 8, root->hoogte + 6), ratio, bgr::white);
    {
        QPainter painter(&image);
        Canvas canvas(painter);
        DrawContext context;
        context.background = bgr::white;
        context.fontFamily = metrics.family();
        context.bold = metrics.bold();
        context.italic = metrics.italic();
        tekenknoop(canvas, root, context);
    }
    // The metrics die here; the tree must not point at them.
    zeteigenaar(root, nullptr);
    return image;
}

} // namespace lumetra
