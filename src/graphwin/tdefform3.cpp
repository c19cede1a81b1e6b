/*
 * Builds and runs the formula dialog: a button row, the formula control placed by hand beside its
 * prompt, the keypad with the paste list, and the parameter panel. The opener calls zetstand, sets
 * the optional callbacks, then exec, which runs prepareform before showing. The formula control
 * calls the check set with setOncorrect, which is controleer: it checks against the axes' names,
 * keeps parameter values across the check, and updates correct_ and the grid. okclick reads
 * correct_ and the panel, writes the results into the control's function and accepts. The check
 * callback is set again wherever the control gets a new function or the axes may have changed.
 */
#include "graphwin/tdefform3.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/formulamodel.h"
#include "editor/tekstboom.h"
#include "editor/tformule.h"
#include "engine/nametable.h"
#include "graphwin/dialoogknoppen.h"
#include "graphwin/formuletoetsen.h"
#include "platform/melding.h"
#include "platform/schermplaats.h"
#include "platform/textcodec.h"
#include "plot/functielijst.h"
#include "shell/help.h"

namespace lumetra {

namespace {

constexpr int HELP_VOORSCHRIFT = 3; // help context "formulenew"
// Fixed width and the two heights that wisselpaneel switches between.
constexpr int BREEDTE = 560;
constexpr int HOOGTE_MET_PANEEL = 470;
constexpr int HOOGTE_ZONDER_PANEEL = 333;
constexpr int MIN_BOVENRAND = 35; // the dialog's top while the panel shows
// Gap between the prompt's right edge and the formula, and the formula's smallest top.
constexpr int FORMULEAFSTAND = 10;
constexpr int FORMULETOP = 5;
// The formula area never gets lower than this, even for a one-line formula.
constexpr int FORMULEVLAKHOOGTE = 70;
constexpr int PROMPTLINKS = 5;
constexpr int PROMPTBOVEN = 25;   // room for a formula to grow upwards
constexpr int FORMULELETTER = 17; // pixels

// An entry of the paste list keeps what it types: a call of one of the
// document's functions, or the template of a built-in function.
constexpr int PLAKTEKST_ROL = Qt::UserRole;

// Also true for an empty string, so an empty name counts as not filled in.
bool alleenSpaties(const std::string& s) {
    return s.find_first_not_of(' ') == std::string::npos;
}

// The variable names in the order x, y, extra 1, extra 2, as used by bewerkkopie and
// CompileForAxes.
AsNamen namenvan(const t_assen& a) {
    return {a.xnaam, a.ynaam, a.extranaam1, a.extranaam2};
}

// Moves the caret before or after the whole formula.
void cursornaar(teditnode* root, bool vooraan) {
    // The old path is cleared first; when placing the caret at the end and the last node is a text
    // box, it becomes active with the caret after its last character.
    wispad(root);
    root->ervoor = vooraan;
    root->actief = nullptr;
    teditnode* laatste = root->laatste();
    if (!vooraan && laatste && laatste->isTekstvak()) {
        root->actief = laatste;
        laatste->cursorpos = laatste->lengte();
    }
}

} // namespace

// Example with ynaam "y": notation 0 gives "y = ", notation 1 gives "  = y" with the caret placed
// before it, and any other value gives "".
std::string notatievoorvoegsel(int notatie, const std::string& ynaam) {
    switch (notatie) {
    case 0: return ynaam + " = ";
    case 1: return "  = " + ynaam;
    default: return {};
    }
}

// The controls must exist before the check callback is given to the formula control; the dialog
// starts at the height without the panel.
Tdefform3::Tdefform3(const tinstelobject& profiel, QWidget* parent)
    : QDialog(parent), profiel_(profiel) {
    maakcontrols();
    setWindowTitle(QStringLiteral("Nieuw voorschrift"));
    formule_->setOncorrect([this](const tfunctie&) { return controleer(); });
    resize(BREEDTE, HOOGTE_ZONDER_PANEEL);
}

Tdefform3::~Tdefform3() = default;

void Tdefform3::maakcontrols() {
    parameters_ = dialoogknop(QStringLiteral("Parameters"), QStringLiteral("parameters"), this);
    // Its checked state is kept equal to the panel's visibility by wisselpaneel.
    parameters_->setCheckable(true);
    domein_ = dialoogknop(QStringLiteral("Grafiek van...tot..."), QStringLiteral("domein"), this);
    QPushButton* help = dialoogknop(QStringLiteral("Help"), QStringLiteral("help"), this);
    QPushButton* annuleren =
        dialoogknop(QStringLiteral("Annuleren"), QStringLiteral("annuleren"), this);
    QPushButton* ok = dialoogknop(QStringLiteral("OK"), QStringLiteral("ok"), this);
    auto* bovenrij = new QHBoxLayout;
    bovenrij->addWidget(parameters_);
    bovenrij->addWidget(domein_);
    bovenrij->addStretch(1);
    bovenrij->addWidget(help);
    bovenrij->addWidget(annuleren);
    bovenrij->addWidget(ok);

    // The formula control sizes itself to its formula; it is placed by hand
    // beside its label.
    formulevlak_ = new QWidget(this);
    formulevlak_->setMinimumHeight(FORMULEVLAKHOOGTE);
    prompt_ = new QLabel(QStringLiteral("Voorschrift "), formulevlak_);
    prompt_->setObjectName(QStringLiteral("prompt"));
    prompt_->move(PROMPTLINKS, PROMPTBOVEN);
    formule_ = new Tformule(formulevlak_);
    formule_->setObjectName(QStringLiteral("formule"));
    QFont letter(QStringLiteral("Arial"));
    letter.setPixelSize(FORMULELETTER);
    formule_->setFont(letter);
    formule_->setKanchange(true);
    // Each size change of the formula places it again, centred on the prompt's line.
    connect(formule_, &Tformule::afmetingenGewijzigd, this, &Tdefform3::plaatsformule);

    naamlabel_ = new QLabel(QStringLiteral("Naam functie"), this);
    naam_ = new QLineEdit(this);
    naam_->setObjectName(QStringLiteral("naam"));
    naam_->setMaxLength(static_cast<int>(MAX_NAAMLENGTE));
    naam_->setFixedWidth(80);
    auto* formulerij = new QHBoxLayout;
    formulerij->addWidget(formulevlak_, 1);
    formulerij->addWidget(naamlabel_, 0, Qt::AlignTop);
    formulerij->addWidget(naam_, 0, Qt::AlignTop);

    toetsen_ = new Tformuletoetsen(this);
    toetsen_->setObjectName(QStringLiteral("toetsen"));
    // The keypad types into this formula control.
    toetsen_->zetDoel(formule_);
    wissen_ = dialoogknop(QStringLiteral("Formule wissen"), QStringLiteral("wissen"), this);
    plakken_ = dialoogknop(QStringLiteral("Plakken"), QStringLiteral("plakken"), this);
    plaklijst_ = new QComboBox(this);
    plaklijst_->setObjectName(QStringLiteral("plaklijst"));
    plaklijst_->setMinimumWidth(120);
    lijst_ = dialoogknop(QStringLiteral("Lijst"), QStringLiteral("lijst"), this);
    // Hidden until prepareform shows it in list mode with a kieslijst set.
    lijst_->hide();
    auto* plakrij = new QHBoxLayout;
    plakrij->addWidget(plakken_);
    plakrij->addWidget(plaklijst_, 1);
    auto* extra = new QVBoxLayout;
    extra->addWidget(wissen_);
    extra->addLayout(plakrij);
    extra->addWidget(lijst_);
    extra->addStretch(1);
    auto* toetsrij = new QHBoxLayout;
    toetsrij->addWidget(toetsen_);
    toetsrij->addLayout(extra, 1);

    paneel_ = new Tparameterpaneel(this);
    paneel_->setObjectName(QStringLiteral("paneel"));
    // The lambda looks the function up on every call, so the grid follows a function replaced by
    // list, domain or wipe.
    paneel_->grid()->zetbron([this] { return &formule_->functie().parameters; });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bovenrij);
    layout->addLayout(formulerij);
    layout->addLayout(toetsrij);
    layout->addWidget(paneel_, 1);

