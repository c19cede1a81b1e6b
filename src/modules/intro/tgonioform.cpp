/*
 * Shows a point stepping round a circle in 5° steps next to a graph that unrolls the circle: step
 * k is k·5°, which is k·π/36 rad. The sine, cosine or tangent of the current step is drawn on both
 * the circle and the graph, and written in a table. Every change of step ends in zetstap, which
 * stores k_, refreshes the table and asks the picture to redraw. teken recomputes the circle and
 * graph geometry on each paint, and sleep reads that last geometry back to turn a mouse point into
 * a step. A QTimer drives the run: loopt_ says whether a run is on, pauze_ whether ticks step, are
 * ignored or wait for single steps, and snelheid_ picks the tick interval.
 */
#include "modules/intro/tgonioform.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "graphwin/knoppictogrammen.h"
#include "modules/intro/introbeeld.h"
#include "shell/instelobject.h"

namespace lumetra {

using intro::Goniofunctie;

namespace {

constexpr int HELP_GONIO = 12;
constexpr double PI = std::numbers::pi;
const QColor BLAUW(0, 0, 255);
const QColor ROOD(255, 0, 0);
const QColor LIMOEN(0, 255, 0);
// Greek small pi, used in the range labels, the circle labels and the radian column of the table.
const QString PI_TEKEN = QString(QChar(0x03C0));

// Both tables are indexed by the Goniofunctie value cast to int, so their order must match Sinus,
// Cosinus, Tangens.
const char* const TITELS[] = {"GONIO : SINUS", "GONIO : COSINUS", "GONIO : TANGENS"};
const char* const RIJKOPPEN[] = {"Sinus van de hoek ", "Cosinus van de hoek",
                                 "Tangens van de hoek "};

} // namespace

Tgonioform::Tgonioform(const tinstelobject& profiel, QWidget* parent)
    : TshoweditForm(QStringLiteral("Goniografiek"), HELP_GONIO, &profiel, parent),
      profiel_(profiel) {
    // maakcontrols must run first: it creates the widgets that werktitelbij, werkknoppenbij and
    // toontabel write to.
    maakcontrols();
    // The timer keeps ticking while paused; a tick only steps when a run is on and pauze_ is
    // LOPEND, so in GEPAUZEERD the ticks are simply ignored.
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (loopt_ && pauze_ == LOPEND) volgendestap();
    });
    werktitelbij();
    werkknoppenbij();
    toontabel();
    resize(1100, 700);
}

