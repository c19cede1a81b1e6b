/*
 * Builds the dialog for a second-order equation y'' = f(x, y, y'): a formula edit checked by
 * geldigetweedeafgeleide, a keypad for x and y with an extra slope key, a range box with five
 * presets, and the OK/cancel buttons. All edits go to doc_, a copy of the caller's document. OK
 * and saving both pass through neemvelden, which changes doc_ only after the formula and the
 * ranges have passed their checks. Nieuw and openen replace doc_ and show it again through
 * toondocument.
 */
#include "modules/diffeq/tdefsecdvform.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QToolButton>

#include "editor/tformule.h"
#include "graphwin/formuletoetsen.h"
#include "modules/diffeq/dvbestandkeuze.h"
#include "platform/melding.h"

namespace lumetra {

namespace {

constexpr int HELP_TWEEDV = 810;

// Each preset holds four range bounds as text and is passed whole to maakbereik.
const Bereikvoorbeeld VOORBEELDEN[5] = {
    {"-0.5", "5", "-0.5", "5"}, {"-1", "10", "-1", "10"},     {"-5", "5", "-5", "5"},
    {"-10", "10", "-10", "10"}, {"-0.5", "7", "-1.5", "1.5"},
};

} // namespace

Tdefsecdvform::Tdefsecdvform(const tsecdvobject& doc, const QString& pad, const QString& map,
                             const tinstelobject& profiel, const QString& laatste, QWidget* parent)
    : Tdefdvbasis(profiel, laatste, HELP_TWEEDV, parent), doc_(std::make_unique<tsecdvobject>(doc)),
      pad_(pad), map_(map) {
    setWindowTitle(QStringLiteral("Tweede orde differentiaalvergelijkingen"));
    // The validator takes a non-const tfunctie, so geldigetweedeafgeleide is called directly on
    // the function it receives.
    formule_ = maakformule(QStringLiteral("formule"),
                           [](tfunctie& f) { return geldigetweedeafgeleide(f); });
    auto* rij = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("y'' ="), this);
    QFont letter = label->font();
    letter.setPixelSize(17);
    label->setFont(letter);
    rij->addWidget(label, 0, Qt::AlignVCenter);
    rij->addWidget(formule_, 0, Qt::AlignVCenter);
    rij->addStretch(1);
    hoofd()->addLayout(rij);
    QWidget* toetsenrij = maaktoetsenrij();
    bouwtoetsen(QStringLiteral("x"), QStringLiteral("y"));
    // The keypad knows two variables; the slope has a button of its own.
    auto* helling = new QToolButton(toetsenrij);
    helling->setObjectName(QStringLiteral("toets_helling"));
    helling->setText(QString::fromLatin1(AFGELEIDENAAM));
    connect(helling, &QToolButton::clicked, this,
            [this] { toetsen()->druk(0, QString::fromLatin1(AFGELEIDENAAM)); });
    toetsenrij->layout()->addWidget(helling);
    hoofd()->addWidget(toetsenrij);
    hoofd()->addWidget(maakbereik(QStringLiteral("Bereik"), VOORBEELDEN), 1);
    hoofd()->addWidget(maakknoppen());
    toondocument();
    formule_->setFocus();
}

Tdefsecdvform::~Tdefsecdvform() = default;

void Tdefsecdvform::toondocument() {
    formule_->toonfunctie(std::make_unique<tfunctie>(*doc_->f));
    // The check receives a const function, but geldigetweedeafgeleide needs a mutable one, so it
    // works on a copy.
    formule_->setOncorrect([](const tfunctie& g) {
        tfunctie kopie(g);
        return geldigetweedeafgeleide(kopie);
    });
    toonbereik(doc_->assen());
}

bool Tdefsecdvform::neemvelden() {
    // The new function is kept apart until every check has passed, so a rejected formula leaves
    // doc_->f as it was.
    auto f = std::make_unique<tfunctie>(formule_->functie());
    if (!geldigetweedeafgeleide(*f)) {
        weigerformule(formule_);
        return false;
    }
    if (!bereikgoed()) return false;
    neembereik(doc_->assen());
    doc_->f = std::move(f);
    // The compile result becomes gedefinieerd, and OK closes the dialog only when it is true.
    doc_->gedefinieerd = doc_->compileer();
    return doc_->gedefinieerd;
}

void Tdefsecdvform::okclick() {
    if (neemvelden()) accept();
}

void Tdefsecdvform::nieuw() {
    doc_ = std::make_unique<tsecdvobject>();
    pad_.clear();
    toondocument();
}

void Tdefsecdvform::openen() {
    // The fields are shown again only when openbestand reports success.
    if (openbestand(this, tweedesoort(), map_, pad_, laad2de, doc_)) toondocument();
}

void Tdefsecdvform::opslaan(bool als) {
    // Only a document whose fields pass the checks is written, and it is what the screen shows.
    if (!neemvelden()) return;
    if (bewaarbestand(this, tweedesoort(), map_, als, pad_,
                      [this](const QString& pad) { return bewaar2de(*doc_, pad); }))
        toondocument();
}

} // namespace lumetra
