/*
 * Builds the axis-range dialog: four boxes for the horizontal and vertical ends, five preset
 * buttons, a preview, and buttons that open the axis-name and axis-division dialogs. Each
 * sub-dialog works on assen_ and replaces it when accepted, after which the preview is redrawn.
 * The change flags from the name dialog add up over its runs. OK runs bereikfout over the four
 * boxes. On a complaint it warns and focuses the box concerned; otherwise it writes the texts and
 * values into assen_.
 */
#include "graphwin/tasinstelform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "editor/tnumberedit.h"
#include "graphwin/asvoorbeeld.h"
#include "graphwin/dialoogknoppen.h"
#include "graphwin/tasindelingform.h"
#include "graphwin/tasnamenform.h"
#include "platform/melding.h"
#include "platform/textcodec.h"

namespace lumetra {

// Each preset holds left, right, bottom and top as texts. The "p" in the last one becomes π on its
// button but goes into the box as "2p".
const Bereikvoorbeeld BEREIKVOORBEELDEN[5] = {
    {"0", "5", "0", "5"},       {"0", "10", "0", "10"},     {"-5", "5", "-5", "5"},
    {"-10", "10", "-10", "10"}, {"0", "2p", "-1.5", "1.5"},
};

namespace {

// Ends closer than this leave no range to draw.
constexpr extended KLEINSTE_BEREIK = 1E-10L;
// The least amount by which the right end must exceed the left one, and the top the bottom.
constexpr extended KLEINSTE_VERSCHIL = 1E-30L;

// The box starts with the stored text, not the value, so a formula such as "2p" stays as typed.
// The horizontal ends may not be empty; the vertical ones may.
tnumberedit* bereikvak(const char* naam, const std::string& tekst, bool kanleeg) {
    auto* e = new tnumberedit;
    e->setObjectName(QString::fromLatin1(naam));
    e->setKanleeg(kanleeg);
    e->setTospin(false);
    e->zetinvoer(fromCp1252(tekst));
    return e;
}

// A group with the two ends of one axis.
QGroupBox* bereikgroep(const QString& titel, tnumberedit* van, tnumberedit* tot) {
    auto* groep = new QGroupBox(titel);
    auto* g = new QGridLayout(groep);
    g->addWidget(new QLabel(QStringLiteral("Van")), 0, 0);
    g->addWidget(van, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("tot")), 0, 2);
    g->addWidget(tot, 0, 3);
    return groep;
}

// Filled here means only not empty; bereikfout checks correctness on its own first.
bool gevuld(const tnumberedit* e) {
    return !e->leeginvoer();
}

} // namespace

Tasinstelform::Tasinstelform(const t_assen& assen, const Asopties& opties, QWidget* parent)
    : QDialog(parent), assen_(assen), opties_(opties) {
    setWindowTitle(QString::fromLatin1(PROGRAMMAVOORVOEGSEL) + QStringLiteral("Assen instellen"));
    links_ = bereikvak("links", assen.xmintekst, false);
    rechts_ = bereikvak("rechts", assen.xmaxtekst, false);
    onder_ = bereikvak("onder", assen.ymintekst, true);
    boven_ = bereikvak("boven", assen.ymaxtekst, true);

    auto* voorbeelden = new QGroupBox(QStringLiteral("Standaard"));
    auto* vl = new QVBoxLayout(voorbeelden);
    // Each button captures its own k, from 1 to 5, the range kiesvoorbeeld accepts.
    for (int k = 1; k <= 5; ++k) {
        const Bereikvoorbeeld& b = BEREIKVOORBEELDEN[k - 1];
        // Example: preset 5 reads "0 .. 2π,  -1.5 .. 1.5".
        const QString tekst = QStringLiteral("%1 .. %2,  %3 .. %4")
                                  .arg(QString::fromLatin1(b.links),
                                       QString::fromLatin1(b.rechts).replace('p', QChar(0x03C0)),
                                       QString::fromLatin1(b.onder), QString::fromLatin1(b.boven));
        QPushButton* knop = dialoogknop(tekst, QStringLiteral("voorbeeld%1").arg(k));
        connect(knop, &QPushButton::clicked, this, [this, k] { kiesvoorbeeld(k); });
        vl->addWidget(knop);
    }

    voorbeeld_ = new Tasvoorbeeld;
    voorbeeld_->zetassen(assen_);
    QPushButton* namen = dialoogknop(QStringLiteral("Namen assen"), QStringLiteral("namen"));
    // The names button is always made but shown only when the options ask for it.
    namen->setVisible(opties.namenknop);
    QPushButton* indeling = dialoogknop(QStringLiteral("As-indeling"), QStringLiteral("indeling"));
    connect(namen, &QPushButton::clicked, this, &Tasinstelform::namenassen);
    connect(indeling, &QPushButton::clicked, this, &Tasinstelform::asindeling);

    auto* links = new QVBoxLayout;
    links->addWidget(bereikgroep(QStringLiteral("Horizontale as"), links_, rechts_));
    links->addWidget(bereikgroep(QStringLiteral("Verticale as"), onder_, boven_));
    links->addWidget(voorbeeld_, 1);
    auto* midden = new QHBoxLayout;
    midden->addLayout(links, 1);
    midden->addWidget(voorbeelden);
    auto* onder = new QHBoxLayout;
    onder->addWidget(namen);
    onder->addWidget(indeling);
    onder->addStretch();
    okannuleren(this, onder);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(midden, 1);
    layout->addLayout(onder);
    links_->setFocus();
}

