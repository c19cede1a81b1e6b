/*
 * Shows every item of the document as a row drawn by a private delegate and sends the buttons to
 * the active item. The active item lives in the document's actieveindex, not in the widget.
 * vernieuw rebuilds one row per item with the list's signals blocked, so row numbers equal item
 * indices. A change of row writes actieveindex back and makes the table panel follow. Editing and
 * deleting only emit signals, after any confirmation. Colour and line width are written into the
 * item directly before uiterlijkgewijzigd is emitted. Whether the table panel is shown, and where
 * it starts, are kept in the document, so zetdocument restores them per document.
 */
#include "graphwin/tlijstform.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

#include "editor/nodepainter.h"
#include "editor/tekstboom.h"
#include "graphwin/dialoogknoppen.h"
#include "graphwin/tkeuzelijstform.h"
#include "graphwin/twaardetabelform.h"
#include "platform/colors.h"
#include "platform/melding.h"
#include "platform/textcodec.h"
#include "plot/functielijst.h"
#include "plot/grafiek.h"

namespace lumetra {

namespace {

// The roles a row keeps its pieces under, besides the plain text that
// describes it for tests and screen readers.
constexpr int NAAMROL = Qt::UserRole;
// Each row stores its name text, its formula picture and its patch colour under these roles; the
// delegate reads them back when painting and sizing.
constexpr int FORMULEROL = Qt::UserRole + 1;
constexpr int KLEURROL = Qt::UserRole + 2;

// Sizes in logical pixels, used by both paint and sizeHint, so the two stay consistent.
constexpr int STAAL = 14; // the colour patch
constexpr int RUIMTE = 6;

// The colour the item is drawn in (its first member's, for a family in many
// colours), as the last colour assignment left it.
BgrColor itemkleur(const titem& it) {
    // Functions carry the colour directly; any other item is read as a curve.
    if (const tfunctie* f = it.functie()) return f->tekenkleur;
    return it.kromme()->tekenkleur;
}

// Two pictures side by side, each after its label, as a curve's row shows
// its two formulas.
QImage naastelkaar(const QFont& font, const std::vector<std::pair<QString, QImage>>& delen) {
    const QFontMetrics fm(font);
    int breedte = 0, hoogte = 0;
    for (const auto& [label, beeld] : delen) {
        // Image sizes are divided by their device pixel ratio to get logical sizes: a
        // 200-pixel-wide picture at ratio 2 adds 100, plus the label's advance.
        breedte += fm.horizontalAdvance(label) + beeld.width() / beeld.devicePixelRatio();
        hoogte = std::max(hoogte, int(beeld.height() / beeld.devicePixelRatio()));
    }
    // Never zero-sized, and at least one text line high, so the labels still fit when both
    // pictures are empty.
    QImage uit(std::max(breedte, 1), std::max(hoogte, fm.height()), QImage::Format_ARGB32);
    uit.fill(Qt::white);
    QPainter p(&uit);
    p.setFont(font);
    int x = 0;
    for (const auto& [label, beeld] : delen) {
        p.setPen(Qt::black);
        p.drawText(QRect(x, 0, fm.horizontalAdvance(label), uit.height()), Qt::AlignVCenter, label);
        x += fm.horizontalAdvance(label);
        const int h = int(beeld.height() / beeld.devicePixelRatio());
        p.drawImage(QPoint(x, (uit.height() - h) / 2), beeld);
        x += int(beeld.width() / beeld.devicePixelRatio());
    }
    return uit;
}

// The formula of a row as the editor draws it (a formula held as text in its
// drawn form); none for a table, whose points would not fit in a row.
QImage formulebeeld(const titem& it, const AsNamen& namen, const QFont& font, qreal ratio) {
    FormulaPictureOptions o;
    o.devicePixelRatio = ratio;
    // Curve formulas are drawn with the curve variable instead of the document's axis names.
    const AsNamen krommenamen{KROMMEVARIABELE, ""};
    auto teken = [&](const tfunctie& f) {
        const std::unique_ptr<teditnode> vorm =
            getekendevorm(f.boom.get(), it.functie() ? namen : krommenamen);
        // When getekendevorm yields no drawn form, the stored tree itself is rendered.
        return renderFormula(vorm ? vorm.get() : f.boom.get(), font, o);
    };
    if (const tfunctie* f = it.functie()) {
        // A null image tells the delegate and sizeHint to leave the picture out.
        if (f->IsTabel() || !f->boom) return {};
        return teken(*f);
    }
    const tkromme* k = it.kromme();
    // A curve is drawn only when both of its formulas have trees.
    if (!k->xfunctie || !k->yfunctie || !k->xfunctie->boom || !k->yfunctie->boom) return {};
    return naastelkaar(font, {{QStringLiteral("x(t) = "), teken(*k->xfunctie)},
                              {QStringLiteral("  y(t) = "), teken(*k->yfunctie)}});
}

QString naamtekst(const titem& it) {
    if (const tfunctie* f = it.functie()) {
        const QString naam = fromCp1252(f->naam);
        if (!f->IsTabel()) return naam + QStringLiteral(":");
        return naam + QStringLiteral(":  tabel");
    }
    return QStringLiteral("kromme:");
}

// Paints a row: the colour patch, the name, the formula picture.
class Regeltekenaar : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& optie,
               const QModelIndex& index) const override {
        QStyleOptionViewItem o = optie;
        initStyleOption(&o, index);
        // Text and icon are cleared so that the style draws only the background and the selection
        // panel; the delegate paints the content itself.
        o.text.clear();
        o.icon = QIcon();
        const QWidget* w = o.widget;
        QStyle* stijl = w ? w->style() : nullptr;
        // Without a widget there is no style to draw with, and the background is skipped.
        if (stijl) stijl->drawPrimitive(QStyle::PE_PanelItemViewItem, &o, p, w);
        const QRect r = optie.rect.adjusted(RUIMTE, 2, -2, -2);
        const QColor kleur = index.data(KLEURROL).value<QColor>();
        // The patch is centred vertically in the row, after the left margin.
        const QRect staal(r.left(), r.center().y() - STAAL / 2, STAAL, STAAL);
        p->fillRect(staal, kleur);
        p->setPen(Qt::black);
        p->drawRect(staal.adjusted(0, 0, -1, -1));
        const QString naam = index.data(NAAMROL).toString();
        const bool gekozen = optie.state & QStyle::State_Selected;
        // The name uses the highlighted-text colour on a selected row, which the constructor sets
        // to black.
        p->setPen(optie.palette.color(gekozen ? QPalette::HighlightedText : QPalette::Text));
        int x = staal.right() + RUIMTE;
        const int naambreedte = optie.fontMetrics.horizontalAdvance(naam);
        p->drawText(QRect(x, r.top(), naambreedte, r.height()), Qt::AlignVCenter, naam);
        x += naambreedte + RUIMTE;
        const QImage beeld = index.data(FORMULEROL).value<QImage>();
        if (!beeld.isNull()) {
            const QSizeF maat = beeld.deviceIndependentSize();
            // The picture's white takes the row's colour, its ink stays.
            p->save();
            // Multiply keeps dark ink and lets white show the selection or background colour
            // underneath.
            p->setCompositionMode(QPainter::CompositionMode_Multiply);
            p->drawImage(QPointF(x, r.center().y() - maat.height() / 2), beeld);
            p->restore();
        }
    }