void Tgonioform::maakcontrols() {
    QToolBar* balk = knoppenbalk();
    startknop_ = voegknoptoe(QStringLiteral("Start"), QStringLiteral("Start"),
                             QStringLiteral("Start"), [this] { start(); });
    startknop_->setIcon(knoppictogram(Knoppictogram::Start));
    stopknop_ = voegknoptoe(QStringLiteral("Stop"), QStringLiteral("Stop"), QStringLiteral("Stop"),
                            [this] { stop(); });
    stopknop_->setIcon(knoppictogram(Knoppictogram::Stop));
    pauzeknop_ = voegknoptoe(QStringLiteral("Onderbreken"), QStringLiteral("Onderbreken"),
                             QStringLiteral("Onderbreken"), [this] { pauzeerofga(); });
    pauzeknop_->setIcon(knoppictogram(Knoppictogram::Onderbreken));
    balk->addSeparator();
    auto* groep = new QActionGroup(this);
    groep->setExclusive(true);
    const char* namen[] = {"Stap", "Normaal", "Snel"};
    // The speed actions are stored at indices equal to STAP, NORMAAL and SNEL, so
    // snelheden_[snelheid_] is always the action for the current speed; the exclusive group keeps
    // one checked.
    for (int s = 0; s < 3; ++s) {
        const QString naam = QString::fromLatin1(namen[s]);
        QAction* a = voegknoptoe(naam, naam, naam, [this, s] {
            // The speed that is already down pauses or continues.
            if (s == snelheid_)
                pauzeerofga();
            else
                zetsnelheid(s);
        });
        a->setCheckable(true);
        groep->addAction(a);
        snelheden_[s] = a;
    }
    // Matches the starting value SNEL of snelheid_.
    snelheden_[SNEL]->setChecked(true);
    voegslotknoppentoe();

    auto* midden = new QWidget(this);
    auto* kolom = new QVBoxLayout(midden);
    kolom->setContentsMargins(4, 4, 4, 4);
    beeld_ = new Introbeeld(midden);
    beeld_->setObjectName(QStringLiteral("beeld"));
    beeld_->setMinimumSize(500, 250);
    // The picture calls back into this form for painting and for keys, so teken and toets work
    // directly on the form's state.
    beeld_->tekenaar = [this](QPainter& p, QSize maat) { teken(p, maat); };
    beeld_->toets = [this](QKeyEvent* e) { return toets(e); };
    connect(beeld_, &Introbeeld::gedrukt, this, [this](QPoint p, Qt::MouseButton knop) {
        // slepen_ becomes true only when the press lands on the circle or near the graph's axis,
        // so a drag that starts elsewhere never moves the angle.
        if (knop == Qt::LeftButton) slepen_ = sleep(p, true);
    });
    connect(beeld_, &Introbeeld::bewogen, this, [this](QPoint p, Qt::MouseButtons knoppen) {
        // Every move updates the cursor through sleep; the step changes only while a drag that
        // started on a hit is on and the left button is still down.
        sleep(p, slepen_ && (knoppen & Qt::LeftButton));
    });
    connect(beeld_, &Introbeeld::losgelaten, this, [this] { slepen_ = false; });
    kolom->addWidget(beeld_, 1);

    auto* onder = new QWidget(midden);
    onder->setObjectName(QStringLiteral("onderpaneel"));
    auto* rij = new QHBoxLayout(onder);
    rij->setContentsMargins(0, 0, 0, 0);

    auto* functiegroep = new QGroupBox(QStringLiteral("Functie"), onder);
    auto* functievak = new QVBoxLayout(functiegroep);
    const char* functienamen[] = {"Sinus", "Cosinus", "Tangens"};
    for (int f = 0; f < 3; ++f) {
        functies_[f] = new QRadioButton(QString::fromLatin1(functienamen[f]), functiegroep);
        functies_[f]->setObjectName(QString::fromLatin1(functienamen[f]).toLower());
        functievak->addWidget(functies_[f]);
        functies_[f]->setChecked(f == 0);
        // Only the button that turns on acts, so one choice redraws once and not again for the
        // button turning off.
        connect(functies_[f], &QRadioButton::toggled, this, [this, f](bool aan) {
            if (!aan) return;
            // f is used directly as the Goniofunctie value, so the button order must follow the
            // enum order.
            functie_ = Goniofunctie(f);
            werktitelbij();
            toontabel();
            beeld_->herteken();
        });
    }
    rij->addWidget(functiegroep);

    auto* bereikgroep = new QGroupBox(QStringLiteral("Bereik"), onder);
    auto* bereikvak = new QVBoxLayout(bereikgroep);
    for (int b = 0; b < 2; ++b) {
        bereiken_[b] = new QRadioButton(bereikgroep);
        bereiken_[b]->setObjectName(b ? QStringLiteral("symmetrisch") : QStringLiteral("heel"));
        bereikvak->addWidget(bereiken_[b]);
        bereiken_[b]->setChecked(b == 0);
        // Index 0 is the full turn starting at 0, index 1 the range symmetric around 0.
        connect(bereiken_[b], &QRadioButton::toggled, this, [this, b](bool aan) {
            if (aan) kiesbereik(b == 1);
        });
    }
    rij->addWidget(bereikgroep);

    auto* eenheidgroep = new QGroupBox(QStringLiteral("Eenheid"), onder);
    auto* eenheidvak = new QVBoxLayout(eenheidgroep);
    radialen_ = new QRadioButton(QStringLiteral("Radialen"), eenheidgroep);
    radialen_->setObjectName(QStringLiteral("radialen"));
    graden_ = new QRadioButton(QStringLiteral("Graden"), eenheidgroep);
    graden_->setObjectName(QStringLiteral("graden"));
    radialen_->setChecked(true);
    eenheidvak->addWidget(radialen_);
    eenheidvak->addWidget(graden_);
    // graden_ toggles both ways, so this single connection also covers switching back to radians.
    connect(graden_, &QRadioButton::toggled, this, [this] { kieseenheid(); });
    rij->addWidget(eenheidgroep);

    auto* tabel = new QGroupBox(QStringLiteral("Tabel"), onder);
    auto* rooster = new QGridLayout(tabel);
    for (int r = 0; r < 3; ++r) {
        koppen_[r] = new QLabel(tabel);
        waarden_[r] = new QLabel(tabel);
        waarden_[r]->setObjectName(QStringLiteral("waarde%1").arg(r));
        waarden_[r]->setMinimumWidth(90);
        QFont vet = waarden_[r]->font();
        vet.setBold(true);
        waarden_[r]->setFont(vet);
        rooster->addWidget(koppen_[r], r, 0);
        rooster->addWidget(waarden_[r], r, 1);
    }
    // The heading of row 2 depends on the function and is set by werktitelbij.
    koppen_[0]->setText(QStringLiteral("Hoek in graden "));
    koppen_[1]->setText(QStringLiteral("Hoek in radialen "));
    rij->addWidget(tabel, 1);
    kolom->addWidget(onder);
    setCentralWidget(midden);
    // Sets the range labels for the starting unit and resets the run; it needs every widget
    // created above, so it comes last.
    kieseenheid();
}

