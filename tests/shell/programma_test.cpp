// Start-up without windows: the profiles read from the settings file or
// address, the documents named at start opened from a file or the web, the
// profile's start document and the default document that follows the
// profile chosen later.
#include "shell/programma.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "../support/webserver.h"
#include "engine/nametable.h"
#include "modules/linprog/lpdocument.h"
#include "modules/sequences/recurbestand.h"
#include "modules/twovar/xyobject.h"
#include "plot/grffile.h"
#include "shell/instellijst.h"
#include "shell/modulenummers.h"

using namespace lumetra;

namespace {

// Every start-up is handed this screen size; the tests in this file check no window placement, so
// only its presence matters.
const QSize SCHERM(1280, 800);

// Each test starts the program against three throwaway folders, for the working folder, the
// program folder and the user's config folder, so no real settings or documents are read or
// written.
class Opstarten : public ::testing::Test {
  protected:
    // The data folder points at a "share" subfolder that no test here creates. An ASSERT failing
    // inside SetUp stops the test before its body runs.
    void SetUp() override {
        ASSERT_TRUE(werk.isValid());
        ASSERT_TRUE(programma.isValid());
        ASSERT_TRUE(config.isValid());
        mappen.werkmap = werk.path();
        mappen.programmamap = programma.path();
        mappen.datamap = programma.filePath(QStringLiteral("share"));
        mappen.configmap = config.path();
    }
    // The name table is shared by the whole process, and reading a document registers its
    // functions there. Clearing it keeps a function such as f from one test alive in the next.
    void TearDown() override { naamtabel().verwijderGebruikersfuncties(); }

