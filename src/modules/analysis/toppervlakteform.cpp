/*
 * A two-tab window for areas under f. The first tab runs one chosen strip method and shows its
 * running sum. The second tab runs every checked method at once, plots each running sum as dots,
 * and draws the primitive F, lowered through (a, 0) when that option is on. The side panel holds
 * the interval, the strip width and count, and the method choices; width and count are kept per
 * tab in stroken_ and derived from one another. A run goes through Loopknoppen: startenoplossen
 * locks the inputs and starts loopstroken_, volgendestap draws one strip per step, and
 * afsluitenoplossen unlocks. Per-step drawing reuses bereik_ and basis_, which teken stores on
 * each redraw.
 */
#include "modules/analysis/toppervlakteform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "editor/tformule.h"
#include "editor/tnumberedit.h"
#include "engine/numbertext.h"
#include "graphwin/asopties.h"
#include "graphwin/knoppictogrammen.h"
#include "graphwin/sessiekeuzes.h"
#include "graphwin/tasinstelform.h"
#include "graphwin/tdefform3.h"
#include "modules/analysis/analysebasis.h"
#include "modules/analysis/analysevakken.h"
#include "modules/analysis/strooktekenen.h"
#include "modules/frame/analysedocument.h"
#include "modules/frame/loopknoppen.h"
#include "modules/frame/modulebeeld.h"
#include "modules/frame/modulevenster.h"
#include "platform/canvas.h"
#include "platform/textcodec.h"
#include "plot/grafiektekenen.h"
#include "shell/help.h"
#include "shell/instelobject.h"

namespace lumetra {

namespace {

// Help pages of the two tabs; the Help action picks one from the current tab.
constexpr int HELP_OPPERVLAKTEN = 615;
constexpr int HELP_OPPERVLAKTEFUNCTIE = 530;
constexpr int PANEELBREEDTE = 250;
const Looptempo TEMPO{300, 15, 1, 10, true};
// Background of the count box: white when the count matches the width, silver otherwise (see
// toonaantal).
const QColor GELDIG(255, 255, 255);
const QColor ONGELDIG(192, 192, 192); // silver: the count says nothing

// The formula dialog as the primitive needs it: its own caption, which the
// dialog would set back when it opens, and the switch that lowers F.
class Primitievedialoog : public Tdefform3 {
  public:
    // The check box is added under the dialog's own controls. wijzigprimitieve loads it from
    // sessiekeuzes().constanteaanpassen and stores it back only when the dialog is accepted.
    Primitievedialoog(const tinstelobject& profiel, QWidget* ouder) : Tdefform3(profiel, ouder) {
        constante = new QCheckBox(QStringLiteral("Constante aanpassen"), this);
        constante->setObjectName(QStringLiteral("constante"));
        layout()->addWidget(constante);
    }
    QCheckBox* constante;

