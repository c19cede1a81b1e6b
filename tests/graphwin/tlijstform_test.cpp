// The list window of the graph window driven offscreen: its rows, its
// buttons on the active item with their questions and refusals, and the
// table panel of the active item.
#include "graphwin/tlijstform.h"

#include <QColorDialog>
#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "../support/modaalscript.h"
#include "../support/testitems.h"
#include "grafiekvenster.h"
#include "graphwin/tdefform3.h"
#include "graphwin/ttabelform.h"
#include "graphwin/ttweefunform.h"
#include "graphwin/twaardetabelform.h"
#include "platform/colors.h"
#include "plot/kromme.h"

namespace lumetra {
namespace {

using test::maaktabel;

// A: x^2, B calls A, table T, a circle as curve: one of each kind of row.
class Lijstvenster : public Grafiekvenster {
  protected:
    // Items go in as A (x^2), B (which calls A by name), table T and the curve, at document
    // indices 0 to 3. An empty string from voegvoorschrifttoe means the formula was accepted. Row
    // 0 is made active before prepareform, and processEvents lets the shown list lay out so row
    // rectangles are valid for clicking and grabbing.
    void SetUp() override {
        Grafiekvenster::SetUp();
        ASSERT_EQ(venster->voegvoorschrifttoe(QStringLiteral("x^2")), QString());
        ASSERT_EQ(venster->voegvoorschrifttoe(QStringLiteral("[A](x) + 1")), QString());
        doc->voegtoe(maaktabel("T", {{0, 1}, {1, 3}, {2, 2}}));
        doc->voegtoe(std::make_unique<tkromme>(std::make_unique<tfunctie>("cos(t)"),
                                               std::make_unique<tfunctie>("sin(t)")));
        doc->actieveindex = 0;
        venster->prepareform();
        lijst = venster->lijstform();
        ASSERT_NE(lijst, nullptr);
        venster->toonlijst(true);
        QApplication::processEvents();
    }
    // Clicks the centre of a row in the list's viewport, as a user selects it.
    void kies(int rij) {
        QListWidget* l = lijst->lijst();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier,
                          l->visualItemRect(l->item(rij)).center());
    }
    void druk(const char* naam) {
        QPushButton* b = lijst->knop(QString::fromLatin1(naam));
        ASSERT_NE(b, nullptr) << naam;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Message boxes answered from a list; "Ja" when it is used up.
    void antwoord(std::vector<int> antwoorden) {
        // Every message text is recorded in meldingen whatever is answered. The lambda is mutable
        // because it pops answers, first to last, from its own copy of the list.
        zetMeldingHandler(
            [this, a = std::move(antwoorden)](const QString& t, int, Knoppen) mutable {
                meldingen << t;
                if (a.empty()) return MR_JA;
                const int r = a.front();
                a.erase(a.begin());
                return r;
            });
    }

    Tlijstform* lijst = nullptr;
};

TEST_F(Lijstvenster, ElkItemHeeftEenRijMetKleurNaamEnFormule) {
    QListWidget* l = lijst->lijst();
    ASSERT_EQ(l->count(), 4);
    EXPECT_EQ(l->currentRow(), 0);
    // The viewport is grabbed as an image; its device pixel ratio r turns the rows' logical
    // coordinates into image pixels.
    const QImage beeld = l->viewport()->grab().toImage();
    const qreal r = beeld.devicePixelRatio();
    for (int i = 0; i < 4; ++i) {
        const QRect rij = l->visualItemRect(l->item(i));
        // The colour patch sits at the left of the row in the item's colour.
        const QPoint staal(rij.left() + 13, rij.center().y());
        const tfunctie* f = doc->functie(i);
        // Items without a function are the curve here, so the expected colour comes from the curve
        // at the same index.
        const BgrColor kleur = f ? f->tekenkleur : doc->kromme(i)->tekenkleur;
        EXPECT_EQ(beeld.pixelColor(staal * r).rgb(), toQColor(kleur).rgb()) << "rij " << i;
        // Every row has ink beyond a name as short as "A:" after the patch:
        // the formula, or "tabel".
        const int naam = l->fontMetrics().horizontalAdvance(QStringLiteral("A:"));
        int inkt = 0;
        // Scanning starts past the patch, the gaps and a name as wide as "A:", and counts pixels
        // darker than grey level 100; more than ten of them means text was drawn there.
        for (int x = rij.left() + 6 + 14 + 6 + naam + 2; x < rij.right(); ++x)
            for (int y = rij.top(); y < rij.bottom(); ++y)
                if (qGray(beeld.pixel(QPoint(x, y) * r)) < 100) ++inkt;
        EXPECT_GT(inkt, 10) << "rij " << i;
    }
    // A row chosen by the mouse becomes the document's active item.
    kies(2);
    EXPECT_EQ(doc->actieveindex, 2);
}

TEST_F(Lijstvenster, VerwijderenVraagtEerstEnWeigertEenGebruikteFunctie) {
    struct Geval {
        int rij;
        int antwoord;
        const char* vraag;
        const char* knop;
        int aantalna;
    };
    // The counts trace four items. Refusing the table keeps 4, then the curve goes (3). A is
    // refused while B still uses it (3), B goes (2), and then A goes (1). Both delete buttons are
    // exercised.
    const Geval gevallen[] = {
        {2, MR_NEE, "Deze tabel echt verwijderen?", "verwijderen", 4},
        {3, MR_JA, "Deze kromme echt verwijderen?", "verwijderactieve", 3},
        // B calls A by name: A stays.
        {0, MR_JA, "Dit voorschrift echt verwijderen?", "verwijderen", 3},
        {1, MR_JA, "Dit voorschrift echt verwijderen?", "verwijderen", 2},
        // With B gone, A may go.
        {0, MR_JA, "Dit voorschrift echt verwijderen?", "verwijderactieve", 1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.vraag);
        meldingen.clear();
        antwoord({g.antwoord});
        kies(g.rij);
        // Selecting with the mouse must move the active index first, since both delete buttons act
        // on the active item.
        EXPECT_EQ(doc->actieveindex, g.rij);
        druk(g.knop);
        ASSERT_FALSE(meldingen.isEmpty());
        EXPECT_EQ(meldingen.first(), QString::fromLatin1(g.vraag));
        EXPECT_EQ(doc->aantal(), g.aantalna);
        EXPECT_EQ(lijst->lijst()->count(), g.aantalna);
    }
    // Only the table is left.
    EXPECT_EQ(doc->functie(0)->naam, "T");
}

TEST_F(Lijstvenster, EenGebruikteFunctieWordtGeweigerdMetDeMelding) {
    antwoord({MR_JA});
    kies(0);
    druk("verwijderen");
    // There are two messages: the question, answered Ja, and then the refusal because B still
    // calls A; nothing is removed.
    ASSERT_EQ(meldingen.size(), 2);
    EXPECT_EQ(meldingen[1], QString::fromLatin1(IN_GEBRUIK_MELDING));
    EXPECT_EQ(doc->aantal(), 4);
}

TEST_F(Lijstvenster, VerwijderAllesVraagtEnRuimtOokFunctiesDieElkaarGebruiken) {
    // The first press is answered Nee and leaves all four items. The second, answered Ja, removes
    // A and B even though B calls A, empties the list and leaves no active item (-1).
    antwoord({MR_NEE});
    druk("verwijderalles");
    EXPECT_EQ(meldingen.last(), QStringLiteral("Wil je alle voorschriften echt verwijderen?"));
    EXPECT_EQ(doc->aantal(), 4);
    antwoord({MR_JA});
    druk("verwijderalles");
    EXPECT_EQ(doc->aantal(), 0);
    EXPECT_EQ(lijst->lijst()->count(), 0);
    EXPECT_EQ(doc->actieveindex, -1);
    // The axes stay.
    EXPECT_EQ(doc->assen.xnaam, "x");
}

TEST_F(Lijstvenster, KleurEnLijndikteGeldenVoorHetActieveItem) {
    kies(1);
    // beeld() is compared before and after to prove the plot redraws; more than 50 pure red pixels
    // show item B drawn in the new colour.
    const QImage voor = beeld();
    {
        test::Modaalscript script;
        script.dan<QColorDialog>([](QColorDialog* d) {
            d->setCurrentColor(QColor(255, 0, 0));
            d->accept();
        });
        druk("kleur");
        EXPECT_TRUE(script.fouten.empty()) << script.fouten.front();
    }
    EXPECT_EQ(doc->functie(1)->kleur, fromQColor(QColor(255, 0, 0)));
    EXPECT_NE(beeld(), voor);
    int rood = 0;
    const QImage na = beeld();
    for (int y = 0; y < na.height(); ++y)
        for (int x = 0; x < na.width(); ++x)
            if (na.pixel(x, y) == qRgb(255, 0, 0)) ++rood;
    EXPECT_GT(rood, 50);

    struct Geval {
        const char* tekst;
        bool accepteren;
        int dikte;
    };
    // Each case types into the width prompt. 4 is taken; 12, 0 and a word leave the width at 4; a
    // cancelled 7 changes nothing; " 9 " becomes 9. Cases run in order, so each one starts from
    // the width the previous case left.
    const Geval gevallen[] = {{"4", true, 4},    {"12", true, 4}, {"0", true, 4},
                              {"twee", true, 4}, {"7", false, 4}, {" 9 ", true, 9}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        test::Modaalscript s;
        s.dan<QInputDialog>([g](QInputDialog* d) {
            EXPECT_EQ(d->labelText(), QStringLiteral("Geef lijndikte grafiek"));
            d->setTextValue(QString::fromLatin1(g.tekst));
            if (g.accepteren)
                d->accept();
            else
                d->reject();
        });
        druk("lijndikte");
        EXPECT_TRUE(s.fouten.empty());
        EXPECT_TRUE(s.klaar());
        EXPECT_EQ(doc->functie(1)->lijndikte, g.dikte);
    }
    // The other items keep the document's width.
    EXPECT_EQ(doc->functie(0)->lijndikte, -1);
}

TEST_F(Lijstvenster, BewerkenEnDubbelklikOpenenHetDialoogVanHetItem) {
    struct Geval {
        int rij;
        const char* klasse;
        const char* titel;
    };
    // A function opens Tdefform3, the table opens Ttabelform titled "Wijzig tabel" and the curve
    // opens TtweefunForm; the button and the double click must reach the same dialog. Every dialog
    // is rejected, so the four items left afterwards show that nothing was added or removed.
    const Geval gevallen[] = {{0, "lumetra::Tdefform3", nullptr},
                              {2, "lumetra::Ttabelform", "Wijzig tabel"},
                              {3, "lumetra::TtweefunForm", nullptr}};
    for (const Geval& g : gevallen) {
        for (bool dubbelklik : {false, true}) {
            SCOPED_TRACE(std::string(g.klasse) + (dubbelklik ? " dubbelklik" : " knop"));
            QString klasse, titel;
            test::Modaalscript script;
            script.dan<QDialog>([&](QDialog* d) {
                klasse = QString::fromLatin1(d->metaObject()->className());
                titel = d->windowTitle();
                d->reject();
            });
            kies(g.rij);
            if (dubbelklik) {
                QListWidget* l = lijst->lijst();
                const QPoint p = l->visualItemRect(l->item(g.rij)).center();
                QTest::mouseDClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, p);
            } else {
                druk("bewerken");
            }
            EXPECT_TRUE(script.klaar());
            EXPECT_EQ(klasse, QString::fromLatin1(g.klasse));
            if (g.titel) {
                EXPECT_EQ(titel, QString::fromLatin1(g.titel));
            }
        }
    }
    EXPECT_EQ(doc->aantal(), 4);
}

TEST_F(Lijstvenster, HetTabelpaneelToontHetActieveItemEnBewaartZijnBegin) {
    // A fifth item, x + p, becomes index 4 with parameter p. Set to aantalkopieen 3 with
    // schuifparameter off, it later shows as three U columns.
    ASSERT_EQ(venster->voegvoorschrifttoe(QStringLiteral("x + p")), QString());
    doc->functie(4)->parameters[0].param.van = 1;
    doc->functie(4)->aantalkopieen = 3;
    doc->functie(4)->schuifparameter = false;
    // prepareform runs again so the list and the panel pick up the fifth item.
    venster->prepareform();
    Twaardetabelform* paneel = lijst->tabel();
    EXPECT_TRUE(paneel->isHidden());
    druk("tabel");
    EXPECT_FALSE(paneel->isHidden());
    EXPECT_TRUE(doc->tabeltonen);
    // Inside the list window the panel's own schoon and sluiten buttons are hidden.
    for (const char* weg : {"schoon", "sluiten"})
        EXPECT_TRUE(paneel->findChild<QPushButton*>(QString::fromLatin1(weg))->isHidden());

    auto koppen = [&] {
        QStringList k;
        for (const Tabelkolom& c : paneel->kolommen())
            k << QString::fromStdString(c.kop);
        return k;
    };
    struct Geval {
        int rij;
        QStringList koppen;
    };
    const Geval gevallen[] = {
        {0, {"x", "A"}},
        {2, {"x", "T"}},
        {3, {"t", "x", "y"}},      // a curve's rows are values of t
        {4, {"x", "U", "U", "U"}}, // every family member
    };
    for (const Geval& g : gevallen) {
        kies(g.rij);
        EXPECT_EQ(koppen(), g.koppen) << "rij " << g.rij;
    }
    // The values are the active function's.
    kies(0);
    // begin() gives the start and step the panel shows. At least two cells in A's column show that
    // values were computed.
    const Tabelbegin b = paneel->begin();
    ASSERT_GE(paneel->kolommen()[1].cellen.size(), 2u);
    // The step buttons move the table, and the document keeps where.
    QTest::mouseClick(paneel->findChild<QPushButton*>(QStringLiteral("stapverder")),
                      Qt::LeftButton);
    // One press of stapverder moves the start forward by one step. The document records both start
    // and step, so hiding and reshowing the panel resumes from there.
    EXPECT_EQ(doc->tabelstart, b.start + b.stap);
    EXPECT_EQ(doc->tabelstap, b.stap);
    druk("tabel");
    EXPECT_TRUE(paneel->isHidden());
    EXPECT_FALSE(doc->tabeltonen);
    // Shown again, it starts where the document says.
    druk("tabel");
    EXPECT_EQ(paneel->begin().start, b.start + b.stap);
}

} // namespace
} // namespace lumetra

