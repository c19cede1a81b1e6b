/*
 * Draws the template pictures and builds the keypad as a grid. bouw throws away the old buttons
 * and layout and makes each new button through maakknop. maakknop records the button in knoppen_
 * and connects its click to druk, which edits the target formula and hands the focus back to it.
 * knop finds a built button by its object name. voegsjablonentoe fills a paste list from the name
 * table.
 */
#include "graphwin/formuletoetsen.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "editor/formulamodel.h"
#include "editor/tformule.h"
#include "engine/nametable.h"
#include "platform/textcodec.h"

namespace lumetra {

namespace {

const QColor LIJNKLEUR(0, 0, 0);
const QColor VAKKLEUR(90, 90, 90); // the empty boxes a template brings

// drawRect with a one-pixel pen covers one pixel more each way, so w - 1 and h - 1 make the
// outline exactly w by h. The line colour is set again so the strokes after a box are black.
void vak(QPainter& p, int x, int y, int w, int h) {
    p.setPen(VAKKLEUR);
    p.drawRect(x, y, w - 1, h - 1);
    p.setPen(LIJNKLEUR);
}

// A pixel size keeps the caption the same size on the fixed 28 by 24 picture, whatever the
// screen's resolution.
void tekst(QPainter& p, const QRect& r, int pixels, const QString& s) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, s);
}

constexpr QSize KNOPMAAT(34, 28);

} // namespace

