// The recent-files list: newest first, once each, at most ten, and only
// files that still exist.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "graphwin/recentebestanden.h"

namespace lumetra {
namespace {

class Recente : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(map.isValid()); }
    QString bestand(const QString& naam) {
        const QString pad = map.filePath(naam);
        QFile f(pad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return pad;
    }
    QTemporaryDir map;
    QSettings instellingen{QDir(QDir::tempPath()).filePath(QStringLiteral("recente_test.ini")),
                           QSettings::IniFormat};
    void TearDown() override { instellingen.clear(); }
};

TEST_F(Recente, NieuwsteVoorOpEnElkEenKeer) {
    Recentebestanden r(&instellingen);
    const QString a = bestand("a.grf"), b = bestand("b.grf");
    EXPECT_TRUE(r.lijst().isEmpty());
    r.voegtoe(a);
    r.voegtoe(b);
    r.voegtoe(a);
    EXPECT_EQ(r.lijst(), (QStringList{a, b}));
    // Kept in the settings: a new list over the same settings sees it.
    EXPECT_EQ(Recentebestanden(&instellingen).lijst(), (QStringList{a, b}));
}

TEST_F(Recente, HoogstensTienEnAlleenBestaandeBestanden) {
    Recentebestanden r(&instellingen);
    QStringList paden;
    for (int i = 0; i < 12; ++i) {
        paden.prepend(bestand(QStringLiteral("f%1.grf").arg(i)));
        r.voegtoe(paden.front());
    }
    EXPECT_EQ(r.lijst(), paden.mid(0, MAX_RECENTE_BESTANDEN));
    // A file that is gone is left out, and out of the stored list too.
    ASSERT_TRUE(QFile::remove(paden[1]));
    const QStringList zonder = r.lijst();
    EXPECT_EQ(zonder.size(), MAX_RECENTE_BESTANDEN - 1);
    EXPECT_FALSE(zonder.contains(paden[1]));
    EXPECT_FALSE(instellingen.value(QStringLiteral("grafiekvenster/recentebestanden"))
                     .toStringList()
                     .contains(paden[1]));
}

} // namespace
} // namespace lumetra
