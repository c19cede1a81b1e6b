/*
 * Checks where the settings file is looked for and saved, and how profiles survive a save and a
 * read. Each test gets its own temporary folder: pad joins a name to it, schrijf makes any missing
 * parent folders and writes raw bytes, and lees gives a file's bytes back, or an empty array when
 * it cannot be opened. Saving reports success with an empty QString and failure with a message,
 * and reading gives a Profielenlezing holding a list and a fout text.
 */
#include "shell/instellingenbestand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#include "shell_test_util.h"

namespace lumetra {
namespace {

class Instellingenbestand : public ::testing::Test {
  protected:
    // Without a valid temporary folder every path from pad would point nowhere, so the test stops
    // here.
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }

    QString pad(const QString& naam) const { return tmp.filePath(naam); }
    void schrijf(const QString& naam, const QByteArray& bytes) const {
        // Names such as "prog/lumetra.ini" can then be written before their folder exists.
        QDir().mkpath(QFileInfo(pad(naam)).absolutePath());
        QFile f(pad(naam));
        // A failed ASSERT here leaves only this helper; the test itself carries on with the
        // failure recorded.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray lees(const QString& naam) const {
        QFile f(pad(naam));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir tmp;
};

TEST_F(Instellingenbestand, WhereTheSettingsAreReadAndSaved) {
    const QString programma = pad("prog"), config = pad("config");
    const QString eigen = config + "/lumetra/lumetra.ini";
    // Only the program folder is created; the config folder is left absent, and the user's own
    // path is still expected as config + "/lumetra/lumetra.ini".
    QDir().mkpath(programma);

    // No file beside the program: the user's own file.
    auto plek = instellingenplek("", programma, config);
    EXPECT_EQ(plek.bron, eigen);
    EXPECT_EQ(plek.bewaarpad, eigen);

    // A classroom install with its file beside the program.
    schrijf("prog/lumetra.ini", "[ALGEMEEN]\n");
    plek = instellingenplek("", programma, config);
    EXPECT_EQ(plek.bron, programma + "/lumetra.ini");
    EXPECT_EQ(plek.bewaarpad, programma + "/lumetra.ini");

    // A start parameter wins, also when its file does not exist yet.
    plek = instellingenplek(pad("klas/3a.ini"), programma, config);
    EXPECT_EQ(plek.bron, pad("klas/3a.ini"));
    EXPECT_EQ(plek.bewaarpad, pad("klas/3a.ini"));

    // Settings from the web are saved to the user's own file.
    plek = instellingenplek("HTTPS:\\\\school.example\\lumetra.ini", programma, config);
    EXPECT_EQ(plek.bron, "HTTPS://school.example/lumetra.ini");
    EXPECT_EQ(plek.bewaarpad, eigen);
}

TEST_F(Instellingenbestand, SavesIntoAFolderThatDoesNotExistYetAndReadsItBack) {
    tinstellijst lijst = test::drieProfielen();
    lijst.wachtwoord = twachtwoord::nieuw("Geheim42", test::testiteraties);
    // Neither config nor config/lumetra exists yet, so bewaarprofielen has to create both before
    // it can write.
    const QString bestand = pad("config/lumetra/lumetra.ini");
    ASSERT_EQ(bewaarprofielen(lijst, bestand), QString());

    const Profielenlezing lezing = leesprofielenbestand(bestand);
    EXPECT_TRUE(lezing.fout.isEmpty());
    ASSERT_EQ(lezing.lijst.profielen.size(), 3u);
    EXPECT_EQ(lezing.lijst.profielen[2], lijst.profielen[2]);
    EXPECT_TRUE(lezing.lijst.wachtwoord.klopt("Geheim42"));
}

TEST_F(Instellingenbestand, AnOldPasswordIsReplacedByItsHashOnSave) {
    std::string oud = "Geheim42";
    // Each byte of the password is bitwise inverted to build the value stored under the old
    // wachtwoord key.
    for (char& c : oud)
        c = static_cast<char>(~static_cast<unsigned char>(c));
    schrijf("oud.ini", QByteArray::fromStdString("[ALGEMEEN]\r\naantal=1\r\nwachtwoord=" + oud +
                                                 "\r\n[LT_0]\r\nnaam=Klas\r\n"));

    Profielenlezing lezing = leesprofielenbestand(pad("oud.ini"));
    ASSERT_TRUE(lezing.lijst.wachtwoord.isOud());
    ASSERT_EQ(bewaarprofielen(lezing.lijst, pad("oud.ini")), QString());
    // The check is on the same lezing.lijst that was passed in, so saving must also change the
    // password it was given, not just the file.
    EXPECT_FALSE(lezing.lijst.wachtwoord.isOud());

    const QByteArray bytes = lees("oud.ini");
    EXPECT_FALSE(bytes.contains("Geheim42"));
    EXPECT_FALSE(bytes.contains(QByteArray::fromStdString(oud)));
    // Neither the plain text, the inverted form nor a wachtwoord= line may remain, yet reading
    // back still accepts Geheim42, so the hash is kept under some other key.
    EXPECT_FALSE(bytes.contains("\nwachtwoord="));
    EXPECT_TRUE(leesprofielenbestand(pad("oud.ini")).lijst.wachtwoord.klopt("Geheim42"));
}

TEST_F(Instellingenbestand, SavingToAnUnwritablePlaceIsReportedAndLeavesNoFile) {
    // A regular file sits where the folder of the target would have to be, so that folder cannot
    // be made.
    schrijf("gewoon_bestand", "geen map");
    tinstellijst lijst = tinstellijst::ingebouwd();
    const QString onmogelijk = pad("gewoon_bestand/lumetra.ini");
    EXPECT_FALSE(bewaarprofielen(lijst, onmogelijk).isEmpty());
    EXPECT_FALSE(QFile::exists(onmogelijk));
    // A folder where the file should be.
    QDir().mkpath(pad("map.ini"));
    EXPECT_FALSE(bewaarprofielen(lijst, pad("map.ini")).isEmpty());
}

TEST_F(Instellingenbestand, FilesThatCannotBeReadGiveTheBuiltInProfileAndAMessage) {
    QFile groot(pad("groot.ini"));
    ASSERT_TRUE(groot.open(QIODevice::WriteOnly));
    // Resizing makes a file one byte over maxinstellingenbestand without writing any content into
    // it.
    ASSERT_TRUE(groot.resize(maxinstellingenbestand + 1));
    groot.close();
    QDir().mkpath(pad("map.ini"));

    // A missing file, an oversized one and a folder each give a message and a list holding only
    // the built-in profile.
    for (const QString& naam :
         {QString("ontbreekt.ini"), QString("groot.ini"), QString("map.ini")}) {
        const Profielenlezing lezing = leesprofielenbestand(pad(naam));
        EXPECT_FALSE(lezing.fout.isEmpty()) << naam.toStdString();
        ASSERT_EQ(lezing.lijst.profielen.size(), 1u);
        EXPECT_EQ(lezing.lijst.profielen[0], tinstelobject::ingebouwd());
    }
}

} // namespace
} // namespace lumetra
