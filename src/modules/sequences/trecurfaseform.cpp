/*
 * Runs the phase-diagram window: a Modulebeeld whose painter passes the document, the two display
 * indices h_ and v_ and the index limit tot_ to tekenfase. toon sets the document and indices,
 * stops any animation and resets both tot_ and the view. The "Animatie" toggle disables the view
 * buttons, restarts tot_ at nmin + 1 and lets each timer tick raise it by one. When tot_ reaches
 * laatste, tik unchecks the button, and animatie(false) then stops the timer and draws everything.
 * The owner calls herteken when terms change; during an animation that call leaves tot_ alone.
 */
#include "modules/sequences/trecurfaseform.h"

#include <QAction>
#include <QToolBar>

#include <algorithm>
#include <cmath>

#include "engine/numbertext.h"
#include "graphwin/asopties.h"
#include "graphwin/knoppictogrammen.h"
#include "graphwin/tasinstelform.h"
#include "modules/frame/modulebeeld.h"
#include "modules/sequences/recurtekenen.h"

namespace lumetra {

namespace {

constexpr int HELP_RIJEN = 1300;

} // namespace

// Timer interval in milliseconds for last index M: 1 from 10001 on, 20000 / M from 1001 (M = 2000
// gives 10), else 10000 / M capped at 500 (M = 500 gives 20, M = 10 gives 500).
int faseinterval(std::int64_t M) {
    if (M >= 10001) return 1;
    if (M >= 1001) return static_cast<int>(std::lround(20000.0 / static_cast<double>(M)));
    // Zero and negative M are caught before the division.
    if (M <= 0) return 500;
    return static_cast<int>(std::min<long>(std::lround(10000.0 / static_cast<double>(M)), 500));
}

TrecurfaseForm::TrecurfaseForm(const tinstelobject& profiel, QWidget* parent)
    : TshoweditForm(QStringLiteral("Fase diagram"), HELP_RIJEN, &profiel, parent) {
    setWindowFlag(Qt::Window);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // It stands beside the sequence window, whose sliders and legend stay
    // usable while the diagram follows them.
    setWindowModality(Qt::NonModal);
    // Closing only hides the window, so the owner's pointer stays usable and toon can show it
    // again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    beeld_ = new Modulebeeld(this);
    beeld_->setObjectName(QStringLiteral("fasebeeld"));
    beeld_->setMinimumSize(300, 240);
    setCentralWidget(beeld_);
    beeld_->zettekenaar([this](QPainter& p, QSize maat, const Venster& v) {
        // Before toon has given a document, nothing is drawn.
        if (!doc_) return schermafbeelding{};
        return tekenfase(p, maat, v, *doc_, h_, v_, tot_);
    });
    auto pictogram = [this](Knoppictogram beeld, const QString& hint, auto doe) {
        QAction* a = voegknoptoe(hint, hint, hint, doe);
        a->setIcon(knoppictogram(beeld));
        return a;
    };
    pictogram(Knoppictogram::AssenInstellen, QStringLiteral("Assen"), [this] { assenclick(); });
    pictogram(Knoppictogram::Inzoomen, QStringLiteral("Inzoomen"), [this] { beeld_->inzoomen(); });
    pictogram(Knoppictogram::Uitzoomen, QStringLiteral("Uitzoomen"),
              [this] { beeld_->uitzoomen(); });
    // The trigger does nothing; the checked state, through toggled, switches dragging.
    QAction* slepen = pictogram(Knoppictogram::Slepen, QStringLiteral("Slepen grafiek"), [] {});
    slepen->setCheckable(true);
    connect(slepen, &QAction::toggled, this, [this](bool aan) { beeld_->zetslepen(aan); });
    pictogram(Knoppictogram::Origineel, QStringLiteral("Origineel"), [this] { origineel(); });
    // Kept so that toon and tik can uncheck it, which ends the animation through animatie(false).
    animatie_ = voegknoptoe(QStringLiteral("Animatie"), QStringLiteral("Animatie"),
                            QStringLiteral("Animatie"), [] {});
    animatie_->setCheckable(true);
    connect(animatie_, &QAction::toggled, this, [this](bool aan) { animatie(aan); });
    voegslotknoppentoe();
    connect(&timer_, &QTimer::timeout, this, [this] { tik(); });
    resize(560, 460);
}

// The last index both sequences reached. It is 0 without a document, and nmin when either index
// has no terms.
std::int64_t TrecurfaseForm::laatste() const {
    if (!doc_) return 0;
    const tsysteem* a = doc_->termenvan(h_);
    const tsysteem* b = doc_->termenvan(v_);
    if (!a || !b) return doc_->nmin;
    return std::min(a->laatste, b->laatste);
}

void TrecurfaseForm::toon(trecurobject* doc, std::size_t h, std::size_t v) {
    // Stops a running animation before the document and indices change.
    animatie_->setChecked(false);
    doc_ = doc;
    h_ = h;
    v_ = v;
    tot_ = laatste();
    origineel();
}

void TrecurfaseForm::origineel() {
    if (!doc_) return;
    beeld_->zetvenster(fasevenster(*doc_, h_, v_));
}

void TrecurfaseForm::assenclick() {
    // Refused during an animation, when the button is disabled anyway.
    if (!doc_ || timer_.isActive()) return;
    const Venster v = beeld_->venster();
    assen_.xmin = v.xmin, assen_.xmax = v.xmax, assen_.ymin = v.ymin, assen_.ymax = v.ymax;
    assen_.xmintekst = algemeengetal(v.xmin), assen_.xmaxtekst = algemeengetal(v.xmax);
    assen_.ymintekst = algemeengetal(v.ymin), assen_.ymaxtekst = algemeengetal(v.ymax);
    auto naam = [this](std::size_t w) {
        // An index beyond the display list gets an empty axis name.
        return w < doc_->weergave.size() ? doc_->weergave[w].naam : std::string();
    };
    assen_.xnaam = naam(h_), assen_.ynaam = naam(v_);
    Asopties opties;
    opties.namenknop = false;
    if (!assenInstellen(assen_, opties, this).geaccepteerd) return;
    beeld_->zetvenster(assen_.venster());
}

void TrecurfaseForm::herteken() {
    // While the timer runs, tot_ belongs to the animation and only the picture is redrawn.
    if (!timer_.isActive()) tot_ = laatste();
    beeld_->herteken();
}

void TrecurfaseForm::animatie(bool aan) {
    // The view buttons are found by the names they were added under; they stay disabled while the
    // animation runs.
    for (const char* naam : {"Assen", "Inzoomen", "Uitzoomen", "Origineel"})
        if (QAction* a = knop(QString::fromLatin1(naam))) a->setEnabled(!aan);
    if (!aan || !doc_) {
        timer_.stop();
        tot_ = laatste();
        beeld_->herteken();
        return;
    }
    // The first frame goes up to index nmin + 1; tik adds one per tick.
    tot_ = static_cast<std::int64_t>(doc_->nmin) + 1;
    timer_.start(faseinterval(laatste()));
    beeld_->herteken();
}

void TrecurfaseForm::tik() {
    // Pre-increment: the frame that reaches laatste is drawn by animatie(false), which the
    // unchecking below sets off.
    if (++tot_ >= laatste()) {
        // Everything drawn: the button comes up and the animation ends.
        animatie_->setChecked(false);
        return;
    }
    beeld_->herteken();
}

QImage TrecurfaseForm::afbeelding() const {
    return beeld_->achtergrond();
}

} // namespace lumetra
