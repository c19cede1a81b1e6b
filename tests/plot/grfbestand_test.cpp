// Graph documents on disk and from a web address: atomic saving that
// reports failure, loading by path or address, and the messages of files
// that are missing, unreadable or damaged.
#include "plot/grfbestand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "../support/webserver.h"
#include "engine/nametable.h"

using namespace lumetra;

namespace {

// Each test gets a fresh temporary directory and a document holding one function, A(x) = x^2 + 1,
// with its names registered. TearDown removes the user functions so that A does not carry over
// into the next test.
class GrfBestand : public ::testing::Test {
  protected:
    void SetUp() override {
        // Every path in these tests lies inside this directory. If it could not be created, the
        // test fails before its body runs.
        ASSERT_TRUE(map.isValid());
        doc.assen.xnaam = "x", doc.assen.ynaam = "y";
        // Given ranges, so that loading leaves them as they are.
        doc.assen.ymintekst = "-10", doc.assen.ymaxtekst = "10";
        // The values checked after loading come from this formula: A(2) = 5 and A(1) = 2.
        auto f = std::make_unique<tfunctie>("x^2 + 1");
        f->naam = "A";
        doc.voegtoe(std::move(f));
        // The loading test checks that A is still found in the name table after each refused file,
        // so the names must be registered here first.
        doc.registreer();
    }
    void TearDown() override { naamtabel().verwijderGebruikersfuncties(); }

