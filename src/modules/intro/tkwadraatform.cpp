/*
 * Builds the parabola window: a picture with the axes and the parabola through a vertex and a
 * second grid point, and a side panel with the standard form, the vertex form and the zeros. Every
 * change of the two points goes through nieuwepunten, which rebuilds the parabola and the panel
 * with bouwformules and then redraws. Each drawing stores the mapping from axis values to pixels
 * in afb_, and pixel and roosterpunt use it for hit tests and snapping, so the mouse and key
 * handlers rely on an earlier paint. A drag is split in three: druk picks a handle, beweeg only
 * updates the overlay preview, and laatlos commits the release position. In axes mode the origin
 * is dragged instead, and verschuifassen shifts the shared axes and both points.
 */
#include "modules/intro/tkwadraatform.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "editor/tformule.h"
#include "engine/numbertext.h"
#include "graphwin/knoppictogrammen.h"
#include "modules/frame/leesformule.h"
#include "modules/intro/introbeeld.h"
#include "platform/canvas.h"
#include "platform/textcodec.h"
#include "plot/assentekenen.h"
#include "shell/instelobject.h"

namespace lumetra {

using intro::Roosterpunt;

namespace {

constexpr int HELP_PARABOOL = 9;
constexpr int PANEELBREEDTE = 280;
const QColor GEEL(255, 255, 0);
const QColor ROOD(255, 0, 0);
const QColor GROEN(0, 160, 0);

} // namespace

// maakcontrols must run before bouwformules, because bouwformules writes into the formula controls
// and labels that maakcontrols creates.
Tkwadraatform::Tkwadraatform(t_assen& assen, const tinstelobject& profiel, QWidget* parent)
    : TshoweditForm(QStringLiteral("Parabool"), HELP_PARABOOL, &profiel, parent), assen_(assen),
      profiel_(profiel) {
    maakcontrols();
    // The dot radius grows with the font and the graph thickness. With a font height of 15 and a
    // thickness of 2 it is 15/3 + 2 = 7 pixels. A thickness of 0 or less still counts as 1.
    straal_ = QFontMetrics(font()).height() / 3 + std::max(1, profiel_.diktegrafiek);
    // Fills the panel from the default points (0,0) and (1,1) before the first paint.
    bouwformules();
    resize(1000, 700);
}

void Tkwadraatform::maakcontrols() {
    QAction* assen =
        voegknoptoe(QStringLiteral("Assen instellen"), QStringLiteral("Assen instellen"),
                    QStringLiteral("assen"), [this] { assenclick(); });
    assen->setIcon(knoppictogram(Knoppictogram::AssenInstellen));
    QAction* vierkant = voegknoptoe(QStringLiteral("Vierkant"), QStringLiteral("Vierkant"),
                                    QStringLiteral("vierkant"), [this] { vierkantclick(); });
    vierkant->setIcon(knoppictogram(Knoppictogram::Orthonormaal));
    voegslotknoppentoe();

    auto* midden = new QWidget(this);
    auto* rij = new QHBoxLayout(midden);
    rij->setContentsMargins(4, 4, 4, 4);
    beeld_ = new Introbeeld(midden);
    beeld_->setObjectName(QStringLiteral("beeld"));
    beeld_->setMinimumSize(300, 300);
    // The picture calls back into the form: teken draws the background, tekenbovenop draws the
    // overlay, toets handles keys and tab handles Tab. Returning true from tab keeps the focus in
    // the picture. For example, Tab with actief_ 0 makes actief_ 1, and a second Tab returns
    // false.
    beeld_->tekenaar = [this](QPainter& p, QSize maat) { teken(p, maat); };
    beeld_->bovenop = [this](QPainter& p) { tekenbovenop(p); };
    beeld_->toets = [this](QKeyEvent* e) { return toets(e); };
    beeld_->tab = [this](bool volgende) {
        // The axes have one handle only; else Tab goes vertex, point, out.
        if (assenmodus() || volgende != (actief_ == 0)) return false;
        actief_ = volgende ? 1 : 0;
        beeld_->toonbovenop();
        return true;
    };
    connect(beeld_, &Introbeeld::gedrukt, this, &Tkwadraatform::druk);
    connect(beeld_, &Introbeeld::bewogen, this, &Tkwadraatform::beweeg);
    connect(beeld_, &Introbeeld::losgelaten, this, &Tkwadraatform::laatlos);
    rij->addWidget(beeld_, 1);

    auto* paneel = new QWidget(midden);
    paneel->setObjectName(QStringLiteral("paneel"));
    paneel->setFixedWidth(PANEELBREEDTE);
    auto* kolom = new QVBoxLayout(paneel);
    kolom->setContentsMargins(4, 0, 0, 0);

    auto* verplaats = new QGroupBox(QStringLiteral("Verplaats"), paneel);
    auto* verplaatsrij = new QHBoxLayout(verplaats);
    grafiek_ = new QRadioButton(QStringLiteral("Grafiek"), verplaats);
    assenknop_ = new QRadioButton(QStringLiteral("Assen"), verplaats);
    grafiek_->setObjectName(QStringLiteral("grafiek"));
    assenknop_->setObjectName(QStringLiteral("verplaatsassen"));
    grafiek_->setChecked(true);
    verplaatsrij->addWidget(grafiek_);
    verplaatsrij->addWidget(assenknop_);
    kolom->addWidget(verplaats);
    // Toggling the mode changes only what is drawn and which handle the mouse catches, so a redraw
    // is enough. The two buttons are exclusive within the group box, so this one toggled signal
    // fires in both directions.
    connect(assenknop_, &QRadioButton::toggled, this, [this] { beeld_->herteken(); });

    voorschriftgroep_ =
        new Aanuitgroep(QStringLiteral("Voorschrift"), QStringLiteral("voorschrift"), paneel);
    // bouwformules shows or hides the widget two levels above each formula, not the formula
    // itself, so the strip nesting set up here must stay as it is.
    standaard_ = leesformule(voorschriftgroep_);
    standaard_->setObjectName(QStringLiteral("standaardvorm"));
    topvorm_ = leesformule(voorschriftgroep_);
    topvorm_->setObjectName(QStringLiteral("topvorm"));
    voorschriftgroep_->inhoud()->addWidget(leesformulestrook(standaard_, voorschriftgroep_));
    voorschriftgroep_->inhoud()->addWidget(leesformulestrook(topvorm_, voorschriftgroep_));
    kolom->addWidget(voorschriftgroep_);

    nulpuntengroep_ =
        new Aanuitgroep(QStringLiteral("Nulpunten"), QStringLiteral("nulpunten"), paneel);
    kop_ = new QLabel(nulpuntengroep_);
    kop_->setObjectName(QStringLiteral("nulpuntenkop"));
    nulpuntengroep_->inhoud()->addWidget(kop_);
    // Two lines, because a parabola has at most two zeros.
    for (int i = 0; i < 2; ++i) {
        regels_[i] = leesformule(nulpuntengroep_);
        regels_[i]->setObjectName(QStringLiteral("nulpunt%1").arg(i + 1));
        nulpuntengroep_->inhoud()->addWidget(leesformulestrook(regels_[i], nulpuntengroep_));
    }
    benaderingkop_ = new QLabel(QStringLiteral("Bij benadering"), nulpuntengroep_);
    QFont vet = benaderingkop_->font();
    vet.setBold(true);
    benaderingkop_->setFont(vet);
    benadering_ = new QLabel(nulpuntengroep_);
    benadering_->setObjectName(QStringLiteral("benadering"));
    nulpuntengroep_->inhoud()->addWidget(benaderingkop_);
    nulpuntengroep_->inhoud()->addWidget(benadering_);
    kolom->addWidget(nulpuntengroep_);
    kolom->addStretch(1);
    rij->addWidget(paneel);
    setCentralWidget(midden);
}

// When the axis has no name, the formulas use "x". ynaam falls back to "y" in the same way.
std::string Tkwadraatform::xnaam() const {
    return assen_.xnaam.empty() ? "x" : assen_.xnaam;
}

std::string Tkwadraatform::ynaam() const {
    return assen_.ynaam.empty() ? "y" : assen_.ynaam;
}

bool Tkwadraatform::assenmodus() const {
    return assenknop_->isChecked();
}

// The points are taken as given. They are not pulled back inside the axes.
void Tkwadraatform::zetpunten(Roosterpunt top, Roosterpunt punt) {
    nieuwepunten(top, punt);
}

void Tkwadraatform::nieuwepunten(Roosterpunt top, Roosterpunt punt) {
    top_ = top, punt_ = punt;
    bouwformules();
    beeld_->herteken();
}

// Rebuilds the parabola from top_ and punt_ and passes the profile's yis setting to both formula
// builders. An empty formula hides its strip.
void Tkwadraatform::bouwformules() {
    parabool_ = intro::maakparabool(top_, punt_);
    const bool yis1 = profiel_.yis == 1;
    const intro::Formule st = intro::standaardvorm(parabool_, xnaam(), ynaam(), yis1);
    const intro::Formule tv = intro::topvorm(parabool_, xnaam(), ynaam(), yis1);
    intro::toon(standaard_, st);
    intro::toon(topvorm_, tv);
    standaard_->parentWidget()->parentWidget()->setVisible(!st.empty());
    topvorm_->parentWidget()->parentWidget()->setVisible(!tv.empty());

    const intro::Nulpunten z = intro::nulpunten(parabool_, xnaam());
    // An error text, when there is one, replaces the zeros heading.
    kop_->setText(QString::fromStdString(z.fout.empty() ? z.kop : z.fout));
    for (int i = 0; i < 2; ++i) {
        const bool er = i < int(z.regels.size());
        intro::toon(regels_[i], er ? z.regels[std::size_t(i)] : intro::Formule{});
        regels_[i]->parentWidget()->parentWidget()->setVisible(er);
    }
    benadering_->setText(fromCp1252(z.benadering));
    benaderingkop_->setVisible(!z.benadering.empty());
    benadering_->setVisible(!z.benadering.empty());
    // When tonen is false the group is disabled, but the heading stays visible if there is an
    // error to show.
    nulpuntengroep_->setEnabled(z.tonen);
    kop_->setVisible(z.tonen || !z.fout.empty());
}

// ---- the picture -------------------------------------------------------------

QPoint Tkwadraatform::pixel(Roosterpunt p) const {
    // Rounds the mapping of the last paint, so the result is only right after teken has run at the
    // current size.
    return {int(std::lround(afb_.kolom(p.x))), int(std::lround(afb_.rij(p.y)))};
}

Roosterpunt Tkwadraatform::roosterpunt(QPoint p) const {
    // Turns a pixel into the nearest grid point, with snap given the axis ranges.
    return {intro::snap(afb_.xwaarde(p.x()), assen_.xmin, assen_.xmax),
            intro::snap(afb_.ywaarde(p.y()), assen_.ymin, assen_.ymax)};
}

void Tkwadraatform::tekenparabool(QPainter& p, const intro::Parabool& par, QSize maat) {
    // With both points in the same column there is no function of x. Two equal points draw nothing
    // at all.
    if (par.punt.x == par.top.x) {
        // No parabola: a vertical line through the vertex, or nothing.
        if (par.punt.y != par.top.y) {
            const int x = pixel(par.top).x();
            p.drawLine(x, 0, x, maat.height());
        }
        return;
    }
    if (!par.geldig) return;
    const long double a = par.a.waarde(), b = par.b.waarde(), c = par.c.waarde();
    QPainterPath pad;
    bool bezig = false;
    // Samples every pixel column, from one before the left edge to one past the right edge, so the
    // path runs beyond both edges. c + x(b + ax) is ax² + bx + c in nested form.
    for (int k = -1; k <= maat.width() + 1; ++k) {
        const long double x = afb_.xwaarde(k);
        const long double r = afb_.rij(c + x * (b + a * x));
        // Rows far outside the picture are cut, so the path stays drawable.
        const double rij =
            double(std::clamp<long double>(r, -4 * maat.height(), 5 * maat.height()));
        if (bezig)
            pad.lineTo(k, rij);
        else
            pad.moveTo(k, rij);
        bezig = true;
    }
    p.drawPath(pad);
}

void Tkwadraatform::teken(QPainter& p, QSize maat) {
    {
        // The Canvas lives only in this block, so it is gone before p is set up directly below.
        // afb_ is refreshed on every paint.
        Canvas c(p);
        Venster v = assen_.venster();
        afb_ = tekenassen(assen_, c, maat.width(), maat.height(), v).afbeelding;
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, std::max(1, profiel_.diktegrafiek)));
    tekenparabool(p, parabool_, maat);
    p.setPen(Qt::NoPen);
    // Axes mode shows only the green origin handle. Otherwise the red point is drawn first and the
    // green vertex second, so the vertex stays on top when the two coincide.
    if (assenmodus()) {
        p.setBrush(GROEN);
        p.drawEllipse(pixel({0, 0}), straal_, straal_);
    } else {
        p.setBrush(ROOD);
        p.drawEllipse(pixel(punt_), straal_, straal_);
        p.setBrush(GROEN);
        p.drawEllipse(pixel(top_), straal_, straal_);
    }
    p.setBrush(Qt::NoBrush);
}