// ---- state -------------------------------------------------------------------

void Tgonioform::zetstap(int k) {
    // Every change of step passes through here, so the table and the picture never lag behind k_.
    k_ = k;
    toontabel();
    beeld_->herteken();
}

void Tgonioform::volgendestap() {
    zetstap(intro::volgendestap(k_, bereik_));
}

void Tgonioform::kiesbereik(bool symmetrisch) {
    bereik_.symmetrisch = symmetrisch;
    // k_ is passed through intro::inbereik with the new range before it is shown, since a step in
    // one range can lie outside the other (250° is in [0;360] but not in [-180;180]).
    zetstap(intro::inbereik(k_, bereik_));
}

void Tgonioform::kieseenheid() {
    const bool graden = graden_->isChecked();
    bereiken_[0]->setText(graden ? QStringLiteral(" [ 0 ; 360 ]")
                                 : QStringLiteral(" [ 0 ; 2 %1 ]").arg(PI_TEKEN));
    bereiken_[1]->setText(graden ? QStringLiteral(" [ -180 ; 180 ]")
                                 : QStringLiteral(" [ -%1 ; %1 ]").arg(PI_TEKEN));
    // A new unit starts over: stopped, at 0, at full speed.
    stop();
    snelheid_ = SNEL;
    snelheden_[SNEL]->setChecked(true);
}

void Tgonioform::werktitelbij() {
    setWindowTitle(QString::fromLatin1(TITELS[int(functie_)]));
    koppen_[2]->setText(QString::fromLatin1(RIJKOPPEN[int(functie_)]));
}

