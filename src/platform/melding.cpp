/*
 * Shows one modal message box and turns the pressed button into an MR_ result code. A call to
 * melding first hands the request to the handler set through zetMeldingHandler, if there is one.
 * Otherwise it builds a QMessageBox whose title and icon follow the kind and whose buttons come
 * from the knopinfo table in table order. Each button is tagged with its code in a dynamic
 * property. After exec the clicked button's property gives the answer, and closing without a
 * button falls back to the escape code. meldingTitel, knopTekst and knopCode read the same title
 * switch and table.
 */
#include "platform/melding.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <array>
#include <utility>

#include "platform/schermplaats.h"

namespace lumetra {

namespace {

// A function-local static, so the handler exists on first use; an empty std::function counts as no
// handler, and setting one restores the real box.
MeldingHandler& handler() {
    static MeldingHandler h;
    return h;
}

struct Knopinfo {
    Knop knop;
    const char* tekst;
    int code;
    QMessageBox::ButtonRole rol;
};

// In the order the buttons stand in the box, left to right.
constexpr std::array<Knopinfo, 9> knopinfo{{
    {Knop::Ja, "Ja", MR_JA, QMessageBox::YesRole},
    {Knop::Nee, "Nee", MR_NEE, QMessageBox::NoRole},
    {Knop::OK, "OK", MR_OK, QMessageBox::AcceptRole},
    {Knop::Annuleer, "Annuleer", MR_ANNULEER, QMessageBox::RejectRole},
    {Knop::Abort, "Abort", MR_ABORT, QMessageBox::RejectRole},
    {Knop::Opnieuw, "Opnieuw", MR_OPNIEUW, QMessageBox::AcceptRole},
    {Knop::LaatMaar, "Laat maar", MR_LAATMAAR, QMessageBox::AcceptRole},
    {Knop::Alles, "Alles", MR_ALLES, QMessageBox::YesRole},
    {Knop::Geen, "Geen", MR_GEEN, QMessageBox::NoRole},
}};

// Linear search over the table; a value not in it gives nullptr, which knopTekst and knopCode turn
// into an empty string and 0.
const Knopinfo* info(Knop knop) {
    for (const Knopinfo& k : knopinfo)
        if (k.knop == knop) return &k;
    return nullptr;
}

QMessageBox::Icon icoon(int soort) {
    switch (soort) {
    case MELDING_WAARSCHUWING: return QMessageBox::Warning;
    case MELDING_FOUT: return QMessageBox::Critical;
    case MELDING_INFORMATIE: return QMessageBox::Information;
    case MELDING_BEVESTIGING: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

void zetMeldingHandler(MeldingHandler h) {
    handler() = std::move(h);
}

QString meldingTitel(int soort) {
    switch (soort) {
    case MELDING_WAARSCHUWING: return QStringLiteral("Waarschuwing");
    case MELDING_FOUT: return QStringLiteral("Fout");
    case MELDING_INFORMATIE: return QStringLiteral("Informatie");
    case MELDING_BEVESTIGING: return QStringLiteral("Bevestiging");
    default: return QString();
    }
}

QString knopTekst(Knop knop) {
    const Knopinfo* k = info(knop);
    return k ? QString::fromUtf8(k->tekst) : QString();
}

int knopCode(Knop knop) {
    const Knopinfo* k = info(knop);
    return k ? k->code : 0;
}

int melding(const QString& tekst, int soort, Knoppen knoppen) {
    // An empty set would give a box with no button, so it becomes OK.
    if (!knoppen) knoppen = Knop::OK;
    if (handler()) return handler()(tekst, soort, knoppen);

    QMessageBox box(icoon(soort), meldingTitel(soort), tekst, QMessageBox::NoButton,
                    QApplication::activeWindow());
    for (const Knopinfo& k : knopinfo) {
        if (!knoppen.testFlag(k.knop)) continue;
        QPushButton* b = box.addButton(QString::fromUtf8(k.tekst), k.rol);
        // The code travels with the button, so the clicked button maps straight back to its code
        // without another lookup.
        b->setProperty("lumetraCode", k.code);
    }
    // The key Escape and closing the box answer as the button that backs
    // out: Annuleer before Nee before OK.
    int escapeCode = 0;
    // Example: Ja|Nee makes Escape answer MR_NEE; Ja|Alles has none of the three, so escapeCode
    // stays 0 and no escape button is set.
    for (Knop k : {Knop::Annuleer, Knop::Nee, Knop::OK}) {
        if (!knoppen.testFlag(k)) continue;
        escapeCode = knopCode(k);
        for (QAbstractButton* b : box.buttons())
            if (b->property("lumetraCode").toInt() == escapeCode) box.setEscapeButton(b);
        break;
    }
    // QMessageBox sizes itself from its text; a spanning spacer keeps it as
    // wide as its caption needs.
    if (auto* rooster = qobject_cast<QGridLayout*>(box.layout()))
        rooster->addItem(new QSpacerItem(titelbreedte(box.windowTitle()), 0), rooster->rowCount(),
                         0, 1, rooster->columnCount());
    box.exec();
    if (QAbstractButton* b = box.clickedButton()) {
        bool ok = false;
        // A button without the property reads as not ok and falls through to the escape answer.
        const int code = b->property("lumetraCode").toInt(&ok);
        if (ok) return code;
    }
    // Closed without a button and with no cancelling button among the choices, the answer is
    // MR_ANNULEER.
    return escapeCode != 0 ? escapeCode : MR_ANNULEER;
}

} // namespace lumetra
