/*
 * Tests melding, which shows a message box with a Dutch title for each kind and returns an MR_
 * code for the answer, and the handler hook that answers in place of the box. Each case registers
 * a callback with test::Modaalscript before calling melding. While the box is open, the callback
 * checks the title, width, text and buttons, then clicks a button or presses Escape. The value
 * melding returns is then compared with the expected code, and any failures recorded inside the
 * callback are reported afterwards.
 */
#include "platform/melding.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

#include "../support/modaalscript.h"
#include "platform/schermplaats.h"

namespace lumetra {
namespace {

// Sorted so the comparison does not depend on the order in which the box lays out its buttons.
QStringList knopteksten(QMessageBox* box) {
    QStringList teksten;
    for (QAbstractButton* b : box->buttons())
        teksten << b->text();
    teksten.sort();
    return teksten;
}

// Returns nullptr when no button carries exactly that text.
QAbstractButton* knopMet(QMessageBox* box, const QString& tekst) {
    for (QAbstractButton* b : box->buttons())
        if (b->text() == tekst) return b;
    return nullptr;
}

TEST(Melding, DutchTitlesAndButtonsAnswerWithTheClassicCodes) {
    struct Case {
        int soort;
        Knoppen knoppen;
        const char* titel;
        QStringList teksten; // sorted
        const char* klik;    // nullptr: the key Escape
        int antwoord;
    };
    // Escape gives MR_ANNULEER when Annuleer is offered and MR_NEE when only Ja and Nee are. An
    // empty Knoppen set still shows a single OK button, and Escape then answers MR_OK.
    const Case cases[] = {
        {MELDING_INFORMATIE,
         Knop::Ja | Knop::Nee | Knop::Annuleer,
         "Informatie",
         {"Annuleer", "Ja", "Nee"},
         "Nee",
         MR_NEE},
        {MELDING_INFORMATIE,
         Knop::Ja | Knop::Nee | Knop::Annuleer,
         "Informatie",
         {"Annuleer", "Ja", "Nee"},
         nullptr,
         MR_ANNULEER},
        {MELDING_BEVESTIGING, Knop::Ja | Knop::Nee, "Bevestiging", {"Ja", "Nee"}, nullptr, MR_NEE},
        {MELDING_WAARSCHUWING, Knop::OK, "Waarschuwing", {"OK"}, "OK", MR_OK},
        {MELDING_FOUT, {}, "Fout", {"OK"}, nullptr, MR_OK},
        {MELDING_FOUT,
         Knop::Abort | Knop::Opnieuw | Knop::LaatMaar,
         "Fout",
         {"Abort", "Laat maar", "Opnieuw"},
         "Laat maar",
         MR_LAATMAAR},
        {MELDING_BEVESTIGING,
         Knop::Alles | Knop::Geen,
         "Bevestiging",
         {"Alles", "Geen"},
         "Geen",
         MR_GEEN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.titel);
        test::Modaalscript script;
        // Registered before melding is called, because the box is answered from inside that call.
        script.dan<QMessageBox>([&c](QMessageBox* box) {
            EXPECT_EQ(box->windowTitle(), QString::fromUtf8(c.titel));
            // Wide enough for the window manager to show the whole caption.
            EXPECT_GE(box->width(), titelbreedte(box->windowTitle()));
            EXPECT_EQ(box->text(), "Inifile bewaren? ");
            EXPECT_EQ(knopteksten(box), c.teksten);
            if (c.klik)
                QTest::mouseClick(knopMet(box, QString::fromUtf8(c.klik)), Qt::LeftButton);
            else
                QTest::keyClick(box, Qt::Key_Escape);
        });
        EXPECT_EQ(melding(QStringLiteral("Inifile bewaren? "), c.soort, c.knoppen), c.antwoord);
        // klaar shows that the scripted step ran. fouten holds failures recorded in the callback,
        // which are reported here on the test's own thread of checks.
        EXPECT_TRUE(script.klaar());
        for (const std::string& f : script.fouten)
            ADD_FAILURE() << f;
    }
}

TEST(Melding, AHandlerAnswersInsteadOfTheBox) {
    int gevraagd = 0;
    // The handler replaces the box entirely: melding returns its answer unchanged, and when
    // melding is called without buttons the handler receives Knop::OK alone.
    zetMeldingHandler([&](const QString& tekst, int soort, Knoppen knoppen) {
        ++gevraagd;
        EXPECT_EQ(tekst, "De teksten zijn niet gelijk");
        EXPECT_EQ(soort, MELDING_WAARSCHUWING);
        EXPECT_EQ(knoppen, Knoppen(Knop::OK));
        return MR_ANNULEER;
    });
    EXPECT_EQ(melding(QStringLiteral("De teksten zijn niet gelijk"), MELDING_WAARSCHUWING),
              MR_ANNULEER);
    // An empty function removes the handler, so later tests see the real box again.
    zetMeldingHandler({});
    EXPECT_EQ(gevraagd, 1);
}

} // namespace
} // namespace lumetra