void Tkwadraatform::tekenbovenop(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    // The dashed ring, at twice the dot radius, marks the handle the arrow keys move. It is drawn
    // only while the picture has focus and no drag is running.
    if (beeld_->hasFocus() && greep_ == Greep::Geen) {
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        const Roosterpunt q = assenmodus() ? Roosterpunt{0, 0} : (actief_ == 0 ? top_ : punt_);
        p.drawEllipse(pixel(q), 2 * straal_, 2 * straal_);
    }
    if (greep_ == Greep::Geen) return;
    const QPoint s = pixel(sleeppunt_);
    // During an axes drag, a yellow cross through the snapped drag position previews the new
    // origin.
    if (greep_ == Greep::Assen) {
        p.setPen(QPen(GEEL, 2));
        p.drawLine(0, s.y(), beeld_->width(), s.y());
        p.drawLine(s.x(), 0, s.x(), beeld_->height());
    } else {
        // The candidate: the whole parabola moved with its vertex, or the
        // parabola through the fixed vertex and the dragged point.
        const intro::Parabool kandidaat =
            greep_ == Greep::Top
                ? intro::maakparabool(sleeppunt_, {punt_.x + sleeppunt_.x - top_.x,
                                                   punt_.y + sleeppunt_.y - top_.y})
                : intro::maakparabool(top_, sleeppunt_);
        p.setPen(QPen(GEEL, 2));
        tekenparabool(p, kandidaat, beeld_->size());
    }
    p.setPen(QPen(Qt::black, 1));
    // A black circle marks the snapped drag position in every drag mode.
    p.drawEllipse(s, straal_, straal_);
}