  protected:
    void showEvent(QShowEvent* e) override {
        setWindowTitle(QStringLiteral("Primitieve"));
        Tdefform3::showEvent(e);
    }
};

} // namespace

// The search starts at index 1, so entry 0 is never returned. The first function named
// PRIMITIEVENAAM wins, and the result is null when there is none.
tfunctie* primitieve(tfunctielijst& doc) {
    for (int i = 1; i < doc.aantal(); ++i)
        if (tfunctie* F = doc.functie(i); F && F->naam == PRIMITIEVENAAM) return F;
    return nullptr;
}

// Every entry with the primitive's name is removed, going backwards so that a removal does not
// shift indices still to be visited. A null F, or a document without f, leaves no primitive at
// all, and registreer runs in every case.
void zetprimitieve(tfunctielijst& doc, std::unique_ptr<tfunctie> F) {
    for (int i = doc.aantal() - 1; i >= 1; --i)
        if (tfunctie* oud = doc.functie(i); oud && oud->naam == PRIMITIEVENAAM) doc.verwijder(i);
    if (F && analysef(doc)) {
        F->naam = PRIMITIEVENAAM;
        F->aantalkopieen = 1;
        doc.voegtoe(std::move(F));
    }
    doc.registreer();
}

// The strip evaluator looks f up at each call, so a formula changed later is seen without
// rebuilding loopstroken_. It yields an undefined value when there is no f. The random source is
// read through toeval_ at each call, so zettoeval can replace it after construction.
Toppervlakteform::Toppervlakteform(tfunctielijst& analyse, const tinstelobject& profiel,
                                   QWidget* parent)
    : TshoweditForm(QStringLiteral("Oppervlakten"), HELP_OPPERVLAKTEN, &profiel, parent),
      doc_(analyse), profiel_(profiel), loopstroken_(
                                            [this](extended x) {
                                                const tfunctie* f = analysef(doc_);
                                                return f ? f->Evaluate(x) : Evaluation{};
                                            },
                                            [this] { return toeval_(); }) {
    // The default random source draws uniformly in [0, 1) from generator_.
    toeval_ = [this] { return std::uniform_real_distribution<double>(0.0, 1.0)(generator_); };
    // maakcontrols has to come first, because beeld_ is only set inside it by the maaktabvenster
    // callback.
    maakcontrols();
    beeld_->zettekenaar(
        [this](QPainter& p, QSize maat, const Venster& v) { return teken(p, maat, v); });
    // Axes first, then the interval taken from the view they give, then the formulas, which also
    // enable or disable Start.
    nieuwvenster();
    intervaluitvenster();
    toonformules();
    setWindowState(Qt::WindowMaximized);
}

Toppervlakteform::~Toppervlakteform() {
    beeld_->removeEventFilter(this);
}

void Toppervlakteform::maakcontrols() {
    QToolBar* balk = knoppenbalk();
    voegknoptoe(QStringLiteral("voorschrift"), QStringLiteral("Wijzig formule"),
                QStringLiteral("voorschrift"), [this] { wijzigvoorschrift(); });
    voegknoptoe(QStringLiteral("primitieve"), QStringLiteral("Wijzig formule afgeleide"),
                QStringLiteral("primitieve"), [this] { wijzigprimitieve(); });
    QAction* assen = voegknoptoe(QStringLiteral("Assen"), QStringLiteral("Assen"),
                                 QStringLiteral("assen"), [this] { assenclick(); });
    assen->setIcon(knoppictogram(Knoppictogram::AssenInstellen));
    balk->addSeparator();
    // Loopknoppen drives the run through three hooks. voorbereiden can refuse the start by
    // returning false (no f). stap returns false after the last strip. einde restores the inputs.
    loop_ = new Loopknoppen(balk, TEMPO, this);
    loop_->voorbereiden = [this] { return startenoplossen(); };
    loop_->stap = [this] { return volgendestap(); };
    loop_->einde = [this] { afsluitenoplossen(); };
    // Start waits for a function; the run buttons enable it after every run.
    connect(loop_, &Loopknoppen::gewijzigd, this, [this] {
        if (!loop_->machine().bezig()) loop_->knop("Start")->setEnabled(analysef(doc_) != nullptr);
    });
    balk->addSeparator();
    voegknoptoe(QStringLiteral("Schoon"), QStringLiteral("Schoon"), QStringLiteral("Schoon"),
                [this] { tekenf(); });
    voegslotknoppentoe();
    // Each tab has a help page of its own.
    if (QAction* help = knop(QStringLiteral("Help"))) {
        // Every existing slot of the Help action is dropped before the tab-aware one is connected;
        // otherwise both pages would open.
        disconnect(help, &QAction::triggered, nullptr, nullptr);
        connect(help, &QAction::triggered, this, [this] {
            toonhelp(tab() == OPPERVLAKTE ? HELP_OPPERVLAKTEN : HELP_OPPERVLAKTEFUNCTIE);
        });
    }

    // maaktabvenster hands the picture to the callback, which stores it in beeld_ before
    // maakformulevak below uses it.
    const Tabvenster t =
        maaktabvenster(this, QStringLiteral("Oppervlakte"), QStringLiteral("Opp. functie"), this,
                       [this](Modulebeeld* b) {
                           beeld_ = b;
                           return maakpaneel();
                       });
    tabs_ = t.tabs;
    // F's formula stands at the top right of the picture.
    const Formulevak f = maakformulevak(beeld_, QStringLiteral("primitieve"), Qt::red);
    primitievevlak_ = f.vak, primitievelabel_ = f.label, primitieveformule_ = f.formule;

    // Connected last so that no tab change fires while the controls are still being built.
    connect(tabs_, &QTabBar::currentChanged, this, &Toppervlakteform::wisseltab);
}

QWidget* Toppervlakteform::maakpaneel() {
    auto* paneel = new QWidget(this);
    paneel->setObjectName(QStringLiteral("paneel"));
    paneel->setFixedWidth(PANEELBREEDTE);
    auto* kolom = new QVBoxLayout(paneel);
    kolom->setContentsMargins(4, 0, 0, 0);

    auto* formulegroep = new QGroupBox(QStringLiteral("Voorschrift"), paneel);
    auto* formulevak = new QVBoxLayout(formulegroep);
    voorschrift_ = leesformule(formulegroep);
    voorschrift_->setObjectName(QStringLiteral("voorschriftformule"));
    formulevak->addWidget(leesformulestrook(voorschrift_, formulegroep));
    kolom->addWidget(formulegroep);

    auto nummer = [paneel](const char* naam) {
        auto* box = new tnumberedit(paneel);
        box->setObjectName(QString::fromLatin1(naam));
        return box;
    };
    auto* interval = new QGroupBox(QStringLiteral("Interval"), paneel);
    auto* intervalvak = new QFormLayout(interval);
    begin_ = nummer("begin");
    eind_ = nummer("einde");
    intervalvak->addRow(QStringLiteral("Begin"), begin_);
    intervalvak->addRow(QStringLiteral("Einde"), eind_);
    kolom->addWidget(interval);

    auto* strookgroep = new QGroupBox(QStringLiteral("Stroken"), paneel);
    auto* strookvak = new QFormLayout(strookgroep);
    breedte_ = nummer("breedte");
    aantal_ = new QSpinBox(paneel);
    aantal_->setObjectName(QStringLiteral("aantal"));
    // The lower bound of 1 is why toonaantal clamps a stored count of 0 when showing it.
    aantal_->setRange(1, 1000000000);
    aantal_->setAutoFillBackground(true);
    randomstap_ = new QCheckBox(QStringLiteral("Random stap"), paneel);
    randomstap_->setObjectName(QStringLiteral("randomstap"));
    strookvak->addRow(QStringLiteral("Breedte"), breedte_);
    strookvak->addRow(QStringLiteral("Aantal"), aantal_);
    strookvak->addRow(randomstap_);
    kolom->addWidget(strookgroep);

    // Page index equals tab index: page 0 holds radio buttons for one method, page 1 check boxes
    // for several. wisseltab keeps the two in step.
    paginas_ = new QStackedWidget(paneel);
    auto* eerste = new QGroupBox(QStringLiteral("Methode"), paginas_);
    auto* tweede = new QGroupBox(QStringLiteral("Methoden"), paginas_);
    maakmethoden(eerste, false);
    maakmethoden(tweede, true);
    paginas_->addWidget(eerste);
    paginas_->addWidget(tweede);
    kolom->addWidget(paginas_);
    kolom->addStretch(1);

    connect(begin_, &tnumberedit::gewijzigd, this, &Toppervlakteform::intervalgewijzigd);
    connect(eind_, &tnumberedit::gewijzigd, this, &Toppervlakteform::intervalgewijzigd);
    connect(breedte_, &tnumberedit::gewijzigd, this, &Toppervlakteform::breedtegewijzigd);
    connect(aantal_, &QSpinBox::valueChanged, this, &Toppervlakteform::aantalgewijzigd);
    return paneel;
}

// Builds one grid row per method, with the method's name as button text and as part of the object
// names, and puts the position label in the last row. Without vinken it fills knoppen_ and sommen_
// and checks the first radio button; with vinken it fills vinken_ and waarden_.
void Toppervlakteform::maakmethoden(QWidget* pagina, bool vinken) {
    auto* rooster = new QGridLayout(pagina);
    rooster->setColumnStretch(1, 1);
    for (int m = 0; m < AANTAL_METHODEN; ++m) {
        const QString naam = QString::fromLatin1(METHODENAMEN[std::size_t(m)]);
        auto* label = new QLabel(pagina);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(90);
        QFont vet = label->font();
        vet.setBold(true);
        label->setFont(vet);
        if (vinken) {
            auto* vink = new QCheckBox(naam, pagina);
            vink->setObjectName(QStringLiteral("vink") + naam);
            vinken_[std::size_t(m)] = vink;
            label->setObjectName(QStringLiteral("waarde") + naam);
            waarden_[std::size_t(m)] = label;
            rooster->addWidget(vink, m, 0);
        } else {
            auto* knop = new QRadioButton(naam, pagina);
            knop->setObjectName(QStringLiteral("methode") + naam);
            knop->setChecked(m == 0);
            knoppen_[std::size_t(m)] = knop;
            label->setObjectName(QStringLiteral("som") + naam);
            sommen_[std::size_t(m)] = label;
            rooster->addWidget(knop, m, 0);
        }
        rooster->addWidget(label, m, 1);
    }
    auto* positie = new QLabel(pagina);
    positie->setObjectName(vinken ? QStringLiteral("positie2") : QStringLiteral("positie1"));
    rooster->addWidget(positie, AANTAL_METHODEN, 0, 1, 2);
    (vinken ? positie2_ : positie1_) = positie;
}

// The tab index indexes stroken_ and paginas_, and is compared with OPPERVLAKTE and OPPFUNCTIE.
int Toppervlakteform::tab() const {
    return tabs_->currentIndex();
}

void Toppervlakteform::zettab(int t) {
    tabs_->setCurrentIndex(t);
}

QLabel* Toppervlakteform::positielabel() const {
    return tab() == OPPERVLAKTE ? positie1_ : positie2_;
}

void Toppervlakteform::zettoeval(Stroken::Toeval toeval) {
    toeval_ = std::move(toeval);
}

// Numbers go through getaltekst and are decoded from Cp1252 into a QString.
QString Toppervlakteform::getal(extended x) const {
    return fromCp1252(getaltekst(-1, x));
}

// Falls back to Links when no radio button is checked.
Strookmethode Toppervlakteform::gekozenmethode() const {
    for (int m = 0; m < AANTAL_METHODEN; ++m)
        if (knoppen_[std::size_t(m)]->isChecked()) return Strookmethode(m);
    return Strookmethode::Links;
}

// ---- interval, width and count ---------------------------------------------

void Toppervlakteform::prepareform() {
    // f may have been asked for after the window was made.
    toonformules();
    // A redraw wipes the strips of an earlier run.
    tekenf();
    const extended a = begin_->value(), b = eind_->value();
    Strookstand& st = stroken_[std::size_t(tab())];
    // A valid count keeps its n and takes its width from the current interval; an invalid count
    // keeps the width as typed.
    if (st.geldig) st.s = uitaantal(a, b, st.n).s;
    breedte_->zetwaarde(st.s);
    toonaantal();
}

// The interval defaults to the horizontal range of the picture.
void Toppervlakteform::intervaluitvenster() {
    begin_->zetwaarde(beeld_->venster().xmin);
    eind_->zetwaarde(beeld_->venster().xmax);
    prepareform();
}

void Toppervlakteform::toonaantal() {
    const Strookstand& st = stroken_[std::size_t(tab())];
    {
        // The blocker stops the spin box from calling aantalgewijzigd, which would recompute the
        // width from the shown value.
        const QSignalBlocker stil(aantal_);
        // A stored count of 0 would be below the box's minimum, so 1 is shown instead.
        aantal_->setValue(std::max(st.n, 1));
    }
    QPalette kleur = aantal_->palette();
    kleur.setColor(QPalette::Base, st.geldig ? GELDIG : ONGELDIG);
    aantal_->setPalette(kleur);
}

// A count typed by the user sets width, count and validity of this tab together.
void Toppervlakteform::aantalgewijzigd(int n) {
    const Strookbreedte r = uitaantal(begin_->value(), eind_->value(), n);
    stroken_[std::size_t(tab())] = {r.s, r.n, r.geldig};
    breedte_->zetwaarde(r.s);
    toonaantal();
}

// A width that gives no valid count keeps the old n but turns the box silver.
void Toppervlakteform::breedtegewijzigd() {
    const Strookbreedte r = uitbreedte(begin_->value(), eind_->value(), breedte_->value());
    Strookstand& st = stroken_[std::size_t(tab())];
    st.s = r.s;
    st.geldig = r.geldig;
    if (r.geldig) st.n = r.n;
    toonaantal();
}

void Toppervlakteform::intervalgewijzigd() {
    prepareform();
    // F lowered through (a, 0) follows a.
    if (tab() == OPPFUNCTIE && primitieve(doc_) && sessiekeuzes().constanteaanpassen) tekenf();
}

// ---- tabs, picture and formulas --------------------------------------------

void Toppervlakteform::wisseltab(int t) {
    // The page follows the tab before prepareform, so the width and count of the new tab are
    // loaded into the shared fields.
    paginas_->setCurrentIndex(t);
    prepareform();
    toonformules();
    tekenf();
}

void Toppervlakteform::nieuwvenster() {
    beeld_->toonassen(doc_.assen);
}

void Toppervlakteform::tekenf() {
    beeld_->herteken();
}

// Runs on every repaint of the picture. bereik_ and basis_ are kept because stroktab1 and
// stroktab2 draw on top of this picture with the same mapping.
schermafbeelding Toppervlakteform::teken(QPainter& p, QSize maat, const Venster& v) {
    bereik_ = tekenassenenf(doc_, profiel_, p, maat, v);
    basis_ = basislijn(bereik_.afbeelding, bereik_.ymin, bereik_.ymax, maat.height());
    // F is drawn only on the second tab, with the interval's start as the point it may be lowered
    // through.
    if (tab() == OPPFUNCTIE) tekenprimitieve(p, begin_->value());
    return bereik_.afbeelding;
}

void Toppervlakteform::tekenprimitieve(QPainter& p, extended a) {
    const tfunctie* F = primitieve(doc_);
    if (!F) return;
    extended c = 0;
    // c is F(a) when that is defined and finite; otherwise it stays 0, and F is drawn without a
    // shift.
    if (sessiekeuzes().constanteaanpassen) {
        const Evaluation Fa = F->Evaluate(a);
        if (Fa.defined && std::isfinite(Fa.value)) c = Fa.value;
    }
    // The profile's graph thickness is clamped to the allowed range before drawing.
    const int dikte = std::clamp(profiel_.diktegrafiek, MIN_GRAFIEKDIKTE, MAX_GRAFIEKDIKTE);
    tekenverschoven(p, *F, bereik_, c, PRIMITIEVEKLEUR, dikte);
}

void Toppervlakteform::toonformules() {
    const tfunctie* f = analysef(doc_);
    // An empty tfunctie is shown when there is no f, so the formula strip is cleared rather than
    // left with an old formula.
    voorschrift_->toonfunctie(std::make_unique<tfunctie>(f ? *f : tfunctie()));
    voorschrift_->adjustSize();
    const tfunctie* F = primitieve(doc_);
    const bool tweede = tab() == OPPFUNCTIE;
    if (F) {
        // The prompt is either the fixed word or "F(x)=" with the axis's own variable name,
        // depending on profiel_.yis.
        primitievelabel_->setText(profiel_.yis == 2
                                      ? QStringLiteral("Primitieve ")
                                      : QStringLiteral("F(%1)=").arg(fromCp1252(doc_.assen.xnaam)));
        primitieveformule_->toonfunctie(std::make_unique<tfunctie>(*F));
        primitievevlak_->adjustSize();
    }
    // The F box shows only on the second tab and only when F exists.
    primitievevlak_->setVisible(tweede && F);
    plaatsprimitieve();
    if (QAction* a = knop(QStringLiteral("primitieve"))) a->setEnabled(tweede);
    // Start is left alone during a run; otherwise it follows whether f exists.
    if (!loop_->machine().bezig()) loop_->knop("Start")->setEnabled(f != nullptr);
}

void Toppervlakteform::plaatsprimitieve() {
    primitievevlak_->adjustSize();
    // Kept 8 pixels from the top and right edges, but never moved past the left edge.
    primitievevlak_->move(std::max(0, beeld_->width() - primitievevlak_->width() - 8), 8);
}

// The F box is a child widget rather than part of the background, so it is painted into the copy
// at its own position.
QImage Toppervlakteform::afbeelding() const {
    QImage beeld = beeld_->achtergrond();
    if (!beeld.isNull() && primitievevlak_->isVisible()) {
        QPainter p(&beeld);
        primitievevlak_->render(&p, primitievevlak_->pos());
    }
    return beeld;
}

// ---- commands ----------------------------------------------------------------

void Toppervlakteform::wijzigvoorschrift() {
    // Changes are ignored while a run is going.
    if (loop_->machine().bezig()) return;
    std::unique_ptr<tfunctie> nieuw = vraagvoorschrift(doc_, profiel_, false, this);
    if (!nieuw) return;
    // F and whatever else came from the old f goes with it.
    zetanalysef(doc_, std::move(nieuw));
    // Sums and positions from the old f no longer mean anything, so they are cleared on both tabs.
    for (QLabel* l : sommen_)
        l->clear();
    for (QLabel* l : waarden_)
        l->clear();
    positie1_->clear();
    positie2_->clear();
    toonformules();
    tekenf();
}

void Toppervlakteform::wijzigprimitieve() {
    // During a run the button only beeps.
    if (loop_->machine().bezig()) {
        QApplication::beep();
        return;
    }
    const tfunctie* F = primitieve(doc_);
    Primitievedialoog dialoog(profiel_, this);
    Defformstand stand;
    // Never a fresh formula: that would start with "y = " behind "F(x)=".
    stand.nieuw = false;
    stand.naamtonen = false;
    stand.parameterstoegestaan = false;
    // An empty formula is allowed, because it is how the user removes F (see the check after the
    // dialog).
    stand.leegtoegestaan = true;
    stand.prompt = profiel_.yis == 2 ? QStringLiteral("Primitieve")
                                     : QStringLiteral("F(%1)=").arg(fromCp1252(doc_.assen.xnaam));
    stand.document = &doc_;
    stand.origineel = F;
    tfunctie leeg;
    leeg.naam = PRIMITIEVENAAM;
    dialoog.zetstand(F ? *F : leeg, doc_.assen, stand);
    dialoog.constante->setChecked(sessiekeuzes().constanteaanpassen);
    if (dialoog.exec() != QDialog::Accepted) return;
    // The lowering option is stored only when the dialog is accepted.
    sessiekeuzes().constanteaanpassen = dialoog.constante->isChecked();
    std::unique_ptr<tfunctie> nieuw = dialoog.neemfunctie();
    // An empty or all-blank formula removes F rather than storing an empty primitive.
    if (nieuw->leeg || nieuw->LinearText().find_first_not_of(' ') == std::string::npos)
        nieuw.reset();
    zetprimitieve(doc_, std::move(nieuw));
    toonformules();
    tekenf();
}

void Toppervlakteform::assenclick() {
    if (loop_->machine().bezig()) return;
    // When the axes dialog changes nothing, nothing is redrawn.
    if (!wijzigassen(doc_, profiel_, this)) return;
    nieuwvenster();
    intervaluitvenster();
    toonformules();
    tekenf();
}

// ---- the run -------------------------------------------------------------------

void Toppervlakteform::zetinvoer(bool aan) {
    // Disables or enables everything that could change f, the axes, the interval, the strips, the
    // methods or the tab during a run.
    for (const char* naam : {"voorschrift", "assen", "Schoon"})
        if (QAction* a = knop(QString::fromLatin1(naam))) a->setEnabled(aan);
    for (QWidget* w :
         std::initializer_list<QWidget*>{begin_, eind_, breedte_, aantal_, randomstap_, tabs_})
        w->setEnabled(aan);
    for (int m = 0; m < AANTAL_METHODEN; ++m) {
        knoppen_[std::size_t(m)]->setEnabled(aan);
        vinken_[std::size_t(m)]->setEnabled(aan);
    }
}

bool Toppervlakteform::startenoplossen() {
    if (!analysef(doc_)) return false;
    const extended a = begin_->value(), b = eind_->value();
    const Strookstand& st = stroken_[std::size_t(tab())];
    // A count that holds uses the interval as it is now; else the width as typed.
    const extended s = st.geldig ? uitaantal(a, b, st.n).s : breedte_->value();
    // The redraw clears earlier strips and refreshes bereik_ and basis_ before the first step
    // draws with them.
    tekenf();
    zetinvoer(false);
    // Tab and method are fixed for the whole run; the tabs stay disabled until afsluitenoplossen.
    looptab_ = tab();
    loopmethode_ = gekozenmethode();
    // On the first tab no method is active; there loopmethode_ alone drives the run.
    std::array<bool, AANTAL_METHODEN> actief{};
    if (looptab_ == OPPFUNCTIE) {
        for (int m = 0; m < AANTAL_METHODEN; ++m) {
            actief[std::size_t(m)] = vinken_[std::size_t(m)]->isChecked();
            waarden_[std::size_t(m)]->clear();
            waarden_[std::size_t(m)]->hide();
        }
        positie2_->clear();
    } else {
        for (QLabel* l : sommen_)
            l->clear();
        // The chosen method's sum starts at 0 and the other sums stay empty.
        sommen_[std::size_t(loopmethode_)]->setText(getal(0));
        positie1_->clear();
    }
    // gaande_ tracks which checked methods are still running; stroktab2 drops a method from it
    // when it stops.
    gaande_ = actief;
    loopstroken_.start(a, b, s, randomstap_->isChecked(), loopmethode_, actief);
    // The keys of the run reach the window from the picture.
    beeld_->setFocus();
    return true;
}

bool Toppervlakteform::volgendestap() {
    // A step after the end is refused with false, and no strip is drawn.
    if (loopstroken_.klaar()) return false;
    const Strook k = loopstroken_.volgende();
    if (looptab_ == OPPERVLAKTE)
        stroktab1(k);
    else
        stroktab2(k);
    return !loopstroken_.klaar();
}

void Toppervlakteform::stroktab1(const Strook& k) {
    const QString x = fromCp1252(doc_.assen.xnaam);
    // The position shown is the right end of the strip just taken.
    positie1_->setText(QStringLiteral("  %1 = %2").arg(x, getal(k.x + k.w)));
    // An undefined strip is not drawn, but the position and the sum are still updated.
    if (k.gedefinieerd) {
        const tfunctie* f = analysef(doc_);
        const int dikte = std::clamp(profiel_.diktegrafiek, MIN_GRAFIEKDIKTE, MAX_GRAFIEKDIKTE);
        beeld_->tekenop([&](QPainter& p) {
            tekenstrook(p, bereik_.afbeelding, basis_, k, loopmethode_);
            // The piece of f over the strip is redrawn after the strip, so the graph stays on top
            // of its fill.
            if (f) tekengrafiekstuk(p, *f, bereik_, k.x, k.x + k.w, kleurenpalet[0], dikte);
        });
    }
    const extended som = loopstroken_.som();
    // NIETGEZET means no sum yet, shown as "...".
    sommen_[std::size_t(loopmethode_)]->setText(som == NIETGEZET ? QStringLiteral("...")
                                                                 : getal(som));
}

void Toppervlakteform::stroktab2(const Strook& k) {
    const QString x = fromCp1252(doc_.assen.xnaam);
    positie2_->setText(QStringLiteral("   %1 = %2").arg(x, getal(k.x + k.w)));
    beeld_->tekenop([&](QPainter& p) {
        for (int m = 0; m < AANTAL_METHODEN; ++m) {
            // Methods already stopped are skipped, so their red label is not overwritten.
            if (!gaande_[std::size_t(m)]) continue;
            QLabel* label = waarden_[std::size_t(m)];
            const Strookmethode methode = Strookmethode(m);
            // A method that stops is marked in red once and removed from gaande_.
            if (!loopstroken_.bezig(methode)) {
                gaande_[std::size_t(m)] = false;
                label->setStyleSheet(QStringLiteral("color: red"));
                label->setText(QStringLiteral("  ....  "));
            } else {
                const extended som = loopstroken_.som(methode);
                const BgrColor kleur = METHODEKLEUREN[std::size_t(m)];
                // Each running sum is plotted as a dot at the strip's right end, in the method's
                // colour, which its label also takes.
                tekensomstip(p, bereik_.afbeelding, k.x + k.w, som, kleur);
                label->setStyleSheet(QStringLiteral("color: %1").arg(toQColor(kleur).name()));
                label->setText(getal(som));
            }
            label->show();
        }
    });
}

void Toppervlakteform::afsluitenoplossen() {
    // Inputs are unlocked before toonformules, which then enables Start again.
    zetinvoer(true);
    toonformules();
}

// ---- events --------------------------------------------------------------------

void Toppervlakteform::keyPressEvent(QKeyEvent* e) {
    // Keys the run controls handle go no further.
    if (loop_->toets(e)) {
        e->accept();
        return;
    }
    TshoweditForm::keyPressEvent(e);
}

void Toppervlakteform::changeEvent(QEvent* e) {
    // Leaving the window ends a run; the idle steps only run while it is active.
    if (e->type() == QEvent::ActivationChange) loop_->actief(isActiveWindow());
    TshoweditForm::changeEvent(e);
}

void Toppervlakteform::showEvent(QShowEvent* e) {
    TshoweditForm::showEvent(e);
    // Only the first show does this.
    if (geopend_) return;
    geopend_ = true;
    // Square units need the picture's size, known only now; the horizontal
    // range, and with it the interval, stays.
    if (doc_.assen.vierkant) nieuwvenster();
}

bool Toppervlakteform::eventFilter(QObject* o, QEvent* e) {
    // A new size redraws the picture, so a run on it ends.
    if (o == beeld_ && e->type() == QEvent::Resize) {
        if (loop_->machine().bezig()) loop_->stop();
        // A resize moves the F box so it stays at the picture's right edge.
        plaatsprimitieve();
    }
    return TshoweditForm::eventFilter(o, e);
}

} // namespace lumetra
