/*
 * Draws the curve y = B·(G)^x for a start value B and a growth factor G typed into two number
 * boxes, optionally with a staircase of one-unit steps over it, and shows the growth as a
 * percentage beside it. Each change to the boxes, the two toggle buttons or the axes, and each
 * return to the window, goes through bouwformule. bouwformule rebuilds the single function in
 * doc_, compiles it, refreshes the formula display and the percentage, and asks for a repaint.
 * teken then draws the axes and curve through the shared plotting code, and the steps by hand with
 * QPainter. The axes are copied from a t_assen owned by the caller and written back there only
 * when the axes dialog is accepted.
 */
#include "modules/intro/tgroeiform.h"

#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "editor/editnode.h"
#include "editor/tformule.h"
#include "editor/tnumberedit.h"
#include "engine/numbertext.h"
#include "graphwin/knoppictogrammen.h"
#include "modules/frame/leesformule.h"
#include "modules/intro/introbeeld.h"
#include "platform/canvas.h"
#include "platform/textcodec.h"
#include "plot/functielijst.h"
#include "plot/grafiektekenen.h"
#include "shell/instelobject.h"

namespace lumetra {

namespace {

constexpr int HELP_GROEI = 11;
constexpr int PANEELBREEDTE = 260;
// A digit is refused while the value is already this large.
constexpr long double MAX_INVOER = 1e11L;
const QColor AQUA(0, 255, 255);
const QColor GROEN(0, 160, 0);
const QColor ROOD(255, 0, 0);
const QColor LIMOEN(0, 255, 0);

} // namespace

// Builds the default axes from the profile, with t and h as names and -0.5 to 5 on x where the
// profile leaves them empty; the y range is then fixed at -2 to 5, whatever the profile holds.
t_assen groeiassen(const tinstelobject& profiel) {
    AsInstellingen in;
    in.xaxis = profiel.set_groei_naamxas.empty() ? "t" : profiel.set_groei_naamxas;
    in.yaxis = profiel.set_groei_naamyas.empty() ? "h" : profiel.set_groei_naamyas;
    in.eenheidx = profiel.set_groei_eenhedenx;
    in.eenheidy = profiel.set_groei_eenhedeny;
    in.from = profiel.set_groei_van.empty() ? "-0.5" : profiel.set_groei_van;
    in.to = profiel.set_groei_tot.empty() ? "5" : profiel.set_groei_tot;
    in.asdikte = profiel.dikteassen;
    in.rastersoort = profiel.lijn;
    in.left_to_right = profiel.left_to_right;
    t_assen a(in);
    a.ymin = -2, a.ymax = 5;
    a.ymintekst = "-2", a.ymaxtekst = "5";
    return a;
}

Tgroeiform::Tgroeiform(t_assen& gedeeld, const tinstelobject& profiel, QWidget* parent)
    : TshoweditForm(QStringLiteral("Groeigrafiek"), HELP_GROEI, &profiel, parent),
      gedeeld_(gedeeld), profiel_(profiel), doc_(std::make_unique<tfunctielijst>()) {
    // The form works on its own copy of the shared axes; gedeeld_ is updated only in assenclick.
    doc_->assen = gedeeld_;
    // The controls come first, since the start values and bouwformule write to them.
    maakcontrols();
    begin_->zetwaarde(profiel_.set_constant_groei);
    factor_->zetwaarde(profiel_.set_toename_groei);
    bouwformule();
    resize(950, 650);
}

Tgroeiform::~Tgroeiform() = default;

void Tgroeiform::maakcontrols() {
    QAction* assen =
        voegknoptoe(QStringLiteral("Assen instellen"), QStringLiteral("Assen instellen"),
                    QStringLiteral("assen"), [this] { assenclick(); });
    assen->setIcon(knoppictogram(Knoppictogram::AssenInstellen));
    voegslotknoppentoe();

    auto* midden = new QWidget(this);
    auto* rij = new QHBoxLayout(midden);
    rij->setContentsMargins(4, 4, 4, 4);
    beeld_ = new Introbeeld(midden);
    beeld_->setObjectName(QStringLiteral("beeld"));
    beeld_->setMinimumSize(300, 300);
    beeld_->tekenaar = [this](QPainter& p, QSize maat) { teken(p, maat); };
    rij->addWidget(beeld_, 1);

    auto* paneel = new QWidget(midden);
    paneel->setObjectName(QStringLiteral("paneel"));
    paneel->setMinimumWidth(PANEELBREEDTE);
    paneel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* kolom = new QVBoxLayout(paneel);
    kolom->setContentsMargins(4, 0, 0, 0);

    invoer_ = new Aanuitgroep(QStringLiteral("Invoer"), QStringLiteral("invoer"), paneel);
    auto* vak = new QFormLayout;
    begin_ = new tnumberedit(invoer_);
    begin_->setObjectName(QStringLiteral("beginwaarde"));
    begin_->setIncrement(1);
    factor_ = new tnumberedit(invoer_);
    factor_->setObjectName(QStringLiteral("groeifactor"));
    factor_->setIncrement(0.1L);
    vak->addRow(QStringLiteral("Beginwaarde"), begin_);
    vak->addRow(QStringLiteral("Groeifactor"), factor_);
    invoer_->inhoud()->addLayout(vak);
    kolom->addWidget(invoer_);
    // Both boxes have their keys checked in eventFilter and rebuild the formula on every change.
    for (tnumberedit* box : {begin_, factor_}) {
        box->installEventFilter(this);
        connect(box, &tnumberedit::gewijzigd, this, [this, box] {
            // A negative value that came in another way than typing "-".
            if (box->correct() && box->value() < 0) box->zetwaarde(0);
            bouwformule();
        });
    }

    formulegroep_ =
        new Aanuitgroep(QStringLiteral("Voorschrift "), QStringLiteral("formule"), paneel);
    formule_ = leesformule(formulegroep_);
    formule_->setObjectName(QStringLiteral("formuleveld"));
    formulegroep_->inhoud()->addWidget(leesformulestrook(formule_, formulegroep_));
    kolom->addWidget(formulegroep_);

    percentage_ =
        new Aanuitgroep(QStringLiteral("Toename in %"), QStringLiteral("percentage"), paneel);
    auto* percentrij = new QHBoxLayout;
    merk_ = new QLabel(percentage_);
    merk_->setObjectName(QStringLiteral("merk"));
    merk_->setFixedSize(14, 14);
    merk_->setAutoFillBackground(true);
    merk_->setFrameShape(QFrame::Box);
    percentagetekst_ = new QLabel(percentage_);
    percentagetekst_->setObjectName(QStringLiteral("percentagetekst"));
    QFont groot = percentagetekst_->font();
    groot.setPointSize(groot.pointSize() + 4);
    groot.setBold(true);
    percentagetekst_->setFont(groot);
    percentrij->addWidget(merk_);
    percentrij->addWidget(percentagetekst_, 1);
    percentage_->inhoud()->addLayout(percentrij);
    kolom->addWidget(percentage_);

    positief_ = new QPushButton(QStringLiteral("Alleen positieve as"), paneel);
    positief_->setObjectName(QStringLiteral("alleenpositief"));
    stappen_ = new QPushButton(QStringLiteral("Groeifactor"), paneel);
    stappen_->setObjectName(QStringLiteral("groeifactorknop"));
    for (QPushButton* b : {positief_, stappen_}) {
        b->setCheckable(true);
        kolom->addWidget(b);
        // Either toggle changes what bouwformule builds or what teken draws, so both simply
        // rebuild.
        connect(b, &QPushButton::toggled, this, [this] { bouwformule(); });
    }
    kolom->addStretch(1);
    rij->addWidget(paneel);
    setCentralWidget(midden);
}

bool Tgroeiform::geldig() const {
    // Valid only when both boxes hold correct, non-empty input and the single function compiled;
    // otherwise teken draws just the axes and the frame.
    return begin_->correct() && factor_->correct() && !begin_->leeginvoer() &&
           !factor_->leeginvoer() && doc_->aantal() > 0 && doc_->functie(0)->geldig;
}

void Tgroeiform::bouwformule() {
    // "p" stands for π, as in the number boxes.
    auto tekst = [](const tnumberedit* box) {
        std::string t = toCp1252(box->text().trimmed());
        std::replace(t.begin(), t.end(), 'p', PI_LETTER);
        return t;
    };
    // Axis names fall back to x and y when empty, so the formula always has names.
    const std::string x = doc_->assen.xnaam.empty() ? "x" : doc_->assen.xnaam;
    const std::string y = doc_->assen.ynaam.empty() ? "y" : doc_->assen.ynaam;
    auto f = std::make_unique<tfunctie>("");
    f->boom = maakknoop(LIJST, "hoofdlijst");
    // The tree holds the text "y = B*(G)" followed by a power node with exponent x, so B=3 and
    // G=1.5 read as y = 3*(1.5)^x.
    f->boom->voegtoe(maakknoop(TEKSTVAK, y + " = " + tekst(begin_) + "*(" + tekst(factor_) + ")"));
    f->boom->voegtoe(maakknoop(MACHT, "macht"))->voegtoe(maakknoop(TEKSTVAK, x));
    f->naam = "f";
    // With only the positive axis, the domain starts at 0.
    if (positief_->isChecked()) {
        f->domeinvan = 0;
        f->domeinvantekst = "0";
    }
    // A copy is taken for the formula display before f moves into doc_.
    auto getoond = std::make_unique<tfunctie>(*f);
    // doc_ always holds exactly this one function, so functie(0) is it.
    while (doc_->aantal() > 0)
        doc_->verwijder(0);
    doc_->voegtoe(std::move(f));
    doc_->registreer();
    tfunctie* nieuw = doc_->functie(0);
    // geldig records whether the function compiled against the current axis names.
    nieuw->geldig = nieuw->CompileForAxes(doc_->asnamen(), false);
    formule_->toonfunctie(std::move(getoond));
    formule_->adjustSize();
    // The panel widens to fit a long formula plus 30 pixels, but never below PANEELBREEDTE.
    if (QWidget* paneel = findChild<QWidget*>(QStringLiteral("paneel")))
        paneel->setMinimumWidth(std::max(PANEELBREEDTE, formule_->width() + 30));

    const long double g = factor_->value();
    const intro::Groeipercentage pr = intro::groeipercentage(
        g, factor_->isgetal() ? toCp1252(factor_->text()) : std::string("f"));
    percentage_->setTitle(QString::fromStdString(pr.kop));
    percentagetekst_->setText(QString::fromStdString(pr.tekst));
    QPalette kleur = merk_->palette();
    // Lime mark for growth, red for decrease, white for any other kind.
    kleur.setColor(QPalette::Window, pr.soort == intro::Groeipercentage::Toename ? LIMOEN
                                     : pr.soort == intro::Groeipercentage::Afname
                                         ? ROOD
                                         : QColor(Qt::white));
    merk_->setPalette(kleur);
    // The percentage text is hidden while the factor box holds incorrect input.
    percentagetekst_->setVisible(factor_->correct());
    beeld_->herteken();
}

void Tgroeiform::teken(QPainter& p, QSize maat) {
    // The step count restarts on every paint; it stays 0 when the curve is invalid or the steps
    // are off.
    stappenaantal_ = 0;
    Canvas c(p);
    Tekenpasopties opties;
    // The item filter rejects every index and text boxes are turned off; the function is then
    // plotted explicitly with plotfunctie.
    opties.items = [](int) { return false; };
    opties.textboxen = false;
    const Tekenpasresultaat r = tekenpas(*doc_, c, maat, doc_->assen.venster(), opties);
    // The pass's coordinate mapping is kept in afb_ to place the step points.
    afb_ = r.stelsel.afbeelding;
    c.setPen({bgr::black, 1, PenStyle::Solid});
    c.setBrushStyle(BrushStyle::Clear);
    c.rectangle(0, 0, maat.width(), maat.height());
    if (!geldig()) return;
    Tekenbereik b;
    b.W = maat.width(), b.H = maat.height();
    b.xmin = r.venster.xmin, b.xmax = r.venster.xmax;
    b.ymin = r.venster.ymin, b.ymax = r.venster.ymax;
    b.afbeelding = afb_;
    const tfunctie& f = *doc_->functie(0);
    // Line width comes from the profile, clamped to the allowed range.
    c.setPenWidth(std::clamp(profiel_.diktegrafiek, MIN_GRAFIEKDIKTE, MAX_GRAFIEKDIKTE));
    plotfunctie(f, b, bgr::black, c, doc_->functies());
    if (!stappen_->isChecked()) return;

    // The steps of one unit: along at the old height, then up or down to
    // the new one, in green for growth and red for decrease.
    const bool groei = factor_->value() > 1;
    const QColor kleur = groei ? GROEN : ROOD;
    const int stip = std::max(2, c.textHeight("H") / 4);
    QPainter& q = c.painter();
    // Maps a point to pixels, with rows clamped to ±16000 so values far outside the window still
    // give drawable coordinates.
    auto punt = [this](long double x, long double y) {
        return QPointF(double(afb_.kolom(x)),
                       double(std::clamp<long double>(afb_.rij(y), -16000, 16000)));
    };
    // Steps start at 0 with the positive-axis option, otherwise at the whole part of the window's
    // left edge: -0.5 gives 0, -2.7 gives -2.
    const long double begin = positief_->isChecked() ? 0 : std::trunc(b.xmin);
    // Each step covers t to t+1, until the window's right edge or MAX_GROEISTAPPEN drawn steps.
    for (long double t = begin; t < b.xmax && stappenaantal_ < MAX_GROEISTAPPEN; t += 1) {
        const Evaluation fa = f.Evaluate(t), fb = f.Evaluate(t + 1);
        // A step with either end undefined is skipped and not counted.
        if (!fa.defined || !fb.defined) continue;
        const long double a = fa.value, v = fb.value;
        // A step is skipped when both ends are at or above the top of the window: with B=1, G=2
        // and y up to 5, t=2 (4 to 8) is drawn and t=3 (8 to 16) is not.
        if (!(a < b.ymax || v < b.ymax)) continue;
        // Sharp lines in their own colours; only the dot is smoothed.
        q.setRenderHint(QPainter::Antialiasing, false);
        q.setPen(QPen(AQUA, 2));
        q.drawLine(punt(t, a), punt(t + 1, a));
        q.setPen(QPen(kleur, 2));
        q.drawLine(punt(t + 1, a), punt(t + 1, v));
        q.setRenderHint(QPainter::Antialiasing, true);
        q.setPen(Qt::NoPen);
        q.setBrush(kleur);
        q.drawEllipse(punt(t, a), stip, stip);
        q.setBrush(Qt::NoBrush);
        ++stappenaantal_;
    }
}

QImage Tgroeiform::afbeelding() const {
    return beeld_->achtergrond();
}

void Tgroeiform::assenclick() {
    // Nothing changes unless the dialog returns true; then the new axes go back to the shared
    // object and the formula is rebuilt with the new names.
    if (!wijzigintroassen(doc_->assen, profiel_, this, false)) return;
    gedeeld_ = doc_->assen;
    bouwformule();
}

bool Tgroeiform::eventFilter(QObject* o, QEvent* e) {
    if ((o == begin_ || o == factor_) && e->type() == QEvent::KeyPress) {
        auto* box = static_cast<tnumberedit*>(o);
        const auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        // No negative start values or factors, and no numbers without end.
        const bool min = t == QStringLiteral("-");
        const bool cijfer = t.size() == 1 && t[0].isDigit() && std::fabs(box->value()) > MAX_INVOER;
        if (min || cijfer) {
            QApplication::beep();
            return true;
        }
    }
    // All other events go on to the base form's filter.
    return TshoweditForm::eventFilter(o, e);
}

void Tgroeiform::changeEvent(QEvent* e) {
    // Back from another window: the formula as the boxes hold it now.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && begin_) bouwformule();
    TshoweditForm::changeEvent(e);
}

} // namespace lumetra