QImage Tkwadraatform::afbeelding() const {
    return beeld_->achtergrond();
}

// ---- mouse and keys ------------------------------------------------------------

void Tkwadraatform::druk(QPoint p, Qt::MouseButton knop, Qt::KeyboardModifiers) {
    // Only the left button starts a drag.
    if (knop != Qt::LeftButton) return;
    // The hit test is a square of half-width afstand around the handle's pixel, not a circle.
    auto binnen = [&](Roosterpunt q, int afstand) {
        const QPoint c = pixel(q);
        return std::abs(c.x() - p.x()) <= afstand && std::abs(c.y() - p.y()) <= afstand;
    };
    // In axes mode only the origin can be caught, within 2·straal_. Otherwise the vertex is tried
    // first, within 4·straal_, so it wins when both handles are near. actief_ follows the grabbed
    // handle, so the keys then move that handle.
    if (assenmodus()) {
        if (!binnen({0, 0}, 2 * straal_)) return;
        greep_ = Greep::Assen;
        sleeppunt_ = {0, 0};
    } else if (binnen(top_, 4 * straal_)) {
        greep_ = Greep::Top;
        actief_ = 0;
        sleeppunt_ = top_;
    } else if (binnen(punt_, 4 * straal_)) {
        greep_ = Greep::Punt;
        actief_ = 1;
        sleeppunt_ = punt_;
    } else {
        return;
    }
    beeld_->setCursor(Qt::ClosedHandCursor);
    beeld_->toonbovenop();
}

