// The shipped help pages open in the program's own help window; web
// addresses go to the browser, and a failure there is said.
#include "shell/thelpform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

#include "platform/melding.h"
#include "shell/help.h"

namespace lumetra {
namespace {

// Help settings are global, so SetUp clears the web base and the opener and points the help folder
// at a throwaway folder. The message handler records each text and answers OK, so no dialog waits
// for a user.
class Helpvenster : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        zetHelpbasis({});
        zetHelpOpener({});
        zetHelpmappen({tmp.path()});
        schrijf("welkom",
                "<html><head><title>Welkom</title></head><body>"
                "<a href=\"lijn.htm\">lijn</a> <a href=\"https://example.invalid/\">web</a>"
                "</body></html>");
        schrijf("lijn", "<html><head><title>De rechte lijn</title></head><body>x</body></html>");
        // Collects every message so a test can count them and check their wording.
        zetMeldingHandler([this](const QString& tekst, int, Knoppen) {
            meldingen.push_back(tekst);
            return MR_OK;
        });
    }
    // Deleting the window found among the top-level widgets makes the next test create a fresh
    // one. The global handler and help folders are also reset.
    void TearDown() override {
        if (Thelpform* v = venster()) delete v;
        zetMeldingHandler({});
        zetHelpmappen({});
    }
    void schrijf(const char* naam, const char* html) {
        QDir().mkpath(tmp.filePath("help"));
        QFile f(tmp.filePath(QStringLiteral("help/") + naam + ".htm"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(html);
    }
    // toonhelp only returns a bool, so the window is found by scanning the top-level widgets; this
    // gives null if none is open.
    static Thelpform* venster() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* h = qobject_cast<Thelpform*>(w)) return h;
        return nullptr;
    }
    QToolButton* knop(const char* naam) {
        return venster()->findChild<QToolButton*>(QString::fromLatin1(naam));
    }
    // Gives the base name of the shown local file, such as "welkom" for help/welkom.htm.
    QString pagina() const {
        return QFileInfo(venster()->browser()->source().toLocalFile()).baseName();
    }

    QTemporaryDir tmp;
    std::vector<QString> meldingen;
};

// Request 100 opens the welkom page in a visible window titled "Help - " plus the page's own
// title. Back is disabled on the first page.
TEST_F(Helpvenster, EenMeegeleverdePaginaOpentInHetEigenVenster) {
    ASSERT_TRUE(toonhelp(100));
    Thelpform* v = venster();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(pagina(), "welkom");
    EXPECT_EQ(v->windowTitle(), "Help - Welkom");
    EXPECT_FALSE(knop("Terug")->isEnabled());

    // A link within the help stays in the window, with back and forward.
    Q_EMIT v->browser()->anchorClicked(QUrl(QStringLiteral("lijn.htm")));
    EXPECT_EQ(pagina(), "lijn");
    EXPECT_EQ(v->windowTitle(), "Help - De rechte lijn");
    ASSERT_TRUE(knop("Terug")->isEnabled());
    QTest::mouseClick(knop("Terug"), Qt::LeftButton);
    EXPECT_EQ(pagina(), "welkom");
    QTest::mouseClick(knop("Vooruit"), Qt::LeftButton);
    EXPECT_EQ(pagina(), "lijn");
    QTest::mouseClick(knop("Begin"), Qt::LeftButton);
    EXPECT_EQ(pagina(), "welkom");

    // A second help request reuses the window.
    ASSERT_TRUE(toonhelp(8));
    EXPECT_EQ(venster(), v);
    EXPECT_EQ(pagina(), "lijn");
    EXPECT_TRUE(meldingen.empty());
}

// In this test environment nothing can open web pages. The help window keeps its page, and a
// single message names the address.
TEST_F(Helpvenster, EenWebadresZonderBrowserGeeftEenMelding) {
    ASSERT_TRUE(toonhelp(100));
    // Without a platform that opens web pages (as offscreen), the user is told.
    Q_EMIT venster()->browser()->anchorClicked(QUrl(QStringLiteral("https://example.invalid/")));
    EXPECT_EQ(pagina(), "welkom");
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_TRUE(meldingen[0].startsWith("Kan de pagina https://example.invalid/ niet openen."))
        << meldingen[0].toStdString();

    // With a web help base set, the help request itself fails, returns false and gives one
    // message.
    meldingen.clear();
    zetHelpbasis(QStringLiteral("https://help.example.invalid/"));
    EXPECT_FALSE(toonhelp(1));
    EXPECT_EQ(meldingen.size(), 1u);
}

} // namespace
} // namespace lumetra
