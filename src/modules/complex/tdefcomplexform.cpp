/*
 * Runs the definition dialog of the complex-functions module on its own copy of the document. The
 * constructor copies the document, `bouw` lays out the menu, formula, keypad, plane boxes, grid
 * counters and cut box, and `prepareform` fills them from the copy. OK and both save items run
 * `sluiten`, which checks the domain (with the cut) and then the range through `leesvlak`,
 * compiles the formula, and only then writes every value into the copy. The preset buttons write
 * into the boxes and the copy at once, without those checks, and `nieuw` and `openen` replace the
 * copy and refill the dialog.
 */
#include "modules/complex/tdefcomplexform.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "editor/tformule.h"
#include "editor/tnumberedit.h"
#include "engine/numbertext.h"
#include "graphwin/formuletoetsen.h"
#include "modules/complex/complexbestanden.h"
#include "modules/diffeq/dvbestandkeuze.h"
#include "platform/melding.h"
#include "platform/textcodec.h"

namespace lumetra {

namespace {

// Pixel size of the formula's Arial font.
constexpr int FORMULELETTER = 20;

// The presets: the same range on both axes of a plane.
struct Voorinstelling {
    const char* van;
    const char* tot;
};
// Index is the preset number minus one; the from-boxes of both axes get `van` and the to-boxes get
// `tot`, so preset 3 gives both axes -5 to 5.
constexpr Voorinstelling VOORINSTELLINGEN[4] = {
    {"-0.5", "5"}, {"-1", "10"}, {"-5", "5"}, {"-10", "10"}};

constexpr const char* MELDING_BEGIN = "Begin horizontale as niet correct";
constexpr const char* MELDING_EIND = "Eind horizontale as niet correct";
constexpr const char* MELDING_ONDER = "Onderkant verticale as niet correct";
constexpr const char* MELDING_BOVEN = "Bovenkant verticale as niet correct";
constexpr const char* MELDING_SNEDE = "Verkeerde snede";
constexpr const char* MELDING_KLEIN = "Kies groter domein of bereik";

// A box passes only when its text parses, is not empty, is finite and its absolute value is
// strictly below NIETGEZET.
bool goedgetal(const tnumberedit* v) {
    return v->correct() && !v->leeginvoer() && std::isfinite(v->value()) &&
           std::fabs(v->value()) < NIETGEZET;
}

// Warns and puts the caret in the box.
bool weiger(tnumberedit* v, const char* tekst) {
    melding(QString::fromLatin1(tekst), MELDING_WAARSCHUWING);
    v->setFocus();
    v->selectAll();
    return false;
}

} // namespace

// Built once on first call; the returned reference stays valid for the program's life.
const Dvbestandsoort& cmpsoort() {
    static const Dvbestandsoort s{QStringLiteral("ComplexFun(*.cmp)|*.cmp"), QStringLiteral("cmp"),
                                  QString(), QString()};
    return s;
}

// The dialog edits this copy, so the caller's document changes only if it takes the copy back
// through `neemdocument`; the path starts from the document's own `bestandspad`.
Tdefcomplexform::Tdefcomplexform(const tcomplexobject& doc, const QString& map, QWidget* parent)
    : QDialog(parent), doc_(std::make_unique<tcomplexobject>(doc)), map_(map),
      pad_(QString::fromStdString(doc.bestandspad)) {
    setWindowTitle(QStringLiteral("Complexe functies"));
    bouw();
    prepareform();
}

Tdefcomplexform::~Tdefcomplexform() = default;

void Tdefcomplexform::bouw() {
    auto* hoofd = new QVBoxLayout(this);
    auto* menubalk = new QMenuBar(this);
    QMenu* bestand = menubalk->addMenu(QStringLiteral("Bestand"));
    // The action's object name is its text with the '&' removed, so "Ops&laan als" is found as
    // "Opslaan als".
    auto item = [this, bestand](const QString& tekst, auto doe) {
        QAction* a = bestand->addAction(tekst);
        a->setObjectName(QString(tekst).remove(QLatin1Char('&')));
        connect(a, &QAction::triggered, this, doe);
    };
    item(QStringLiteral("Nieuw"), [this] { nieuw(); });
    item(QStringLiteral("&Openen"), [this] { openen(); });
    item(QStringLiteral("&Opslaan"), [this] { opslaan(false); });
    item(QStringLiteral("Ops&laan als"), [this] { opslaan(true); });
    bestand->addSeparator();
    // Ends the dialog with result 2, which differs from QDialog's Accepted (1) and Rejected (0).
    item(QStringLiteral("Hoofdmenu"), [this] { done(HOOFDMENU); });
    hoofd->setMenuBar(menubalk);

    // The formula control sizes itself to its formula; it is placed by hand
    // beside its label, with room for a tall formula.
    auto* formulevlak = new QWidget(this);
    formulevlak->setMinimumHeight(64);
    auto* prompt = new QLabel(QStringLiteral("f(z)="), formulevlak);
    prompt->move(4, 20);
    formule_ = new Tformule(formulevlak);
    formule_->setObjectName(QStringLiteral("formule"));
    QFont letter(QStringLiteral("Arial"));
    letter.setPixelSize(FORMULELETTER);
    formule_->setFont(letter);
    formule_->setKanchange(true);
    // The formula shows red until it is a complex function of z.
    formule_->setOncorrect([](const tfunctie& f) {
        tfunctie kopie(f);
        return compileercomplex(kopie);
    });
    // Centres the formula on the prompt's middle, never higher than y = 4, and grows the area to
    // fit it plus 4 px, at least 64. With the prompt at y 20 and 16 high, the middle is 28; a
    // formula 40 high goes to y 8 and needs 52, so 64 stays.
    connect(formule_, &Tformule::afmetingenGewijzigd, this, [this, prompt, formulevlak] {
        const int midden = prompt->y() + prompt->height() / 2;
        const int y = std::max(4, midden - formule_->height() / 2);
        formule_->move(prompt->x() + prompt->width() + 8, y);
        formulevlak->setMinimumHeight(std::max(64, y + formule_->height() + 4));
    });
    hoofd->addWidget(formulevlak);

    toetsen_ = new Tformuletoetsen(this);
    toetsen_->setObjectName(QStringLiteral("toetsen"));
    Tformuletoetsen::Opties o;
    o.decimaalteken = decimaalteken();
    o.xnaam = QStringLiteral("z");
    o.ynaam = QStringLiteral("i");
    o.gelijkteken = false;
    toetsen_->bouw(o);
    toetsen_->zetDoel(formule_);
    hoofd->addWidget(toetsen_);

    // The two planes, each with its four presets.
    auto* vlakken = new QHBoxLayout;
    // Labels per plane, in the same order as the four boxes of that plane.
    const char* namen[2][4] = {{"x-as van", "tot", "y-as van", "tot"},
                               {"u-as van", "tot", "v-as van", "tot"}};
    for (int vlak = 0; vlak < 2; ++vlak) {
        auto* groep =
            new QGroupBox(vlak == 0 ? QStringLiteral("Domein") : QStringLiteral("Bereik"), this);
        auto* raster = new QGridLayout(groep);
        for (int i = 0; i < 4; ++i) {
            auto* v = new tnumberedit(groep);
            // Names as0 to as7 follow the index 4*vlak+i, the same order as `asvak`.
            v->setObjectName(QStringLiteral("as%1").arg(4 * vlak + i));
            v->setMaximumWidth(90);
            assen_[4 * vlak + i] = v;
            // i/2 is the row and 2*(i%2) the label column, so box 3 sits in row 1 with its label
            // in column 2 and itself in column 3; the preset row goes below in row 2.
            raster->addWidget(new QLabel(QString::fromLatin1(namen[vlak][i]), groep), i / 2,
                              2 * (i % 2));
            raster->addWidget(v, i / 2, 2 * (i % 2) + 1);
        }
        auto* knoppen = new QHBoxLayout;
        for (int n = 1; n <= 4; ++n) {
            auto* k = new QPushButton(QString::number(n), groep);
            k->setObjectName(QStringLiteral("voorinstelling%1%2").arg(vlak).arg(n));
            // In a QDialog push buttons are auto-default, so without this Enter in a box could
            // press a preset.
            k->setAutoDefault(false);
            k->setMaximumWidth(40);
            connect(k, &QPushButton::clicked, this,
                    [this, vlak, n] { voorinstelling(vlak == 1, n); });
            knoppen->addWidget(k);
        }
        knoppen->addStretch(1);
        raster->addLayout(knoppen, 2, 0, 1, 4);
        vlakken->addWidget(groep);
    }
    hoofd->addLayout(vlakken);

    auto teller = [this](QGridLayout* raster, int rij, const QString& tekst, const QString& naam) {
        auto* s = new QSpinBox(this);
        s->setObjectName(naam);
        // Each count is limited to 0..MAX_CMP_LIJNEN.
        s->setRange(0, MAX_CMP_LIJNEN);
        raster->addWidget(new QLabel(tekst, this), rij, 0);
        raster->addWidget(s, rij, 1);
        return s;
    };
    auto* onder = new QHBoxLayout;
    auto* grid = new QGroupBox(QStringLiteral("Grid"), this);
    auto* gridraster = new QGridLayout(grid);
    verticaal_ =
        teller(gridraster, 0, QStringLiteral("Verticale lijnen"), QStringLiteral("verticaal"));
    horizontaal_ =
        teller(gridraster, 1, QStringLiteral("Horizontale lijnen"), QStringLiteral("horizontaal"));
    onder->addWidget(grid);
    auto* polair = new QGroupBox(QStringLiteral("Polargrid"), this);
    auto* polairraster = new QGridLayout(polair);
    cirkels_ = teller(polairraster, 0, QStringLiteral("Cirkels"), QStringLiteral("cirkels"));
    stralen_ = teller(polairraster, 1, QStringLiteral("Stralen"), QStringLiteral("stralen"));
    onder->addWidget(polair);
    auto* snedegroep = new QGroupBox(QStringLiteral("Hoeksnede"), this);
    auto* snedelaag = new QVBoxLayout(snedegroep);
    snede_ = new tnumberedit(snedegroep);
    snede_->setObjectName(QStringLiteral("snede"));
    snede_->setMaximumWidth(90);
    snedelaag->addWidget(snede_);
    snedelaag->addWidget(new QLabel(QStringLiteral("hoeksnede<hoek<hoeksnede+2pi"), snedegroep));
    onder->addWidget(snedegroep);
    hoofd->addLayout(onder);

    auto* knoppen = new QDialogButtonBox(this);
    QPushButton* ok = knoppen->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OK"));
    QPushButton* annuleren =
        knoppen->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole);
    annuleren->setObjectName(QStringLiteral("Annuleren"));
    // The dialog closes only when every check passes; otherwise it stays open with the message
    // shown.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (sluiten()) accept();
    });
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
    hoofd->addWidget(knoppen);
}