    connect(parameters_, &QPushButton::clicked, this, &Tdefform3::wisselpaneel);
    connect(domein_, &QPushButton::clicked, this, &Tdefform3::domeinclick);
    connect(help, &QPushButton::clicked, this, [] { toonhelp(HELP_VOORSCHRIFT); });
    connect(annuleren, &QPushButton::clicked, this, &Tdefform3::reject);
    connect(ok, &QPushButton::clicked, this, &Tdefform3::okclick);
    connect(wissen_, &QPushButton::clicked, this, [this] {
        formulewissen();
        formule_->setFocus();
    });
    connect(plakken_, &QPushButton::clicked, this, &Tdefform3::plak);
    connect(lijst_, &QPushButton::clicked, this, &Tdefform3::lijstclick);
    // Switching the panel's mode fills and enables the grid afresh.
    connect(paneel_, &Tparameterpaneel::modusGewijzigd, this, &Tdefform3::toongrid);
    plaatsformule();
}

// oudenaam_ lets okclick skip the name check for an unchanged name; vorige_ is seeded so the first
// check keeps the function's own values.
void Tdefform3::zetstand(const tfunctie& functie, const t_assen& assen, Defformstand stand) {
    stand_ = std::move(stand);
    assen_ = assen;
    oudenaam_ = functie.naam;
    vorige_.zet(functie.parameters);
    paneel_->zetstand(functie.schuifparameter, !functie.parameters.empty(), functie.aantalkopieen,
                      functie.eenkleur);
    paneel_->zetAlleenSchuif(stand_.alleenschuif);
    formule_->toonfunctie(bewerkkopie(functie, namenvan(assen_)));
    naam_->setText(fromCp1252(functie.naam));
    prompt_->setText(stand_.prompt);
    // Sized before plaatsformule, which places the formula from the prompt's width.
    prompt_->adjustSize();
    plaatsformule();
}