void Tkwadraatform::beweeg(QPoint p, Qt::MouseButtons) {
    // Without a drag, only the cursor changes, using the same tolerances as druk.
    if (greep_ == Greep::Geen) {
        auto boven = [&](Roosterpunt q, int afstand) {
            const QPoint c = pixel(q);
            return std::abs(c.x() - p.x()) <= afstand && std::abs(c.y() - p.y()) <= afstand;
        };
        const bool hand = assenmodus() ? boven({0, 0}, 2 * straal_)
                                       : boven(top_, 4 * straal_) || boven(punt_, 4 * straal_);
        beeld_->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    const Roosterpunt q = roosterpunt(p);
    // The overlay is repainted only when the snapped grid point changes, not on every mouse move.
    if (q == sleeppunt_) return;
    sleeppunt_ = q;
    beeld_->toonbovenop();
}

void Tkwadraatform::laatlos(QPoint p, Qt::MouseButton knop) {
    if (knop != Qt::LeftButton || greep_ == Greep::Geen) return;
    // greep_ is cleared before committing, so the redraw from nieuwepunten draws no drag preview.
    // The release pixel is snapped again rather than reusing sleeppunt_.
    const Greep greep = greep_;
    greep_ = Greep::Geen;
    beeld_->setCursor(Qt::ArrowCursor);
    const Roosterpunt q = roosterpunt(p);
    switch (greep) {
    case Greep::Assen: verschuifassen(q); break;
    // Moving the vertex keeps the shape. For example, top (1,2), punt (3,4) and a release at (0,0)
    // give top (0,0) and punt (2,2).
    case Greep::Top: nieuwepunten(q, {punt_.x + q.x - top_.x, punt_.y + q.y - top_.y}); break;
    case Greep::Punt: nieuwepunten(top_, q); break;
    case Greep::Geen: break;
    }
}

void Tkwadraatform::verschuifassen(Roosterpunt s) {
    // The origin goes to s: the ranges and both points shift by -s, so the
    // parabola stays where it is on the screen while its numbers change.
    if (s.x == 0 && s.y == 0) {
        beeld_->toonbovenop();
        return;
    }
    // For example, s = (2,1) turns x from -5..5 into -7..3 and y from -2..5 into -3..4, and a
    // vertex at (2,1) becomes (0,0).
    assen_.xmin -= s.x, assen_.xmax -= s.x;
    assen_.ymin -= s.y, assen_.ymax -= s.y;
    // The range texts are rewritten from the shifted numbers so that they match them.
    assen_.xmintekst = getaltekst(-1, assen_.xmin);
    assen_.xmaxtekst = getaltekst(-1, assen_.xmax);
    assen_.ymintekst = getaltekst(-1, assen_.ymin);
    assen_.ymaxtekst = getaltekst(-1, assen_.ymax);
    // The coordinates change, so the formulas are rebuilt even though the curve stays put on
    // screen.
    nieuwepunten({top_.x - s.x, top_.y - s.y}, {punt_.x - s.x, punt_.y - s.y});
}

bool Tkwadraatform::toets(QKeyEvent* e) {
    int dx = 0, dy = 0;
    switch (e->key()) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    // Up is +1, because grid y grows upward while pixel rows grow downward.
    case Qt::Key_Up: dy = 1; break;
    case Qt::Key_Down: dy = -1; break;
    // Other keys return false, so the picture handles them itself.
    default: return false;
    }
    if (assenmodus()) {
        const Roosterpunt s{dx, dy};
        // In axes mode an arrow shifts the origin by one step, unless that step is off the axes,
        // in which case it beeps.
        if (binnenassen(assen_, s))
            verschuifassen(s);
        else
            QApplication::beep();
        return true;
    }
    if (actief_ == 0) {
        // The vertex takes the whole parabola along.
        const Roosterpunt t{top_.x + dx, top_.y + dy};
        // Only the vertex is checked against the axes. The point moves along by the same step.
        if (!binnenassen(assen_, t)) {
            QApplication::beep();
            return true;
        }
        nieuwepunten(t, {punt_.x + dx, punt_.y + dy});
        return true;
    }
    const Roosterpunt q{punt_.x + dx, punt_.y + dy};
    if (!binnenassen(assen_, q)) {
        QApplication::beep();
        return true;
    }
    nieuwepunten(top_, q);
    return true;
}

// ---- commands ----------------------------------------------------------------

void Tkwadraatform::assenclick() {
    // When the dialog is cancelled, nothing changes. Afterwards the formulas are rebuilt because
    // xnaam and ynaam read the possibly renamed axes.
    if (!wijzigintroassen(assen_, profiel_, this)) return;
    bouwformules();
    beeld_->herteken();
}

void Tkwadraatform::vierkantclick() {
    // Adjusts the shared axes to the picture size. The points and formulas are left as they are;
    // only the picture is redrawn.
    vierkantassen(assen_, beeld_->size());
    beeld_->herteken();
}

} // namespace lumetra
