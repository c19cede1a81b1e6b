// The list editor driven offscreen: a new editor, the category commands and
// when they count as a change, the closing question, the search function
// dialog's refusals (the dialog stays open) and its start values, "&Nieuw"
// forgetting the file, a name without ".SRC", and the round trip: a list
// made in the three windows, saved, and played in the game.
#include "modules/zoeken/tmaakzoekform.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "editor/tformule.h"
#include "editor/tnumberedit.h"
#include "modules/zoeken/tdefform4.h"
#include "modules/zoeken/tmaakzoekselform.h"
#include "modules/zoeken/tzoekform.h"
#include "modules/zoeken/zoekbestanden.h"
#include "platform/filechooser.h"
#include "platform/melding.h"
#include "shell/instelobject.h"
#include "support/modaalscript.h"

using namespace lumetra;

namespace {

// While it lives, it answers every message box with antwoord and records the text. The destructor
// removes the handler so that later tests get none.
struct Meldingen {
    Meldingen() {
        zetMeldingHandler([this](const QString& t, int, Knoppen) {
            teksten << t;
            return antwoord;
        });
    }
    ~Meldingen() { zetMeldingHandler({}); }
    QStringList teksten;
    // Every question is answered yes unless the test changes antwoord.
    int antwoord = MR_JA;
};

// While it lives, it replaces the file chooser. It counts the calls, records the kind asked for
// and returns pad. pad starts empty, and tests that leave it so get no file.
struct Bestandskeuze {
    Bestandskeuze() {
        setFileChooserHook([this](const FileChoice& c) {
            ++gevraagd;
            soort = c.kind;
            return pad;
        });
    }
    ~Bestandskeuze() { setFileChooserHook({}); }
    QString pad;
    int gevraagd = 0;
    FileChoice::Kind soort = FileChoice::Open;
};

// The form is given the list, the file name and the profile, and tests read them back after the
// form has changed them. venster is declared last, so it is destroyed before the members it was
// given.
struct Editor {
    Editor() { venster = std::make_unique<Tmaakzoekform>(lijst, bestand, profiel); }
    tinstelobject profiel;
    std::unique_ptr<tzoeklijst> lijst;
    QString bestand;
    std::unique_ptr<Tmaakzoekform> venster;
};

// Types a formula in the dialog and fills its boxes.
void vul(Tdefform4* d, const char* formule, const char* a, const char* b, const char* c,
         const char* e) {
    // The formula box is wiped first, because a dialog can open with text already in it.
    d->formule()->opdracht(OPD_WISSEN);
    d->formule()->typtekst(formule);
    // A repaint follows the typing, the same order the game tests use, where the check runs at
    // every paint.
    d->formule()->repaint();
    d->xbeginbox()->setText(QString::fromLatin1(a));
    d->xeindbox()->setText(QString::fromLatin1(b));
    d->ybodembox()->setText(QString::fromLatin1(c));
    d->ytopbox()->setText(QString::fromLatin1(e));
}

TEST(Tmaakzoekform, EenNieuweEditorHeeftEenLegeRubriek) {
    Editor e;
    // A new editor with no list shows one category, Rubriek 1, selected and unchanged, and it
    // creates the list itself.
    ASSERT_EQ(e.venster->lijstbox()->count(), 1);
    EXPECT_EQ(e.venster->lijstbox()->item(0)->text(), QStringLiteral("Rubriek 1"));
    EXPECT_EQ(e.venster->lijstbox()->currentRow(), 0);
    EXPECT_FALSE(e.venster->gewijzigd());
    ASSERT_TRUE(e.lijst);
}

TEST(Tmaakzoekform, RubriekenInvoegenVerplaatsenEnVerwijderen) {
    // Meldingen is made before the editor, so the handler is in place for the editor's whole life.
    Meldingen m;
    Editor e;
    // Moving alone is no change: closing asks nothing.
    test::Modaalscript script;
    // The script answers the next Ttekstvraag: invoegen asks for a name with an empty text, and
    // Lijnen is entered.
    script.dan<Ttekstvraag>([](Ttekstvraag* v) {
        EXPECT_EQ(v->windowTitle(), QStringLiteral("Voorschriften zoeken"));
        EXPECT_TRUE(v->tekst().isEmpty());
        v->invoer()->setText(QStringLiteral("Lijnen"));
        v->accept();
    });
    // The new category goes in after the current row and is selected, which counts as a change.
    e.venster->invoegen();
    ASSERT_EQ(e.venster->lijstbox()->count(), 2);
    EXPECT_EQ(e.venster->lijstbox()->currentRow(), 1);
    EXPECT_TRUE(e.venster->gewijzigd());
    e.venster->omhoog();
    EXPECT_EQ(e.venster->lijstbox()->item(0)->text(), QStringLiteral("Lijnen"));
    // omhoog first moves Lijnen to row 0, and a second omhoog leaves it there.
    e.venster->omhoog(); // nothing above the first
    EXPECT_EQ(e.venster->lijstbox()->item(0)->text(), QStringLiteral("Lijnen"));
    // Deleting the selected Lijnen leaves Rubriek 1 alone, and no message is shown on the way.
    e.venster->verwijderen();
    ASSERT_EQ(e.venster->lijstbox()->count(), 1);
    EXPECT_EQ(e.venster->lijstbox()->item(0)->text(), QStringLiteral("Rubriek 1"));
    EXPECT_TRUE(script.fouten.empty());
    EXPECT_TRUE(m.teksten.isEmpty());

    // A fresh editor has only one row, so omlaag moves nothing. Closing then asks no question and
    // the dialog ends Accepted.
    Editor schoon;
    schoon.venster->show();
    schoon.venster->omlaag();
    schoon.venster->sluiten();
    EXPECT_TRUE(m.teksten.isEmpty());
    EXPECT_EQ(schoon.venster->result(), QDialog::Accepted);
}

TEST(Tmaakzoekform, SluitenVraagtBijEenWijziging) {
    Meldingen m;
    Bestandskeuze k; // cancelled: no file chosen
    Editor e;
    e.venster->show();
    test::Modaalscript script;
    script.dan<Ttekstvraag>([](Ttekstvraag* v) {
        EXPECT_EQ(v->tekst(), QStringLiteral("Rubriek 1"));
        v->invoer()->setText(QStringLiteral("Parabolen"));
        v->accept();
    });
    // naamwijzigen opens the name dialog with the current name and renames the category to
    // Parabolen, which counts as a change.
    e.venster->naamwijzigen();
    struct Geval {
        int antwoord;
        bool open;
    };
    // Cancel keeps it open, Yes with the save dialog cancelled too, No closes.
    for (const Geval g : {Geval{MR_ANNULEER, true}, Geval{MR_JA, true}, Geval{MR_NEE, false}}) {
        // The answer is set before each close. The question comes every time, since nothing was
        // ever saved. Yes opens the chooser, which returns no file, so the editor stays open.
        m.antwoord = g.antwoord;
        e.venster->sluiten();
        EXPECT_EQ(m.teksten.last(), QStringLiteral("Bestand veranderd. Bewaren ?"));
        EXPECT_EQ(e.venster->isVisible(), g.open) << g.antwoord;
    }
    // Only the Yes answer opened the chooser; Cancel and No asked for no file.
    EXPECT_EQ(k.gevraagd, 1);
    // The editor's list was built from the box, for the next time.
    ASSERT_EQ(e.lijst->rubrieken.size(), 1u);
    EXPECT_EQ(e.lijst->rubrieken[0].naam, "Parabolen");
}

// Each case fills the dialog with one wrong entry and expects exactly that one message. When begin
// and end are both 2, the message is to choose a larger domain, not the one about the left side
// being smaller.
TEST(Tdefform4, WeigeringenHoudenDeDialoogOpen) {
    Meldingen m;
    tinstelobject profiel;
    struct Geval {
        const char *formule, *a, *b, *c, *d, *melding;
    };
    const Geval gevallen[] = {
        {"y = x +", "-4", "4", "-3", "3", "Geen correct voorschrift"},
        {"y = x", "", "4", "-3", "3", "Begin horizontale as niet correct"},
        {"y = x", "-4", "a", "-3", "3", "Eind horizontale as niet correct"},
        {"y = x", "-4", "4", "b", "3", "Onderkant verticale as niet correct"},
        {"y = x", "-4", "4", "-3", "c", "Bovenkant verticale as niet correct"},
        {"y = x", "2", "2", "-3", "3", "Kies groter domein of bereik"},
        {"y = x", "4", "-4", "-3", "3", "Kies linkerkant domein < rechterkant"},
        {"y = x", "-4", "4", "3", "2", "Kies onderkant bereik<bovenkant"},
    };
    for (const Geval& g : gevallen) {
        // A new dialog for each case, so nothing from a refused OK carries over.
        Tdefform4 d(profiel);
        d.zetfunctie(tzoekfunctie(), QString::fromLatin1(DEFFORM4_TITEL));
        d.show();
        vul(&d, g.formule, g.a, g.b, g.c, g.d);
        // Cleared just before OK, so only this click's messages are counted.
        m.teksten.clear();
        d.okclick();
        EXPECT_TRUE(d.isVisible()) << g.melding;
        EXPECT_NE(d.result(), QDialog::Accepted);
        ASSERT_EQ(m.teksten.size(), 1) << g.melding;
        EXPECT_EQ(m.teksten[0].toStdString(), g.melding);
    }
    // Both vertical boxes blank is accepted.
    Tdefform4 d(profiel);
    d.zetfunctie(tzoekfunctie(), QString::fromLatin1(DEFFORM4_TITEL));
    d.show();
    // y = x^2 on -1 to 10 with both vertical boxes blank must pass. ymintekst stays empty, and
    // evaluating at 3 gives 9, so the formula was compiled.
    vul(&d, "y = x^2", "-1", "10", "", "");
    m.teksten.clear();
    d.okclick();
    EXPECT_TRUE(m.teksten.isEmpty());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(d.functie().assen.ymintekst.empty());
    EXPECT_DOUBLE_EQ(double(d.functie().functie->Evaluate(3).value), 9.0);
}

TEST(Tdefform4, PresetsVullenDeAssen) {
    tinstelobject profiel;
    Tdefform4 d(profiel);
    d.zetfunctie(tzoekfunctie(), QString::fromLatin1(DEFFORM4_TITEL));
    // Preset 5 fills the four axis boxes. More than 20 preview pixels darker than mid-grey show
    // that the axes were drawn.
    d.preset(5);
    EXPECT_EQ(d.xbeginbox()->text(), QStringLiteral("-0.5"));
    EXPECT_EQ(d.xeindbox()->text(), QStringLiteral("7"));
    EXPECT_EQ(d.ybodembox()->text(), QStringLiteral("-1.5"));
    EXPECT_EQ(d.ytopbox()->text(), QStringLiteral("1.5"));
    // The preview shows the axes: not all white.
    const QImage beeld = d.voorbeeld()->pixmap().toImage();
    int donker = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (QColor(beeld.pixel(x, y)).lightness() < 128) ++donker;
    EXPECT_GT(donker, 20);
}

TEST(Tmaakzoekselform, InvoegenNeemtNamenEnAssenVanDeLaatste) {
    tinstelobject profiel;
    tzoekfunctie laatste;
    laatste.assen.xnaam = "t";
    laatste.assen.ynaam = "y";
    laatste.assen.xmin = -1;
    laatste.assen.xmax = 10;
    laatste.assen.xmintekst = "-1";
    laatste.assen.xmaxtekst = "10";
    laatste.functie = std::make_unique<tfunctie>("y = 2t");
    laatste.compileer();
    // The last function's names t and y and its domain from -1 to 10 become the start values of
    // the new function's dialog. Its formula starts as "y =", and its title ends with the category
    // name.
    Tmaakzoekselform venster("Groei", {laatste}, QString(), profiel);
    test::Modaalscript script;
    script.dan<Tdefform4>([](Tdefform4* d) {
        EXPECT_EQ(d->windowTitle(),
                  QStringLiteral("Formulevoorschrift voor Formule zoeken Rubriek Groei"));
        EXPECT_EQ(d->xnaambox()->text(), QStringLiteral("t"));
        EXPECT_EQ(d->ynaambox()->text(), QStringLiteral("y"));
        EXPECT_EQ(d->xbeginbox()->text(), QStringLiteral("-1"));
        EXPECT_EQ(d->xeindbox()->text(), QStringLiteral("10"));
        EXPECT_EQ(d->formule()->functie().LinearText(), "y =");
        // Rejecting adds nothing, so gewijzigd stays false. klaar confirms that the script's one
        // step ran.
        d->reject();
    });
    venster.invoegen();
    EXPECT_TRUE(script.fouten.empty());
    EXPECT_TRUE(script.klaar());
    EXPECT_FALSE(venster.gewijzigd());
    // Deleting the only function counts as a change, and the empty grid is hidden.
    venster.verwijderen();
    EXPECT_TRUE(venster.gewijzigd());
    EXPECT_TRUE(venster.functies().empty());
    EXPECT_FALSE(venster.grid()->isVisibleTo(&venster));
}

TEST(Tmaakzoekform, NieuwVergeetDeBestandsnaam) {
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("lijst.src"));
    tzoeklijst vol;
    vol.rubrieken.push_back({"Lijnen", {}});
    // An empty result means the list was written. The lower-case ".src" is opened below as a list.
    ASSERT_TRUE(bewaarzoeklijst(vol, pad).isEmpty());
    Bestandskeuze k;
    Editor e;
    e.venster->openbestand(pad);
    EXPECT_EQ(e.bestand, pad);
    EXPECT_EQ(e.venster->lijstbox()->item(0)->text(), QStringLiteral("Lijnen"));
    // nieuw clears both the editor's file name and the label.
    e.venster->nieuw();
    EXPECT_TRUE(e.bestand.isEmpty());
    EXPECT_TRUE(e.venster->bestandlabel()->text().isEmpty());
    // Saving now asks for a name instead of overwriting the list opened.
    EXPECT_FALSE(e.venster->opslaan());
    EXPECT_EQ(k.gevraagd, 1);
    EXPECT_EQ(k.soort, FileChoice::Save);
    // Writing the list to text and reading it back keeps the category name, apart from any file.
    EXPECT_EQ(leeszoeklijst(schrijfzoeklijst(vol))->rubrieken[0].naam, "Lijnen");
    // "Opslaan &Als..." with an empty box does nothing.
    e.venster->verwijderen();
    EXPECT_EQ(e.venster->lijstbox()->count(), 0);
    EXPECT_FALSE(e.venster->opslaanals());
    EXPECT_EQ(k.gevraagd, 1);
    // A name without ".SRC" gives an empty list and no file name.
    const QString oud = map.filePath(QStringLiteral("lijst.srh"));
    // The same saved list under a ".srh" name is opened. It leaves no file name and an empty list,
    // and the box falls back to a fresh Rubriek 1.
    ASSERT_TRUE(QFile::copy(pad, oud));
    e.venster->openbestand(oud);
    EXPECT_TRUE(e.bestand.isEmpty());
    EXPECT_TRUE(e.lijst->rubrieken.empty());
    EXPECT_EQ(e.venster->lijstbox()->item(0)->text(), QStringLiteral("Rubriek 1"));
}

