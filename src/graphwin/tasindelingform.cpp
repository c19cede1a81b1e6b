/*
 * Builds the axis-division dialog. Each axis gets a group with an interval box and a start box, a
 * pi checkbox and, only while that box is ticked, the pi-mode list and the label choice. Edits in
 * the number boxes call gewijzigd, which reads all the controls into a copy of the stored axes and
 * shows that copy in the preview. OK checks the four boxes and then reads the same controls into
 * assen_. lees is the only place that maps controls to axis fields, so the preview and the result
 * agree.
 */
#include "graphwin/tasindelingform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "editor/tnumberedit.h"
#include "graphwin/asvoorbeeld.h"
#include "graphwin/dialoogknoppen.h"
#include "graphwin/getalvakken.h"
#include "platform/radiogroup.h"

namespace lumetra {

// Entry i stands for pi mode i + 1, the value lees stores for it.
const char* const PIKEUZES[8] = {
    "Alleen Pi",           "Veelvouden van pi",   "Veelvouden van pi/2", "Veelvouden van pi/3",
    "Veelvouden van pi/4", "Veelvouden van pi/5", "Veelvouden van pi/6", "Veelvouden van pi/8",
};

namespace {

// The stored label values. lees writes ZONDER_GETALLEN for the second radio button and
// MET_GETALLEN when a stored ZONDER_GETALLEN is switched back. Any other stored value is kept.
constexpr std::int32_t MET_GETALLEN = 0;
constexpr std::int32_t ZONDER_GETALLEN = 2;

// The box may stay empty. It shows the stored value only when the axes have their own division and
// that value is set, so a default division opens with blank boxes.
tnumberedit* getalvak(const QString& naam, extended waarde, bool eigen) {
    auto* e = new tnumberedit;
    e->setObjectName(naam);
    e->setKanleeg(true);
    e->setTospin(false);
    if (eigen && isgezet(waarde)) e->zetwaarde(waarde);
    return e;
}

// A box counts only when its text is correct and not empty, so an incorrect text reads as an empty
// box here.
bool gevuld(const tnumberedit* e) {
    return e->correct() && !e->leeginvoer();
}

} // namespace

Tasindelingform::Tasindelingform(const t_assen& assen, QWidget* parent)
    : QDialog(parent), assen_(assen) {
    setWindowTitle(QStringLiteral("Indeling van de assen"));
    auto* groepen = new QHBoxLayout;
    groepen->addWidget(maakgroep(QStringLiteral("Horizontale as"), "x", x_, assen.xinterval,
                                 assen.xbegin, assen.xpimodus, assen.xpilabels));
    groepen->addWidget(maakgroep(QStringLiteral("Verticale as"), "y", y_, assen.yinterval,
                                 assen.ybegin, assen.ypimodus, assen.ypilabels));

    voorbeeld_ = new Tasvoorbeeld;
    auto* onder = new QHBoxLayout;
    onder->addStretch();
    okannuleren(this, onder);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groepen);
    layout->addWidget(voorbeeld_, 1);
    layout->addLayout(onder);
    // Runs once so the preview shows the starting state of the controls before any edit.
    gewijzigd();
}

