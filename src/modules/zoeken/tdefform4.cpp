/*
 * Edits a copy of one search function held in functie_. zetfunctie fills the name boxes, axis
 * boxes, check boxes and formula, and the widgets then report back through signals: a name edit
 * rebuilds the keypad, redraws the preview and rechecks the formula, while an axis edit only
 * redraws the schematic preview from the numbers that parse. OK and "Grafiek bekijken" both run
 * controleer and then build a fresh function with uitboxen, but only OK stores it in functie_ and
 * accepts. The profile is kept by reference, so it must outlive the dialog.
 */
#include "modules/zoeken/tdefform4.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "editor/tekstboom.h"
#include "editor/tformule.h"
#include "editor/tnumberedit.h"
#include "graphwin/dialoogknoppen.h"
#include "graphwin/formuletoetsen.h"
#include "modules/zoeken/tzoekform.h"
#include "modules/zoeken/zoekformule.h"
#include "platform/melding.h"
#include "platform/textcodec.h"
#include "plot/assentekenen.h"
#include "shell/help.h"
#include "shell/instelobject.h"

namespace lumetra {

namespace {

// Help topic passed to toonhelp by the Help button.
constexpr int HELP_ZOEKEDITOR = 20;
// Side in pixels of both the square preview label and the image drawn into it.
constexpr int VOORBEELDMAAT = 120;
// Smallest gap allowed between axis ends: an x range narrower than this is refused, and a y bottom
// must lie at least this far below the top.
constexpr extended MINVERSCHIL = 1e-10L;

struct Voorinstelling {
    const char *xmin, *xmax, *ymin, *ymax;
};
// Preset i (1..5) uses row i-1. The values are written into the boxes as text, so they are parsed
// like typed input; preset 3, for example, sets both axes to -5..5.
constexpr Voorinstelling VOORINSTELLINGEN[] = {
    {"-0.5", "5", "-0.5", "5"}, {"-1", "10", "-1", "10"},     {"-5", "5", "-5", "5"},
    {"-10", "10", "-10", "10"}, {"-0.5", "7", "-1.5", "1.5"},
};

} // namespace

Tdefform4::Tdefform4(const tinstelobject& profiel, QWidget* parent)
    : QDialog(parent), profiel_(profiel) {
    setWindowTitle(QString::fromLatin1(DEFFORM4_TITEL));
    maakcontrols();
}

Tdefform4::~Tdefform4() = default;

// Layout: names and axes on top, the formula group below them, and the button column on the right.
// The signals are connected last, once every box they name exists.
void Tdefform4::maakcontrols() {
    auto* variabelen = new QGroupBox(QStringLiteral("Variabelen"), this);
    auto* varvak = new QFormLayout(variabelen);
    xnaam_ = new QLineEdit(variabelen);
    xnaam_->setObjectName(QStringLiteral("xnaam"));
    ynaam_ = new QLineEdit(variabelen);
    ynaam_->setObjectName(QStringLiteral("ynaam"));
    for (QLineEdit* e : {xnaam_, ynaam_}) {
        e->setMaxLength(int(MAX_NAAMLENGTE));
        e->setFixedWidth(80);
    }
    varvak->addRow(QStringLiteral("Naam horizontale as"), xnaam_);
    varvak->addRow(QStringLiteral("Naam verticale as"), ynaam_);

    auto* assen = new QGroupBox(QStringLiteral("Assen"), this);
    auto* asvak = new QGridLayout(assen);
    // The x ends may not be left blank, but the y ends may; uitboxen stores a blank y end as
    // NIETGEZET.
    auto nummer = [assen](const char* naam, bool leeg) {
        auto* b = new tnumberedit(assen);
        b->setObjectName(QString::fromLatin1(naam));
        b->setKanleeg(leeg);
        b->setFixedWidth(70);
        return b;
    };
    xbegin_ = nummer("xbegin", false);
    xeind_ = nummer("xeind", false);
    yonder_ = nummer("yonder", true);
    yboven_ = nummer("yboven", true);
    asvak->addWidget(new QLabel(QStringLiteral("Horizontaal van"), assen), 0, 0);
    asvak->addWidget(xbegin_, 0, 1);
    asvak->addWidget(new QLabel(QStringLiteral("tot"), assen), 0, 2);
    asvak->addWidget(xeind_, 0, 3);
    asvak->addWidget(new QLabel(QStringLiteral("Verticaal van"), assen), 1, 0);
    asvak->addWidget(yonder_, 1, 1);
    asvak->addWidget(new QLabel(QStringLiteral("tot"), assen), 1, 2);
    asvak->addWidget(yboven_, 1, 3);
    voorbeeld_ = new QLabel(assen);
    voorbeeld_->setObjectName(QStringLiteral("voorbeeld"));
    voorbeeld_->setFixedSize(VOORBEELDMAAT, VOORBEELDMAAT);
    voorbeeld_->setFrameShape(QFrame::Box);
    // The preview spans rows 0 to 3 of column 4, beside the boxes, the presets and the check
    // boxes.
    asvak->addWidget(voorbeeld_, 0, 4, 4, 1);
    auto* presets = new QHBoxLayout;
    for (int i = 1; i <= 5; ++i) {
        auto* k = new QPushButton(QString::number(i), assen);
        k->setObjectName(QStringLiteral("preset%1").arg(i));
        k->setFixedWidth(30);
        // Keeps the preset buttons from becoming the dialog's default button, which Enter in a box
        // would press.
        k->setAutoDefault(false);
        connect(k, &QPushButton::clicked, this, [this, i] { preset(i); });
        presets->addWidget(k);
    }
    presets->addStretch(1);
    asvak->addLayout(presets, 2, 0, 1, 4);
    schuifbalken_ = new QCheckBox(QStringLiteral("Schuifbalken"), assen);
    schuifbalken_->setObjectName(QStringLiteral("schuifbalken"));
    vierkant_ = new QCheckBox(QStringLiteral("Vierkant"), assen);
    vierkant_->setObjectName(QStringLiteral("vierkant"));
    asvak->addWidget(schuifbalken_, 3, 0, 1, 2);
    asvak->addWidget(vierkant_, 3, 2, 1, 2);

    auto* voorschrift = new QGroupBox(QStringLiteral("Voorschrift"), this);
    auto* formulevak = new QVBoxLayout(voorschrift);
    formule_ = new Tformule(voorschrift);
    formule_->setObjectName(QStringLiteral("formule"));
    QFont letter(QStringLiteral("Arial"));
    letter.setPixelSize(16);
    formule_->setFont(letter);
    formule_->setKanchange(true);
    formule_->setMinimumHeight(40);
    // The formula's check hook runs formulecheck with the current names, which also updates
    // correct_.
    formule_->setOncorrect([this](const tfunctie&) { return formulecheck(); });
    formulevak->addWidget(formule_);
    auto* toetsrij = new QHBoxLayout;
    toetsen_ = new Tformuletoetsen(voorschrift);
    toetsen_->setObjectName(QStringLiteral("toetsen"));
    // The keypad types into the formula box.
    toetsen_->zetDoel(formule_);
    QPushButton* wissen =
        dialoogknop(QStringLiteral("Formule wissen"), QStringLiteral("wissen"), voorschrift);
    toetsrij->addWidget(toetsen_);
    toetsrij->addWidget(wissen, 0, Qt::AlignTop);
    toetsrij->addStretch(1);
    formulevak->addLayout(toetsrij);

    QPushButton* bekijken =
        dialoogknop(QStringLiteral("Grafiek \nbekijken"), QStringLiteral("bekijken"), this);
    QPushButton* ok = dialoogknop(QStringLiteral("OK"), QStringLiteral("ok"), this);
    QPushButton* annuleren =
        dialoogknop(QStringLiteral("Annuleren"), QStringLiteral("annuleren"), this);
    QPushButton* help = dialoogknop(QStringLiteral("Help"), QStringLiteral("help"), this);
    auto* knoppen = new QVBoxLayout;
    for (QPushButton* k : {bekijken, ok, annuleren, help})
        knoppen->addWidget(k);
    knoppen->addStretch(1);

    auto* boven = new QHBoxLayout;
    boven->addWidget(variabelen);
    boven->addWidget(assen, 1);
    auto* links = new QVBoxLayout;
    links->addLayout(boven);
    links->addWidget(voorschrift, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(links, 1);
    layout->addLayout(knoppen);

    // A name edit rebuilds the keypad and rechecks the formula, because the allowed variable names
    // change; an axis edit only redraws the preview.
    connect(xnaam_, &QLineEdit::textChanged, this, &Tdefform4::namengewijzigd);
    connect(ynaam_, &QLineEdit::textChanged, this, &Tdefform4::namengewijzigd);
    for (tnumberedit* b : {xbegin_, xeind_, yonder_, yboven_})
        connect(b, &tnumberedit::gewijzigd, this, &Tdefform4::tekenvoorbeeld);
    connect(wissen, &QPushButton::clicked, this, [this] {
        formulewissen();
        formule_->setFocus();
    });
    connect(bekijken, &QPushButton::clicked, this, &Tdefform4::grafiekbekijken);
    connect(ok, &QPushButton::clicked, this, &Tdefform4::okclick);
    connect(annuleren, &QPushButton::clicked, this, &Tdefform4::reject);
    connect(help, &QPushButton::clicked, this, [] { toonhelp(HELP_ZOEKEDITOR); });
}

// The name boxes are filled with their signals blocked. namengewijzigd then runs once at the end,
// after the formula is shown, so the keypad, the preview and the check all see the new names and
// the new formula together.
void Tdefform4::zetfunctie(const tzoekfunctie& z, const QString& titel, bool leeg) {
    functie_ = z;
    setWindowTitle(titel);
    {
        const QSignalBlocker a(xnaam_), b(ynaam_);
        xnaam_->setText(fromCp1252(z.assen.xnaam));
        ynaam_->setText(fromCp1252(z.assen.ynaam));
    }
    xbegin_->setText(fromCp1252(z.assen.xmintekst));
    xeind_->setText(fromCp1252(z.assen.xmaxtekst));
    yonder_->setText(fromCp1252(z.assen.ymintekst));
    yboven_->setText(fromCp1252(z.assen.ymaxtekst));
    schuifbalken_->setChecked(z.assen.schuifbalken);
    vierkant_->setChecked(z.assen.vierkant);
    AsNamen namen;
    namen.xnaam = z.assen.xnaam;
    namen.ynaam = z.assen.ynaam;
    // The formula box gets bewerkkopie of the stored formula, made with the function's own axis
    // names.
    formule_->toonfunctie(bewerkkopie(*z.functie, namen));
    // With leeg, the shown formula is replaced by the profile's starting prompt.
    if (leeg) formulewissen();
    namengewijzigd();
    formule_->setFocus();
}

// An empty x name box gives the keypad "x". Only when the profile's yis is 2 does the keypad also
// get the y name and an equals-sign key.
void Tdefform4::namengewijzigd() {
    Tformuletoetsen::Opties opties;
    opties.xnaam = xnaam_->text().isEmpty() ? QStringLiteral("x") : xnaam_->text();
    if (profiel_.yis == 2) {
        opties.ynaam = ynaam_->text();
        opties.gelijkteken = true;
    }
    toetsen_->bouw(opties);
    tekenvoorbeeld();
    formulecheck();
    formule_->update();
}

// Starts from the stored axes, so fields not shown in boxes keep their values. A box that is blank
// or fails to parse leaves the stored number, so if xbegin holds "abc", the old xmin stays in the
// preview.
t_assen Tdefform4::assenuitboxen() const {
    t_assen a = functie_.assen;
    a.xnaam = toCp1252(xnaam_->text());
    a.ynaam = toCp1252(ynaam_->text());
    if (xbegin_->correct() && !xbegin_->leeginvoer()) a.xmin = xbegin_->value();
    if (xeind_->correct() && !xeind_->leeginvoer()) a.xmax = xeind_->value();
    if (yonder_->correct() && !yonder_->leeginvoer()) a.ymin = yonder_->value();
    if (yboven_->correct() && !yboven_->leeginvoer()) a.ymax = yboven_->value();
    return a;
}

// Draws only when both ranges strictly increase; otherwise the preview stays white, as for x from
// 5 to 5.
void Tdefform4::tekenvoorbeeld() {
    QImage beeld(VOORBEELDMAAT, VOORBEELDMAAT, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    const t_assen a = assenuitboxen();
    if (a.xmax > a.xmin && a.ymax > a.ymin) lumetra::tekenvoorbeeld(beeld, a);
    voorbeeld_->setPixmap(QPixmap::fromImage(beeld));
}

// The check uses zoekcheck built from the profile and the names now in the boxes; the result is
// cached for formulecorrect().
bool Tdefform4::formulecheck() {
    correct_ = formule_->functie().Check(
        zoekcheck(profiel_, toCp1252(xnaam_->text()), toCp1252(ynaam_->text())));
    return correct_;
}

void Tdefform4::formulewissen() {
    formuleopnieuw(*formule_, profiel_, toCp1252(ynaam_->text()));
}

// Numbers outside 1..5 are ignored. The preview is redrawn explicitly after all four boxes are
// set.
void Tdefform4::preset(int nummer) {
    if (nummer < 1 || nummer > 5) return;
    const Voorinstelling& v = VOORINSTELLINGEN[nummer - 1];
    xbegin_->setText(QString::fromLatin1(v.xmin));
    xeind_->setText(QString::fromLatin1(v.xmax));
    yonder_->setText(QString::fromLatin1(v.ymin));
    yboven_->setText(QString::fromLatin1(v.ymax));
    tekenvoorbeeld();
}

// Checks run in this order: formula, x begin, x end, y bottom, y top, x width, x order, y order.
// The first failure warns, moves the focus to its box and returns false. A blank y box counts as
// correct, so the y order is checked only when both y ends are filled in.
bool Tdefform4::controleer() {
    auto weiger = [](const char* tekst, QWidget* box) {
        melding(QString::fromLatin1(tekst), MELDING_WAARSCHUWING);
        if (box) box->setFocus();
        return false;
    };
    if (!formulecheck()) return weiger("Geen correct voorschrift", formule_);
    const bool xb = xbegin_->correct() && !xbegin_->leeginvoer();
    const bool xe = xeind_->correct() && !xeind_->leeginvoer();
    if (!xb) return weiger("Begin horizontale as niet correct", xbegin_);
    if (!xe) return weiger("Eind horizontale as niet correct", xeind_);
    if (!yonder_->correct()) return weiger("Onderkant verticale as niet correct", yonder_);
    if (!yboven_->correct()) return weiger("Bovenkant verticale as niet correct", yboven_);
    const extended a = xbegin_->value(), b = xeind_->value();
    // With a=2 and b=2+1e-11, the width check refuses. With a=3 and b=1, the gap of 2 passes this
    // check, and the next one refuses it as a wrong order.
    if (std::fabs(a - b) < MINVERSCHIL) return weiger("Kies groter domein of bereik", xeind_);
    if (!(b >= a + MINVERSCHIL)) return weiger("Kies linkerkant domein < rechterkant", xbegin_);
    if (!yonder_->leeginvoer() && !yboven_->leeginvoer() &&
        yonder_->value() > yboven_->value() - MINVERSCHIL)
        return weiger("Kies onderkant bereik<bovenkant", yonder_);
    return true;
}

// Relies on controleer having passed, because the x values are taken without checking. The trimmed
// texts are stored beside the numbers. The formula is copied into its own tfunctie and compiled
// with the profile's yverplicht, so the result does not depend on formule_.
tzoekfunctie Tdefform4::uitboxen() const {
    tzoekfunctie z = functie_;
    t_assen& a = z.assen;
    a.xnaam = toCp1252(xnaam_->text());
    a.ynaam = toCp1252(ynaam_->text());
    a.xmintekst = toCp1252(xbegin_->text().trimmed());
    a.xmaxtekst = toCp1252(xeind_->text().trimmed());
    a.ymintekst = toCp1252(yonder_->text().trimmed());
    a.ymaxtekst = toCp1252(yboven_->text().trimmed());
    a.xmin = xbegin_->value();
    a.xmax = xeind_->value();
    a.ymin = yonder_->leeginvoer() ? NIETGEZET : yonder_->value();
    a.ymax = yboven_->leeginvoer() ? NIETGEZET : yboven_->value();
    a.schuifbalken = schuifbalken_->isChecked();
    a.vierkant = vierkant_->isChecked();
    z.functie = std::make_unique<tfunctie>(formule_->functie());
    z.compileer(profiel_.yverplicht);
    return z;
}

// functie_ is replaced only after every check passes; on a failure the dialog stays open.
void Tdefform4::okclick() {
    if (!controleer()) return;
    functie_ = uitboxen();
    accept();
}

// The viewer gets an empty list pointer, an empty path and a copy of the profile, all local, so
// anything it changes in them is dropped when it closes. It runs modally.
void Tdefform4::grafiekbekijken() {
    if (!controleer()) return;
    // The preview shows what OK would keep, without keeping it.
    const tzoekfunctie kopie = uitboxen();
    std::unique_ptr<tzoeklijst> geen;
    QString geenpad;
    tinstelobject profiel = profiel_;
    TZoekform venster(geen, geenpad, profiel, this);
    venster.setObjectName(QStringLiteral("grafiekbekijken"));
    venster.toonvoorbeeld(kopie);
    venster.toonmodaal();
}

} // namespace lumetra