void Tdefcomplexform::prepareform() {
    // The formula control gets its own copy of the document's function.
    formule_->toonfunctie(std::make_unique<tfunctie>(*doc_->functie));
    const t_assen* vlak[2] = {&doc_->domein, &doc_->bereik};
    for (int i = 0; i < 2; ++i) {
        // Boxes are filled from the stored texts, not the numbers, so the pupil sees what was
        // typed.
        assen_[4 * i]->zetinvoer(QString::fromStdString(vlak[i]->xmintekst));
        assen_[4 * i + 1]->zetinvoer(QString::fromStdString(vlak[i]->xmaxtekst));
        assen_[4 * i + 2]->zetinvoer(QString::fromStdString(vlak[i]->ymintekst));
        assen_[4 * i + 3]->zetinvoer(QString::fromStdString(vlak[i]->ymaxtekst));
    }
    snede_->zetinvoer(QString::fromStdString(doc_->snedetekst));
    verticaal_->setValue(doc_->verticalelijnen);
    horizontaal_->setValue(doc_->horizontalelijnen);
    cirkels_->setValue(doc_->cirkels);
    stralen_->setValue(doc_->stralen);
}

// Checks run from, to, cut, bottom, top, so the first bad box in that order gets the message and
// the focus. Each axis must be at least 1e-10 wide: from 5 to 5 fails with MELDING_KLEIN on the
// to-box. `assen` is written only after all checks pass.
bool Tdefcomplexform::leesvlak(int eerste, t_assen& assen, bool metsnede) {
    tnumberedit* const* v = &assen_[eerste];
    if (!goedgetal(v[0])) return weiger(v[0], MELDING_BEGIN);
    if (!goedgetal(v[1])) return weiger(v[1], MELDING_EIND);
    if (metsnede && !goedgetal(snede_)) return weiger(snede_, MELDING_SNEDE);
    if (!goedgetal(v[2])) return weiger(v[2], MELDING_ONDER);
    if (!goedgetal(v[3])) return weiger(v[3], MELDING_BOVEN);
    if (v[1]->value() - v[0]->value() < 1e-10L) return weiger(v[1], MELDING_KLEIN);
    if (v[3]->value() - v[2]->value() < 1e-10L) return weiger(v[3], MELDING_KLEIN);
    assen.xmin = v[0]->value();
    assen.xmax = v[1]->value();
    assen.ymin = v[2]->value();
    assen.ymax = v[3]->value();
    assen.xmintekst = v[0]->text().toStdString();
    assen.xmaxtekst = v[1]->text().toStdString();
    assen.ymintekst = v[2]->text().toStdString();
    assen.ymaxtekst = v[3]->text().toStdString();
    return true;
}