    QSize sizeHint(const QStyleOptionViewItem& optie, const QModelIndex& index) const override {
        const QImage beeld = index.data(FORMULEROL).value<QImage>();
        const QSizeF maat = beeld.isNull() ? QSizeF() : beeld.deviceIndependentSize();
        const int naam = optie.fontMetrics.horizontalAdvance(index.data(NAAMROL).toString());
        // The width adds the margins, the patch, the name and the picture: a name of 30 and a
        // picture of 100 give 18+14+30+6+100+2 = 170. The height is the tallest of patch, text
        // line and picture, plus 4.
        return {3 * RUIMTE + STAAL + naam + RUIMTE + int(maat.width()) + 2,
                std::max({STAAL, optie.fontMetrics.height(), int(maat.height())}) + 4};
    }
};

} // namespace

Tlijstform::Tlijstform(tfunctielijst& doc, QWidget* parent) : QWidget(parent), doc_(&doc) {
    setWindowTitle(QStringLiteral("Lijst"));
    auto* kop = new QLabel(QStringLiteral("Voorschriften\nTabellen"));
    kop->setObjectName(QStringLiteral("kop"));

    lijst_ = new QListWidget;
    lijst_->setObjectName(QStringLiteral("lijst"));
    lijst_->setItemDelegate(new Regeltekenaar(lijst_));
    // Rows differ in height with their formula pictures, so each row is measured on its own.
    lijst_->setUniformItemSizes(false);
    // A light mark for the active row, so that formulas drawn in black
    // stay readable on it.
    QPalette palet = lijst_->palette();
    // A light blue highlight keeps black formula pictures readable after multiplication.
    palet.setColor(QPalette::Highlight, QColor(0xcc, 0xe4, 0xf7));
    palet.setColor(QPalette::HighlightedText, Qt::black);
    lijst_->setPalette(palet);
    connect(lijst_, &QListWidget::currentRowChanged, this, [this](int rij) {
        // The guard ignores stale rows and a re-selection of the active row, so actiefgewijzigd
        // fires only on a real change.
        if (rij < 0 || rij >= doc_->aantal() || rij == doc_->actieveindex) return;
        doc_->actieveindex = rij;
        tabelvolgt();
        Q_EMIT actiefgewijzigd();
    });
    connect(lijst_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { Q_EMIT bewerk(lijst_->row(item)); });

    auto* knoppen = new QGridLayout;
    // Both "Verwijderen" and "Verwijder actieve" call verwijderactieve.
    const std::tuple<QString, QString, void (Tlijstform::*)()> acties[] = {
        {QStringLiteral("Bewerken"), QStringLiteral("bewerken"), &Tlijstform::bewerken},
        {QStringLiteral("Kleur"), QStringLiteral("kleur"), &Tlijstform::kleur},
        {QStringLiteral("Lijndikte grafiek"), QStringLiteral("lijndikte"), &Tlijstform::lijndikte},
        {QStringLiteral("Verwijderen"), QStringLiteral("verwijderen"),
         &Tlijstform::verwijderactieve},
        {QStringLiteral("Verwijder actieve"), QStringLiteral("verwijderactieve"),
         &Tlijstform::verwijderactieve},
        {QStringLiteral("Verwijder alles"), QStringLiteral("verwijderalles"),
         &Tlijstform::verwijderalles},
    };
    int n = 0;
    for (const auto& [tekst, naam, actie] : acties) {
        QPushButton* b = dialoogknop(tekst, naam);
        connect(b, &QPushButton::clicked, this, actie);
        // Three buttons per row: the six actions fill rows 0 and 1.
        knoppen->addWidget(b, n / 3, n % 3);
        ++n;
    }
    tabelknop_ = dialoogknop(QStringLiteral("Tabel"), QStringLiteral("tabel"));
    tabelknop_->setCheckable(true);
    connect(tabelknop_, &QPushButton::toggled, this, &Tlijstform::toontabel);
    // With n at 6 after the loop, the table button lands at row 2, column 0.
    knoppen->addWidget(tabelknop_, n / 3, n % 3);

    // tabelbegin_ is still default-constructed here; zettabelbegin replaces it later.
    tabel_ = new Twaardetabelform(doc, tabelbegin_, false, this);
    tabel_->alspaneel();
    tabel_->hide();
    connect(tabel_, &Twaardetabelform::begingewijzigd, this, [this](const Tabelbegin& b) {
        // The panel's start and step are stored in the document, so toontabel can restore them
        // later.
        doc_->tabelstart = b.start;
        doc_->tabelstap = b.stap;
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kop);
    layout->addWidget(lijst_, 2);
    layout->addLayout(knoppen);
    layout->addWidget(tabel_, 3);
    vernieuw();
}

QPushButton* Tlijstform::knop(const QString& naam) const {
    return findChild<QPushButton*>(naam);
}

void Tlijstform::zetdocument(tfunctielijst& doc) {
    doc_ = &doc;
    tabel_->zetdocument(doc);
    // The blocker stops toggled from calling toontabel a second time; toontabel is called once,
    // directly, just below.
    const QSignalBlocker stil(tabelknop_);
    tabelknop_->setChecked(doc.tabeltonen);
    toontabel(doc.tabeltonen);
    vernieuw();
}

void Tlijstform::zettabelbegin(const Tabelbegin& begin) {
    tabelbegin_ = begin;
    tabel_->zetorigineel(begin);
}

int Tlijstform::actief() const {
    const int i = doc_->actieveindex;
    // Gives -1 when the document's active index is unset or past its last item.
    return i >= 0 && i < doc_->aantal() ? i : -1;
}

void Tlijstform::vernieuw() {
    // Blocked so that clear and setCurrentRow do not reach currentRowChanged and rewrite
    // actieveindex.
    const QSignalBlocker stil(lijst_);
    lijst_->clear();
    // The rows show the colours a drawing gives, also before the next pass.
    wijskleurentoe(*doc_);
    const qreal ratio = devicePixelRatioF();
    for (int i = 0; i < doc_->aantal(); ++i) {
        const titem& it = doc_->item(i);
        // The plain row text is the same as in the choice dialog; the delegate shows the role data
        // instead.
        auto* rij = new QListWidgetItem(Tkeuzelijstform::regeltekst(it), lijst_);
        rij->setData(NAAMROL, naamtekst(it));
        rij->setData(FORMULEROL, formulebeeld(it, doc_->asnamen(), lijst_->font(), ratio));
        rij->setData(KLEURROL, toQColor(itemkleur(it)));
        if (!it.tonen()) rij->setForeground(Qt::gray);
    }
    // The highlight is restored only when the document has a valid active item.
    if (actief() >= 0) lijst_->setCurrentRow(actief());
    tabelvolgt();
}

void Tlijstform::tabelververs() {
    if (!tabel_->isHidden()) tabel_->ververs();
}

void Tlijstform::tabelvolgt() {
    if (tabel_->isHidden()) return;
    tabel_->zetitem(actief());
}

void Tlijstform::toontabel(bool aan) {
    doc_->tabeltonen = aan;
    // The button is synced without re-emitting toggled, which would call this method again.
    if (tabelknop_->isChecked() != aan) {
        const QSignalBlocker stil(tabelknop_);
        tabelknop_->setChecked(aan);
    }
    if (aan) {
        // The document keeps where its table panel stood.
        const bool bewaard =
            doc_->tabelstart != NIETGEZET && doc_->tabelstap != NIETGEZET && doc_->tabelstap != 0;
        // Blocked so that setting the start does not come back through begingewijzigd and store a
        // default start as the document's own.
        const QSignalBlocker stil(tabel_);
        // A saved start counts only when both values are set and the step is not zero; otherwise
        // the default tabelbegin_ is used.
        tabel_->zetbegin(bewaard ? Tabelbegin{doc_->tabelstart, doc_->tabelstap} : tabelbegin_);
    }
    tabel_->setVisible(aan);
    tabelvolgt();
}

void Tlijstform::bewerken() {
    if (actief() >= 0) Q_EMIT bewerk(actief());
}

void Tlijstform::kleur() {
    const int i = actief();
    if (i < 0) return;
    titem& it = doc_->item(i);
    // The dialog opens on the colour the item is currently drawn in.
    const QColor kleur =
        QColorDialog::getColor(toQColor(itemkleur(it)), this, QStringLiteral("Kleur"));
    // An invalid colour means the dialog was cancelled, and the item is left unchanged.
    if (!kleur.isValid()) return;
    // The chosen colour goes into kleur; itemkleur reads tekenkleur, which is set by the colour
    // assignment in vernieuw.
    if (tfunctie* f = it.functie())
        f->kleur = fromQColor(kleur);
    else
        it.kromme()->kleur = fromQColor(kleur);
    Q_EMIT uiterlijkgewijzigd();
}

void Tlijstform::lijndikte() {
    const int i = actief();
    if (i < 0) return;
    titem& it = doc_->item(i);
    // The reference binds to the function's or the curve's field, so a single assignment covers
    // both kinds.
    std::int32_t& dikte = it.functie() ? it.functie()->lijndikte : it.kromme()->lijndikte;
    // -1 stands for the document's graph thickness, which the question then offers as its starting
    // value.
    const int nu = dikte == -1 ? doc_->grafiekdikte : dikte;
    if (const std::optional<int> d =
            vraaglijndikte(this, QStringLiteral("Geef lijndikte grafiek"), nu)) {
        // A cancelled question yields no value and leaves the width as it was.
        dikte = *d;
        Q_EMIT uiterlijkgewijzigd();
    }
}

QString Tlijstform::verwijdervraag(const titem& item) {
    if (const tfunctie* f = item.functie())
        return f->IsTabel() ? QStringLiteral("Deze tabel echt verwijderen?")
                            : QStringLiteral("Dit voorschrift echt verwijderen?");
    return QStringLiteral("Deze kromme echt verwijderen?");
}

void Tlijstform::verwijderactieve() {
    const int i = actief();
    if (i < 0) return;
    if (melding(verwijdervraag(doc_->item(i)), MELDING_BEVESTIGING, Knop::Ja | Knop::Nee) != MR_JA)
        return;
    // The list only reports the confirmed index; the window decides whether to delete.
    Q_EMIT verwijder(i);
}

void Tlijstform::verwijderalles() {
    // With an empty document nothing is asked.
    if (doc_->aantal() == 0) return;
    if (melding(QStringLiteral("Wil je alle voorschriften echt verwijderen?"), MELDING_BEVESTIGING,
                Knop::Ja | Knop::Nee) != MR_JA)
        return;
    Q_EMIT verwijderalle();
}

} // namespace lumetra
