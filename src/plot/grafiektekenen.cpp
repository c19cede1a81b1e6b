#include "plot/grafiektekenen.h"

#include <QPoint>

#include <algorithm>
#include <cmath>
#include <vector>

#include "plot/assentekenen.h"
#include "plot/functielijst.h"
#include "plot/textbox.h"

namespace lumetra {

namespace {

// Restores pen, brush and font of a canvas when a drawing step is done.
class Bewaarpen {
  public:
    explicit Bewaarpen(Canvas& c) : c_(c), pen_(c.pen()), brush_(c.brush()), font_(c.font()) {}
    ~Bewaarpen() {
        c_.setPen(pen_);
        c_.setBrush(brush_);
        c_.setFont(font_);
    }
    Bewaarpen(const Bewaarpen&) = delete;
    Bewaarpen& operator=(const Bewaarpen&) = delete;

  private:
    Canvas& c_;
    CanvasPen pen_;
    CanvasBrush brush_;
    CanvasFont font_;
};

// Dashes of the pole line: this long, starting every so many pixels.
constexpr int STREEPLENGTE = 10;
constexpr int STREEPAFSTAND = 20;

int onderkant(const Tekenbereik& b) {
    return b.H - b.afbeelding.ondermarge;
}

bool heeftlabelstrook(const Tekenbereik& b) {
    return b.afbeelding.linkermarge >= 1 || b.afbeelding.ondermarge >= 1;
}

} // namespace

void tekengrafiekbeeld(Canvas& c, const Grafiekbeeld& beeld, BgrColor kleur, const Tekenbereik& b) {
    Bewaarpen bewaar(c);
    const bool clip = heeftlabelstrook(b);
    if (clip) c.setClipRect(b.afbeelding.linkermarge, 0, b.W, onderkant(b));
    c.setPenColor(kleur);
    c.setPenStyle(PenStyle::Solid);
    std::vector<QPoint> punten;
    for (const auto& lijn : beeld.lijnen) {
        punten.clear();
        for (const Schermpunt& p : lijn)
            punten.emplace_back(p.x, p.y);
        c.polyline(punten);
        // A polyline leaves out its last pixel; a graph ends on it.
        if (!lijn.empty()) c.pixel(lijn.back().x, lijn.back().y, kleur);
    }
    for (const Schermpunt& p : beeld.pixels)
        c.pixel(p.x, p.y, kleur);
    for (const Stip& s : beeld.stippen) {
        c.setBrush({kleur, s.gevuld ? BrushStyle::Solid : BrushStyle::Clear});
        const int r = s.straal;
        c.ellipse(s.midden.x - r, s.midden.y - r, s.midden.x + r + 1, s.midden.y + r + 1);
    }
    if (!beeld.asymptoten.empty()) {
        c.setPen({bgr::red, 1, PenStyle::Solid});
        const int onder = onderkant(b);
        for (std::int32_t kolom : beeld.asymptoten)
            for (int y = 0; y < onder; y += STREEPAFSTAND)
                c.line(kolom, y, kolom, std::min(y + STREEPLENGTE, onder));
    }
    if (clip) c.clearClip();
}

long plotfunctie(const tfunctie& f, const Tekenbereik& b, BgrColor kleur, Canvas& c,
                 std::span<tfunctie* const> bekende) {
    const bool polen = !f.IsTabel() && kanpolenhebben(f.compiled(), bekende);
    const Grafiekbeeld beeld = bemonsterfunctie(f, b, polen);
    tekengrafiekbeeld(c, beeld, kleur, b);
    return beeld.evaluaties;
}

std::string plotkromme(const tkromme& k, const Tekenbereik& b, extended tmin, extended tmax,
                       BgrColor kleur, Tekenmodus modus, Puntdichtheid dichtheid, Canvas& c,
                       std::span<tfunctie* const> bekende, long* evaluaties) {
    const bool polen = kanpolenhebben(k.xfunctie->compiled(), bekende) ||
                       kanpolenhebben(k.yfunctie->compiled(), bekende);
    const Grafiekbeeld beeld = bemonsterkromme(k, tmin, tmax, b, modus, dichtheid, polen);
    if (evaluaties) *evaluaties += beeld.evaluaties;
    if (!beeld.melding.empty()) return beeld.melding;
    tekengrafiekbeeld(c, beeld, kleur, b);
    return {};
}

void tekentextbox(Canvas& c, ttextbox& box, int W, int H, const schermafbeelding& afbeelding) {
    Bewaarpen bewaar(c);
    const tlettertype& lt = box.lettertype;
    CanvasFont font;
    font.name = QString::fromStdString(lt.naam);
    // A negative height is that of the letters alone; their cell is about a
    // quarter higher.
    const int hoogte =
        std::clamp(lt.hoogte < 0 ? -lt.hoogte * 5 / 4 : lt.hoogte, 4, MAX_LETTERHOOGTE);
    font.cellHeight = hoogte;
    font.bold = (lt.stijl & STIJL_VET) != 0;
    font.italic = (lt.stijl & STIJL_CURSIEF) != 0;
    font.color = lt.kleur;
    c.setFont(font);

    const int regelhoogte = c.textHeight("X");
    int breedte = 0;
    for (const std::string& r : box.regels)
        breedte = std::max(breedte, c.textWidth(r));
    const int marge = regelhoogte / 4 + std::max(box.kaderdikte, 0);
    const int bw = breedte + 2 * marge;
    const int bh = static_cast<int>(box.regels.size()) * regelhoogte + 2 * marge;

    int ax = 0, ay = 0;
    if (box.opscherm) {
        ax = box.schermx >= 0 ? box.schermx
                              : static_cast<int>(-static_cast<long long>(box.schermx) * W / 10000);
        ay = box.schermy >= 0 ? box.schermy
                              : static_cast<int>(-static_cast<long long>(box.schermy) * H / 10000);
    } else {
        ax = schermcoord(afbeelding.kolom(box.ankerx));
        ay = schermcoord(afbeelding.rij(box.ankery));
    }
    // The alignment places the anchor on the left edge, the middle or the
    // right edge of the box; vertically the anchor is the middle.
    const int links = box.uitlijning == UITLIJNING_LINKS    ? ax
                      : box.uitlijning == UITLIJNING_RECHTS ? ax - bw
                                                            : ax - bw / 2;
    const int boven = ay - bh / 2;
    box.kader = {links, boven, links + bw, boven + bh};

    if (!box.kaderloos) {
        c.setBrush({box.vulkleur, BrushStyle::Solid});
        c.setPen({box.kaderkleur, std::max(box.kaderdikte, 1), PenStyle::Solid});
        if (box.kaderdikte > 0)
            c.rectangle(links, boven, links + bw, boven + bh);
        else
            c.fillRect(links, boven, links + bw, boven + bh);
    }
    c.setBrushStyle(BrushStyle::Clear);
    int y = boven + marge;
    for (const std::string& r : box.regels) {
        const int w = c.textWidth(r);
        const int x = box.uitlijning == UITLIJNING_LINKS    ? links + marge
                      : box.uitlijning == UITLIJNING_RECHTS ? links + bw - marge - w
                                                            : links + (bw - w) / 2;
        c.textOut(x, y, r);
        y += regelhoogte;
    }
}

Tekenpasresultaat tekenpas(tfunctielijst& doc, Canvas& c, QSize grootte, Venster v) {
    Tekenpasresultaat res;
    const int W = grootte.width(), H = grootte.height();
    if (W <= 0 || H <= 0) return res;
    Bewaarpen bewaar(c);

    const std::vector<BgrColor> cyclus = wijskleurentoe(doc);

    c.setBrush({bgr::white, BrushStyle::Solid});
    c.fillRect(0, 0, W, H);
    c.setPen({bgr::black, 1, PenStyle::Solid});
    res.stelsel = tekenassen(doc.assen, c, W, H, v);
    res.venster = v;

    Tekenbereik b;
    b.W = W;
    b.H = H;
    b.xmin = v.xmin;
    b.xmax = v.xmax;
    b.ymin = v.ymin;
    b.ymax = v.ymax;
    b.xlog = v.xlog;
    b.ylog = v.ylog;
    b.afbeelding = res.stelsel.afbeelding;

    const std::vector<tfunctie*> bekende = doc.functies();
    const int dikte = std::clamp(doc.grafiekdikte, MIN_GRAFIEKDIKTE, MAX_GRAFIEKDIKTE);
    const Tekenmodus modus = geldigetekenmodus(doc.tekenmodus);
    const Puntdichtheid dichtheid = geldigepuntdichtheid(doc.puntdichtheid);
    for (int i = 0; i < doc.aantal(); ++i) {
        titem& item = doc.item(i);
        if (!item.tonen()) continue;
        tfunctie* f = item.functie();
        tkromme* k = item.kromme();
        const std::int32_t lijndikte = f ? f->lijndikte : k->lijndikte;
        c.setPenWidth(lijndikte == -1 ? dikte : std::clamp(lijndikte, 1, MAX_LIJNDIKTE));
        if (f) {
            f->tekenmodus = modus;
            f->puntdichtheid = dichtheid;
        }
        const bool veelkleurig =
            !item.parameters().empty() && !(f ? f->eenkleur : k->eenkleur) && !(f && f->IsTabel());
        const int leden = std::clamp(item.AantalGrafieken(), 1, MAX_KOPIEEN);
        for (int s = 0; s < leden; ++s) {
            item.ZetParameterwaarden(s);
            BgrColor& kleur = f ? f->tekenkleur : k->tekenkleur;
            if (veelkleurig) kleur = cyclus[static_cast<std::size_t>(s) % cyclus.size()];
            if (f) {
                res.evaluaties += plotfunctie(*f, b, kleur, c, bekende);
            } else if (isgezet(k->tmin) && isgezet(k->tmax)) {
                const std::string m = plotkromme(*k, b, k->tmin, k->tmax, kleur, modus, dichtheid,
                                                 c, bekende, &res.evaluaties);
                if (!m.empty()) res.melding = m;
            }
        }
    }
    c.setPenWidth(1);
    for (ttextbox& box : doc.textboxen)
        tekentextbox(c, box, W, H, res.stelsel.afbeelding);
    return res;
}

Tekenpasresultaat tekenpas(tfunctielijst& doc, Canvas& c, QSize grootte) {
    return tekenpas(doc, c, grootte, doc.assen.venster());
}

} // namespace lumetra