// Needs both the opener's permission and a non-zero parameter setting in the profile.
bool Tdefform3::parametersToegestaan() const {
    return stand_.parameterstoegestaan && profiel_.parameter != 0;
}

// The equation is always allowed; whether it is required comes from the profile.
CheckOptions Tdefform3::checkopties() const {
    CheckOptions o;
    o.xName = assen_.xnaam;
    o.secondName = assen_.extranaam1;
    o.yName = assen_.ynaam;
    o.thirdName = assen_.extranaam2;
    o.allowEmpty = stand_.leegtoegestaan;
    o.allowEquation = true;
    o.requireEquation = profiel_.yverplicht;
    o.allowParameters = parametersToegestaan();
    return o;
}

// Values are saved before the check and restored after a passing one; a wrong formula keeps them
// saved but not restored. correct_ is what okclick reads later.
bool Tdefform3::controleer() {
    tfunctie& f = formule_->functie();
    const bool metparameters = parametersToegestaan();
    // The values typed so far are kept by name before the check renews the
    // list with default settings.
    if (metparameters) vorige_.bewaar(f.parameters);
    // A table chosen from the list is taken as it is.
    correct_ = f.IsTabel() || f.Check(checkopties());
    if (correct_ && metparameters) {
        vorige_.herstel(f.parameters, parameterbron(stand_.eerderewaarden, stand_.document));
    }
    toongrid();
    return correct_;
}

// The grid is usable only when parameters are allowed, the formula is correct and it has
// parameters.
void Tdefform3::toongrid() {
    const bool metparameters = parametersToegestaan();
    const bool heeft = !formule_->functie().parameters.empty();
    // A wrong formula leaves the rows as they were, greyed.
    if (correct_ && metparameters) paneel_->grid()->toon(paneel_->schuif());
    paneel_->grid()->setEnabled(metparameters && correct_ && heeft);
}