// The round trip: a category with one function made in the three windows,
// saved through "&Opslaan", and found right in the game.
TEST(Tmaakzoekform, EenGemaakteLijstIsSpeelbaar) {
    QTemporaryDir map;
    Meldingen m;
    Bestandskeuze k;
    // The chooser returns this path, so opslaan writes klas.SRC in the temporary folder.
    k.pad = map.filePath(QStringLiteral("klas.SRC"));
    Editor e;
    test::Modaalscript script;
    // The steps are nested. bewerken opens Tmaakzoekselform, whose step calls invoegen. That opens
    // Tdefform4, answered by the second step. Back in the first step, the grid has one row and the
    // form is accepted.
    script
        .dan<Tmaakzoekselform>([](Tmaakzoekselform* s) {
            s->invoegen();
            EXPECT_EQ(s->grid()->rowCount(), 1);
            s->accept();
        })
        .dan<Tdefform4>([](Tdefform4* d) {
            vul(d, "y = 0.5x^2 - 1", "-4", "4", "-2", "8");
            d->okclick();
        });
    e.venster->bewerken();
    EXPECT_TRUE(script.fouten.empty());
    EXPECT_TRUE(script.klaar());
    EXPECT_TRUE(e.venster->gewijzigd());
    // Saving clears the change flag and puts the chosen path in the label.
    ASSERT_TRUE(e.venster->opslaan());
    EXPECT_FALSE(e.venster->gewijzigd());
    EXPECT_EQ(e.venster->bestandlabel()->text(), k.pad);

    // The saved file is loaded into the game, which shows the category name after a space.
    Zoeklijstgeladen g = laadzoeklijst(k.pad);
    ASSERT_TRUE(g.ok());
    QString pad = k.pad;
    TZoekform spel(g.lijst, pad, e.profiel);
    spel.prepareform();
    spel.show();
    ASSERT_EQ(spel.rubriekbox()->count(), 1);
    EXPECT_EQ(spel.rubriekbox()->itemText(0), QStringLiteral(" Rubriek 1"));
    ASSERT_TRUE(spel.start());
    // (x^2 - 2)/2 is the same function as 0.5x^2 - 1 written differently, and the game must accept
    // it as right.
    spel.formule()->typtekst("(x^2 - 2)/2");
    spel.formule()->repaint();
    spel.plot();
    EXPECT_EQ(spel.statusvak()->tekst(), QStringLiteral("Goed!!!"));
    EXPECT_FALSE(spel.formule()->isEnabled());
}

} // namespace