bool Tdefcomplexform::sluiten() {
    // Both planes are read into copies, so a failure in the range or the formula leaves the
    // document's domain as it was.
    t_assen domein(doc_->domein), bereik(doc_->bereik);
    if (!leesvlak(0, domein, true) || !leesvlak(4, bereik, false)) return false;
    auto f = std::make_unique<tfunctie>(formule_->functie());
    if (!compileercomplex(*f)) {
        melding(QString::fromLatin1(GEEN_COMPLEXE_FUNCTIE), MELDING_WAARSCHUWING);
        formule_->setFocus();
        return false;
    }
    doc_->domein = domein;
    doc_->bereik = bereik;
    // The cut was already checked in the domain pass, since that call had `metsnede` true.
    doc_->snede = snede_->value();
    doc_->snedetekst = snede_->text().toStdString();
    doc_->verticalelijnen = verticaal_->value();
    doc_->horizontalelijnen = horizontaal_->value();
    doc_->cirkels = cirkels_->value();
    doc_->stralen = stralen_->value();
    doc_->functie = std::move(f);
    return true;
}

void Tdefcomplexform::voorinstelling(bool bereik, int nummer) {
    // Numbers outside 1..4 do nothing.
    if (nummer < 1 || nummer > 4) return;
    const Voorinstelling& v = VOORINSTELLINGEN[nummer - 1];
    const int eerste = bereik ? 4 : 0;
    // Even boxes (from) get `van`, odd boxes (to) get `tot`.
    for (int i = 0; i < 4; ++i)
        assen_[eerste + i]->zetinvoer(QString::fromLatin1(i % 2 == 0 ? v.van : v.tot));
    // The preset is the document's at once.
    t_assen& assen = bereik ? doc_->bereik : doc_->domein;
    // Value and text are read back from the boxes after `zetinvoer`, so the document holds the
    // boxes' own parse of the preset.
    for (int i = 0; i < 4; ++i) {
        const extended w = assen_[eerste + i]->value();
        const std::string t = assen_[eerste + i]->text().toStdString();
        switch (i) {
        case 0: assen.xmin = w, assen.xmintekst = t; break;
        case 1: assen.xmax = w, assen.xmaxtekst = t; break;
        case 2: assen.ymin = w, assen.ymintekst = t; break;
        default: assen.ymax = w, assen.ymaxtekst = t; break;
        }
    }
}

void Tdefcomplexform::typ(const QString& tekst) {
    // The text is converted to Cp1252 before it is typed into the formula, and the focus returns
    // there.
    formule_->typtekst(toCp1252(tekst));
    formule_->setFocus();
}

void Tdefcomplexform::nieuw() {
    // A default document with an empty path.
    doc_ = std::make_unique<tcomplexobject>();
    pad_.clear();
    prepareform();
}

void Tdefcomplexform::openen() {
    // When `openbestand` reports false the boxes are not refilled.
    if (!openbestand<tcomplexobject>(this, cmpsoort(), map_, pad_, laadcmp, doc_)) return;
    prepareform();
}

void Tdefcomplexform::opslaan(bool als) {
    // Saving runs the full checks first, so a failure stops the save with the check's message
    // shown.
    if (!sluiten()) return;
    bewaarbestand(this, cmpsoort(), map_, als, pad_,
                  [this](const QString& pad) { return bewaarcmp(*doc_, pad); });
}

} // namespace lumetra