namespace lumetra {
namespace {

// Saving with the panel shown, emptying the document and reopening the file must refill the list
// with the four items and show the panel, whose second column follows the chosen row B.
// allesverwijderen then empties both, hides the panel and leaves a single column.
TEST_F(Lijstvenster, EenGeopendOfNieuwDocumentKomtInDeLijstEnHetPaneel) {
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("twee.grf"));
    // The document saved with its table panel shown.
    druk("tabel");
    ASSERT_TRUE(doc->tabeltonen);
    ASSERT_TRUE(venster->opslaanals(pad));
    druk("verwijderalles");
    ASSERT_EQ(doc->aantal(), 0);
    EXPECT_EQ(venster->lijst()->count(), 0);
    // Opening replaces the document under the list and its panel.
    ASSERT_TRUE(venster->openen(pad));
    EXPECT_EQ(lijst->lijst()->count(), 4);
    EXPECT_FALSE(lijst->tabel()->isHidden());
    kies(1);
    EXPECT_EQ(lijst->tabel()->kolommen()[1].kop, "B");
    QApplication::processEvents();
    // So does "Nieuw": the panel follows the new, empty document.
    venster->allesverwijderen();
    EXPECT_EQ(lijst->lijst()->count(), 0);
    EXPECT_TRUE(lijst->tabel()->isHidden());
    EXPECT_EQ(lijst->tabel()->kolommen().size(), 1u);
    venster->resize(950, 720);
    QApplication::processEvents();
}

} // namespace
} // namespace lumetra