QWidget* Tasindelingform::maakgroep(const QString& titel, const char* as, Asgroep& g,
                                    extended interval, extended begin, std::int32_t pimodus,
                                    std::int32_t pilabels) {
    const QString a = QString::fromLatin1(as);
    // Object names are the axis letter plus a suffix, such as "xinterval" or "ybegin".
    g.interval = getalvak(a + QStringLiteral("interval"), interval, assen_.eigenindeling);
    g.begin = getalvak(a + QStringLiteral("begin"), begin, assen_.eigenindeling);
    g.pi = new QCheckBox(QStringLiteral("Pi op de assen"));
    g.pi->setObjectName(a + QStringLiteral("pi"));
    // Any positive stored pi mode ticks the box.
    g.pi->setChecked(pimodus > 0);
    g.pimodus = new QComboBox;
    g.pimodus->setObjectName(a + QStringLiteral("pimodus"));
    for (const char* keuze : PIKEUZES)
        g.pimodus->addItem(QString::fromLatin1(keuze));
    // Without a stored mode the list offers the most common one.
    g.pimodus->setCurrentIndex(pimodus >= 1 && pimodus <= MAX_PIMODUS ? pimodus - 1 : 1);
    g.pilabels = new RadioGroup(
        QString(), {QStringLiteral("Met getallen"), QStringLiteral("Zonder getallen")});
    g.pilabels->setObjectName(a + QStringLiteral("pilabels"));
    // Only ZONDER_GETALLEN selects the second button; any other stored value shows "Met getallen".
    g.pilabels->setItemIndex(pilabels == ZONDER_GETALLEN ? 1 : 0);

    g.pikeuzes = new QWidget;
    auto* pilayout = new QVBoxLayout(g.pikeuzes);
    pilayout->setContentsMargins(0, 0, 0, 0);
    pilayout->addWidget(g.pimodus);
    pilayout->addWidget(g.pilabels);
    // The choices start out visible or hidden according to the stored state, and from then on they
    // follow the checkbox.
    g.pikeuzes->setVisible(g.pi->isChecked());
    connect(g.pi, &QCheckBox::toggled, g.pikeuzes, &QWidget::setVisible);

    auto* groep = new QGroupBox(titel);
    auto* vakken = new QFormLayout;
    vakken->addRow(QStringLiteral("Lengte interval"), g.interval);
    vakken->addRow(QStringLiteral("Beginpunt"), g.begin);
    auto* layout = new QVBoxLayout(groep);
    layout->addLayout(vakken);
    layout->addWidget(g.pi);
    layout->addWidget(g.pikeuzes);
    layout->addStretch();
    // Only the two number boxes refresh the preview; the pi controls do not call gewijzigd.
    for (tnumberedit* e : {g.interval, g.begin})
        connect(e, &tnumberedit::gewijzigd, this, &Tasindelingform::gewijzigd);
    return groep;
}

void Tasindelingform::lees(t_assen& a) const {
    // The own division is on as soon as any of the four boxes holds a number, even when that
    // number is an interval that is then dropped for being zero or less.
    a.eigenindeling =
        gevuld(x_.interval) || gevuld(x_.begin) || gevuld(y_.interval) || gevuld(y_.begin);
    // A step of zero or less lays out nothing: it counts as not given.
    auto interval = [](const tnumberedit* e) {
        return gevuld(e) && e->value() > 0 ? e->value() : NIETGEZET;
    };
    auto begin = [](const tnumberedit* e) { return gevuld(e) ? e->value() : NIETGEZET; };
    a.xinterval = interval(x_.interval);
    a.xbegin = begin(x_.begin);
    a.yinterval = interval(y_.interval);
    a.ybegin = begin(y_.begin);
    auto pilabels = [](const Asgroep& g, std::int32_t oud) {
        if (g.pilabels->itemIndex() == 1) return ZONDER_GETALLEN;
        // Number labels winning overlaps is a stored choice with numbers too.
        return oud == ZONDER_GETALLEN ? MET_GETALLEN : oud;
    };
    // List index 0..7 becomes pi mode 1..8. An unticked box stores 0, and the chosen list entry is
    // lost.
    a.xpimodus = x_.pi->isChecked() ? x_.pimodus->currentIndex() + 1 : 0;
    a.ypimodus = y_.pi->isChecked() ? y_.pimodus->currentIndex() + 1 : 0;
    a.xpilabels = pilabels(x_, assen_.xpilabels);
    a.ypilabels = pilabels(y_, assen_.ypilabels);
}

void Tasindelingform::gewijzigd() {
    // The copy starts from assen_, so fields that lees does not write, such as the ranges and
    // names, keep their stored values in the preview.
    t_assen getoond = assen_;
    lees(getoond);
    voorbeeld_->zetassen(getoond);
}

void Tasindelingform::accept() {
    // The boxes are checked in this order; the first bad one stops OK with its message, and
    // nothing is stored.
    if (!getalvakkencorrect({{x_.interval, "Lengte interval horizontale as niet correct"},
                             {x_.begin, "Beginpunt horizontale as niet correct"},
                             {y_.interval, "Lengte interval verticale as niet correct"},
                             {y_.begin, "Beginpunt verticale as niet correct"}}))
        return;
    // The edited values reach assen_ only after all four boxes pass.
    lees(assen_);
    QDialog::accept();
}

} // namespace lumetra
