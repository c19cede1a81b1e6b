// What the graph window does with documents as a desktop program does: the
// recent files in the file menu, a document dropped on the window, the
// question before a changed document is let go, and the window's place.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include "grafiekvenster.h"
#include "platform/filechooser.h"

namespace lumetra {
namespace {

class Bestanden : public Grafiekvenster {
  protected:
    void SetUp() override {
        Grafiekvenster::SetUp();
        ASSERT_TRUE(map.isValid());
        // Two documents on disk: one function each.
        for (const char* f : {"x^2", "2x+1"}) {
            ASSERT_EQ(venster->voegvoorschrifttoe(QString::fromLatin1(f)), QString());
            const QString pad = map.filePath(QStringLiteral("doc%1.grf").arg(paden.size()));
            ASSERT_TRUE(venster->opslaanals(pad));
            paden << pad;
            venster->allesverwijderen();
        }
        meldingen.clear();
    }
    void TearDown() override {
        setFileChooserHook({});
        Grafiekvenster::TearDown();
    }

    QMenu* recentemenu() {
        for (QAction* a : venster->menuBar()->actions())
            if (a->menu() && a->text() == QStringLiteral("&Bestand"))
                for (QAction* b : a->menu()->actions())
                    if (b->menu() && b->text() == QStringLiteral("&Recente bestanden"))
                        return b->menu();
        return nullptr;
    }
    QStringList recentenamen() {
        QMenu* m = recentemenu();
        Q_EMIT m->aboutToShow();
        QStringList namen;
        for (QAction* a : m->actions())
            namen << a->text();
        return namen;
    }
    void laatvallen(const QString& pad) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(pad)});
        QDragEnterEvent binnen(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton,
                               Qt::NoModifier);
        QApplication::sendEvent(venster.get(), &binnen);
        if (!binnen.isAccepted()) return;
        QDropEvent val(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(venster.get(), &val);
    }

    QTemporaryDir map;
    QStringList paden;
};

TEST_F(Bestanden, RecenteBestandenOpenenUitHetMenu) {
    ASSERT_NE(recentemenu(), nullptr);
    // The last saved first, each with its key.
    EXPECT_EQ(recentenamen(), (QStringList{"&1 doc1.grf", "&2 doc0.grf"}));
    recentemenu()->actions()[1]->trigger();
    ASSERT_EQ(doc->aantal(), 1);
    EXPECT_EQ(doc->functie(0)->LinearText(), "x^2");
    // Opening brings it to the front; a file that is gone leaves the list.
    EXPECT_EQ(recentenamen(), (QStringList{"&1 doc0.grf", "&2 doc1.grf"}));
    ASSERT_TRUE(QFile::remove(paden[1]));
    EXPECT_EQ(recentenamen(), (QStringList{"&1 doc0.grf"}));
    ASSERT_TRUE(QFile::remove(paden[0]));
    EXPECT_EQ(recentenamen(), (QStringList{"(geen)"}));
    EXPECT_FALSE(recentemenu()->actions()[0]->isEnabled());
}

TEST_F(Bestanden, EenGesleeptDocumentOpentInHetVenster) {
    laatvallen(paden[1]);
    ASSERT_EQ(doc->aantal(), 1);
    EXPECT_EQ(doc->functie(0)->LinearText(), "2x+1");
    // Anything but a graph document is refused at the door.
    const QString tekst = map.filePath(QStringLiteral("notities.txt"));
    QFile f(tekst);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    laatvallen(tekst);
    EXPECT_EQ(doc->functie(0)->LinearText(), "2x+1");
    EXPECT_TRUE(meldingen.isEmpty());
}

TEST_F(Bestanden, EenGewijzigdDocumentWordtEerstAangebodenOmTeBewaren) {
    // Opened and unchanged: no question.
    ASSERT_TRUE(venster->openen(paden[0]));
    EXPECT_FALSE(doc->gewijzigd);
    laatvallen(paden[1]);
    EXPECT_TRUE(meldingen.isEmpty());
    ASSERT_EQ(doc->functie(0)->LinearText(), "2x+1");

    // A change, then another document: "Annuleren" keeps everything.
    ASSERT_EQ(venster->voegvoorschrifttoe(QStringLiteral("x^3")), QString());
    EXPECT_TRUE(doc->gewijzigd);
    int antwoord = MR_ANNULEER;
    zetMeldingHandler([&](const QString& t, int, Knoppen k) {
        meldingen << t;
        if (t != QLatin1String(WIJZIGINGEN_BEWAREN)) return MR_OK; // "... is op schijf bewaard"
        EXPECT_TRUE(k.testFlag(Knop::Annuleer));
        return antwoord;
    });
    laatvallen(paden[0]);
    EXPECT_EQ(meldingen, QStringList{QString::fromUtf8(WIJZIGINGEN_BEWAREN)});
    EXPECT_EQ(doc->aantal(), 2);
    venster->allesverwijderen();
    EXPECT_EQ(doc->aantal(), 2);

    // "Ja" saves it where it came from, then the other one opens.
    antwoord = MR_JA;
    laatvallen(paden[0]);
    EXPECT_EQ(doc->functie(0)->LinearText(), "x^2");
    ASSERT_TRUE(venster->openen(paden[1]));
    EXPECT_EQ(doc->aantal(), 2);

    // "Nee" lets the change go: "Nieuw" empties without a second question.
    ASSERT_EQ(venster->voegvoorschrifttoe(QStringLiteral("x^4")), QString());
    antwoord = MR_NEE;
    meldingen.clear();
    venster->allesverwijderen();
    EXPECT_EQ(meldingen, QStringList{QString::fromUtf8(WIJZIGINGEN_BEWAREN)});
    EXPECT_EQ(doc->aantal(), 0);
    EXPECT_FALSE(doc->gewijzigd);
    ASSERT_TRUE(venster->openen(paden[1]));
    EXPECT_EQ(doc->aantal(), 2);
}

TEST_F(Bestanden, EenNieuwDocumentZonderNaamVraagtWaarHetHeen) {
    ASSERT_EQ(venster->voegvoorschrifttoe(QStringLiteral("x^3")), QString());
    const QString doel = map.filePath(QStringLiteral("nieuw.grf"));
    setFileChooserHook([&](const FileChoice& c) {
        EXPECT_EQ(c.kind, FileChoice::Save);
        return doel;
    });
    zetMeldingHandler([&](const QString& t, int, Knoppen) {
        meldingen << t;
        return t == QLatin1String(WIJZIGINGEN_BEWAREN) ? MR_JA : MR_OK;
    });
    laatvallen(paden[0]);
    EXPECT_TRUE(QFile::exists(doel));
    EXPECT_EQ(doc->functie(0)->LinearText(), "x^2");
    EXPECT_EQ(recentenamen().value(1), QStringLiteral("&2 nieuw.grf"));
}

TEST_F(Bestanden, HetVensterOnthoudtZijnPlaats) {
    venster->setGeometry(120, 80, 820, 610);
    venster->close();
    const QByteArray geometrie =
        QSettings().value(QStringLiteral("grafiekvenster/geometrie")).toByteArray();
    ASSERT_FALSE(geometrie.isEmpty());
    QMainWindow ander;
    ASSERT_TRUE(ander.restoreGeometry(geometrie));
    EXPECT_EQ(ander.size(), QSize(820, 610));
}

} // namespace
} // namespace lumetra
