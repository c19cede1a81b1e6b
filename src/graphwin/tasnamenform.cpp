/*
 * Builds the names dialog from four editable combo boxes and five example buttons, and keeps a
 * preview of the axes in step with what is typed. Each edit in any box runs gewijzigd, which
 * enables OK only while both trimmed names are non-empty and shows a copy of assen_ with the
 * current texts; assen_ itself is written only by accept. The names present at construction stay
 * in oudxnaam_ and oudynaam_, so accept can tell whether the names really changed.
 * namenAssenOpgeven builds the dialog on the axes and leaves showing it and taking the result to
 * toonasdialoog.
 */
#include "graphwin/tasnamenform.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "graphwin/asvoorbeeld.h"
#include "graphwin/dialoogknoppen.h"
#include "platform/canvas.h"
#include "platform/melding.h"
#include "platform/textcodec.h"
#include "plot/functielijst.h"

namespace lumetra {

namespace {

// Characters that would make a name part of a formula.
const QString GEWEIGERD = QStringLiteral("()*+-0123456789[]");
// Used both as the ground and as the brush colour of the example pictures.
constexpr BgrColor GRIJSBLAUW = bgrFromRgb(208, 216, 232);
// One size for the picture and for the button icon, so the picture is shown unscaled.
constexpr QSize PLAATJEMAAT(56, 40);

// An editable box offering the suggestions; what is typed counts, and a suggestion only fills the
// text.
QComboBox* keuzelijst(const char* naam, const QStringList& suggesties) {
    auto* c = new QComboBox;
    c->setObjectName(QString::fromUtf8(naam));
    c->setEditable(true);
    c->addItems(suggesties);
    // Enter moves on or confirms; it does not add what was typed.
    c->setInsertPolicy(QComboBox::NoInsert);
    // A typed "X" stays "X": otherwise leaving the box would turn it into
    // the suggestion "x".
    c->completer()->setCaseSensitivity(Qt::CaseSensitive);
    c->setMinimumContentsLength(12);
    return c;
}

// The index is cleared first so the box shows exactly the given text and not a suggestion still
// selected; the stored Windows-1252 text is converted for display.
void zettekst(QComboBox* c, const std::string& tekst) {
    c->setCurrentIndex(-1);
    c->setEditText(fromCp1252(tekst));
}

// Every name comparison in accept goes through this, so "T" and "t" count as the same name.
bool gelijk(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The unit in Windows-1252, cut to MAX_EENHEIDLENGTE bytes; the preview and accept both use it, so
// the preview never shows a longer unit than is stored.
std::string eenheid(const QComboBox* c) {
    std::string e = toCp1252(c->currentText());
    if (e.size() > MAX_EENHEIDLENGTE) e.resize(MAX_EENHEIDLENGTE);
    return e;
}

} // namespace

// True as soon as one entry is missing or is not a table; an empty list or a list of tables only
// gives false.
bool voorschriftenafhankelijk(const tfunctielijst& lijst) {
    for (int i = 0; i < lijst.aantal(); ++i) {
        const tfunctie* f = lijst.functie(i);
        if (!f || !f->IsTabel()) return true;
    }
    return false;
}

Tasnamenform::Tasnamenform(const t_assen& assen, const Asopties& opties, QWidget* parent)
    : QDialog(parent), assen_(assen), opties_(opties), oudxnaam_(assen.xnaam),
      oudynaam_(assen.ynaam) {
    setWindowTitle(QStringLiteral("Namen assen opgeven"));
    xnaam_ = keuzelijst("xnaam", {"aantal", "afstand", "gewicht", "leeftijd", "lengte", "prijs",
                                  "snelheid", "t", "tijd", "x"});
    ynaam_ = keuzelijst("ynaam", {"aantal", "afstand", "bedrag", "gewicht", "h", "inhoud", "kosten",
                                  "oppervlakte", "snelheid", "y"});
    xeenheid_ = keuzelijst("xeenheid", {"%", "°", "‰", "cm³", "euro", "graden", "gram", "liter",
                                        "m²", "m³", "meters", "seconden", "uren"});
    yeenheid_ = keuzelijst("yeenheid", {"%", "°", "‰", "cm³", "euro", "graden", "kilo",
                                        "km per uur", "liter", "m/sec", "m²", "m³"});
    // Accepts any text without the characters of GEWEIGERD, so a pasted "x2" is refused as a
    // whole.
    auto* geenFormuletekens = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[^()*+\\-0-9\\[\\]]*")), this);
    for (QComboBox* c : {xnaam_, ynaam_}) {
        // Typed characters are refused with a beep by the filter; the
        // validator keeps them out of pasted text too.
        c->lineEdit()->setValidator(geenFormuletekens);
        // Routes key presses of both name boxes through eventFilter, for Enter handling and the
        // refusal beep.
        c->lineEdit()->installEventFilter(this);
    }
    // The unit boxes cap typing at the same length that eenheid cuts to.
    xeenheid_->lineEdit()->setMaxLength(static_cast<int>(MAX_EENHEIDLENGTE));
    yeenheid_->lineEdit()->setMaxLength(static_cast<int>(MAX_EENHEIDLENGTE));
    zettekst(xnaam_, assen.xnaam);
    zettekst(ynaam_, assen.ynaam);
    zettekst(xeenheid_, assen.xeenheid);
    zettekst(yeenheid_, assen.yeenheid);

    auto* namen = new QGridLayout;
    namen->addWidget(new QLabel(QStringLiteral("Horizontale as")), 0, 0);
    namen->addWidget(xnaam_, 0, 1);
    namen->addWidget(new QLabel(QStringLiteral("in")), 0, 2);
    namen->addWidget(xeenheid_, 0, 3);
    namen->addWidget(new QLabel(QStringLiteral("Verticale as")), 1, 0);
    namen->addWidget(ynaam_, 1, 1);
    namen->addWidget(new QLabel(QStringLiteral("in")), 1, 2);
    namen->addWidget(yeenheid_, 1, 3);

    auto* voorbeelden = new QGroupBox(QStringLiteral("Voorbeelden"));
    auto* knoppen = new QHBoxLayout(voorbeelden);
    // The lambda takes k by value, so each button fills in its own pair of the profile's five.
    for (int k = 1; k <= 5; ++k) {
        const Asvoorbeeld& v = opties.voorbeelden[static_cast<std::size_t>(k - 1)];
        auto* b = new QToolButton;
        b->setObjectName(QStringLiteral("voorbeeld%1").arg(k));
        b->setIcon(QPixmap::fromImage(voorbeeldplaatje(v.xnaam, v.ynaam, PLAATJEMAAT)));
        b->setIconSize(PLAATJEMAAT);
        b->setToolTip(fromCp1252(v.xnaam) + QStringLiteral(" / ") + fromCp1252(v.ynaam));
        connect(b, &QToolButton::clicked, this, [this, k] { kiesvoorbeeld(k); });
        knoppen->addWidget(b);
    }

    voorbeeld_ = new Tasvoorbeeld;
    auto* onder = new QHBoxLayout;
    onder->addStretch();
    // The OK button is kept so gewijzigd can enable and disable it.
    ok_ = okannuleren(this, onder);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(namen);
    layout->addWidget(voorbeelden);
    layout->addWidget(voorbeeld_, 1);
    layout->addLayout(onder);

    for (QComboBox* c : {xnaam_, ynaam_, xeenheid_, yeenheid_})
        connect(c, &QComboBox::editTextChanged, this, &Tasnamenform::gewijzigd);
    // Run once by hand so OK and the preview match the starting texts before any edit.
    gewijzigd();
    xnaam_->setFocus();
}

// Spaces around a name do not count, so a name of only spaces is empty.
QString Tasnamenform::naam(const QComboBox* c) const {
    return c->currentText().trimmed();
}

// Names are shown uncut, units cut as they would be stored.
void Tasnamenform::gewijzigd() {
    ok_->setEnabled(!naam(xnaam_).isEmpty() && !naam(ynaam_).isEmpty());
    t_assen getoond = assen_;
    getoond.xnaam = toCp1252(naam(xnaam_));
    getoond.ynaam = toCp1252(naam(ynaam_));
    getoond.xeenheid = eenheid(xeenheid_);
    getoond.yeenheid = eenheid(yeenheid_);
    voorbeeld_->zetassen(getoond);
}

// An index outside 1..5 does nothing; each zettekst fires editTextChanged and so refreshes OK and
// the preview.
void Tasnamenform::kiesvoorbeeld(int k) {
    if (k < 1 || k > 5) return;
    const Asvoorbeeld& v = opties_.voorbeelden[static_cast<std::size_t>(k - 1)];
    zettekst(xnaam_, v.xnaam);
    zettekst(ynaam_, v.ynaam);
    zettekst(xeenheid_, v.xeenheid);
    zettekst(yeenheid_, v.yeenheid);
}

// Only key presses are handled here; everything else goes on to QDialog.
bool Tasnamenform::eventFilter(QObject* doel, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(doel, e);
    const auto* toets = static_cast<QKeyEvent*>(e);
    // Enter in the horizontal name box moves to the vertical one with its text selected, instead
    // of reaching the default OK button.
    if (doel == xnaam_->lineEdit() &&
        (toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter)) {
        ynaam_->setFocus();
        ynaam_->lineEdit()->selectAll();
        return true;
    }
    const QString t = toets->text();
    // Only single-character key texts are checked; the validator covers pasted text.
    if (t.size() == 1 && GEWEIGERD.contains(t[0])) {
        QApplication::beep();
        return true;
    }
    return QDialog::eventFilter(doel, e);
}

// Checks in order: empty names (silently, as OK is disabled then), the curve variable as a name,
// equal names; only then is the copy written and are the questions asked.
void Tasnamenform::accept() {
    const QString x = naam(xnaam_), y = naam(ynaam_);
    if (x.isEmpty() || y.isEmpty()) return;
    const QString t = QString::fromLatin1(KROMMEVARIABELE);
    if (opties_.krommen && (gelijk(x, t) || gelijk(y, t))) {
        melding(QStringLiteral("Bij krommen is t-as niet toegestaan"), MELDING_WAARSCHUWING);
        return;
    }
    if (gelijk(x, y)) {
        melding(QStringLiteral("Naam verticale en horizontale as mogen niet hetzelfde zijn"),
                MELDING_WAARSCHUWING);
        return;
    }
    assen_.xnaam = toCp1252(x);
    assen_.ynaam = toCp1252(y);
    assen_.xeenheid = eenheid(xeenheid_);
    assen_.yeenheid = eenheid(yeenheid_);
    // Formulas compare names without regard to case, so x to X changes none.
    const bool anders = !gelijk(x, fromCp1252(oudxnaam_)) || !gelijk(y, fromCp1252(oudynaam_));
    // Reset so that an earlier refused attempt leaves nothing behind.
    functieverwijderen_ = false;
    // When the window's own function depends on the names, No keeps the dialog open.
    if (opties_.functievergelijken && anders) {
        if (melding(QStringLiteral("Functie wordt verwijderd vanwege wijziging namen assen. "
                                   "Doorgaan"),
                    MELDING_BEVESTIGING, Knop::Ja | Knop::Nee) != MR_JA)
            return;
        functieverwijderen_ = true;
    }
    namengewijzigd_ = anders;
    // Example: names x,y changed to t,h with dependent formulas; answering No keeps x and y but
    // stores the new units and closes.
    if (anders && opties_.voorschriftenafhankelijk &&
        melding(QStringLiteral("Niet alle voorschriften kunnen bewaard blijven.\rDoorgaan?"),
                MELDING_BEVESTIGING, Knop::Ja | Knop::Nee) != MR_JA) {
        // The formulas stay, so the names they are written in stay too;
        // the units are taken all the same.
        namengewijzigd_ = false;
        functieverwijderen_ = false;
        assen_.xnaam = oudxnaam_;
        assen_.ynaam = oudynaam_;
    }
    QDialog::accept();
}

// Example at 56x40: the axes cross at column 18, row 26, and the letters are max(8, 12) = 12
// pixels high. The horizontal name ends two pixels from the right edge, just below its axis.
QImage Tasnamenform::voorbeeldplaatje(const std::string& xnaam, const std::string& ynaam,
                                      QSize maat) {
    QImage plaatje = offscreenBitmap(maat, 1.0, GRIJSBLAUW);
    QPainter painter(&plaatje);
    Canvas c(painter);
    const int W = maat.width(), H = maat.height();
    const int kolom = W / 3, rij = H * 2 / 3;
    c.setPen({bgr::black, 1, PenStyle::Solid});
    // Runs one pixel past the horizontal line so the two lines meet.
    c.line(kolom, 2, kolom, rij + 1);
    c.line(kolom, rij, W - 2, rij);
    c.setBrush({GRIJSBLAUW, BrushStyle::Clear});
    c.setFontCellHeight(std::max(8, H * 3 / 10));
    c.setFontItalic(true);
    c.textOut(W - 2 - c.textWidth(xnaam), rij + 1, xnaam);
    const int yw = c.textWidth(ynaam);
    // A longer vertical name is turned and placed left of the axis from the top; a single letter
    // stands upright at the top left of the axis.
    if (ynaam.size() > 1)
        c.textOutTurned(kolom - c.textHeight(ynaam) - 1, 2 + yw, ynaam);
    else
        c.textOut(kolom - yw - 2, 1, ynaam);
    return plaatje;
}

Asuitkomst namenAssenOpgeven(t_assen& assen, const Asopties& opties, QWidget* parent) {
    Tasnamenform f(assen, opties, parent);
    return toonasdialoog(f, assen);
}

} // namespace lumetra
