/*
 * Covers the mapping from help context numbers to page names in helprecords, and how toonhelp
 * turns a page into an address and hands it to the opener. With a help site base set and valid,
 * the address is built on that site. Otherwise a shipped page is searched for under the help
 * folders in the order they were given. The fixture points those folders at a temporary directory
 * and installs an opener that only records each URL, so nothing is launched. It also clears the
 * base before and after each test, because these settings are global.
 */
#include "shell/help.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/qt_printers.h"

namespace lumetra {
namespace {

class Help : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        zetHelpbasis({});
        // werk comes before prog; TheShippedPageWithoutAHelpSite depends on this order.
        zetHelpmappen({tmp.filePath("werk"), tmp.filePath("prog")});
        // The opener records the URL and reports success, so toonhelp's result reflects only
        // whether an address was found.
        zetHelpOpener([this](const QUrl& url) {
            geopend.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        // Resetting the opener and base keeps the recording lambda, which captures this fixture,
        // from outliving it.
        zetHelpOpener({});
        zetHelpbasis({});
    }

    // Writes a minimal page at <map>/help/<naam>.htm, creating folders as needed, and returns its
    // path for comparison with the opened URL.
    QString pagina(const QString& map, const QString& naam) const {
        const QString pad = tmp.filePath(map + "/help/" + naam + ".htm");
        QDir().mkpath(QFileInfo(pad).absolutePath());
        QFile f(pad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html></html>");
        return pad;
    }

    QTemporaryDir tmp;
    std::vector<QUrl> geopend;
};

TEST_F(Help, ContextsAndTheirPages) {
    EXPECT_EQ(helprecords.size(), 33u);
    std::set<std::int32_t> contexten;
    std::set<std::string> paginas;
    for (const thelprecord& r : helprecords) {
        contexten.insert(r.context);
        paginas.insert(r.pagina);
    }
    // Both sets must be as large as the list, so no context number and no page name occurs twice.
    EXPECT_EQ(contexten.size(), helprecords.size());
    EXPECT_EQ(paginas.size(), helprecords.size());

    struct Geval {
        std::int32_t context;
        const char* pagina;
    };
    // Contexts 0, 7, -1 and 99999 have no page and give an empty name.
    for (const Geval& g : std::vector<Geval>{{100, "welkom"},
                                             {1, "grafieken"},
                                             {3, "formulenew"},
                                             {16, "instelling"},
                                             {415, "invoerenvaneendifferentiaalvergelijking"},
                                             {14, "zoekopgtxt"},
                                             {0, ""},
                                             {7, ""},
                                             {-1, ""},
                                             {99999, ""}})
        EXPECT_EQ(helppagina(g.context), g.pagina) << g.context;
}

TEST_F(Help, OnTheHelpSite) {
    struct Geval {
        const char* basis;
        const char* adres;
    };
    // Each base is normalised before the page is added after "index.html?": a missing trailing
    // slash is added, leading spaces are dropped, the scheme is lowercased, backslashes become
    // slashes, and any query or fragment is removed.
    for (const Geval& g : std::vector<Geval>{
             {"https://help.example/lumetra/",
              "https://help.example/lumetra/htmlLMned/index.html?grafieken.htm"},
             {"https://help.example/lumetra",
              "https://help.example/lumetra/htmlLMned/index.html?grafieken.htm"},
             {"  http://help.example", "http://help.example/htmlLMned/index.html?grafieken.htm"},
             {"HTTP:\\\\help.example\\lm\\",
              "http://help.example/lm/htmlLMned/index.html?grafieken.htm"},
             // What follows the path would swallow the page.
             {"https://help.example/a/?x=1#boven",
              "https://help.example/a/htmlLMned/index.html?grafieken.htm"},
         }) {
        geopend.clear();
        zetHelpbasis(g.basis);
        EXPECT_TRUE(toonhelp(1)) << g.basis;
        ASSERT_EQ(geopend.size(), 1u) << g.basis;
        EXPECT_EQ(geopend[0].toString(), g.adres) << g.basis;
    }
}

TEST_F(Help, TheShippedPageWithoutAHelpSite) {
    const QString inProg = pagina("prog", "welkom");
    ASSERT_TRUE(toonhelp(100));
    EXPECT_EQ(geopend.back(), QUrl::fromLocalFile(inProg));
    // The working folder comes first.
    const QString inWerk = pagina("werk", "welkom");
    ASSERT_TRUE(toonhelp(100));
    EXPECT_EQ(geopend.back(), QUrl::fromLocalFile(inWerk));
}

TEST_F(Help, OnlyAWebAddressIsTakenAsTheHelpSite) {
    const QString pad = pagina("prog", "lijn");
    // Other schemes, a host without a scheme, and a scheme with no host are all refused as a base,
    // so toonhelp(8) falls back to the shipped page "lijn".
    for (const char* basis : {"file:///etc/", "javascript:alert(1)//", "ftp://help.example/",
                              "help.example", "https://", "http:\\\\"}) {
        geopend.clear();
        zetHelpbasis(basis);
        ASSERT_TRUE(toonhelp(8)) << basis;
        ASSERT_EQ(geopend.size(), 1u) << basis;
        EXPECT_EQ(geopend[0], QUrl::fromLocalFile(pad)) << basis;
    }
}

TEST_F(Help, NothingOpensForAnUnknownContextOrAMissingPage) {
    pagina("prog", "welkom");
    // Context 7 has no page, and 9 names a page that was never written; with a help site set, 7
    // still opens nothing.
    EXPECT_FALSE(toonhelp(7));
    EXPECT_FALSE(toonhelp(9)); // "parabool" is not there
    zetHelpbasis("https://help.example/");
    EXPECT_FALSE(toonhelp(7));
    EXPECT_TRUE(geopend.empty());
    EXPECT_FALSE(helpadres(7).isValid());
}

TEST_F(Help, EveryContextHasAShippedPage) {
    // LUMETRA_HELPBRON is the shipped help source folder, fixed at build time.
    const QDir bron(QStringLiteral(LUMETRA_HELPBRON));
    QFile index(bron.filePath("index.htm"));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QString inhoudsopgave = QString::fromUtf8(index.readAll());
    ASSERT_TRUE(bron.exists("stijl.css"));

    for (const thelprecord& r : helprecords) {
        const QString naam = QString::fromLatin1(r.pagina) + ".htm";
        QFile f(bron.filePath(naam));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << r.pagina;
        const QByteArray bytes = f.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8);
        // The pages are decoded with a strict UTF-8 decoder so that any bad byte sequence sets
        // hasError.
        const QString tekst = utf8(bytes);
        EXPECT_FALSE(utf8.hasError()) << r.pagina;
        EXPECT_TRUE(tekst.contains(QStringLiteral("<meta charset=\"utf-8\">"))) << r.pagina;
        EXPECT_TRUE(tekst.contains(QStringLiteral("href=\"stijl.css\""))) << r.pagina;
        EXPECT_TRUE(tekst.contains(QRegularExpression("<h1>[^<]+</h1>"))) << r.pagina;
        EXPECT_TRUE(inhoudsopgave.contains("href=\"" + naam + "\"")) << r.pagina;
    }

    // Links between pages lead to pages that exist.
    const QRegularExpression link(QStringLiteral("href=\"([a-z0-9]+\\.htm)\""));
    for (const QString& naam : bron.entryList({"*.htm"})) {
        QFile f(bron.filePath(naam));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString tekst = QString::fromUtf8(f.readAll());
        for (const auto& m : link.globalMatch(tekst))
            EXPECT_TRUE(bron.exists(m.captured(1)))
                << naam.toStdString() << " -> " << m.captured(1).toStdString();
    }
}

} // namespace
} // namespace lumetra
