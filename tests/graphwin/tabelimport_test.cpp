// Importing a text file of points as a table: the reading of one line, the
// whole text, files on disk with their limits, and what the document gets.
#include "graphwin/tabelimport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <optional>
#include <string>

#include "graphwin/tabellen_test_util.h"

namespace lumetra {
namespace {

using test::Getalinstelling;

QString schrijf(const QTemporaryDir& map, const QString& naam, const QByteArray& inhoud) {
    const QString pad = map.filePath(naam);
    QFile f(pad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
    return pad;
}

std::vector<std::pair<extended, extended>> punten(const ttabellist& rijen) {
    std::vector<std::pair<extended, extended>> p;
    for (const ttabelrec& r : rijen)
        p.emplace_back(r.xwaarde, r.ywaarde);
    return p;
}

TEST(Importregel, ReadsXThenDropsOneCharacterThenReadsY) {
    struct Case {
        const char* regel;
        std::optional<std::pair<extended, extended>> punt; // none: skipped
    };
    const Case cases[] = {
        {"  1,5;2,25", std::pair{1.5L, 2.25L}},
        {"1 2", std::pair{1.0L, 2.0L}},
        {"\t0.5\t-2", std::pair{0.5L, -2.0L}},
        // A trailing minus makes a number negative.
        {"3- 4-", std::pair{-3.0L, -4.0L}},
        // The blank after "1," is the dropped character; the comma ends x.
        {"1, 2", std::pair{1.0L, 2.0L}},
        // Blanks inside the y text are removed: thousands written apart.
        {"7 1 000 ", std::pair{7.0L, 1000.0L}},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"x y", std::nullopt},
        {"1", std::nullopt},
        {"1;", std::nullopt},
        {"1;abc", std::nullopt},
        {"1;2;3", std::nullopt},
        {"1-2 3", std::nullopt},
        {"; 3", std::nullopt},
    };
    // No table can hold a number beyond the not-set mark.
    const std::string tegroot = "1 1" + std::string(100, '0');
    std::vector<Case> alle(std::begin(cases), std::end(cases));
    alle.push_back({tegroot.c_str(), std::nullopt});
    for (char teken : {'.', ','}) {
        Getalinstelling instelling(teken);
        for (const Case& c : alle) {
            SCOPED_TRACE(std::string(c.regel) + " with separator " + teken);
            ttabelrec rij;
            const bool gelezen = leesimportregel(c.regel, rij);
            ASSERT_EQ(gelezen, c.punt.has_value());
            if (!gelezen) continue;
            EXPECT_EQ(rij.xwaarde, c.punt->first);
            EXPECT_EQ(rij.ywaarde, c.punt->second);
        }
    }
}

TEST(Importtekst, SortsByXAndSkipsWhatCannotBeRead) {
    const std::string tekst = "x y\r\n3 9\r\n1 1\r\n\r\n2 4\rkop\n0,5;0,25\n" +
                              // A line longer than any data line is not looked at.
                              std::string("5 ") + std::string(MAX_IMPORTREGEL, ' ') + "25\n-1 1";
    const Tabelimport t = leestabeltekst(tekst);
    EXPECT_FALSE(t.fout);
    EXPECT_TRUE(t.melding.empty());
    const std::vector<std::pair<extended, extended>> verwacht = {
        {-1, 1}, {0.5L, 0.25L}, {1, 1}, {2, 4}, {3, 9}};
    EXPECT_EQ(punten(t.rijen), verwacht);
    // The cells carry texts, so the table input shows them.
    EXPECT_EQ(t.rijen[1].xtekst, "0.5");
    EXPECT_EQ(t.rijen[1].ytekst, "0.25");
}

TEST(Importtekst, EqualXKeepTheirFileOrder) {
    const Tabelimport t = leestabeltekst("2 1\n1 5\n2 2\n1 6\n");
    const std::vector<std::pair<extended, extended>> verwacht = {{1, 5}, {1, 6}, {2, 1}, {2, 2}};
    EXPECT_EQ(punten(t.rijen), verwacht);
}

TEST(Importbestand, NamedAfterTheFileWithoutItsExtension) {
    QTemporaryDir map;
    struct Case {
        const char* bestand;
        const char* naam;
    };
    const Case cases[] = {
        {"metingen.txt", "metingen"},
        {"proef.2024.dat", "proef.2024"},
        {"zonder_extensie", "zonder_extensie"},
        {"een_heel_lange_bestandsnaam.txt", "een_heel_lange_besta"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bestand);
        const Tabelimport t = leestabelbestand(schrijf(map, c.bestand, "1 2\n"));
        EXPECT_FALSE(t.fout);
        EXPECT_EQ(t.naam, c.naam);
        EXPECT_EQ(t.rijen.size(), 1u);
    }
}

TEST(Importbestand, AFileThatCannotBeOpenedIsAnError) {
    QTemporaryDir map;
    EXPECT_TRUE(leestabelbestand(map.filePath("bestaat_niet.txt")).fout);
    EXPECT_TRUE(leestabelbestand(map.path()).fout); // a folder
    EXPECT_STREQ(GEEN_DATABESTAND, "Not a good data file");
}

TEST(Importbestand, NoReadableLineAddsNothing) {
    QTemporaryDir map;
    const Tabelimport t =
        leestabelbestand(schrijf(map, "tekst.txt", "Dit is geen tabel.\nx;y\n\n;;\n"));
    EXPECT_FALSE(t.fout);
    EXPECT_TRUE(t.rijen.empty());
    EXPECT_TRUE(t.melding.empty());

    auto doc = test::documentxy();
    test::voegformuletoe(*doc, "x^2", "f");
    doc->registreer();
    doc->assen.xmin = -3, doc->assen.xmax = 4;
    doc->actieveindex = 0;
    EXPECT_EQ(voegimporttoe(*doc, t), -1);
    EXPECT_EQ(doc->aantal(), 1);
    EXPECT_EQ(doc->actieveindex, 0);
    EXPECT_EQ(doc->assen.xmin, -3);
    EXPECT_EQ(doc->assen.xmax, 4);
}

// A file far beyond what a table holds is read up to the limit and says
// so; no line past the limit is looked at.
TEST(Importbestand, AHugeFileIsCutAtTheTablesLimit) {
    QTemporaryDir map;
    QByteArray inhoud;
    const int regels = 200000;
    for (int i = 0; i < regels; ++i)
        inhoud += QByteArray::number(regels - i) + ' ' + QByteArray::number(i) + '\n';
    const QString pad = schrijf(map, "groot.txt", inhoud);

    const Tabelimport t = leestabelbestand(pad);
    ASSERT_EQ(static_cast<int>(t.rijen.size()), MAX_TABELPUNTEN);
    EXPECT_EQ(t.regels, MAX_TABELPUNTEN + 1); // the first point too many ends the reading
    EXPECT_EQ(t.melding, "Het bestand heeft meer dan 4096 punten; alleen de eerste 4096 zijn "
                         "ingelezen.");
    // The first lines of the file, sorted.
    EXPECT_EQ(t.rijen.front().xwaarde, regels - MAX_TABELPUNTEN + 1);
    EXPECT_EQ(t.rijen.back().xwaarde, regels);

    // Exactly as many points as a table holds is no cut.
    inhoud.clear();
    for (int i = 0; i < MAX_TABELPUNTEN; ++i)
        inhoud += QByteArray::number(i) + " 1\n";
    const Tabelimport precies = leestabelbestand(schrijf(map, "precies.txt", inhoud));
    EXPECT_EQ(static_cast<int>(precies.rijen.size()), MAX_TABELPUNTEN);
    EXPECT_EQ(precies.regels, MAX_TABELPUNTEN);
    EXPECT_TRUE(precies.melding.empty());
}

TEST(Importbestand, OnlyTheFirstBytesOfAnOversizedFileAreRead) {
    QTemporaryDir map;
    QByteArray inhoud = "1 1\n2 4\n";
    const QByteArray opvulling = QByteArray(99, '#') + '\n';
    int regels = 2;
    for (; inhoud.size() + opvulling.size() < MAX_IMPORTBYTES - 4; ++regels)
        inhoud += opvulling;
    inhoud += QByteArray(MAX_IMPORTBYTES - 5 - inhoud.size(), '#') + '\n';
    // The limit cuts this line after "7 12": it must not be read as that.
    inhoud += "7 123456\n3 9\n";
    const QString pad = schrijf(map, "opgevuld.txt", inhoud);

    const Tabelimport t = leestabelbestand(pad);
    const std::vector<std::pair<extended, extended>> verwacht = {{1, 1}, {2, 4}};
    EXPECT_EQ(punten(t.rijen), verwacht);
    EXPECT_EQ(t.melding, "Het bestand is groter dan 16 MB; alleen het begin is ingelezen.");
    EXPECT_EQ(t.regels, regels + 1); // the long line of # last; the cut "7 12" is not looked at

    // One endless line: nothing readable within the limit.
    const Tabelimport lang =
        leestabelbestand(schrijf(map, "lang.txt", "1 " + QByteArray(MAX_IMPORTBYTES + 10, '5')));
    EXPECT_FALSE(lang.fout);
    EXPECT_TRUE(lang.rijen.empty());
    EXPECT_EQ(lang.regels, 0);
}

TEST(Importdocument, TheTableBecomesActiveAndSetsTheRangeWhenAlone) {
    Tabelimport t = leestabeltekst("2 4\n-1 1\n3 9\n");
    t.naam = "meting";
    auto doc = test::documentxy();
    const int i = voegimporttoe(*doc, t);
    ASSERT_EQ(i, 0);
    const tfunctie* f = doc->functie(i);
    ASSERT_TRUE(f->IsTabel());
    EXPECT_EQ(f->naam, "meting");
    EXPECT_FALSE(f->nietverbinden);
    EXPECT_EQ(doc->actieveindex, i);
    EXPECT_EQ(doc->assen.xmin, -1);
    EXPECT_EQ(doc->assen.xmax, 3);
    // The automatic vertical range takes the points in.
    EXPECT_LE(doc->assen.ymin, 1);
    EXPECT_GE(doc->assen.ymax, 9);
    const Evaluation e = f->Evaluate(2);
    EXPECT_TRUE(e.defined);
    EXPECT_EQ(e.value, 4);
}

TEST(Importdocument, WidensTheRangeBesideOtherItemsAndAvoidsATakenName) {
    struct Case {
        const char* tekst;
        extended xmin, xmax;
    };
    const Case cases[] = {
        {"0 0\n10 1\n", -5, 10},
        {"-8 0\n1 1\n", -8, 5},
        {"1 0\n2 1\n", -5, 5},
        // A single x is widened by one either way first.
        {"6 1\n", -5, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tekst);
        auto doc = test::documentxy();
        test::voegformuletoe(*doc, "x^2", "meting");
        doc->registreer();
        doc->assen.xmin = -5, doc->assen.xmax = 5;
        Tabelimport t = leestabeltekst(c.tekst);
        t.naam = "Meting"; // taken, whatever the case
        const std::string vrij = doc->volgendenaam();
        const int i = voegimporttoe(*doc, t);
        ASSERT_EQ(i, 1);
        EXPECT_EQ(doc->assen.xmin, c.xmin);
        EXPECT_EQ(doc->assen.xmax, c.xmax);
        EXPECT_EQ(doc->functie(i)->naam, vrij);
    }
}

} // namespace
} // namespace lumetra