QString Tgonioform::hoeklabel(int k) const {
    // Multiples of 18 steps are quarter turns and get π labels: k=36 gives π, k=-18 gives -π/2;
    // any other multiple, such as 90, falls through to the number.
    if (k != 0 && k % 18 == 0) {
        switch (k) {
        case 18: return PI_TEKEN + QStringLiteral("/2");
        case 36: return PI_TEKEN;
        case 54: return QStringLiteral("3") + PI_TEKEN + QStringLiteral("/2");
        case 72: return QStringLiteral("2") + PI_TEKEN;
        case -18: return QStringLiteral("-") + PI_TEKEN + QStringLiteral("/2");
        case -36: return QStringLiteral("-") + PI_TEKEN;
        default: break;
        }
    }
    // Otherwise the radians to four places: k=1 gives 0.0873, and k=-3 gives -0.2618, shown as "-
    // 0.2618" once the space is inserted after the minus.
    QString t = QString::asprintf("%.4f", k * PI / 36);
    if (t.startsWith(QLatin1Char('-'))) t.insert(1, QLatin1Char(' '));
    return t;
}

void Tgonioform::toontabel() {
    // Degrees are k·5; k=-7, for example, shows -35°.
    waarden_[0]->setText(QString::number(k_ * 5) + QChar(0x00B0));
    waarden_[1]->setText(hoeklabel(k_));
    waarden_[2]->setText(QString::fromStdString(intro::goniotekst(functie_, k_)));
}

// ---- the run -----------------------------------------------------------------

void Tgonioform::werkknoppenbij() {
    startknop_->setEnabled(!loopt_);
    stopknop_->setEnabled(loopt_);
    pauzeknop_->setEnabled(loopt_);
    // The pause button doubles as a continue button: while GEPAUZEERD it shows the continue icon,
    // tooltip and text.
    const bool gepauzeerd = pauze_ == GEPAUZEERD;
    pauzeknop_->setIcon(
        knoppictogram(gepauzeerd ? Knoppictogram::Doorgaan : Knoppictogram::Onderbreken));
    pauzeknop_->setToolTip(gepauzeerd ? QStringLiteral("doorgaan") : QStringLiteral("Onderbreken"));
    pauzeknop_->setText(gepauzeerd ? QStringLiteral("Doorgaan") : QStringLiteral("Onderbreken"));
}

void Tgonioform::zetwachttellen() {
    // Sets the tick interval, 1000 ms for NORMAAL and 200 ms for SNEL, while STAP stops the timer
    // and waits for single steps. Outside a run only pauze_ changes, so a speed picked while
    // stopped takes effect at start.
    switch (snelheid_) {
    case NORMAAL:
        pauze_ = LOPEND;
        if (loopt_) timer_.start(1000);
        break;
    case SNEL:
        pauze_ = LOPEND;
        if (loopt_) timer_.start(200);
        break;
    default:
        timer_.stop();
        pauze_ = ENKELESTAP;
        break;
    }
    werkknoppenbij();
}

void Tgonioform::start() {
    loopt_ = true;
    zetwachttellen();
    // Focus goes to the picture so the run keys reach toets at once.
    beeld_->setFocus();
}

void Tgonioform::stop() {
    // Stopping clears any pause and returns to step 0, so the next start begins afresh.
    timer_.stop();
    loopt_ = false;
    pauze_ = LOPEND;
    werkknoppenbij();
    zetstap(0);
}

void Tgonioform::pauzeerofga() {
    if (!loopt_) return;
    // LOPEND pauses and GEPAUZEERD resumes, but in single-step mode each call advances one step
    // instead of pausing.
    switch (pauze_) {
    case LOPEND: pauze_ = GEPAUZEERD; break;
    case ENKELESTAP: volgendestap(); break;
    default: pauze_ = LOPEND; break;
    }
    werkknoppenbij();
}

void Tgonioform::zetsnelheid(int s) {
    // Speeds from the < and > keys are clamped: from STAP, < asks for -1 and stays at STAP.
    snelheid_ = std::clamp(s, int(STAP), int(SNEL));
    // Checks the matching action so the toolbar follows a key press.
    snelheden_[snelheid_]->setChecked(true);
    zetwachttellen();
}

// ---- keys and mouse ----------------------------------------------------------