    // An ASSERT inside this void helper only leaves the helper, not the calling test. The file is
    // closed when f goes out of scope, so the bytes are on disk before opstarten reads them.
    static void schrijf(const QString& pad, const QByteArray& bytes) {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // A graph document with one function.
    static QByteArray grafiek(const char* formule) {
        // The document registers its function so it can be written; the name table is then emptied
        // again, so the program that later reads the file starts from a clean table.
        tfunctielijst doc;
        doc.assen.xnaam = "x", doc.assen.ynaam = "y";
        auto f = std::make_unique<tfunctie>(formule);
        f->naam = "f";
        doc.voegtoe(std::move(f));
        doc.registreer();
        const std::string bytes = schrijfgrf(doc);
        naamtabel().verwijderGebruikersfuncties();
        return QByteArray::fromStdString(bytes);
    }

    // A settings file with two profiles whose axes differ.
    static QByteArray tweeprofielen() {
        // naam[5] is the character after "Klas ", so "Klas 3" gets x axis "t" and "Klas 5" gets
        // "q". That makes the two profiles' default documents tell apart. Clearing bestand gives
        // the profile no start document, so the default document is kept.
        tinstellijst lijst;
        for (const char* naam : {"Klas 3", "Klas 5"}) {
            tinstelobject p;
            p.naam = naam;
            p.assen.xaxis = naam[5] == '3' ? "t" : "q";
            p.assen.yaxis = "h";
            p.assen.eenheidx = "s";
            p.lijn = RASTER_STIPPEN;
            p.bestand.clear();
            lijst.profielen.push_back(p);
        }
        return QByteArray::fromStdString(schrijfprofielen(lijst));
    }

    // Programma is returned by value, so each call gives an independent program built from the
    // fixture's folders.
    Programma start(const QStringList& args) {
        Programma p;
        opstarten(p, args, mappen, SCHERM);
        return p;
    }

    // Relative start parameters resolve against werk, the program folder holds shipped files such
    // as begin.grf or lumetra.ini, and config is where the user's own settings are saved.
    QTemporaryDir werk, programma, config;
    Programmamappen mappen;
};

// With no arguments there is one built-in profile, startkeuze stays at -1 (no module chosen), and
// the default document is empty with no start messages.
TEST_F(Opstarten, ZonderParametersEenIngebouwdProfielEnEenNieuwDocument) {
    Programma p;
    opstarten(p, {}, mappen, SCHERM);
    ASSERT_EQ(p.profielen.profielen.size(), 1u);
    EXPECT_TRUE(p.profiel().left_to_right);
    EXPECT_EQ(p.start.startkeuze, -1);
    ASSERT_TRUE(p.grafiek);
    EXPECT_TRUE(p.standaardgrafiek);
    EXPECT_EQ(p.grafiek->aantal(), 0);
    EXPECT_TRUE(p.startmeldingen.isEmpty());
    // The settings go to the user's own file.
    EXPECT_TRUE(p.bewaarpad.startsWith(config.path()));
}

// The relative name "klas.ini" is found in the working folder. The first profile becomes current,
// and the default document copies its x axis name, unit and grid style.
TEST_F(Opstarten, EenInstellingenbestandAlsParameterGeeftZijnProfielen) {
    schrijf(werk.filePath(QStringLiteral("klas.ini")), tweeprofielen());
    Programma p;
    opstarten(p, {QStringLiteral("klas.ini")}, mappen, SCHERM);
    ASSERT_EQ(p.profielen.profielen.size(), 2u);
    EXPECT_EQ(p.profiel().naam, "Klas 3");
    EXPECT_TRUE(p.profiel().left_to_right);
    // The default document takes the first profile's axes.
    EXPECT_TRUE(p.standaardgrafiek);
    EXPECT_EQ(p.grafiek->assen.xnaam, "t");
    EXPECT_EQ(p.grafiek->assen.xeenheid, "s");
    EXPECT_EQ(p.grafiek->assen.rastersoort, RASTER_STIPPEN);

    // Choosing the other profile makes a new default document for it...
    p.kiesprofiel(1);
    EXPECT_EQ(p.profiel().naam, "Klas 5");
    EXPECT_TRUE(p.profiel().left_to_right);
    EXPECT_EQ(p.grafiek->assen.xnaam, "q");
    // ...but never replaces a document the user works on.
    p.standaardgrafiek = false;
    p.grafiek->assen.xnaam = "mijn";
    p.kiesprofiel(0);
    EXPECT_EQ(p.grafiek->assen.xnaam, "mijn");
    p.kiesprofiel(7); // out of range: nothing
    EXPECT_EQ(p.huidig, 0u);
}

// A relative path with a subfolder is resolved in the working folder. The function x^2 + 1 read
// back evaluates at 2 to 2*2+1 = 5.
TEST_F(Opstarten, EenGrafiekdocumentVanSchijfOfVanHetWeb) {
    QDir(werk.path()).mkdir(QStringLiteral("les"));
    schrijf(werk.filePath(QStringLiteral("les/parabool.grf")), grafiek("x^2 + 1"));
    Programma p;
    opstarten(p, {QStringLiteral("les/parabool.grf")}, mappen, SCHERM);
    ASSERT_TRUE(p.startmeldingen.isEmpty()) << p.startmeldingen.join('\n').toStdString();
    EXPECT_TRUE(p.start.documentgegeven);
    EXPECT_FALSE(p.standaardgrafiek);
    ASSERT_EQ(p.grafiek->aantal(), 1);
    EXPECT_EQ(p.grafiek->functie(0)->Evaluate(2).value, 5);
    // Open and save dialogs start in the document's folder.
    EXPECT_EQ(p.toepassing.documentmap, werk.filePath(QStringLiteral("les")));
    // The first program registered f. Clearing the table lets the second program register its own
    // f from the downloaded document, which gives 3*2 = 6.
    naamtabel().verwijderGebruikersfuncties();

    test::Webserver server;
    ASSERT_TRUE(server.luistert());
    server.zet("/x.grf", grafiek("3x"));
    Programma w;
    opstarten(w, {server.adres(QStringLiteral("/x.grf"))}, mappen, SCHERM);
    ASSERT_TRUE(w.startmeldingen.isEmpty()) << w.startmeldingen.join('\n').toStdString();
    ASSERT_EQ(w.grafiek->aantal(), 1);
    EXPECT_EQ(w.grafiek->functie(0)->Evaluate(2).value, 6);
}

// Three ways to fail are tried: a local file that does not exist, a local file that is not a
// graph, and an address the server was never given. Each gives exactly one message and leaves the
// empty default document in place.
TEST_F(Opstarten, EenDocumentDatNietTeLezenIsGeeftEenMeldingEnHetLegeDocument) {
    schrijf(werk.filePath(QStringLiteral("kapot.grf")), "geen grafiek");
    test::Webserver server;
    ASSERT_TRUE(server.luistert());
    const struct {
        QString parameter;
    } gevallen[] = {
        {QStringLiteral("weg.grf")},
        {QStringLiteral("kapot.grf")},
        {server.adres(QStringLiteral("/weg.grf"))},
    };
    for (const auto& g : gevallen) {
        Programma p;
        opstarten(p, {g.parameter}, mappen, SCHERM);
        EXPECT_EQ(p.startmeldingen.size(), 1) << g.parameter.toStdString();
        ASSERT_TRUE(p.grafiek);
        EXPECT_TRUE(p.standaardgrafiek);
        EXPECT_EQ(p.grafiek->aantal(), 0);
    }
}

// With begin.grf only beside the program, it is loaded as the profile's start document: 3 - 1 = 2.
// A copy in the working folder then wins, giving 3 + 1 = 4, while the program folder's copy is
// still present.
TEST_F(Opstarten, HetStartdocumentVanHetProfielWordtGezochtInDeWerkmapEnBijHetProgramma) {
    schrijf(programma.filePath(QStringLiteral("begin.grf")), grafiek("x - 1"));
    Programma p = start({});
    EXPECT_FALSE(p.standaardgrafiek);
    ASSERT_EQ(p.grafiek->aantal(), 1);
    EXPECT_EQ(p.grafiek->functie(0)->Evaluate(3).value, 2);
    naamtabel().verwijderGebruikersfuncties();

    // The working folder goes first.
    schrijf(werk.filePath(QStringLiteral("begin.grf")), grafiek("x + 1"));
    Programma q = start({});
    ASSERT_EQ(q.grafiek->aantal(), 1);
    EXPECT_EQ(q.grafiek->functie(0)->Evaluate(3).value, 4);
    naamtabel().verwijderGebruikersfuncties();

    // A document named at start wins over the profile's.
    schrijf(werk.filePath(QStringLiteral("eigen.grf")), grafiek("2x"));
    // The program folder's and working folder's begin.grf both still exist here, yet the named
    // document wins: 2*3 = 6.
    Programma r = start({QStringLiteral("eigen.grf")});
    EXPECT_EQ(r.grafiek->functie(0)->Evaluate(3).value, 6);
}

// A second-order equation file fills secdv. It keeps the full path in secdvpad but only the file
// name in bestandsnaam, and with no module number the start goes to that module.
TEST_F(Opstarten, EenDifferentiaalvergelijkingOpentHaarOnderdeel) {
    tsecdvobject tweede;
    tweede.f = std::make_unique<tfunctie>("-y");
    tweede.compileer();
    schrijf(werk.filePath(QStringLiteral("trilling.2de")),
            QByteArray::fromStdString(schrijf2de(tweede)));
    tlindvobject systeem;
    systeem.compileer();
    schrijf(werk.filePath(QStringLiteral("baan.sde")),
            QByteArray::fromStdString(schrijfsde(systeem)));
    schrijf(werk.filePath(QStringLiteral("kapot.dvg")), "dv");

    // No module number is given, so the opened document's module becomes startkeuze.
    Programma p = start({QStringLiteral("trilling.2de")});
    ASSERT_TRUE(p.secdv);
    EXPECT_TRUE(p.secdv->gedefinieerd);
    EXPECT_EQ(p.secdvpad, werk.filePath(QStringLiteral("trilling.2de")));
    EXPECT_EQ(p.secdv->bestandsnaam, "trilling.2de");
    EXPECT_EQ(p.start.startkeuze, MODULE_TWEEDEORDE);
    EXPECT_TRUE(p.startmeldingen.empty());

    // A module number given chooses the start; a document that can't be
    // read says so and opens nothing.
    Programma q =
        start({QStringLiteral("baan.sde"), QStringLiteral("kapot.dvg"), QStringLiteral("2002")});
    // The module number 2002 wins over the documents' own modules even though it comes last. The
    // damaged .dvg gives one message naming the file, and dv stays empty.
    ASSERT_TRUE(q.lindv);
    EXPECT_FALSE(q.dv);
    EXPECT_EQ(q.start.startkeuze, 2002);
    ASSERT_EQ(q.startmeldingen.size(), 1);
    EXPECT_TRUE(q.startmeldingen[0].contains(QStringLiteral("kapot.dvg")));
    EXPECT_TRUE(q.startmeldingen[0].contains(QStringLiteral("beschadigd")));
}

// A sequences file written from the demonstration object reads back complete. Its full path goes
// to recurpad and its file name to bestandsnaam.
TEST_F(Opstarten, EenRijenbestandOpentDeRijen) {
    schrijf(werk.filePath(QStringLiteral("rij.disc")),
            QByteArray::fromStdString(schrijfdisc(*trecurobject::demonstratie())));
    // The explicit length of 8 keeps the embedded zero bytes. Without it, QByteArray would stop at
    // the first zero.
    schrijf(werk.filePath(QStringLiteral("kapot.disc")), QByteArray("\x1e\0\0\0disc", 8));
    Programma p = start({QStringLiteral("rij.disc")});
    ASSERT_TRUE(p.recur);
    EXPECT_EQ(p.recurpad, werk.filePath(QStringLiteral("rij.disc")));
    EXPECT_EQ(p.recur->bestandsnaam, "rij.disc");
    EXPECT_EQ(p.start.startkeuze, MODULE_RIJEN);
    EXPECT_TRUE(p.recur->volledig());

    // The damaged sequences file opens nothing and gives one message.
    Programma q = start({QStringLiteral("kapot.disc")});
    EXPECT_FALSE(q.recur);
    ASSERT_EQ(q.startmeldingen.size(), 1);
    EXPECT_TRUE(q.startmeldingen[0].contains(QStringLiteral("beschadigd")));
}

// The settings file beside the program supplies one default profile. Its search list is found in
// the working folder first, so zoeklijst holds that path.
TEST_F(Opstarten, DeZoeklijstVanHetProfielEnEenBeschadigdDocumentMetEenMelding) {
    // A classroom installation keeps its settings beside the program.
    tinstellijst lijst;
    lijst.profielen.emplace_back(); // its search list is "formule.src"
    schrijf(programma.filePath(QStringLiteral("lumetra.ini")),
            QByteArray::fromStdString(schrijfprofielen(lijst)));
    schrijf(werk.filePath(QStringLiteral("formule.src")), "lijst");
    Programma p = start({});
    EXPECT_EQ(p.zoeklijst, werk.filePath(QStringLiteral("formule.src")));

    // A damaged document of a module says so once, and only its own reader
    // reads it.
    for (const char* naam : {"vlak.xy", "vlak.cmp"}) {
        schrijf(werk.filePath(QString::fromLatin1(naam)), "xy");
        Programma q = start({QString::fromLatin1(naam)});
        ASSERT_EQ(q.startmeldingen.size(), 1) << naam;
        EXPECT_TRUE(q.startmeldingen[0].contains(QString::fromLatin1(naam)));
    }
}

// The two-variable function survives writing and reading as the text "x*y". The document is marked
// valid, and the start goes to the xy module.
TEST_F(Opstarten, EenXyBestandOpentFunctiesVanTweeVariabelen) {
    txyobject doc;
    doc.functie = std::make_unique<tfunctie>("x*y");
    doc.compileer();
    schrijf(werk.filePath(QStringLiteral("zadel.xy")), QByteArray::fromStdString(schrijfxy(doc)));
    Programma p = start({QStringLiteral("zadel.xy")});
    ASSERT_TRUE(p.xy);
    EXPECT_TRUE(p.xy->geldig);
    EXPECT_EQ(p.xy->functie->LinearText(), "x*y");
    EXPECT_EQ(p.xypad, werk.filePath(QStringLiteral("zadel.xy")));
    EXPECT_EQ(p.start.startkeuze, MODULE_XY);
}

// The objective text written into the LP file comes back unchanged, and no messages are given.
TEST_F(Opstarten, EenLpBestandOpentLineairProgrammeren) {
    t_lp doc = lpvoorbeeld();
    doc.doel = "Winst = 3x + 2y";
    schrijf(werk.filePath(QStringLiteral("winst.lp")), QByteArray::fromStdString(*schrijflp(doc)));
    Programma p = start({QStringLiteral("winst.lp")});
    ASSERT_TRUE(p.lp);
    EXPECT_EQ(p.lp->doel, "Winst = 3x + 2y");
    EXPECT_EQ(p.lp->bestandsnaam, "winst.lp");
    EXPECT_EQ(p.start.startkeuze, MODULE_LP);
    EXPECT_TRUE(p.startmeldingen.empty());

    // A file that is no LP file says so at start and opens nothing.
    schrijf(werk.filePath(QStringLiteral("kosten.lp")), "lp");
    // Content that is not an LP file leaves lp empty. The one message names the file and states
    // the reason.
    Programma q = start({QStringLiteral("kosten.lp")});
    EXPECT_FALSE(q.lp);
    ASSERT_EQ(q.startmeldingen.size(), 1);
    EXPECT_TRUE(q.startmeldingen[0].contains(QStringLiteral("kosten.lp")));
    EXPECT_TRUE(q.startmeldingen[0].contains(QStringLiteral("Dit is geen LP bestand")));
}

// "2008" is mapped to 2011 as in the start-parameter tests. The button list after 1001 sets the
// visible buttons without changing that start choice: button 2 is shown and button 1 is not.
TEST_F(Opstarten, EenModulenummerEnKnoppenKomenInDeStartstatus) {
    Programma p = start({QStringLiteral("2008"), QStringLiteral("1001,2,5,9")});
    EXPECT_EQ(p.start.startkeuze, 2011);
    EXPECT_TRUE(p.start.zichtbareknoppen.test(2));
    EXPECT_FALSE(p.start.zichtbareknoppen.test(1));
}

} // namespace
