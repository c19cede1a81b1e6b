/*
 * Builds the straight-line window: two grid points define a line, drawn in the picture and
 * described in the panel as its formula, its start number, its slope number and its zero, each as
 * a fraction or a decimal. Every change of the points goes through nieuwepunten, which rebuilds
 * the panel with bouwformules and redraws. Each paint refreshes afb_, which pixel and roosterpunt
 * use for hit tests and snapping. A drag is split in three: druk picks a point and decides whether
 * the whole line moves, beweeg previews, and laatlos commits. The arrow keys move the active
 * point, or both points with Shift. The points are pulled inside the axes at construction, in
 * zetpunten and after each axes change.
 */
#include "modules/intro/tlijnform.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "editor/tformule.h"
#include "graphwin/knoppictogrammen.h"
#include "graphwin/tprintbmpform.h"
#include "modules/frame/leesformule.h"
#include "modules/intro/introbeeld.h"
#include "platform/canvas.h"
#include "platform/textcodec.h"
#include "plot/assentekenen.h"
#include "shell/instelobject.h"

namespace lumetra {

using intro::Roosterpunt;

namespace {

constexpr int HELP_LIJN = 8;
constexpr int PANEELBREEDTE = 260;
const QColor BLAUW(0, 0, 255);
const QColor ROOD(255, 0, 0);
const QColor GROEN(0, 160, 0);
const QColor VOORBEELD(0, 200, 0);

} // namespace

TlijnForm::TlijnForm(t_assen& assen, Roosterpunt p1, Roosterpunt p2, const tinstelobject& profiel,
                     QWidget* parent)
    : TshoweditForm(QStringLiteral("Rechte"), HELP_LIJN, &profiel, parent), assen_(assen),
      profiel_(profiel) {
    maakcontrols();
    // The dot radius grows with the font and the graph thickness. For example, a font height of 16
    // and a thickness of 1 give 16/4 + 1 = 5 pixels.
    straal_ = QFontMetrics(font()).height() / 4 + std::max(1, profiel_.diktegrafiek);
    // Pulling the points inside the axes uses only assen_. bouwformules, however, needs komma_ and
    // the formula controls, so maakcontrols must come first.
    p1_ = binnengehaald(p1);
    p2_ = binnengehaald(p2);
    bouwformules();
    resize(900, 620);
}

void TlijnForm::maakcontrols() {
    QAction* assen =
        voegknoptoe(QStringLiteral("Assen instellen"), QStringLiteral("Assen instellen"),
                    QStringLiteral("assen"), [this] { assenclick(); });
    assen->setIcon(knoppictogram(Knoppictogram::AssenInstellen));
    QAction* vierkant = voegknoptoe(QStringLiteral("Vierkant"), QStringLiteral("Vierkant"),
                                    QStringLiteral("vierkant"), [this] { vierkantclick(); });
    vierkant->setIcon(knoppictogram(Knoppictogram::Orthonormaal));
    voegslotknoppentoe();
    // The printer takes the whole window, framed, not only the picture.
    if (QAction* printer = knop(QStringLiteral("Printer"))) {
        // Every slot is removed from the triggered signal first, so only the window capture below
        // is printed. The frame is inset by one pixel so that the 2-pixel pen stays inside the
        // image.
        disconnect(printer, &QAction::triggered, nullptr, nullptr);
        connect(printer, &QAction::triggered, this, [this] {
            QImage venster = grab().toImage();
            QPainter p(&venster);
            p.setPen(QPen(Qt::black, 2));
            p.drawRect(venster.rect().adjusted(1, 1, -1, -1));
            p.end();
            printbeeld(venster, this);
        });
    }

    auto* midden = new QWidget(this);
    auto* rij = new QHBoxLayout(midden);
    rij->setContentsMargins(4, 4, 4, 4);
    beeld_ = new Introbeeld(midden);
    beeld_->setObjectName(QStringLiteral("beeld"));
    beeld_->setMinimumSize(300, 300);
    beeld_->tekenaar = [this](QPainter& p, QSize maat) { teken(p, maat); };
    beeld_->bovenop = [this](QPainter& p) { tekenbovenop(p); };
    beeld_->toets = [this](QKeyEvent* e) { return toets(e); };
    beeld_->tab = [this](bool volgende) {
        // Tab goes from the first point to the second, then on out of the
        // picture; Shift+Tab goes back the same way.
        if (volgende == (actief_ == 0)) {
            actief_ = volgende ? 1 : 0;
            beeld_->toonbovenop();
            return true;
        }
        return false;
    };
    connect(beeld_, &Introbeeld::gedrukt, this, &TlijnForm::druk);
    connect(beeld_, &Introbeeld::bewogen, this, &TlijnForm::beweeg);
    connect(beeld_, &Introbeeld::losgelaten, this, &TlijnForm::laatlos);
    rij->addWidget(beeld_, 1);

    auto* paneel = new QWidget(midden);
    paneel->setObjectName(QStringLiteral("paneel"));
    paneel->setFixedWidth(PANEELBREEDTE);
    auto* kolom = new QVBoxLayout(paneel);
    kolom->setContentsMargins(4, 0, 0, 0);
    // The three arrays below are read by the same index, so their orders must match. The titles of
    // the start and slope groups come from the profile's texts.
    const QString titels[4] = {QStringLiteral("Voorschrift"), fromCp1252(profiel_.startgetal),
                               fromCp1252(profiel_.hellingsgetal), QStringLiteral("Nulpunt")};
    const char* namen[4] = {"voorschrift", "startgetal", "hellingsgetal", "nulpunt"};
    Tformule** formules[4] = {&voorschrift_, &start_, &helling_, &nulpunt_};
    for (int i = 0; i < 4; ++i) {
        groepen_[i] = new Aanuitgroep(titels[i], QString::fromLatin1(namen[i]), paneel);
        Tformule* f = leesformule(groepen_[i]);
        f->setObjectName(QString::fromLatin1(namen[i]) + QStringLiteral("formule"));
        groepen_[i]->inhoud()->addWidget(leesformulestrook(f, groepen_[i]));
        *formules[i] = f;
        kolom->addWidget(groepen_[i]);
    }

    auto* getallen = new QGroupBox(QStringLiteral("Getallen"), paneel);
    auto* getallenrij = new QHBoxLayout(getallen);
    breuk_ = new QRadioButton(QStringLiteral("Breuk"), getallen);
    komma_ = new QRadioButton(QStringLiteral("Kommagetal"), getallen);
    breuk_->setObjectName(QStringLiteral("breuk"));
    komma_->setObjectName(QStringLiteral("kommagetal"));
    breuk_->setChecked(true);
    getallenrij->addWidget(breuk_);
    getallenrij->addWidget(komma_);
    kolom->addWidget(getallen);
    // The two buttons are exclusive within the group box, so this one toggled signal fires on
    // either change. The picture is redrawn too, because the slope label in the picture depends on
    // the choice.
    connect(komma_, &QRadioButton::toggled, this, [this] {
        bouwformules();
        beeld_->herteken();
    });

    aflezen_ = new QPushButton(QStringLiteral("Helling aflezen"), paneel);
    aflezen_->setObjectName(QStringLiteral("hellingaflezen"));
    getalaflezen_ = new QPushButton(QStringLiteral("Hellingsgetal aflezen"), paneel);
    getalaflezen_->setObjectName(QStringLiteral("hellingsgetalaflezen"));
    // Both toggles can be on at once; tekenaflezen then draws only the run-and-rise triangle.
    for (QPushButton* b : {aflezen_, getalaflezen_}) {
        b->setCheckable(true);
        kolom->addWidget(b);
        connect(b, &QPushButton::toggled, this, [this] { beeld_->herteken(); });
    }
    kolom->addStretch(1);
    rij->addWidget(paneel);
    setCentralWidget(midden);
}

std::string TlijnForm::xnaam() const {
    return assen_.xnaam.empty() ? "x" : assen_.xnaam;
}

std::string TlijnForm::ynaam() const {
    return assen_.ynaam.empty() ? "y" : assen_.ynaam;
}

bool TlijnForm::binnen(Roosterpunt p) const {
    return binnenassen(assen_, p);
}

Roosterpunt TlijnForm::binnengehaald(Roosterpunt p) const {
    return lumetra::binnengehaald(assen_, p);
}

// Unlike nieuwepunten, this public entry first pulls both points inside the axes.
void TlijnForm::zetpunten(Roosterpunt a, Roosterpunt b) {
    nieuwepunten(binnengehaald(a), binnengehaald(b));
}

void TlijnForm::nieuwepunten(Roosterpunt a, Roosterpunt b) {
    p1_ = a, p2_ = b;
    bouwformules();
    beeld_->herteken();
}

void TlijnForm::bouwformules() {
    lijn_ = intro::maaklijn(p1_, p2_);
    // Every panel value follows the number choice: decimals when Kommagetal is checked, fractions
    // otherwise.
    const bool dec = komma_->isChecked();
    intro::toon(voorschrift_, intro::lijnvoorschrift(lijn_, xnaam(), ynaam(), dec));
    intro::toon(start_, intro::lijngetal(lijn_, lijn_.start, dec));
    intro::toon(helling_, intro::lijngetal(lijn_, lijn_.helling, dec));
    intro::toon(nulpunt_, intro::lijnnulpunt(lijn_, xnaam(), dec));
}

// ---- the picture -------------------------------------------------------------

QPoint TlijnForm::pixel(Roosterpunt p) const {
    return {int(std::lround(afb_.kolom(p.x))), int(std::lround(afb_.rij(p.y)))};
}

Roosterpunt TlijnForm::roosterpunt(QPoint p) const {
    return {intro::snap(afb_.xwaarde(p.x()), assen_.xmin, assen_.xmax),
            intro::snap(afb_.ywaarde(p.y()), assen_.ymin, assen_.ymax)};
}

void TlijnForm::teken(QPainter& p, QSize maat) {
    {
        Canvas c(p);
        Venster v = assen_.venster();
        afb_ = tekenassen(assen_, c, maat.width(), maat.height(), v).afbeelding;
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    const int dikte = std::max(1, profiel_.diktegrafiek);
    p.setPen(QPen(Qt::black, dikte));
    // When both points coincide (samen), no line is drawn. A vertical line is drawn through p1's
    // column. Otherwise y is computed at the left and right edges, so the line crosses the whole
    // width.
    if (!lijn_.samen) {
        if (lijn_.verticaal) {
            const int x = pixel(p1_).x();
            p.drawLine(x, 0, x, maat.height());
        } else {
            const long double a = lijn_.helling.waarde(), b = lijn_.start.waarde();
            const long double xl = afb_.xwaarde(0), xr = afb_.xwaarde(maat.width());
            p.drawLine(QPointF(0, double(afb_.rij(a * xl + b))),
                       QPointF(maat.width(), double(afb_.rij(a * xr + b))));
        }
    }
    // Drawn before the dots, so the dots lie on top of the reading aids.
    tekenaflezen(p);
    p.setPen(Qt::NoPen);
    p.setBrush(ROOD);
    for (const Roosterpunt& q : {p1_, p2_})
        p.drawEllipse(pixel(q), straal_, straal_);
    p.setBrush(Qt::NoBrush);
}

void TlijnForm::tekenaflezen(QPainter& p) {
    // Nothing is drawn for a vertical line or for a horizontal one, whose slope is 0.
    if (lijn_.verticaal || p1_.y == p2_.y) return;
    const bool helling = aflezen_->isChecked();
    if (!helling && !getalaflezen_->isChecked()) return;
    // From the left point to the right one.
    Roosterpunt a = p1_, b = p2_;
    if (a.x > b.x) std::swap(a, b);
    const bool stijgt = b.y > a.y;
    const QColor opwaarts = stijgt ? GROEN : ROOD;
    // Antialiasing is off, so the aid lines land on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QFontMetrics fm(p.font());
    const QPoint A = pixel(a);
    // The run goes in blue along a.y to the corner below or above b, and the rise goes up or down
    // to b. For example, a (1,1) and b (4,3) give the labels 3 and 2, with the rise in green.
    if (helling) {
        const QPoint hoek = pixel({b.x, a.y});
        const QPoint B = pixel(b);
        p.setPen(QPen(BLAUW, 2));
        p.drawLine(A, hoek);
        p.setPen(QPen(opwaarts, 2));
        p.drawLine(hoek, B);
        p.setPen(Qt::black);
        const QString loop = QString::fromStdString(intro::geheeltekst(b.x - a.x));
        const QString stijging = QString::fromStdString(intro::geheeltekst(b.y - a.y));
        const int mx = (A.x() + hoek.x()) / 2 - fm.horizontalAdvance(loop) / 2;
        // Under the run when the line rises (the triangle lies above it).
        const int ty = stijgt ? A.y() + 4 : A.y() - fm.height() - 4;
        p.drawText(QRect(mx, ty, fm.horizontalAdvance(loop) + 2, fm.height()), loop);
        const int my = (hoek.y() + B.y()) / 2 - fm.height() / 2;
        p.drawText(QRect(hoek.x() + 6, my, fm.horizontalAdvance(stijging) + 2, fm.height()),
                   stijging);
        return;
    }
    // One step: one to the right, the slope up or down.
    const long double hoogte = a.y + lijn_.helling.waarde();
    const QPoint voet = pixel({a.x + 1, a.y});
    const QPoint top(voet.x(), int(std::lround(afb_.rij(hoogte))));
    p.setPen(QPen(opwaarts, 2));
    p.drawLine(voet, top);
    p.setPen(QPen(BLAUW, 2));
    p.drawLine(A, voet);
    p.setPen(Qt::black);
    const int mx = (A.x() + voet.x()) / 2 - fm.horizontalAdvance(QStringLiteral("1")) / 2;
    const int ty = stijgt ? A.y() + 4 : A.y() - fm.height() - 4;
    p.drawText(QRect(mx, ty, fm.horizontalAdvance(QStringLiteral("11")), fm.height()),
               QStringLiteral("1"));
    const int my = (voet.y() + top.y()) / 2;
    // Text is used for decimals or a whole slope. A fractional slope is shown as the image
    // rendered by the slope control.
    if (komma_->isChecked() || lijn_.helling.geheel()) {
        const QString t =
            QString::fromStdString(lijn_.helling.geheel() ? intro::geheeltekst(lijn_.helling.teller)
                                                          : intro::decimaal(lijn_.helling));
        p.drawText(
            QRect(voet.x() + 6, my - fm.height() / 2, fm.horizontalAdvance(t) + 2, fm.height()), t);
    } else {
        // Drawn anew: the control itself may be hidden ("Uit").
        const QImage f = helling_->afbeelden(bgr::black, -1);
        if (!f.isNull()) p.drawImage(voet.x() + 4, my - f.height() / 2, f);
    }
}

void TlijnForm::tekenbovenop(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    // The point the keys move, while the picture has the keys.
    if (beeld_->hasFocus() && greep_ == Greep::Geen) {
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawEllipse(pixel(actief_ == 0 ? p1_ : p2_), 2 * straal_, 2 * straal_);
    }
    if (greep_ == Greep::Geen) return;
    // With heellijn_ the other point moves by the same offset as the dragged one. If it would
    // leave the axes, no preview is drawn, and laatlos would leave the line unchanged.
    const Roosterpunt gesleept = greep_ == Greep::Eerste ? p1_ : p2_;
    Roosterpunt ander = greep_ == Greep::Eerste ? p2_ : p1_;
    if (heellijn_) {
        ander = {ander.x + sleeppunt_.x - gesleept.x, ander.y + sleeppunt_.y - gesleept.y};
        if (!binnen(ander)) return;
    }
    const QPoint a = pixel(ander), b = pixel(sleeppunt_);
    p.setPen(QPen(VOORBEELD, 2));
    if (a.x() == b.x()) {
        if (a.y() != b.y()) p.drawLine(a.x(), 0, a.x(), beeld_->height());
    } else {
        // Extends the line through both pixels to the two picture edges, using the pixel slope r
        // to find y at column 0 and at the right edge.
        const double r = double(b.y() - a.y()) / (b.x() - a.x());
        p.drawLine(QPointF(0, a.y() - r * a.x()),
                   QPointF(beeld_->width(), a.y() + r * (beeld_->width() - a.x())));
    }
    p.setPen(QPen(VOORBEELD, 1));
    p.drawEllipse(a, straal_, straal_);
    p.drawEllipse(b, straal_, straal_);
}

QImage TlijnForm::afbeelding() const {
    return beeld_->achtergrond();
}

// ---- mouse and keys ------------------------------------------------------------

void TlijnForm::druk(QPoint p, Qt::MouseButton knop, Qt::KeyboardModifiers toetsen) {
    if (knop != Qt::LeftButton) return;
    // The hit test is a square of half-width 3·straal_. p1 is tested first, so it wins when the
    // two points overlap.
    auto raak = [&](Roosterpunt q) {
        const QPoint c = pixel(q);
        return std::abs(c.x() - p.x()) <= 3 * straal_ && std::abs(c.y() - p.y()) <= 3 * straal_;
    };
    // Shift, Alt or Ctrl held at the press moves the whole line. The choice holds for the rest of
    // the drag.
    heellijn_ = toetsen & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    if (raak(p1_))
        greep_ = Greep::Eerste;
    else if (raak(p2_))
        greep_ = Greep::Tweede;
    else
        return;
    actief_ = greep_ == Greep::Eerste ? 0 : 1;
    sleeppunt_ = greep_ == Greep::Eerste ? p1_ : p2_;
    beeld_->setCursor(Qt::ClosedHandCursor);
    beeld_->toonbovenop();
}

void TlijnForm::beweeg(QPoint p, Qt::MouseButtons) {
    // Without a drag, only the cursor changes, using the same tolerance as druk.
    if (greep_ == Greep::Geen) {
        auto boven = [&](Roosterpunt q) {
            const QPoint c = pixel(q);
            return std::abs(c.x() - p.x()) <= 3 * straal_ && std::abs(c.y() - p.y()) <= 3 * straal_;
        };
        beeld_->setCursor(boven(p1_) || boven(p2_) ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    const Roosterpunt q = roosterpunt(p);
    // The overlay is repainted only when the snapped grid point changes.
    if (q == sleeppunt_) return;
    sleeppunt_ = q;
    beeld_->toonbovenop();
}

void TlijnForm::laatlos(QPoint p, Qt::MouseButton knop) {
    if (knop != Qt::LeftButton || greep_ == Greep::Geen) return;
    const Greep greep = greep_;
    // greep_ is cleared first, so the redraw that follows shows no preview.
    greep_ = Greep::Geen;
    beeld_->setCursor(Qt::ArrowCursor);
    const Roosterpunt q = roosterpunt(p);
    const Roosterpunt oud = greep == Greep::Eerste ? p1_ : p2_;
    if (heellijn_) {
        // For example, with p1 (0,0) and p2 (2,1), grabbing p1 and releasing at (1,3) gives dx 1
        // and dy 3, so the line becomes (1,3) and (3,4).
        const std::int64_t dx = q.x - oud.x, dy = q.y - oud.y;
        const Roosterpunt a{p1_.x + dx, p1_.y + dy}, b{p2_.x + dx, p2_.y + dy};
        // The whole line moves only when both points stay on the axes.
        if (binnen(a) && binnen(b)) nieuwepunten(a, b);
        // Also clears the preview when the move was refused.
        beeld_->toonbovenop();
        return;
    }
    if (greep == Greep::Eerste)
        nieuwepunten(q, p2_);
    else
        nieuwepunten(p1_, q);
}

// Each arrow moves one grid step, with up as +1 in y. Other keys return false, so the picture
// handles them.
bool TlijnForm::toets(QKeyEvent* e) {
    int dx = 0, dy = 0;
    switch (e->key()) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = 1; break;
    case Qt::Key_Down: dy = -1; break;
    default: return false;
    }
    // With Shift the whole line moves, as with the mouse.
    if (e->modifiers() & Qt::ShiftModifier) {
        const Roosterpunt a{p1_.x + dx, p1_.y + dy}, b{p2_.x + dx, p2_.y + dy};
        if (binnen(a) && binnen(b))
            nieuwepunten(a, b);
        else
            QApplication::beep();
        return true;
    }
    const Roosterpunt oud = actief_ == 0 ? p1_ : p2_;
    const Roosterpunt nieuw{oud.x + dx, oud.y + dy};
    // A step off the axes beeps and moves nothing. Returning true still consumes the key.
    if (!binnen(nieuw)) {
        QApplication::beep();
        return true;
    }
    if (actief_ == 0)
        nieuwepunten(nieuw, p2_);
    else
        nieuwepunten(p1_, nieuw);
    return true;
}

// ---- commands ----------------------------------------------------------------

void TlijnForm::assenclick() {
    // When the dialog is cancelled, nothing changes. Otherwise both points are pulled into the new
    // ranges, and nieuwepunten rebuilds the formulas (the axis names may have changed) and
    // redraws.
    if (!wijzigintroassen(assen_, profiel_, this)) return;
    nieuwepunten(binnengehaald(p1_), binnengehaald(p2_));
}

void TlijnForm::vierkantclick() {
    // The new ranges may be narrower, so both points are pulled back inside them before the
    // rebuild and redraw.
    vierkantassen(assen_, beeld_->size());
    nieuwepunten(binnengehaald(p1_), binnengehaald(p2_));
}

} // namespace lumetra