bool Tgonioform::toets(QKeyEvent* e) {
    const int sleutel = e->key();
    // Run keys act only during a run; otherwise they fall through to the arrow keys or return
    // false.
    if (loopt_) {
        switch (sleutel) {
        case Qt::Key_Escape: stop(); return true;
        case Qt::Key_Space: pauzeerofga(); return true;
        case Qt::Key_Comma:
        case Qt::Key_Less: zetsnelheid(snelheid_ - 1); return true;
        case Qt::Key_Period:
        case Qt::Key_Greater: zetsnelheid(snelheid_ + 1); return true;
        case Qt::Key_1: zetsnelheid(STAP); return true;
        case Qt::Key_2: zetsnelheid(NORMAAL); return true;
        case Qt::Key_3: zetsnelheid(SNEL); return true;
        default: break;
        }
    }
    // The angle by hand, one step at a time, for who has no mouse.
    if (sleutel == Qt::Key_Right || sleutel == Qt::Key_Up) {
        volgendestap();
        return true;
    }
    if (sleutel == Qt::Key_Left || sleutel == Qt::Key_Down) {
        // Stepping back wraps: one below bereik_.eerste() jumps to bereik_.laatste().
        zetstap(k_ - 1 < bereik_.eerste() ? bereik_.laatste() : k_ - 1);
        return true;
    }
    // Unhandled keys return false so the caller can pass them on.
    return false;
}

void Tgonioform::keyPressEvent(QKeyEvent* e) {
    // Keys that reach the form itself take the same route as those from the picture; unused ones
    // go on to the base form.
    if (toets(e)) {
        e->accept();
        return;
    }
    TshoweditForm::keyPressEvent(e);
}

void Tgonioform::changeEvent(QEvent* e) {
    // Another window in front stops the clock; back in front it goes on.
    if (e->type() == QEvent::ActivationChange) {
        // While the form is inactive the timer is stopped without touching loopt_ or pauze_, so on
        // activation a LOPEND run resumes through zetwachttellen at its current speed.
        if (!isActiveWindow())
            timer_.stop();
        else if (loopt_ && pauze_ == LOPEND && !timer_.isActive())
            zetwachttellen();
    }
    TshoweditForm::changeEvent(e);
}

