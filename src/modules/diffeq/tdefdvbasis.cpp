/*
 * Base of the definition dialogs. The constructor builds the file menu, whose actions call the
 * virtual nieuw, openen and opslaan, while the last item rejects. A subclass then fills hoofd_
 * with maakformule, maaktoetsenrij, maakbereik and maakknoppen. laatsteformule_ is the shared
 * target of the keypad and of Plakken; it is set by the first formula made, by every change and by
 * focus-in through eventFilter. Make formulas before maaktoetsenrij so the keypad gets a target.
 * Call maakbereik before toonbereik, neembereik or bereikgoed, because these read bereik_.
 */
#include "modules/diffeq/tdefdvbasis.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/tformule.h"
#include "editor/tnumberedit.h"
#include "graphwin/asvoorbeeld.h"
#include "graphwin/dialoogknoppen.h"
#include "graphwin/formuletoetsen.h"
#include "platform/melding.h"
#include "platform/textcodec.h"
#include "shell/help.h"
#include "shell/instelobject.h"

namespace lumetra {

namespace {

constexpr int FORMULELETTER = 17; // pixels
constexpr int PLAKTEKST_ROL = Qt::UserRole;

// The object name drops the mnemonic marker, so menuitem finds "&Openen" as "Openen".
QString zonderampersand(QString s) {
    return s.remove(QLatin1Char('&'));
}

} // namespace

Tdefdvbasis::Tdefdvbasis(const tinstelobject& profiel, const QString& laatste, int helpcontext,
                         QWidget* parent)
    : QDialog(parent), profiel_(profiel), helpcontext_(helpcontext) {
    hoofd_ = new QVBoxLayout(this);
    auto* balk = new QMenuBar(this);
    bestand_ = balk->addMenu(QStringLiteral("&Bestand"));
    auto item = [this](const QString& tekst, auto doe) {
        QAction* a = bestand_->addAction(tekst);
        a->setObjectName(zonderampersand(tekst));
        connect(a, &QAction::triggered, this, doe);
    };
    item(QStringLiteral("Nieuw"), [this] { nieuw(); });
    item(QStringLiteral("&Openen"), [this] { openen(); });
    item(QStringLiteral("&Opslaan"), [this] { opslaan(false); });
    item(QStringLiteral("Ops&laan als"), [this] { opslaan(true); });
    bestand_->addSeparator();
    // The leaving item only rejects the dialog; its caption comes from the caller.
    item(laatste, [this] { reject(); });
    hoofd_->setMenuBar(balk);
}

Tdefdvbasis::~Tdefdvbasis() = default;

// A linear search over the menu's actions by object name, that is the caption without '&'; returns
// null when no action matches.
QAction* Tdefdvbasis::menuitem(const QString& naam) const {
    for (QAction* a : bestand_->actions())
        if (a->objectName() == naam) return a;
    return nullptr;
}

Tformule* Tdefdvbasis::maakformule(const QString& naam, std::function<bool(tfunctie&)> oordeel) {
    auto* f = new Tformule(this);
    f->setObjectName(naam);
    QFont letter(QStringLiteral("Arial"));
    letter.setPixelSize(FORMULELETTER);
    f->setFont(letter);
    f->setKanchange(true);
    f->border = true;
    // The editor hands over a const function but oordeel may compile into it, so the check judges
    // a copy.
    f->setOncorrect([oordeel = std::move(oordeel)](const tfunctie& g) {
        tfunctie kopie(g);
        return oordeel(kopie);
    });
    f->installEventFilter(this);
    // The first formula made becomes the default target, so the keypad and Plakken work before any
    // formula has had the focus.
    if (!laatsteformule_) laatsteformule_ = f;
    // The keypad types into the formula that has the focus.
    connect(f, &Tformule::gewijzigd, this, [this, f] { laatsteformule_ = f; });
    return f;
}

void Tdefdvbasis::bouwtoetsen(const QString& x, const QString& y) {
    Tformuletoetsen::Opties o;
    o.decimaalteken = '.';
    o.xnaam = x;
    o.ynaam = y;
    toetsen_->bouw(o);
    // The rebuilt keypad is pointed at the current formula again.
    toetsen_->zetDoel(laatsteformule_);
}

QWidget* Tdefdvbasis::maaktoetsenrij() {
    auto* rij = new QWidget(this);
    auto* r = new QHBoxLayout(rij);
    r->setContentsMargins(0, 0, 0, 0);
    toetsen_ = new Tformuletoetsen(rij);
    toetsen_->setObjectName(QStringLiteral("toetsen"));
    // The keypad's target is the formula made before this call, or null if there is none yet.
    toetsen_->zetDoel(laatsteformule_);
    r->addWidget(toetsen_);
    auto* kies = new QGroupBox(QStringLiteral("Kies functie"), rij);
    auto* k = new QVBoxLayout(kies);
    plaklijst_ = new QComboBox(kies);
    plaklijst_->setObjectName(QStringLiteral("plaklijst"));
    QPushButton* plakken = dialoogknop(QStringLiteral("Plakken"), QStringLiteral("plakken"), kies);
    connect(plakken, &QPushButton::clicked, this, &Tdefdvbasis::plak);
    k->addWidget(plaklijst_);
    k->addWidget(plakken);
    k->addStretch(1);
    r->addWidget(kies, 1);
    vulplaklijst();
    return rij;
}

void Tdefdvbasis::vulplaklijst() {
    // Each template carries its paste text under PLAKTEKST_ROL, which plak reads back.
    voegsjablonentoe(plaklijst_, PLAKTEKST_ROL);
}

void Tdefdvbasis::plak() {
    const int i = plaklijst_->currentIndex();
    // With no entry chosen (index -1) or no formula yet, nothing is pasted.
    if (i < 0 || !laatsteformule_) return;
    // The bytes stored with the entry are typed into the formula as if keyed in.
    laatsteformule_->typtekst(plaklijst_->itemData(i, PLAKTEKST_ROL).toByteArray().toStdString());
    laatsteformule_->setFocus();
}

QGroupBox* Tdefdvbasis::maakbereik(const QString& titel, const Bereikvoorbeeld* voorbeelden) {
    // Kept for kiesvoorbeeld; when not null it must point to at least five presets that live as
    // long as the dialog.
    voorbeelden_ = voorbeelden;
    auto* groep = new QGroupBox(titel, this);
    auto* g = new QGridLayout(groep);
    const char* namen[] = {"links", "rechts", "onder", "boven"};
    const char* labels[] = {"x-as van", "tot", "y-as van", "tot"};
    for (int i = 0; i < 4; ++i) {
        auto* vak = new tnumberedit(groep);
        vak->setObjectName(QString::fromLatin1(namen[i]));
        vak->setTospin(false);
        bereik_[std::size_t(i)] = vak;
        // Box i sits on row i/2, with its label in column (i%2)*2 and the box beside it. For
        // example, i = 3 (top) goes on row 1, label in column 2, box in column 3.
        g->addWidget(new QLabel(QString::fromLatin1(labels[i])), i / 2, (i % 2) * 2);
        g->addWidget(vak, i / 2, (i % 2) * 2 + 1);
        // Every edit of a range box redraws the picture.
        connect(vak, &tnumberedit::gewijzigd, this, &Tdefdvbasis::voorbeeldbijwerken);
    }
    // Without presets there is no picture and there are no buttons; voorbeeld_ stays null, so
    // voorbeeldbijwerken does nothing.
    if (!voorbeelden) return groep;
    voorbeeld_ = new Tasvoorbeeld(groep);
    voorbeeld_->setObjectName(QStringLiteral("asvoorbeeld"));
    // The picture spans row 2 under the boxes; the preset buttons fill column 4 over rows 0 to 2.
    g->addWidget(voorbeeld_, 2, 0, 1, 4);
    auto* knoppen = new QVBoxLayout;
    for (int k = 1; k <= 5; ++k) {
        const Bereikvoorbeeld& b = voorbeelden[k - 1];
        const QString tekst = QStringLiteral("%1 .. %2,  %3 .. %4")
                                  .arg(QString::fromLatin1(b.links), QString::fromLatin1(b.rechts),
                                       QString::fromLatin1(b.onder), QString::fromLatin1(b.boven));
        QPushButton* knop = dialoogknop(tekst, QStringLiteral("voorbeeld%1").arg(k), groep);
        connect(knop, &QPushButton::clicked, this, [this, k] { kiesvoorbeeld(k); });
        knoppen->addWidget(knop);
    }
    knoppen->addStretch(1);
    g->addLayout(knoppen, 0, 4, 3, 1);
    return groep;
}

void Tdefdvbasis::kiesvoorbeeld(int k) {
    // A k outside 1..5, or a dialog without presets, leaves the boxes unchanged.
    if (!voorbeelden_ || k < 1 || k > 5) return;
    const Bereikvoorbeeld& b = voorbeelden_[k - 1];
    const char* teksten[] = {b.links, b.rechts, b.onder, b.boven};
    for (int i = 0; i < 4; ++i)
        bereik_[std::size_t(i)]->zetinvoer(QString::fromLatin1(teksten[i]));
}

void Tdefdvbasis::voorbeeldbijwerken() {
    if (!voorbeeld_) return;
    // The picture's own axes are the starting point, so fields other than the four ranges stay as
    // they were.
    t_assen a = voorbeeld_->assen();
    for (int i = 0; i < 4; ++i)
        if (!bereik_[std::size_t(i)]->correct()) return;
    neembereik(a);
    voorbeeld_->zetassen(a);
}

QWidget* Tdefdvbasis::maakknoppen() {
    auto* rij = new QWidget(this);
    auto* r = new QHBoxLayout(rij);
    r->setContentsMargins(0, 0, 0, 0);
    QPushButton* help = dialoogknop(QStringLiteral("Help"), QStringLiteral("help"), rij);
    QPushButton* annuleren =
        dialoogknop(QStringLiteral("Annuleren"), QStringLiteral("annuleren"), rij);
    QPushButton* ok = dialoogknop(QStringLiteral("OK"), QStringLiteral("ok"), rij);
    ok->setDefault(true);
    r->addWidget(help);
    r->addStretch(1);
    r->addWidget(annuleren);
    r->addWidget(ok);
    connect(help, &QPushButton::clicked, this, [this] { toonhelp(helpcontext_); });
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
    // OK does not accept by itself; the subclass's okclick decides.
    connect(ok, &QPushButton::clicked, this, [this] { okclick(); });
    return rij;
}

void Tdefdvbasis::toonbereik(const t_assen& a) {
    const std::string* teksten[] = {&a.xmintekst, &a.xmaxtekst, &a.ymintekst, &a.ymaxtekst};
    const extended waarden[] = {a.xmin, a.xmax, a.ymin, a.ymax};
    for (int i = 0; i < 4; ++i) {
        tnumberedit* vak = bereik_[std::size_t(i)];
        if (teksten[i]->empty())
            vak->zetwaarde(waarden[i]);
        else
            vak->zetinvoer(fromCp1252(*teksten[i]));
    }
    // The picture first takes the document's axes, and then the values now in the boxes on top of
    // them.
    if (voorbeeld_) {
        voorbeeld_->zetassen(a);
        voorbeeldbijwerken();
    }
}

void Tdefdvbasis::neembereik(t_assen& a) const {
    std::string* teksten[] = {&a.xmintekst, &a.xmaxtekst, &a.ymintekst, &a.ymaxtekst};
    extended* waarden[] = {&a.xmin, &a.xmax, &a.ymin, &a.ymax};
    for (int i = 0; i < 4; ++i) {
        *teksten[i] = toCp1252(bereik_[std::size_t(i)]->text().trimmed());
        *waarden[i] = bereik_[std::size_t(i)]->value();
    }
}

bool Tdefdvbasis::bereikgoed() {
    tnumberedit* vak = nullptr;
    // bereikfout returns an empty text when the ranges pass; otherwise it returns the message and
    // sets vak to the box to focus.
    const QString fout = bereikfout(bereik_[0], bereik_[1], bereik_[2], bereik_[3], &vak);
    if (fout.isEmpty()) return true;
    melding(fout, MELDING_WAARSCHUWING);
    vak->setFocus();
    return false;
}

bool Tdefdvbasis::eventFilter(QObject* o, QEvent* e) {
    // The filter is installed on each formula. Focus-in makes that formula the keypad's target.
    // The base result is returned so the event still reaches the editor.
    if (e->type() == QEvent::FocusIn)
        if (auto* f = qobject_cast<Tformule*>(o)) {
            laatsteformule_ = f;
            if (toetsen_) toetsen_->zetDoel(f);
        }
    return QDialog::eventFilter(o, e);
}

void Tdefdvbasis::weigerformule(Tformule* f) {
    melding(QStringLiteral("Geen correct voorschrift"), MELDING_WAARSCHUWING);
    f->setFocus();
}

} // namespace lumetra