void Tasinstelform::kiesvoorbeeld(int k) {
    if (k < 1 || k > 5) return;
    if (assen_.eigenindeling) {
        // An own division made for other ranges would not fit the new ones.
        assen_.eigenindeling = false;
        assen_.xinterval = assen_.xbegin = assen_.yinterval = assen_.ybegin = NIETGEZET;
        voorbeeld_->zetassen(assen_);
    }
    const Bereikvoorbeeld& b = BEREIKVOORBEELDEN[k - 1];
    // The presets go into the boxes as text; they are read and checked only on OK.
    links_->zetinvoer(QString::fromLatin1(b.links));
    rechts_->zetinvoer(QString::fromLatin1(b.rechts));
    onder_->zetinvoer(QString::fromLatin1(b.onder));
    boven_->zetinvoer(QString::fromLatin1(b.boven));
}

void Tasinstelform::namenassen() {
    Tasnamenform f(assen_, opties_, this);
    if (f.exec() == QDialog::Accepted) {
        assen_ = f.assen();
        // The flags are or-ed, so a change accepted in an earlier run stays recorded when a later
        // run changes nothing.
        namengewijzigd_ = namengewijzigd_ || f.namengewijzigd();
        functieverwijderen_ = functieverwijderen_ || f.functieverwijderen();
    }
    // The preview is redrawn after Cancel too, then with the unchanged copy.
    voorbeeld_->zetassen(assen_);
}

void Tasinstelform::asindeling() {
    Tasindelingform f(assen_, this);
    // assen_ is replaced only on OK; the preview is redrawn either way.
    if (f.exec() == QDialog::Accepted) assen_ = f.assen();
    voorbeeld_->zetassen(assen_);
}

// Returns the first complaint and sets *vak to the box to focus, or an empty text and null when
// all ends pass. vak must point somewhere.
QString bereikfout(tnumberedit* links, tnumberedit* rechts, tnumberedit* onder, tnumberedit* boven,
                   tnumberedit** vak) {
    const std::pair<tnumberedit*, const char*> vakken[] = {
        {links, "Begin horizontale as niet correct"},
        {rechts, "Eind horizontale as niet correct"},
        {onder, "Onderkant verticale as niet correct"},
        {boven, "Bovenkant verticale as niet correct"},
    };
    auto fout = [vak](const char* tekst, tnumberedit* v) {
        *vak = v;
        return QString::fromLatin1(tekst);
    };
    // Every box is checked for correctness before any value is compared.
    for (auto [v, tekst] : vakken)
        if (!v->correct()) return fout(tekst, v);
    const extended l = links->value(), r = rechts->value();
    // Horizontal ends closer than KLEINSTE_BEREIK are refused: 0 and 5E-11 give "Kies groter
    // domein of bereik".
    if (std::fabs(l - r) < KLEINSTE_BEREIK) return fout("Kies groter domein of bereik", links);
    // The order checks run only when both ends are filled. Example: left 5 and right 3 are
    // refused, with the focus on the left box.
    if (gevuld(links) && gevuld(rechts) && r < l + KLEINSTE_VERSCHIL)
        return fout("Kies linkerkant domein < rechterkant", links);
    if (gevuld(onder) && gevuld(boven) && onder->value() > boven->value() - KLEINSTE_VERSCHIL)
        return fout("Kies onderkant bereik<bovenkant", onder);
    *vak = nullptr;
    return {};
}

void Tasinstelform::accept() {
    tnumberedit* vak = nullptr;
    if (const QString fout = bereikfout(links_, rechts_, onder_, boven_, &vak); !fout.isEmpty()) {
        melding(fout, MELDING_WAARSCHUWING);
        vak->setFocus();
        return;
    }
    const extended l = links_->value(), r = rechts_->value();
    // The texts are stored as typed, converted to Windows-1252, and their values go into the
    // numeric fields next to them.
    assen_.xmintekst = toCp1252(links_->text());
    assen_.xmaxtekst = toCp1252(rechts_->text());
    assen_.ymintekst = toCp1252(onder_->text());
    assen_.ymaxtekst = toCp1252(boven_->text());
    assen_.xmin = l;
    assen_.xmax = r;
    // An empty vertical end is filled in from the graphs by the window.
    if (gevuld(onder_)) assen_.ymin = onder_->value();
    if (gevuld(boven_)) assen_.ymax = boven_->value();
    QDialog::accept();
}

Asuitkomst assenInstellen(t_assen& assen, const Asopties& opties, QWidget* parent) {
    Tasinstelform f(assen, opties, parent);
    // The dialog starts from the caller's axes, which toonasdialoog receives as well.
    return toonasdialoog(f, assen);
}

} // namespace lumetra
