// The module window, driven offscreen: its closing buttons and the profile's
// "Printer", the caption with the document's file, saving with its message
// and an honest failure, the clipboard, and closing.
#include "modules/frame/tshoweditform.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

#include "platform/filechooser.h"
#include "platform/melding.h"
#include "shell/instelobject.h"
#include "support/qt_printers.h"

using namespace lumetra;

namespace {

// Proefmodule replaces afbeelding with a fixed 40 by 30 image that is entirely green, so the
// clipboard test can compare the copied picture against a known one.
class Proefmodule : public TshoweditForm {
  public:
    using TshoweditForm::TshoweditForm;
    // A fresh image is built on each call, but the fill makes every pixel the same, so two calls
    // compare equal. The clipboard check relies on that.
    QImage afbeelding() const override {
        QImage b(40, 30, QImage::Format_RGB32);
        b.fill(Qt::green);
        return b;
    }
};

// Every message goes through the handler set here, which records its text and kind and answers
// MR_OK. No dialog appears, and the tests can check what was said.
class Modulevenster : public ::testing::Test {
  protected:
    void SetUp() override {
        zetMeldingHandler([this](const QString& t, int soort, Knoppen) {
            meldingen << t;
            soorten.push_back(soort);
            return MR_OK;
        });
    }
    // Both hooks are reset. The file-chooser hook in the saving test captures that test's locals
    // by reference and must not outlive it.
    void TearDown() override {
        zetMeldingHandler({});
        setFileChooserHook({});
    }
    // meldingen and soorten each grow by one per message, so soorten.back() is the kind of
    // meldingen.last().
    QStringList meldingen;
    std::vector<int> soorten;
};

// The loop runs once with printing on and once with it off, each time on a new window built from
// the same profile object.
TEST_F(Modulevenster, DeSlotknoppenEnDePrinterVolgenHetProfiel) {
    tinstelobject profiel;
    for (bool printen : {true, false}) {
        profiel.printen = printen;
        Proefmodule m(QStringLiteral("Oppervlakten"), 1, &profiel);
        // This action is added before voegslotknoppentoe and has no objectName, so it shows up as
        // the leading empty QString in the expected list. The closing buttons therefore go after
        // the actions already there.
        m.knoppenbalk()->addAction(QStringLiteral("eigen"));
        m.voegslotknoppentoe();
        // Only visible actions that are not separators are counted, so a hidden button such as
        // Opdracht is absent from namen.
        QStringList namen;
        for (QAction* a : m.knoppenbalk()->actions())
            if (!a->isSeparator() && a->isVisible()) namen << a->objectName();
        QStringList verwacht = {QString(), QStringLiteral("Klembord"), QStringLiteral("Printer"),
                                QStringLiteral("Help"), QStringLiteral("Hoofdmenu")};
        // With printing off, the expected list is the same list with only Printer taken out.
        if (!printen) verwacht.removeAll(QStringLiteral("Printer"));
        EXPECT_EQ(namen, verwacht) << printen;
        // The assignment button waits for an assignment.
        ASSERT_NE(m.knop(QStringLiteral("Opdracht")), nullptr);
        EXPECT_FALSE(m.knop(QStringLiteral("Opdracht"))->isVisible());
    }
}

// The window here gets no profile (nullptr), and the Klembord and Hoofdmenu buttons still work.
TEST_F(Modulevenster, KlembordKrijgtHetBeeldEnHoofdmenuSluit) {
    Proefmodule m(QStringLiteral("Taylorpolynomen"), 1, nullptr);
    m.voegslotknoppentoe();
    m.show();
    bool gesloten = false;
    QObject::connect(&m, &TshoweditForm::gesloten, [&] { gesloten = true; });
    m.knop(QStringLiteral("Klembord"))->trigger();
    // The clipboard image is converted to RGB32 first, so the comparison is pixel by pixel against
    // the green test image.
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              m.afbeelding());
    m.knop(QStringLiteral("Hoofdmenu"))->trigger();
    // Hoofdmenu both emits gesloten and hides the window.
    EXPECT_TRUE(gesloten);
    EXPECT_FALSE(m.isVisible());
}

TEST_F(Modulevenster, OpslaanZegtWaarHetHeenGingEnEenFoutEerlijk) {
    QTemporaryDir map;
    Proefmodule m(QStringLiteral("Differentiaalvergelijkingen"), 1, nullptr);
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Differentiaalvergelijkingen"));
    const QString pad = map.filePath(QStringLiteral("groei.dvg"));
    // keuzes records each request to the file chooser. The hook always answers pad, as if
    // groei.dvg had been picked.
    std::vector<FileChoice> keuzes;
    setFileChooserHook([&](const FileChoice& k) {
        keuzes.push_back(k);
        return pad;
    });
    // The writer stores three bytes. It returns an empty QString when the open and the write
    // succeed, and an error text otherwise.
    auto schrijf = [](const QString& p) {
        QFile f(p);
        return f.open(QIODevice::WriteOnly) && f.write("dvg") == 3
                   ? QString()
                   : QStringLiteral("Kan niet schrijven");
    };
    // Without a file name saving asks where, starting in the given folder.
    ASSERT_TRUE(m.opslaan(false, QStringLiteral("Dvg(*.dvg)|*.dvg"), QStringLiteral("dvg"),
                          map.path(), schrijf));
    ASSERT_EQ(keuzes.size(), 1u);
    EXPECT_EQ(keuzes[0].start, map.path());
    EXPECT_EQ(keuzes[0].kind, FileChoice::Save);
    // The message names the full path that was chosen.
    EXPECT_EQ(meldingen.last(), QStringLiteral("Het bestand %1 is op schijf bewaard").arg(pad));
    // Only the file name, not its folder, is added to the caption after " | ".
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Differentiaalvergelijkingen | groei.dvg"));
    EXPECT_EQ(m.bestand(), pad);
    // With a name it saves at once; "als" asks again, starting at the file.
    ASSERT_TRUE(m.opslaan(false, {}, {}, map.path(), schrijf));
    // The count is still 1 because saving with a known file does not ask where.
    EXPECT_EQ(keuzes.size(), 1u);
    ASSERT_TRUE(m.opslaan(true, {}, {}, map.path(), schrijf));
    ASSERT_EQ(keuzes.size(), 2u);
    EXPECT_EQ(keuzes[1].start, pad);
    // A failed write says so, and only that.
    meldingen.clear();
    // When the writer returns text, opslaan returns false.
    EXPECT_FALSE(m.opslaan(false, {}, {}, map.path(),
                           [](const QString&) { return QStringLiteral("Kan niet schrijven"); }));
    // Only the writer's own text is shown, with no success message before or after it.
    EXPECT_EQ(meldingen, QStringList({QStringLiteral("Kan niet schrijven")}));
    EXPECT_EQ(soorten.back(), MELDING_FOUT);
    // A cancelled dialog writes nothing and says nothing.
    setFileChooserHook([](const FileChoice&) { return QString(); });
    meldingen.clear();
    bool geschreven = false;
    EXPECT_FALSE(m.opslaan(true, {}, {}, map.path(), [&](const QString&) {
        geschreven = true;
        return QString();
    }));
    EXPECT_FALSE(geschreven);
    EXPECT_TRUE(meldingen.isEmpty());
    // Clearing the file takes the " | groei.dvg" suffix off the caption again.
    m.zetbestand({});
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Differentiaalvergelijkingen"));
}

} // namespace