bool Tgonioform::sleep(QPoint p, bool knop) {
    std::optional<int> k;
    // Left of the graph the point is tested against the circle, in coordinates relative to its
    // centre with y pointing up.
    if (p.x() < grafiekbegin_) {
        k = intro::stapopcirkel(p.x() - midden_.x(), midden_.y() - p.y(), R_, bereik_);
    } else if (std::abs(p.y() - midden_.y()) < R_ / 5) {
        k = intro::stapopgrafiek(p.x(), grafiekbegin_, grafiekeinde_, bereik_);
    }
    // The cursor shows a hit even with no button held, since plain moves also pass through here.
    beeld_->setCursor(k ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The step changes only on a hit with the button down, and only when it differs, which avoids
    // needless redraws.
    if (k && knop && *k != k_) zetstap(*k);
    // Returns whether p hit, which the press handler stores in slepen_.
    return k.has_value();
}

// ---- the picture -------------------------------------------------------------

void Tgonioform::teken(QPainter& p, QSize maat) {
    const QFontMetrics fm(p.font());
    const int w = fm.horizontalAdvance(QStringLiteral("W"));
    const int H = maat.height();
    // The width must hold the circle's diameter 2R, the unrolled turn 2πR and 7 letter widths of
    // margin: at width 1100 and w=10, R=round(1030/8.283)=124.
    R_ = int(std::lround((maat.width() - 7.0 * w) / (2 + 2 * PI)));
    // If the height cannot fit the circle with 2w above and below, R follows the height: H=250 and
    // w=10 need 288, so R becomes 125-10=115.
    if (H < 4 * w + 2 * R_) R_ = int(std::lround(H / 2.0 - w));
    // Kept at 10 pixels at least, so very small pictures still draw.
    R_ = std::max(R_, 10);
    // The centre sits 2w from the left edge and halfway down; the graph starts 3w right of the
    // circle and is 2πR long, so one graph pixel equals one pixel of arc.
    midden_ = QPoint(R_ + 2 * w, H / 2);
    grafiekbegin_ = midden_.x() + R_ + 3 * w;
    grafiekeinde_ = grafiekbegin_ + int(std::lround(2 * PI * R_));
    // These members are also what sleep uses, so hit testing always matches the last paint.
    tekencirkel(p, maat);
    tekengrafiek(p, maat);
}

void Tgonioform::tekencirkel(QPainter& p, QSize maat) {
    const int mx = midden_.x(), my = midden_.y(), R = R_;
    const QFontMetrics fm(p.font());
    const bool graden = graden_->isChecked();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(midden_, R, R);
    p.setPen(QPen(Qt::gray, 1));
    p.drawLine(mx - R - 10, my, mx + R + 10, my);
    p.drawLine(mx, my - R - 10, mx, my + R + 10);
    p.setPen(Qt::black);
    const QString boven = graden ? QStringLiteral("90") : PI_TEKEN + QStringLiteral("/2");
    const QString onder = bereik_.symmetrisch
                              ? (graden ? QStringLiteral("- 90")
                                        : QStringLiteral("-") + PI_TEKEN + QStringLiteral("/2"))
                              : (graden ? QStringLiteral("270")
                                        : QStringLiteral("3") + PI_TEKEN + QStringLiteral("/2"));
    p.drawText(mx + 4, my - R - 4, boven);
    p.drawText(mx + 4, my + R + fm.ascent() + 2, onder);

    // Step k is k·π/36 radians; screen y grows downward, so the sine is subtracted.
    const double hoek = k_ * PI / 36;
    const QPointF P(mx + R * std::cos(hoek), my - R * std::sin(hoek));
    // The angle: on the circle and small at the centre, turning the way k does.
    p.setPen(QPen(LIMOEN, 2));
    // Qt arcs take angles in sixteenths of a degree, counterclockwise for positive values, so
    // k·5·16 draws the angle and a negative k turns clockwise.
    p.drawArc(QRectF(mx - R, my - R, 2 * R, 2 * R), 0, k_ * 5 * 16);
    const double r5 = R / 5.0;
    p.drawArc(QRectF(mx - r5, my - r5, 2 * r5, 2 * r5), 0, k_ * 5 * 16);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(midden_), P);

    p.setPen(QPen(BLAUW, 2));
    switch (functie_) {
    // Sine is the vertical drop from P to the horizontal axis; cosine is the horizontal run from
    // the centre to the point below P.
    case Goniofunctie::Sinus: p.drawLine(P, QPointF(P.x(), my)); break;
    case Goniofunctie::Cosinus: p.drawLine(QPointF(midden_), QPointF(P.x(), my)); break;
    case Goniofunctie::Tangens: {
        // The tangent stands on the vertical line touching the circle at angle 0, rising from the
        // axis to the height R·tan.
        const double x = mx + R;
        double y;
        // Values are clamped to one pixel beyond the picture, so very large tangents still give
        // drawable coordinates.
        if (intro::heeftwaarde(functie_, k_))
            y = std::clamp(my - R * double(intro::goniowaarde(functie_, k_)), -1.0,
                           double(maat.height()) + 1);
        else
            // Straight up or down: the segment runs to the picture's edge.
            y = std::sin(hoek) > 0 ? 0 : maat.height();
        p.drawLine(QPointF(x, my), QPointF(x, y));
        // The radius carried on to the tangent line.
        p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
        // Without a value, the dashed line runs straight up or down from the centre to the same
        // edge.
        if (intro::heeftwaarde(functie_, k_))
            p.drawLine(QPointF(midden_), QPointF(x, y));
        else
            p.drawLine(QPointF(mx, my), QPointF(mx, y));
        break;
    }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ROOD);
    // The red dot on P comes last so it sits above every segment.
    p.drawEllipse(P, 3, 3);
    p.setBrush(Qt::NoBrush);
}