    // The name may hold subdirectories, such as "bestaat/niet/a.grf", which are joined below the
    // temporary directory as they are.
    QString pad(const QString& naam) const { return map.filePath(naam); }
    // An ASSERT inside this void helper only leaves the helper, so the calling test keeps running
    // after a failed open.
    static void schrijf(const QString& pad, const QByteArray& bytes) {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir map;
    tfunctielijst doc;
};

TEST_F(GrfBestand, BewarenEnLadenViaEenPad) {
    const QString bestand = pad(QStringLiteral("grafiek één.grf"));
    // An empty message means the save succeeded.
    ASSERT_EQ(bewaargrf(doc, bestand), QString());
    // The document takes over the bare file name, accents included, and the full path as its own.
    EXPECT_EQ(QString::fromStdString(doc.bestandsnaam), QStringLiteral("grafiek één.grf"));
    EXPECT_EQ(QString::fromStdString(doc.bestandspad), bestand);

    GrfGeladen g = laadgrf(bestand);
    ASSERT_TRUE(g.ok()) << g.melding.toStdString();
    EXPECT_EQ(g.document->functie(0)->Evaluate(2).value, 5);
    EXPECT_EQ(g.document->bestandspad, doc.bestandspad);
    // Writing the loaded copy and the original to bytes and comparing them checks every saved
    // field at once.
    EXPECT_EQ(schrijfgrf(*g.document), schrijfgrf(doc));
}

TEST_F(GrfBestand, EenMislukteBewaringWordtGemeldEnLaatAllesStaan) {
    const QString oud = pad(QStringLiteral("oud.grf"));
    ASSERT_EQ(bewaargrf(doc, oud), QString());

    // The subdirectories do not exist, so the file cannot be created here.
    const QString onmogelijk = pad(QStringLiteral("bestaat/niet/a.grf"));
    const QString melding = bewaargrf(doc, onmogelijk);
    EXPECT_EQ(melding,
              QStringLiteral("Het bestand %1 kon niet worden opgeslagen.").arg(onmogelijk));
    // A failed save leaves nothing behind at the target path.
    EXPECT_FALSE(QFile::exists(onmogelijk));
    EXPECT_EQ(QString::fromStdString(doc.bestandspad), oud) << "the document keeps its file";
}

TEST_F(GrfBestand, LadenMeldtWatErMisIs) {
    // These two files differ only in their first byte, so the version field alone decides which of
    // the two messages comes back.
    schrijf(pad(QStringLiteral("kapot.grf")), QByteArray("\x1e\0\0\0\0", 5));
    schrijf(pad(QStringLiteral("later.grf")), QByteArray("\x1f\0\0\0\0", 5));
    // A directory with a .grf name exists, so it is not reported as missing, but it cannot be
    // opened as a file.
    QDir(map.path()).mkdir(QStringLiteral("map.grf"));

    // The nietgevonden flag is true only for the path that does not exist at all.
    struct Geval {
        QString pad;
        QString melding;
        bool nietgevonden;
    } gevallen[] = {
        {pad(QStringLiteral("weg.grf")),
         QStringLiteral("Het bestand %1 bestaat niet.").arg(pad(QStringLiteral("weg.grf"))), true},
        {pad(QStringLiteral("kapot.grf")), QString::fromLatin1(BESCHADIGD_MELDING), false},
        {pad(QStringLiteral("later.grf")), QString::fromLatin1(LATERE_VERSIE_MELDING), false},
        {pad(QStringLiteral("map.grf")),
         QStringLiteral("Kan het bestand %1 niet openen.").arg(pad(QStringLiteral("map.grf"))),
         false},
    };
    for (const Geval& c : gevallen) {
        GrfGeladen g = laadgrf(c.pad);
        EXPECT_FALSE(g.ok()) << c.pad.toStdString();
        EXPECT_EQ(g.melding, c.melding);
        EXPECT_EQ(g.nietgevonden, c.nietgevonden) << c.pad.toStdString();
    }
    // The document in use is still registered under its names.
    EXPECT_TRUE(naamtabel().FindFunctie("A"));

    // An empty path is refused without a message.
    GrfGeladen niets = laadgrf(QString());
    EXPECT_FALSE(niets.ok());
    EXPECT_TRUE(niets.melding.isEmpty());
}

TEST_F(GrfBestand, GrfWordtAlleenAanEenNaamZonderPuntToegevoegd) {
    // ".grf" is added only when the last path component has no dot. "/les.2/grafiek" still gets
    // one, while an existing extension in any case, a trailing dot, or an empty name is left as it
    // is.
    const std::pair<const char*, const char*> gevallen[] = {
        {"/les/grafiek", "/les/grafiek.grf"},
        {"/les.2/grafiek", "/les.2/grafiek.grf"},
        {"/les/grafiek.GRP", "/les/grafiek.GRP"},
        {"grafiek.", "grafiek."},
        {"", ""},
    };
    for (auto [in, uit] : gevallen)
        EXPECT_EQ(metgrfextensie(QString::fromLatin1(in)), QString::fromLatin1(uit)) << in;
}

TEST_F(GrfBestand, LadenVanEenWebadres) {
    // The server hands out exactly the bytes that saving the fixture document would write.
    const QByteArray bytes = QByteArray::fromStdString(schrijfgrf(doc));
    test::Webserver server;
    ASSERT_TRUE(server.luistert());
    server.zet("/les/doc.grf", bytes);
    // The address is written with an upper-case scheme and backslashes, yet it must reach the
    // resource the server holds under "/les/doc.grf".
    const QString basis = QStringLiteral("HTTP:\\\\127.0.0.1:%1").arg(server.poort());

    GrfGeladen g = laadgrf(basis + QStringLiteral("\\les\\doc.grf"));
    ASSERT_TRUE(g.ok()) << g.melding.toStdString();
    EXPECT_EQ(g.document->functie(0)->Evaluate(1).value, 2);
    EXPECT_EQ(g.document->bestandsnaam, "doc.grf");
    // A document from the web gets a file name but no path.
    EXPECT_EQ(g.document->bestandspad, "") << "saving asks for a place on disk";

    // A resource the server does not have counts as not found, and the message carries the HTTP
    // status.
    GrfGeladen weg = laadgrf(basis + QStringLiteral("/les/weg.grf"));
    EXPECT_FALSE(weg.ok());
    EXPECT_TRUE(weg.nietgevonden);
    EXPECT_TRUE(weg.melding.contains(QStringLiteral("404"))) << weg.melding.toStdString();
}

} // namespace