bool Tdefform3::prepareform() {
    setWindowTitle(stand_.nieuw ? QStringLiteral("Nieuw voorschrift")
                                : QStringLiteral("Wijzig voorschrift"));
    // Fresh: a new, empty formula outside list mode gets the notation's start.
    bool vers = stand_.nieuw && !stand_.lijstmodus && formule_->isleeg();
    // Example: an empty y-name that the question does not fill still lets the dialog open, but an
    // empty x-name closes it. Answered names always start the formula afresh so its start uses the
    // new y-name.
    if (assen_.xnaam.empty() || assen_.ynaam.empty()) {
        if (vraagasnamen && vraagasnamen(assen_))
            vers = true;
        else if (assen_.xnaam.empty())
            return false;
    }
    Tformuletoetsen::Opties opties;
    opties.xnaam = fromCp1252(assen_.xnaam);
    // Notation 2 starts empty, so the keypad offers the y-name and the equals sign.
    if (profiel_.yis == 2) {
        opties.ynaam = fromCp1252(assen_.ynaam);
        opties.gelijkteken = true;
    }
    toetsen_->bouw(opties);
    if (vers) {
        formule_->opdracht(OPD_WISSEN);
        formule_->typtekst(notatievoorvoegsel(profiel_.yis, assen_.ynaam));
    }
    plaatscursor();
    // The axes' names may be new: judge the formula again.
    formule_->setOncorrect([this](const tfunctie&) { return controleer(); });

    naamlabel_->setVisible(stand_.naamtonen);
    naam_->setVisible(stand_.naamtonen);
    domein_->setVisible(static_cast<bool>(beperkdomein));
    lijst_->setVisible(stand_.lijstmodus && kieslijst);
    const bool metparameters = parametersToegestaan();
    parameters_->setVisible(metparameters);
    vulplaklijst();
    // The panel starts open whenever parameters are allowed.
    wisselpaneel(metparameters);
    formule_->setFocus();
    return true;
}

int Tdefform3::exec() {
    if (!prepareform()) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    // Shown here to learn its place, so it must be modal from the start:
    // exec cannot make a dialog that is already visible modal.
    setWindowModality(Qt::ApplicationModal);
    show();
    // While the panel shows, the dialog keeps clear of the screen's top.
    if (paneel_->isVisible() && y() < MIN_BOVENRAND) move(x(), MIN_BOVENRAND);
    // Placed after the move, keeping the dialog on screen.
    plaatsopscherm(this);
    return QDialog::exec();
}

// Notation 1 puts the caret before the "= y" start; the selection and marking are cleared and the
// control is repainted.
void Tdefform3::plaatscursor() {
    cursornaar(formule_->functie().boom.get(), profiel_.yis == 1);
    formule_->model().state().selectie = {};
    formule_->model().state().gemarkeerd = false;
    formule_->update();
}

// Example: prompt at (5,25), 80 wide, 20 high gives x 95 and middle 35; a formula 30 high gets y
// 20 and the area stays 70. One 80 high gets y max(5, -5) = 5 and an area of 90.
void Tdefform3::plaatsformule() {
    const int x = prompt_->x() + prompt_->width() + FORMULEAFSTAND;
    const int midden = prompt_->y() + prompt_->height() / 2;
    const int y = std::max(FORMULETOP, midden - formule_->height() / 2);
    formule_->move(x, y);
    formulevlak_->setMinimumHeight(
        std::max(FORMULEVLAKHOOGTE, y + formule_->height() + FORMULETOP));
}

void Tdefform3::formulewissen() {
    formule_->opdracht(OPD_WISSEN);
    // In list mode the formula is left empty, without the notation's start.
    if (!stand_.lijstmodus) formule_->typtekst(notatievoorvoegsel(profiel_.yis, assen_.ynaam));
    plaatscursor();
}

// The document's own functions are offered only when the profile allows own formulas, the name box
// shows and a document is given; the function being edited is left out.
void Tdefform3::vulplaklijst() {
    plaklijst_->clear();
    if (profiel_.eigenformules && stand_.naamtonen && stand_.document) {
        for (const tfunctie* f : stand_.document->functies()) {
            // A family cannot be called by name: which member would it be?
            if (f == stand_.origineel || (!f->parameters.empty() && !f->schuifparameter)) continue;
            // Each entry keeps the exact text to type in its data, so the displayed text can
            // differ.
            const std::string aanroep = " [" + f->naam + "]";
            plaklijst_->addItem(fromCp1252(aanroep));
            plaklijst_->setItemData(plaklijst_->count() - 1, QByteArray::fromStdString(aanroep),
                                    PLAKTEKST_ROL);
        }
    }
    if (profiel_.specialefuncties) voegsjablonentoe(plaklijst_, PLAKTEKST_ROL);
    // The paste list and its button show only when the profile's left_to_right is set and
    // something is listed.
    const bool tonen = profiel_.left_to_right && plaklijst_->count() > 0;
    plaklijst_->setVisible(tonen);
    plakken_->setVisible(tonen);
}

void Tdefform3::plak() {
    const int i = plaklijst_->currentIndex();
    if (i < 0) return;
    // Types the stored text, not the displayed one.
    formule_->typtekst(plaklijst_->itemData(i, PLAKTEKST_ROL).toByteArray().toStdString());
    formule_->setFocus();
}