QImage sjabloonplaatje(int tag) {
    QImage img(PLAATJEBREEDTE, PLAATJEHOOGTE, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // Without antialiasing the one-pixel lines fall on whole pixels and stay sharp at this small
    // size.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(LIJNKLEUR);
    switch (tag) {
    case SJ_BREUK:
        vak(p, 9, 2, 10, 7);
        p.drawLine(4, 11, 23, 11);
        vak(p, 9, 14, 10, 7);
        break;
    case SJ_MACHT:
        vak(p, 5, 9, 11, 12);
        vak(p, 18, 3, 6, 6);
        break;
    case SJ_KWADRAAT:
        vak(p, 5, 9, 11, 12);
        tekst(p, QRect(16, 0, 10, 12), 11, QStringLiteral("2"));
        break;
    case SJ_WORTEL: {
        const QPoint teken[] = {{2, 14}, {5, 12}, {9, 21}, {13, 3}, {26, 3}};
        p.drawPolyline(teken, 5);
        vak(p, 15, 7, 10, 12);
        break;
    }
    case SJ_NWORTEL: {
        const QPoint teken[] = {{5, 14}, {8, 12}, {11, 21}, {15, 3}, {26, 3}};
        p.drawPolyline(teken, 5);
        vak(p, 1, 4, 6, 6);
        vak(p, 17, 7, 9, 12);
        break;
    }
    case SJ_ABSOLUUT:
        p.drawLine(5, 3, 5, 21);
        p.drawLine(22, 3, 22, 21);
        vak(p, 9, 7, 10, 11);
        break;
    case SJ_HAAKJES:
        // Angles are in sixteenths of a degree: starting at 90 and sweeping 180 draws the left
        // half (the opening bracket), and starting at -90 draws the right half.
        p.drawArc(QRect(3, 2, 8, 20), 90 * 16, 180 * 16);
        p.drawArc(QRect(17, 2, 8, 20), -90 * 16, 180 * 16);
        vak(p, 10, 7, 8, 11);
        break;
    case SJ_NLOG:
        vak(p, 1, 3, 6, 6);
        tekst(p, QRect(6, 6, 17, 14), 10, QStringLiteral("log"));
        vak(p, 23, 9, 5, 9);
        break;
    // Any other tag leaves the picture fully transparent.
    default: break;
    }
    return img;
}

Tformuletoetsen::Tformuletoetsen(QWidget* parent) : QWidget(parent) {
    bouw(Opties{});
}

QToolButton* Tformuletoetsen::maakknop(const QString& naam, const QString& tekst, int tag) {
    auto* k = new QToolButton(this);
    k->setObjectName(naam);
    k->setFixedSize(KNOPMAAT);
    k->setFocusPolicy(Qt::NoFocus);
    k->setProperty("tag", tag);
    // Only the tags in PLAATJESTAGS get a picture. bouw gives the template buttons an empty
    // caption, so a template tag missing from that list would give a blank button.
    if (std::find(std::begin(PLAATJESTAGS), std::end(PLAATJESTAGS), tag) !=
        std::end(PLAATJESTAGS)) {
        k->setIcon(QIcon(QPixmap::fromImage(sjabloonplaatje(tag))));
        k->setIconSize(QSize(PLAATJEBREEDTE, PLAATJEHOOGTE));
    } else {
        k->setText(tekst);
    }
    // Tag and caption are captured by value, so each button keeps its own.
    connect(k, &QToolButton::clicked, this, [this, tag, tekst] { druk(tag, tekst); });
    knoppen_.push_back(k);
    return k;
}

void Tformuletoetsen::bouw(const Opties& o) {
    // The old buttons and layout must go first: a widget holds only one layout, so the new grid
    // could not take its place otherwise.
    for (QToolButton* k : knoppen_)
        delete k;
    knoppen_.clear();
    delete layout();
    auto* rooster = new QGridLayout(this);
    rooster->setContentsMargins(0, 0, 0, 0);
    rooster->setSpacing(2);

    auto plaats = [&](int rij, int kolom, QToolButton* k) { rooster->addWidget(k, rij, kolom); };
    // Digits as on a calculator, the separator and the operators beside them.
    const char* cijfers = "789456123";
    for (int i = 0; i < 9; ++i) {
        const QString c = QString(QLatin1Char(cijfers[i]));
        plaats(i / 3, i % 3, maakknop(QStringLiteral("cijfer") + c, c, 0));
    }
    plaats(3, 0, maakknop(QStringLiteral("cijfer0"), QStringLiteral("0"), 0));
    plaats(3, 1, maakknop(QStringLiteral("komma"), QString(QLatin1Char(o.decimaalteken)), 0));
    plaats(0, 3, maakknop(QStringLiteral("plus"), QStringLiteral("+"), OPD_PLUS));
    plaats(1, 3, maakknop(QStringLiteral("min"), QStringLiteral("-"), OPD_MIN));
    plaats(2, 3, maakknop(QStringLiteral("maal"), QStringLiteral("*"), OPD_MAAL));
    plaats(3, 3, maakknop(QStringLiteral("deel"), QStringLiteral("/"), OPD_DEEL));

    plaats(0, 4, maakknop(QStringLiteral("sin"), QStringLiteral("sin"), 0));
    plaats(1, 4, maakknop(QStringLiteral("cos"), QStringLiteral("cos"), 0));
    plaats(2, 4, maakknop(QStringLiteral("tan"), QStringLiteral("tan"), 0));
    plaats(3, 4, maakknop(QStringLiteral("ln"), QStringLiteral("ln"), 0));
    plaats(0, 5, maakknop(QStringLiteral("e"), QStringLiteral("e"), 0));
    plaats(1, 5, maakknop(QStringLiteral("pi"), QStringLiteral("\u03c0"), OPD_PI));
    // Built hidden in a column of its own; a window shows it through knop("phi").
    QToolButton* phi = maakknop(QStringLiteral("phi"), QStringLiteral("\u03c6"), OPD_PHI);
    phi->hide();
    plaats(0, 8, phi);
    plaats(2, 5, maakknop(QStringLiteral("xnaam"), o.xnaam, 0));
    // The y name and "=" are optional; knop returns null for them when they were not built.
    if (!o.ynaam.isEmpty()) plaats(3, 5, maakknop(QStringLiteral("ynaam"), o.ynaam, 0));
    if (o.gelijkteken) plaats(3, 2, maakknop(QStringLiteral("isteken"), QStringLiteral("="), 0));

    plaats(0, 6, maakknop(QStringLiteral("breuk"), QString(), SJ_BREUK));
    plaats(1, 6, maakknop(QStringLiteral("macht"), QString(), SJ_MACHT));
    plaats(2, 6, maakknop(QStringLiteral("kwadraat"), QString(), SJ_KWADRAAT));
    plaats(3, 6, maakknop(QStringLiteral("nlog"), QString(), SJ_NLOG));
    plaats(0, 7, maakknop(QStringLiteral("wortel"), QString(), SJ_WORTEL));
    plaats(1, 7, maakknop(QStringLiteral("nwortel"), QString(), SJ_NWORTEL));
    plaats(2, 7, maakknop(QStringLiteral("absoluut"), QString(), SJ_ABSOLUUT));
    plaats(3, 7, maakknop(QStringLiteral("haakjes"), QString(), SJ_HAAKJES));
    // The stretch lies past the last used column, so spare width goes to the right and the buttons
    // stay packed to the left.
    rooster->setColumnStretch(9, 1);
}

QToolButton* Tformuletoetsen::knop(const QString& naam) const {
    for (QToolButton* k : knoppen_)
        if (k->objectName() == naam) return k;
    return nullptr;
}

void voegsjablonentoe(QComboBox* lijst, int rol) {
    // Entries without a template are skipped. The list shows the converted text, and the item data
    // under rol keeps the template's raw bytes.
    const TNameTable& tabel = naamtabel();
    for (std::size_t i = 0; i < tabel.size(); ++i) {
        const TFunDesc& d = tabel.at(i);
        if (d.templ.empty()) continue;
        lijst->addItem(formulaToQString(d.templ));
        lijst->setItemData(lijst->count() - 1, QByteArray::fromStdString(d.templ), rol);
    }
}

void Tformuletoetsen::druk(int tag, const QString& tekst) {
    // Without a target the press does nothing and sends no signal.
    if (!doel_) return;
    // Tag 0 types the caption, converted to the formula's text; any other tag runs that command.
    if (tag == 0)
        doel_->typtekst(formulaFromQString(tekst));
    else
        doel_->opdracht(tag);
    // The focus goes back to the formula, so typing on the keyboard carries on after a click.
    doel_->setFocus(Qt::OtherFocusReason);
    Q_EMIT gedrukt(tag);
}

} // namespace lumetra
