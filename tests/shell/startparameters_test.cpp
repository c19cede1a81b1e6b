/*
 * These tests drive start-up parsing without files or windows. beginstatus builds the default
 * Startstatus for a screen size, and verwerkparameter folds one parameter into it against a start
 * folder and that screen. verwerkparameters applies the stored parameterlijst in order, so later
 * parameters act on what earlier ones set. Before that, verzamelparameters may replace the
 * arguments with the lines of a parameter-list file, which leesparameterbestand reads within a
 * size and line limit. vindmeegeleverd looks up a shipped file in an ordered list of folders.
 */
#include "shell/startparameters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "support/qt_printers.h"

namespace lumetra {
namespace {

// Percentages are taken of this size: W50 gives 50% of 1280 = 640, and H25 gives 25% of 1024 =
// 256.
const QSize SCHERM{1280, 1024};

// Builds the expected button set from the given numbers.
Knoppenset knoppen(std::initializer_list<int> nummers) {
    Knoppenset k;
    for (int n : nummers)
        k.set(static_cast<std::size_t>(n));
    return k;
}

// One parameter on a fresh state, without files.
Startstatus na(const QString& p) {
    // Each call starts from a fresh state and uses a start folder that does not exist, so cases
    // don't affect each other and no parameter finds a file.
    Startstatus status = beginstatus(SCHERM);
    verwerkparameter(status, p, {QStringLiteral("/geen/map"), SCHERM});
    return status;
}

// Before any parameter there is no module chosen, the assignment window has its fixed default, and
// 23 buttons are visible, including 1 and 23 but not 0 or 24.
TEST(Startparameters, TheStateBeforeAnyParameter) {
    const Startstatus s = beginstatus(SCHERM);
    EXPECT_EQ(s.startkeuze, -1);
    EXPECT_EQ(s.opdrachtvak, (Opdrachtvak{880, 100, 300, 300}));
    EXPECT_EQ(s.zichtbareknoppen.count(), 23u);
    EXPECT_TRUE(s.zichtbareknoppen.test(1) && s.zichtbareknoppen.test(23));
    EXPECT_FALSE(s.zichtbareknoppen.test(0) || s.zichtbareknoppen.test(24));
}

// Older numbers 2003 to 2009 are moved to today's numbering, and other numbers pass through
// unchanged; a leading + is accepted. Anything that is not a whole number, or is above the 32-bit
// limit of 2147483647, leaves -1.
TEST(Startparameters, AWholeNumberChoosesWhatComesFirstInTodaysNumbering) {
    struct Geval {
        const char* p;
        std::int32_t startkeuze;
    };
    for (const Geval& g :
         std::vector<Geval>{{"2003", 2005},
                            {"2004", 2004},
                            {"2005", 2006},
                            {"2006", 2008},
                            {"2007", 2003},
                            {"2008", 2011},
                            {"2009", 2012},
                            {"1001", 1001},
                            {"2011", 2011},
                            {"3000", 3000},
                            {"0", 0},
                            {"+1002", 1002},
                            // Not a whole number, or too large for one: the title screen stays.
                            {"2008a", -1},
                            {"20 08", -1},
                            {"-", -1},
                            {"99999999999", -1}}) {
        EXPECT_EQ(na(g.p).startkeuze, g.startkeuze) << g.p;
    }
}

// A letter picks the edge or size, in either case, followed by a percentage from 1 to 100. Left
// and width use the screen width, top and height use the screen height, and results are rounded to
// the nearest whole pixel: T10 is 102.4, giving 102, and L1 is 12.8, giving 13. Zero, over 100, a
// negative value, no digits, trailing text or an unknown letter all keep the default.
TEST(Startparameters, PlacementOfTheAssignmentWindowAsAPercentageOfTheScreen) {
    struct Geval {
        const char* p;
        Opdrachtvak vak;
    };
    const Opdrachtvak standaard{880, 100, 300, 300};
    for (const Geval& g : std::vector<Geval>{
             {"W50", {880, 100, 640, 300}},
             {"w50", {880, 100, 640, 300}},
             {"W100", {880, 100, 1280, 300}},
             {"H25", {880, 100, 300, 256}},
             {"T10", {880, 102, 300, 300}}, // 102.4
             {"L1", {13, 100, 300, 300}},   // 12.8: width, not height
             {"t1", {880, 10, 300, 300}},   // 10.24: height, not width
             {"W0", standaard},
             {"W101", standaard},
             {"W-5", standaard},
             {"W", standaard},
             {"W5x", standaard},
             {"X50", standaard},
         }) {
        EXPECT_EQ(na(g.p).opdrachtvak, g.vak) << g.p;
    }
}

// Commas, semicolons and spaces all separate the list. Duplicates collapse, and only numbers 1 to
// 255 count, so 0, 256 and 300 are dropped. A list with no valid number gives an empty set, not
// the default one.
TEST(Startparameters, AButtonListAfter1001ReplacesTheGraphWindowsButtons) {
    struct Geval {
        const char* p;
        Knoppenset verwacht;
    };
    // 400 nines must be rejected as too large. The 7 after them must still be read.
    const std::string lang(400, '9');
    const QString overloop = QStringLiteral("1001,") + QString::fromStdString(lang) + ",7";
    for (const Geval& g : std::vector<Geval>{
             {"1001,2,5,9", knoppen({2, 5, 9})},
             {"1001;9;2;9", knoppen({2, 9})},
             {"1001 0,1,255,256,300", knoppen({1, 255})},
             {"1001,007", knoppen({7})},
             {"1001,geen", {}},
             // Another module takes no list; four digits alone are a module number.
             {"1002,2,5", standaardknoppen()},
             {"1001", standaardknoppen()},
         }) {
        EXPECT_EQ(na(g.p).zichtbareknoppen, g.verwacht) << g.p;
    }
    // A run of digits far beyond any integer counts as too large, not as a
    // wrapped-around small number.
    EXPECT_EQ(na(overloop).zichtbareknoppen, knoppen({7}));
}

// NOSHOW matches in any case but only as the whole word. TOONINFO sets its own flag and does not
// switch the assignment off.
TEST(Startparameters, NoshowAndTooninfo) {
    for (const char* p : {"NOSHOW", "noshow", "NoShow"})
        EXPECT_TRUE(na(p).geenopdrachttonen) << p;
    EXPECT_FALSE(na("NOSHOWS").geenopdrachttonen);
    EXPECT_FALSE(na("NOSHOW").tooninfo);
    EXPECT_TRUE(na("TOONINFO").tooninfo);
    EXPECT_FALSE(na("TOONINFO").geenopdrachttonen);
}

// Each test gets a "start" folder under a throwaway folder. verwerk applies its parameters in
// order to the same status, so their effects add up.
class Startbestanden : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        werkmap = tmp.filePath("start");
        ASSERT_TRUE(QDir().mkpath(werkmap));
        status = beginstatus(SCHERM);
    }

