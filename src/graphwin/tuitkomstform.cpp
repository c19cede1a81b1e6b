/*
 * Computes the value of the active function at a constant typed into a formula field, with its
 * slope, or the point of the active curve at that t. The constructor builds the field, its
 * template buttons and the result labels, then calls bereken once. Every gewijzigd signal of the
 * field calls bereken again: it sets the item's parameters to the chosen family member, then
 * passes to toonfunctie or tooncurve, which write the labels. uitkomsten and helling read those
 * label texts back.
 */
#include "graphwin/tuitkomstform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>

#include "editor/formulamodel.h"
#include "editor/tformule.h"
#include "engine/numbertext.h"
#include "graphwin/dialoogknoppen.h"
#include "graphwin/formuletoetsen.h"
#include "platform/textcodec.h"
#include "plot/functielijst.h"

namespace lumetra {

namespace {

// The step of the difference quotient that stands for the slope.
constexpr extended HELLINGSTAP = 1E-5L;
// The slope always shows this many decimals, whatever opties_.decimalen says.
constexpr int HELLINGDECIMALEN = 4;
// Template codes of the field's buttons: a fraction and a square root.
constexpr int SJABLOON_BREUK = 1;
constexpr int SJABLOON_WORTEL = 4;
// Keeps 30 decimals plus sign and integer digits inside the 128-char buffer for ordinary values; a
// huge value can still overflow it.
constexpr int MAX_DECIMALEN = 30;

// What stands in place of a number where there is none.
const QString ONBEPAALD = QStringLiteral("....");
// A curve tells apart a field that is not valid ("...") from a valid t where x or y is undefined
// ("****"); a function uses "...." for both.
const QString CURVE_ONBEPAALD = QStringLiteral("****");
const QString CURVE_ONGELDIG = QStringLiteral("...");

// The name is converted from cp1252, so axis names with accented characters show correctly.
QString regel(const std::string& naam, const QString& waarde) {
    return fromCp1252(naam) + QStringLiteral(" = ") + waarde;
}

// NoFocus keeps keyboard focus in the formula field while the button is clicked.
QToolButton* veldknop(const QString& naam, const QString& tip) {
    auto* b = new QToolButton;
    b->setObjectName(naam);
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

// Worked example: graph shown, window 4 decimals, "Veel decimalen" on gives 7; no graph gives 5
// with the option, 2 without.
int uitkomstdecimalen(bool grafiekgetoond, int vensterdecimalen, bool veeldecimalen) {
    if (grafiekgetoond) return vensterdecimalen + (veeldecimalen ? 3 : 0);
    return veeldecimalen ? 5 : 2;
}

QString uitkomstgetal(extended v, int decimalen) {
    // to_chars is free of the C locale, which the application may have set
    // to the user's; the separator is put in by hand.
    char tekst[128];
    // A negative decimalen is clamped to 0, so -3 formats with no decimals.
    const auto r = std::to_chars(tekst, tekst + sizeof tekst, v, std::chars_format::fixed,
                                 std::clamp(decimalen, 0, MAX_DECIMALEN));
    // to_chars fails when the fixed digits of a very large value do not fit the buffer; the
    // placeholder is shown instead.
    if (r.ec != std::errc{}) return ONBEPAALD;
    QString s = QString::fromLatin1(tekst, r.ptr - tekst);
    s.replace(QLatin1Char('.'), QLatin1Char(decimaalteken()));
    // Only negative texts go on; -0.001 at 2 decimals gives "-0.00", which loses its sign below.
    if (!s.startsWith(QLatin1Char('-'))) return s;
    // A value that rounds to zero (or is -0, as sqrt(-0) gives) shows no sign.
    if (std::all_of(s.begin() + 1, s.end(),
                    [](QChar c) { return c == QLatin1Char('0') || !c.isDigit(); }))
        return s.mid(1);
    // Any nonzero digit keeps the sign with a blank after it: -2.5 at 2 decimals with a comma
    // separator becomes "- 2,50".
    return s.insert(1, QLatin1Char(' '));
}

Tuitkomstform::Tuitkomstform(titem& item, const AsNamen& namen, Uitkomstopties opties,
                             QWidget* parent)
    : QDialog(parent), item_(item), namen_(namen), opties_(opties) {
    setWindowTitle(QStringLiteral("Bereken uitkomsten"));
    // A function gets one result line and the slope row; a curve gets two result lines and no
    // slope.
    const bool functie = item_.isfunctie();

    invoer_ = new Tformule;
    invoer_->setObjectName(QStringLiteral("invoer"));
    invoer_->setKanchange(true);
    invoer_->border = true;
    invoer_->setRechtsNaarLinks(opties_.rechtsnaarlinks);
    // A fixed size policy makes the field take its own size hint, and updateGeometry on
    // afmetingenGewijzigd lets the layout follow as the formula grows.
    invoer_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(invoer_, &Tformule::afmetingenGewijzigd, invoer_, &QWidget::updateGeometry);
    // The field is judged as a constant; its value is then kept in the
    // field's own function object.
    invoer_->setOncorrect(
        [this](const tfunctie&) { return invoer_->functie().BerekenConstante().defined; });
    // Results follow each edit of the field, not only OK.
    connect(invoer_, &Tformule::gewijzigd, this, &Tuitkomstform::bereken);

    QToolButton* breuk = veldknop(QStringLiteral("breuk"), QStringLiteral("Breuk"));
    breuk->setIcon(QPixmap::fromImage(sjabloonplaatje(SJABLOON_BREUK)));
    QToolButton* pi = veldknop(QStringLiteral("pi"), QStringLiteral("Pi"));
    pi->setText(QStringLiteral("π"));
    QToolButton* wortel = veldknop(QStringLiteral("wortel"), QStringLiteral("Wortel"));
    wortel->setIcon(QPixmap::fromImage(sjabloonplaatje(SJABLOON_WORTEL)));
    QPushButton* wis = dialoogknop(QStringLiteral("Verwijder formule"), QStringLiteral("wis"));
    // One array drives both the connections and the order of the buttons in their row.
    const std::pair<QAbstractButton*, int> opdrachten[] = {
        {breuk, SJABLOON_BREUK}, {pi, OPD_PI}, {wortel, SJABLOON_WORTEL}, {wis, OPD_WISSEN}};
    for (auto [knop, code] : opdrachten)
        connect(knop, &QAbstractButton::clicked, this, [this, code = code] {
            invoer_->opdracht(code);
            invoer_->setFocus();
        });

    // A function's prompt is its x axis name; a curve's is its parameter variable.
    auto* prompt =
        new QLabel(fromCp1252(functie ? namen_.xnaam : KROMMEVARIABELE) + QStringLiteral(" ="));
    auto* veld = new QHBoxLayout;
    veld->addWidget(prompt);
    veld->addWidget(invoer_);
    veld->addStretch(1);
    auto* knoppen = new QHBoxLayout;
    for (auto [knop, code] : opdrachten)
        knoppen->addWidget(knop);
    knoppen->addStretch(1);

    uitkomst1_ = new QLabel;
    uitkomst1_->setObjectName(QStringLiteral("uitkomst1"));
    uitkomst2_ = new QLabel;
    uitkomst2_->setObjectName(QStringLiteral("uitkomst2"));
    uitkomst2_->setVisible(!functie);
    hellingtekst_ = new QLabel(QStringLiteral("Helling ="));
    helling_ = new QLabel;
    helling_->setObjectName(QStringLiteral("helling"));
    auto* hellingrij =
        new QBoxLayout(opties_.rechtsnaarlinks ? QBoxLayout::RightToLeft : QBoxLayout::LeftToRight);
    hellingrij->addWidget(hellingtekst_);
    hellingrij->addWidget(helling_);
    hellingrij->addStretch(1);
    hellingtekst_->setVisible(functie);
    helling_->setVisible(functie);

    auto* onder = new QHBoxLayout;
    onder->addStretch(1);
    QPushButton* ok = dialoogknop(QStringLiteral("OK"), QStringLiteral("ok"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    onder->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(veld);
    layout->addLayout(knoppen);
    layout->addWidget(uitkomst1_);
    layout->addWidget(uitkomst2_);
    layout->addLayout(hellingrij);
    layout->addLayout(onder);
    // At least 40 average character widths, so long results are not cut off.
    setMinimumWidth(fontMetrics().averageCharWidth() * 40);

    // Fills the labels, with results or placeholders, before the dialog is first shown.
    bereken();
    invoer_->setFocus();
}

// Wiping first makes the text replace the formula instead of being added to it.
void Tuitkomstform::zetinvoer(std::string_view tekst) {
    invoer_->opdracht(OPD_WISSEN);
    invoer_->typtekst(tekst);
}

// Returns the label texts, so it gives exactly what the dialog shows.
QStringList Tuitkomstform::uitkomsten() const {
    QStringList r{uitkomst1_->text()};
    if (!item_.isfunctie()) r << uitkomst2_->text();
    return r;
}

QString Tuitkomstform::helling() const {
    return item_.isfunctie() ? helling_->text() : QString();
}

// Both the field's correctness and its function's geldig flag must hold; constante was stored when
// the field was judged as a constant. Parameters are set before each evaluation so the chosen
// family member's values count.
void Tuitkomstform::bereken() {
    const tfunctie& veld = invoer_->functie();
    const bool geldig = invoer_->correct() && veld.geldig;
    item_.ZetParameterwaarden(opties_.familielid);
    if (item_.isfunctie())
        toonfunctie(geldig, veld.constante);
    else
        tooncurve(geldig, veld.constante);
}

// The slope is a forward difference: for y = x² at x = 3 it is (9.0000600001 − 9) / 1e-5 =
// 6.00001, shown as "6.0000". It stays "...." when f is undefined at x + 1e-5.
void Tuitkomstform::toonfunctie(bool geldig, extended x) {
    const tfunctie& f = *item_.functie();
    QString waarde = ONBEPAALD, helling = ONBEPAALD;
    if (geldig) {
        const Evaluation y = f.Evaluate(x);
        if (y.defined) {
            waarde = uitkomstgetal(y.value, opties_.decimalen);
            const Evaluation verder = f.Evaluate(x + HELLINGSTAP);
            if (verder.defined)
                helling = uitkomstgetal((verder.value - y.value) / HELLINGSTAP, HELLINGDECIMALEN);
        }
    }
    uitkomst1_->setText(regel(namen_.ynaam, waarde));
    helling_->setText(helling);
}

// Both coordinates are evaluated at the same t; each undefined one shows its own placeholder.
void Tuitkomstform::tooncurve(bool geldig, extended t) {
    const tkromme& k = *item_.kromme();
    if (!geldig) {
        uitkomst1_->setText(regel(namen_.xnaam, CURVE_ONGELDIG));
        uitkomst2_->setText(regel(namen_.ynaam, CURVE_ONGELDIG));
        return;
    }
    const auto tekst = [&](const tfunctie& f) {
        const Evaluation e = f.Evaluate(t);
        return e.defined ? uitkomstgetal(e.value, opties_.decimalen) : CURVE_ONBEPAALD;
    };
    uitkomst1_->setText(regel(namen_.xnaam, tekst(*k.xfunctie)));
    uitkomst2_->setText(regel(namen_.ynaam, tekst(*k.yfunctie)));
}

} // namespace lumetra