void Tdefform3::wisselpaneel(bool open) {
    paneel_->setVisible(open);
    parameters_->setChecked(open);
    // The minimum size follows the panel at once, not at the next event.
    layout()->activate();
    resize(width(), open ? HOOGTE_MET_PANEEL : HOOGTE_ZONDER_PANEEL);
    if (open && isVisible()) {
        const QScreen* scherm = screen() ? screen() : QGuiApplication::primaryScreen();
        const QRect vrij = scherm ? scherm->availableGeometry() : QRect();
        // Example: available screen from 0 to 900 gives a top of 300; on a screen 90 high it gives
        // 35.
        const int y = vrij.top() + std::max(vrij.height() / 3, MIN_BOVENRAND);
        plaatsopscherm(this, QPoint(geometry().left(), y));
    }
}

void Tdefform3::domeinclick() {
    if (!beperkdomein) return;
    // The callback edits a copy; refused, the control keeps its own function untouched.
    auto kopie = std::make_unique<tfunctie>(formule_->functie());
    if (!beperkdomein(*kopie)) return;
    formule_->toonfunctie(std::move(kopie));
    formule_->setOncorrect([this](const tfunctie&) { return controleer(); });
}

// Only functions without parameters are offered; an index outside the offered list changes
// nothing.
void Tdefform3::lijstclick() {
    std::vector<const tfunctie*> keuze;
    if (stand_.document)
        for (const tfunctie* f : stand_.document->functies())
            if (f->parameters.empty()) keuze.push_back(f);
    if (keuze.empty() || !kieslijst) {
        melding(QStringLiteral("Geen functies beschikbaar"), MELDING_WAARSCHUWING);
        return;
    }
    const int i = kieslijst(keuze);
    if (i < 0 || i >= static_cast<int>(keuze.size())) return;
    formule_->toonfunctie(bewerkkopie(*keuze[static_cast<std::size_t>(i)], namenvan(assen_)));
    formule_->setOncorrect([this](const tfunctie&) { return controleer(); });
}

// OK checks in order: a filled-in name when shown, a name not taken unless unchanged apart from
// case, a correct formula unless empty ones are allowed, slider ranges when sliding. Each failure
// warns and keeps the dialog open.
void Tdefform3::okclick() {
    const std::string naam = toCp1252(naam_->text());
    if (stand_.naamtonen && alleenSpaties(naam)) {
        melding(QStringLiteral("Naam van het voorschrift is niet ingevuld"), MELDING_WAARSCHUWING);
        naam_->setFocus();
        return;
    }
    if (stand_.document && !equalsNoCase(naam, oudenaam_) &&
        stand_.document->naambestaat(naam, stand_.origineel)) {
        melding(fromCp1252(naambestaatmelding(naam)), MELDING_WAARSCHUWING);
        naam_->setFocus();
        return;
    }
    if (!correct_ && !(formule_->isleeg() && stand_.leegtoegestaan)) {
        melding(QStringLiteral("Geen correct voorschrift"), MELDING_WAARSCHUWING);
        formule_->setFocus();
        return;
    }
    tfunctie& f = formule_->functie();
    const bool schuif = paneel_->schuif();
    if (schuif) {
        const std::string fout = verkeerdbereik(f.parameters);
        if (!fout.empty()) {
            melding(fromCp1252(fout), MELDING_WAARSCHUWING);
            return;
        }
    }
    // One colour unless parameters are allowed and the panel asks for separate colours.
    f.eenkleur = !parametersToegestaan() || !paneel_->kleurapart();
    f.schuifparameter = schuif;
    f.naam = naam.substr(0, MAX_NAAMLENGTE);
    f.leeg = formule_->isleeg();
    // The values are rounded according to the slider mode before compiling.
    rondparametersaf(f.parameters, schuif);
    f.aantalkopieen = paneel_->aantal();
    // Compiled for the current axes' names, which the names question may have changed.
    f.CompileForAxes(namenvan(assen_), false);
    accept();
}

const tfunctie& Tdefform3::functie() const {
    return formule_->functie();
}

// A new copy owned by the caller; the dialog's own function stays as it is.
std::unique_ptr<tfunctie> Tdefform3::neemfunctie() const {
    return std::make_unique<tfunctie>(formule_->functie());
}

} // namespace lumetra
