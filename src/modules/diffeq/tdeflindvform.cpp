/*
 * Definition dialog of the systems module, dx/dt = f and dy/dt = g. The constructor builds two
 * formula rows, a keypad row with an extra t button, the range group widened with the t range, a
 * start-position group and three method buttons. vakken_ holds t from, t to, x, y, t and step in
 * that order, which is the order of the text and value arrays in toondocument and neemvelden.
 * Show, take, new, open and save follow the same pattern as the first-order dialog.
 */
#include "modules/diffeq/tdeflindvform.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/tformule.h"
#include "editor/tnumberedit.h"
#include "graphwin/formuletoetsen.h"
#include "modules/diffeq/dvbestandkeuze.h"
#include "modules/diffeq/dvwidgets.h"
#include "platform/melding.h"
#include "platform/textcodec.h"

namespace lumetra {

namespace {

constexpr int HELP_SDV = 805;

} // namespace

Tdeflindvform::Tdeflindvform(const tlindvobject& doc, const QString& pad, const QString& map,
                             const tinstelobject& profiel, const QString& laatste, QWidget* parent)
    : Tdefdvbasis(profiel, laatste, HELP_SDV, parent), doc_(std::make_unique<tlindvobject>(doc)),
      pad_(pad), map_(map) {
    setWindowTitle(QStringLiteral("Invoer simultane differentiaal vergelijkingen"));
    // i = 0 is f (dx/dt) and i = 1 is g (dy/dt); both are judged by geldigsysteemdeel.
    for (std::size_t i = 0; i < 2; ++i) {
        formules_[i] = maakformule(i == 0 ? QStringLiteral("f") : QStringLiteral("g"),
                                   [](tfunctie& f) { return geldigsysteemdeel(f); });
        auto* rij = new QHBoxLayout;
        auto* breuk = new Breuklabel(i == 0 ? QStringLiteral("dx") : QStringLiteral("dy"),
                                     QStringLiteral("dt"), this);
        QFont letter = breuk->font();
        letter.setPixelSize(17);
        breuk->setFont(letter);
        rij->addWidget(breuk, 0, Qt::AlignVCenter);
        rij->addWidget(formules_[i], 0, Qt::AlignVCenter);
        rij->addStretch(1);
        hoofd()->addLayout(rij);
    }
    QWidget* toetsenrij = maaktoetsenrij();
    // bouwtoetsen must follow maaktoetsenrij, which creates the keypad it fills with x and y.
    bouwtoetsen(QStringLiteral("x"), QStringLiteral("y"));
    // The keypad knows two variables; the third has a button of its own.
    auto* t = new QToolButton(toetsenrij);
    t->setObjectName(QStringLiteral("toets_t"));
    t->setText(QStringLiteral("t"));
    // The t button types "t" through the keypad into the formula last edited.
    connect(t, &QToolButton::clicked, this, [this] { toetsen()->druk(0, QStringLiteral("t")); });
    toetsenrij->layout()->addWidget(t);
    hoofd()->addWidget(toetsenrij);

    auto* midden = new QHBoxLayout;
    // The t range joins the x and y ranges; the start and the step beside.
    QGroupBox* bereik = maakbereik(QStringLiteral("Bereik"), nullptr);
    // maakbereik builds a grid layout, so the cast holds. Without presets, row 2 under x and y is
    // free for the t range.
    auto* bereikrooster = static_cast<QGridLayout*>(bereik->layout());
    auto* overig = new QGroupBox(QStringLiteral("Start positie"), this);
    auto* rooster = new QGridLayout(overig);
    const char* labels[] = {
        "t-as van", "tot", "x =", "y =", "t =", "Stapgrootte voor numerieke berekening"};
    for (int i = 0; i < 6; ++i) {
        // The first two boxes belong to the range group, the other four to the start group.
        auto* vak = new tnumberedit(i < 2 ? bereik : overig);
        vak->setObjectName(QStringLiteral("vak%1").arg(i));
        vak->setTospin(false);
        vakken_[std::size_t(i)] = vak;
        auto* label = new QLabel(QString::fromUtf8(labels[i]));
        if (i < 2) {
            // i = 0 puts its label in column 0 and its box in column 1; i = 1 uses columns 2 and
            // 3, matching the x and y rows above.
            bereikrooster->addWidget(label, 2, 2 * i);
            bereikrooster->addWidget(vak, 2, 2 * i + 1);
        } else if (i < 5) {
            rooster->addWidget(label, i - 2, 0);
            rooster->addWidget(vak, i - 2, 1);
        } else {
            // The step label and box each span both columns, on rows 3 and 4 under x, y and t.
            rooster->addWidget(label, 3, 0, 1, 2);
            rooster->addWidget(vak, 4, 0, 1, 2);
        }
    }
    midden->addWidget(bereik);
    midden->addWidget(overig);
    auto* methodegroep = new QGroupBox(QStringLiteral("Methode"), this);
    auto* m = new QVBoxLayout(methodegroep);
    const char* namen[] = {"Euler", "Euler met voorspeller", "Runge-Kutta (orde 4)"};
    for (std::size_t i = 0; i < 3; ++i) {
        methoden_[i] = new QRadioButton(QString::fromLatin1(namen[i]), methodegroep);
        methoden_[i]->setObjectName(QStringLiteral("methode%1").arg(i));
        m->addWidget(methoden_[i]);
    }
    midden->addWidget(methodegroep);
    hoofd()->addLayout(midden);
    hoofd()->addWidget(maakknoppen());
    toondocument();
    formules_[0]->setFocus();
}

Tdeflindvform::~Tdeflindvform() = default;

void Tdeflindvform::toondocument() {
    const tlindvobject& d = *doc_;
    formules_[0]->toonfunctie(std::make_unique<tfunctie>(*d.f));
    formules_[1]->toonfunctie(std::make_unique<tfunctie>(*d.g));
    for (Tformule* f : formules_)
        f->setOncorrect([](const tfunctie& g) {
            tfunctie kopie(g);
            return geldigsysteemdeel(kopie);
        });
    toonbereik(d.assen);
    const std::string* teksten[] = {&d.tmintekst, &d.tmaxtekst, &d.x0tekst,
                                    &d.y0tekst,   &d.t0tekst,   &d.staptekst};
    const extended waarden[] = {d.tmin, d.tmax, d.x0, d.y0, d.t0, d.stapgrootte};
    for (std::size_t i = 0; i < 6; ++i) {
        // An empty stored text means nothing was typed, so the number is shown instead.
        if (teksten[i]->empty())
            vakken_[i]->zetwaarde(waarden[i]);
        else
            vakken_[i]->zetinvoer(fromCp1252(*teksten[i]));
    }
    // A stored method that geldigemethode rejects falls back to Runge-Kutta. The method number is
    // the button index, so the button order must follow the method numbers.
    methoden_[std::size_t(geldigemethode(d.methode) ? d.methode : DV_RUNGEKUTTA)]->setChecked(true);
}

bool Tdeflindvform::neemvelden() {
    // In this order: the two formulas, then the boxes.
    std::array<std::unique_ptr<tfunctie>, 2> nieuw;
    for (std::size_t i = 0; i < 2; ++i) {
        nieuw[i] = std::make_unique<tfunctie>(formules_[i]->functie());
        if (!geldigsysteemdeel(*nieuw[i])) {
            weigerformule(formules_[i]);
            return false;
        }
    }
    // After the formulas: the axis ranges, then all six boxes, then the t range, then the step.
    if (!bereikgoed()) return false;
    for (tnumberedit* vak : vakken_)
        if (!vak->correct() || vak->leeginvoer()) {
            melding(QStringLiteral("Geen correct voorschrift"), MELDING_WAARSCHUWING);
            vak->setFocus();
            return false;
        }
    // Equal ends are refused as well, since tmax must be strictly greater.
    if (!(vakken_[1]->value() > vakken_[0]->value())) {
        melding(QStringLiteral("Kies linkerkant domein < rechterkant"), MELDING_WAARSCHUWING);
        vakken_[0]->setFocus();
        return false;
    }
    // leesstapgrootte parses the step text; an empty result means refusal with its own message.
    const Stapinvoer stap = leesstapgrootte(vakken_[5]->text());
    if (!stap.stap) {
        melding(stap.melding, MELDING_WAARSCHUWING);
        vakken_[5]->setFocus();
        return false;
    }
    // doc_ changes only after every check has passed, so a failed OK leaves it untouched.
    tlindvobject& d = *doc_;
    d.f = std::move(nieuw[0]);
    d.g = std::move(nieuw[1]);
    neembereik(d.assen);
    std::string* teksten[] = {&d.tmintekst, &d.tmaxtekst, &d.x0tekst,
                              &d.y0tekst,   &d.t0tekst,   &d.staptekst};
    extended* waarden[] = {&d.tmin, &d.tmax, &d.x0, &d.y0, &d.t0, &d.stapgrootte};
    for (std::size_t i = 0; i < 6; ++i) {
        *teksten[i] = toCp1252(vakken_[i]->text().trimmed());
        *waarden[i] = vakken_[i]->value();
    }
    // The parsed step replaces the value the loop above took from the step box.
    d.stapgrootte = *stap.stap;
    for (std::size_t i = 0; i < 3; ++i)
        if (methoden_[i]->isChecked()) d.methode = std::int32_t(i);
    // OK closes only when both formulas compile into the document.
    d.gedefinieerd = d.compileer();
    return d.gedefinieerd;
}

void Tdeflindvform::okclick() {
    if (neemvelden()) accept();
}

void Tdeflindvform::nieuw() {
    // Nieuw gives a default document and forgets the file.
    doc_ = std::make_unique<tlindvobject>();
    pad_.clear();
    toondocument();
}

void Tdeflindvform::openen() {
    if (openbestand(this, sdesoort(), map_, pad_, laadsde, doc_)) toondocument();
}

void Tdeflindvform::opslaan(bool als) {
    // Saving writes the checked fields, so any refusal above also blocks saving.
    if (!neemvelden()) return;
    if (bewaarbestand(this, sdesoort(), map_, als, pad_,
                      [this](const QString& pad) { return bewaarsde(*doc_, pad); }))
        toondocument();
}

} // namespace lumetra