void Tgonioform::tekengrafiek(QPainter& p, QSize maat) {
    const int my = midden_.y(), R = R_;
    const QFontMetrics fm(p.font());
    const bool graden = graden_->isChecked();
    // nul is the graph's x for angle 0: at its left end for the full range, or πR further on, in
    // the middle, for the symmetric range.
    const int nul = bereik_.symmetrisch ? grafiekbegin_ + int(std::lround(PI * R)) : grafiekbegin_;
    // Step j lies j·π/36·R right of nul, the arc length of j steps; 18 steps (90°) on R=124 come
    // to about 194.8 pixels.
    auto kolom = [&](int j) { return nul + j * PI / 36 * R; };
    // Axes and bars are drawn without antialiasing for sharp one-pixel lines.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(grafiekbegin_, my, grafiekeinde_ + 10, my);
    p.drawLine(nul, my - R - 10, nul, my + R + 10);
    p.drawLine(nul - 3, my - R, nul + 3, my - R);
    p.drawLine(nul - 3, my + R, nul + 3, my + R);
    // The labels 1 and - 1 sit left of the y-axis at heights R_ above and below the axis.
    p.drawText(nul - fm.horizontalAdvance(QStringLiteral("- 1")) - 6, my - R + fm.ascent() / 2,
               QStringLiteral("1"));
    p.drawText(nul - fm.horizontalAdvance(QStringLiteral("- 1")) - 6, my + R + fm.ascent() / 2,
               QStringLiteral("- 1"));
    // Labels at the quarter turns.
    const int eerste = bereik_.symmetrisch ? -36 : 18, laatste = bereik_.symmetrisch ? 36 : 72;
    // Ticks come every 18 steps (90°), and step 0 is skipped because the y-axis stands there;
    // degree labels get the same "- " as hoeklabel.
    for (int j = eerste; j <= laatste; j += 18) {
        if (j == 0) continue;
        const QString t =
            graden ? QString::number(j * 5).replace(QLatin1Char('-'), QStringLiteral("- "))
                   : hoeklabel(j);
        const int x = int(std::lround(kolom(j)));
        p.drawLine(x, my - 3, x, my + 3);
        p.drawText(x - fm.horizontalAdvance(t) / 2, my + fm.ascent() + 6, t);
    }

    // One bar per step from 0 to the current one.
    staven_ = 0;
    // Bars run from 0 toward k_, but for a negative k_ they start at -1, so the bar at 0 appears
    // only when k_ ≥ 0: k_=3 gives steps 0 to 3, k_=-2 gives -1 and -2.
    const int stapje = k_ >= 0 ? 1 : -1;
    const int begin = k_ >= 0 ? 0 : -1;
    for (int j = begin; stapje > 0 ? j <= k_ : j >= k_; j += stapje) {
        // Steps for which intro::heeftwaarde is false get no bar and are not counted, so staven_
        // can be smaller than the number of steps walked.
        if (!intro::heeftwaarde(functie_, j)) continue;
        const double y = std::clamp(my - R * double(intro::goniowaarde(functie_, j)), -1.0,
                                    double(maat.height()) + 1);
        const double x = kolom(j);
        p.setPen(QPen(BLAUW, 1));
        p.drawLine(QPointF(x, my), QPointF(x, y));
        p.setPen(QPen(ROOD, 1));
        p.drawPoint(QPointF(x, y));
        ++staven_;
    }
    // The current step gets a larger, smoothed dot on top of its bar.
    if (intro::heeftwaarde(functie_, k_)) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(ROOD);
        p.drawEllipse(
            QPointF(kolom(k_), std::clamp(my - R * double(intro::goniowaarde(functie_, k_)), -1.0,
                                          double(maat.height()) + 1)),
            2, 2);
        p.setBrush(Qt::NoBrush);
    }
}

QImage Tgonioform::afbeelding() const {
    return beeld_->achtergrond();
}

} // namespace lumetra