    // Creates any missing parent folders and returns the full path. EXPECT, unlike ASSERT, lets
    // the test go on if the file can't be opened.
    QString maak(const QString& naam, const QByteArray& inhoud = "x") const {
        const QString pad = tmp.filePath(naam);
        QDir().mkpath(QFileInfo(pad).absolutePath());
        QFile f(pad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
        return pad;
    }
    void verwerk(std::initializer_list<const char*> ps) {
        for (const char* p : ps)
            verwerkparameter(status, QString::fromUtf8(p), {werkmap, SCHERM});
    }

    QTemporaryDir tmp;
    QString werkmap;
    Startstatus status;
};

// The kind comes from the extension, in either case. Relative names resolve against the start
// folder and absolute ones are kept, and the absent /abs/x.grf is still listed because a graph
// goes to its reader. The graph named last sets the dialogs' folder to /abs.
TEST_F(Startbestanden, DocumentsAreNamedByKindAndResolvedAgainstTheStartFolder) {
    maak("start/sub/lijst.SRC");
    maak("start/dv.dvg");
    maak("start/rij.disc");
    maak("start/les1.les");
    verwerk({"sub/lijst.SRC", "dv.dvg", "rij.disc", "les1.les", "/abs/x.grf"});

    const std::vector<Startdocument> verwacht{
        {Documentsoort::Zoeklijst, werkmap + "/sub/lijst.SRC"},
        {Documentsoort::Dvg, werkmap + "/dv.dvg"},
        {Documentsoort::Disc, werkmap + "/rij.disc"},
        {Documentsoort::Les, werkmap + "/les1.les"},
        {Documentsoort::Grafiek, "/abs/x.grf"},
    };
    EXPECT_EQ(status.documenten, verwacht);
    EXPECT_TRUE(status.zoeklijstgegeven);
    EXPECT_TRUE(status.documentgegeven);
    EXPECT_TRUE(status.opdrachttonen); // the lesson from a file is started
    EXPECT_EQ(status.startdocumentmap, "/abs");
}

// Missing files of any kind but a graph are dropped without a trace, and none of the flags they
// would set are raised.
TEST_F(Startbestanden, AMissingFileIsSkippedButAMissingGraphGoesToItsReader) {
    verwerk({"weg.dvg", "weg.src", "weg.les", "weg.rtf", "weg.grf"});
    ASSERT_EQ(status.documenten.size(), 1u);
    EXPECT_EQ(status.documenten[0], (Startdocument{Documentsoort::Grafiek, werkmap + "/weg.grf"}));
    EXPECT_TRUE(status.documentgegeven);
    EXPECT_FALSE(status.zoeklijstgegeven);
    EXPECT_FALSE(status.opdrachttonen);
}

// Addresses are not checked for existence. Backslashes become slashes, and the scheme is written
// in lower case.
TEST_F(Startbestanden, WebAddressesAreKeptForTheCallerToDownload) {
    verwerk({"http:\\\\school.example\\les\\a.dvg", "https://school.example/b.SRC",
             "HTTPS://school.example/c.les", "https://school.example/d.grf"});
    const std::vector<Startdocument> verwacht{
        {Documentsoort::Dvg, "http://school.example/les/a.dvg"},
        {Documentsoort::Zoeklijst, "https://school.example/b.SRC"},
        {Documentsoort::Les, "https://school.example/c.les"},
        {Documentsoort::Grafiek, "https://school.example/d.grf"},
    };
    EXPECT_EQ(status.documenten, verwacht);
    // Only a file names the search list to keep, and only a lesson file starts.
    EXPECT_FALSE(status.zoeklijstgegeven);
    EXPECT_FALSE(status.opdrachttonen);
    EXPECT_TRUE(status.documentgegeven);
    // Dialogs cannot start in a web folder.
    EXPECT_TRUE(status.startdocumentmap.isEmpty());
}

// The third assignment text is dropped, so at most two are kept. The assignment window is shown at
// start until a later NOSHOW switches it off.
TEST_F(Startbestanden, TwoAssignmentTextsAtMostAndNoshowWins) {
    for (const char* naam : {"start/a.rvf", "start/b.RTF", "start/c.rtf"})
        maak(naam);
    maak("start/map/doc.xy");
    verwerk({"map/doc.xy", "a.rvf", "b.RTF", "c.rtf"});
    const std::vector<Startdocument> verwacht{
        {Documentsoort::Xy, werkmap + "/map/doc.xy"},
        {Documentsoort::OpdrachtRvf, werkmap + "/a.rvf"},
        {Documentsoort::OpdrachtRtf, werkmap + "/b.RTF"},
    };
    EXPECT_EQ(status.documenten, verwacht);
    // Assignment texts do not move the folder of the dialogs.
    EXPECT_EQ(status.startdocumentmap, werkmap + "/map");
    EXPECT_TRUE(status.opdrachtvensterbijstart());
    verwerk({"NOSHOW"});
    EXPECT_FALSE(status.opdrachtvensterbijstart());
}

// A missing local settings file is ignored. An existing one is taken by full path, and an address
// replaces it after its backslashes are turned into slashes.
TEST_F(Startbestanden, ASettingsFileOnlyWhenItExistsOrIsAnAddress) {
    verwerk({"klas.ini"});
    EXPECT_TRUE(status.instellingenbestand.isEmpty());
    const QString pad = maak("start/klas.ini");
    verwerk({"klas.ini"});
    EXPECT_EQ(status.instellingenbestand, pad);
    verwerk({"https:\\\\school.example\\klas.ini"});
    EXPECT_EQ(status.instellingenbestand, "https://school.example/klas.ini");
}

TEST_F(Startbestanden, AllParametersInOrder) {
    maak("start/a.grf");
    status.parameterlijst = {"2006", "W50", "a.grf", "NOSHOW"};
    verwerkparameters(status, {werkmap, SCHERM});
    EXPECT_EQ(status.startkeuze, 2008);
    EXPECT_EQ(status.opdrachtvak.width, 640);
    EXPECT_EQ(status.documenten,
              (std::vector<Startdocument>{{Documentsoort::Grafiek, werkmap + "/a.grf"}}));
    EXPECT_TRUE(status.geenopdrachttonen);
}

// The list file's extension is recognised in either case. Everything before it and after it is
// dropped in favour of its lines, and both CRLF and LF line ends work. The empty line is skipped.
TEST_F(Startbestanden, AParameterListFileReplacesEverythingBeforeItAndEndsTheList) {
    maak("start/klas.XQGRF", "1001,2,5\r\n\r\nW50\r\n/abs/c.grf\n");
    const QStringList lijst = verzamelparameters({"a.grf", "2003", "klas.XQGRF", "b.grf"}, werkmap);
    EXPECT_EQ(lijst, (QStringList{"1001,2,5", "W50", "/abs/c.grf"}));
}

// A list file that does not exist stays in the list as an ordinary parameter. No arguments give an
// empty list.
TEST_F(Startbestanden, AMissingParameterListFileIsAnOrdinaryParameter) {
    const QStringList args{"a.grf", "weg.xqgrf", "b.grf"};
    EXPECT_EQ(verzamelparameters(args, werkmap), args);
    EXPECT_EQ(verzamelparameters({}, werkmap), QStringList());
}

// The UTF-8 file and the Windows-1252 file must both read back as the same file name.
TEST_F(Startbestanden, ParameterListFilesInOtherEncodingsAndSizes) {
    // UTF-8 with a byte order mark, and Windows-1252 from an older system.
    EXPECT_EQ(leesparameterbestand(maak("utf8.xqgrf", "\xEF\xBB\xBFr\xC3\xA9"
                                                      "el.grf\n")),
              QStringList{QString::fromUtf8("réel.grf")});
    EXPECT_EQ(leesparameterbestand(maak("oud.xqgrf", "r\xE9"
                                                     "el.grf\r\n")),
              QStringList{QString::fromUtf8("réel.grf")});

    // Fifty lines past the limit: the extra lines are cut off, and reading still succeeds.
    QByteArray veel;
    for (int i = 0; i < maxparameterregels + 50; ++i)
        veel += "W50\n";
    const auto regels = leesparameterbestand(maak("veel.xqgrf", veel));
    ASSERT_TRUE(regels);
    EXPECT_EQ(regels->size(), maxparameterregels);

    // A file one byte over the size limit, or a missing file, gives no result at all rather than a
    // partial list.
    EXPECT_FALSE(
        leesparameterbestand(maak("groot.xqgrf", QByteArray(maxparameterbestand + 1, 'a'))));
    EXPECT_FALSE(leesparameterbestand(tmp.filePath("weg.xqgrf")));
}

// Folders are tried in list order, and the first that holds a regular file wins. Once prog has the
// file, it beats data; a folder named formule.src in werk does not count; an empty list entry
// matches nothing; and a name found nowhere gives an empty string.
TEST_F(Startbestanden, ShippedFilesAreFoundInTheFirstFolderThatHoldsThem) {
    const QString werk = tmp.filePath("werk"), prog = tmp.filePath("prog"),
                  data = tmp.filePath("data");
    const QStringList mappen{werk, QString(), prog, data};
    const QString inData = maak("data/formule.src");
    EXPECT_EQ(vindmeegeleverd("formule.src", mappen), inData);
    const QString inProg = maak("prog/formule.src");
    EXPECT_EQ(vindmeegeleverd("formule.src", mappen), inProg);
    QDir().mkpath(werk + "/formule.src"); // a folder of that name is no file
    EXPECT_EQ(vindmeegeleverd("formule.src", mappen), inProg);
    EXPECT_TRUE(vindmeegeleverd("anders.src", mappen).isEmpty());
}

} // namespace
} // namespace lumetra
