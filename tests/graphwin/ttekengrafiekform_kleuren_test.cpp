// The graph window filled as a pupil fills it, through the real dialogs and
// offscreen: items take the palette's colours in turn and are saved with an
// automatic colour; a slider function keeps its colour while items are added
// and its bar starts at "Begin"; a curve's table writes t as it writes x and
// y; a text box's anchor moves with it; formulas that arrive as text are
// listed and opened in their drawn form.
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "../support/modaalscript.h"
#include "../support/testitems.h"
#include "defform_test_util.h"
#include "editor/tekstboom.h"
#include "editor/tformule.h"
#include "engine/numbertext.h"
#include "grafiekvenster.h"
#include "graphwin/parametergrid.h"
#include "graphwin/tdefform3.h"
#include "graphwin/tframe1.h"
#include "graphwin/tlijstform.h"
#include "graphwin/ttabelform.h"
#include "graphwin/twaardetabelform.h"
#include "platform/colors.h"
#include "platform/filechooser.h"
#include "plot/grafiek.h"
#include "plot/grfbestand.h"

namespace lumetra {
namespace {

class Kleurenvenster : public Grafiekvenster {
  protected:
    void SetUp() override {
        Grafiekvenster::SetUp();
        // Given ranges, so that adding items leaves the picture's scale.
        t_assen& a = doc->assen;
        a.xmin = -5, a.xmax = 5, a.ymin = -10, a.ymax = 10;
        a.xmintekst = "-5", a.xmaxtekst = "5", a.ymintekst = "-10", a.ymaxtekst = "10";
        venster->origineel();
    }

    // A formula typed into "Nieuw voorschrift" and accepted; with `schuif`
    // its parameters become sliders and `bewerk` fills their grid.
    void nieuwvoorschrift(const char* tekst, bool schuif = false,
                          std::function<void(QTableWidget*)> bewerk = {}) {
        test::Modaalscript script;
        script.dan<Tdefform3>([&](Tdefform3* d) {
            d->formule()->typtekst(tekst);
            if (schuif) {
                d->wisselpaneel(true);
                QTest::mouseClick(d->paneel()->schuifknop(), Qt::LeftButton);
                if (bewerk) bewerk(d->paneel()->grid());
            }
            d->okclick();
        });
        venster->nieuwvoorschrift();
        EXPECT_TRUE(script.fouten.empty()) << script.fouten.front();
    }

    // A table typed into "Nieuwe tabel" and accepted.
    void nieuwetabel(std::vector<std::pair<const char*, const char*>> rijen) {
        test::Modaalscript script;
        script.dan<Ttabelform>([&](Ttabelform* d) {
            QTableWidget* g = d->grid();
            if (g->rowCount() < int(rijen.size())) g->setRowCount(int(rijen.size()));
            for (int r = 0; r < int(rijen.size()); ++r)
                for (int k = 0; k < 2; ++k) {
                    if (!g->item(r, k)) g->setItem(r, k, new QTableWidgetItem);
                    g->item(r, k)->setText(
                        QString::fromLatin1(k ? rijen[r].second : rijen[r].first));
                }
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
        });
        venster->nieuwetabel();
        EXPECT_TRUE(script.fouten.empty()) << script.fouten.front();
    }

    // Is the colour within two pixels of the graph point (x, y)?
    bool kleurbij(extended x, extended y, BgrColor kleur) const {
        const QImage b = beeld();
        const schermafbeelding& a = venster->tekenvlak()->resultaat().stelsel.afbeelding;
        const QPoint p(schermcoord(a.kolom(x)), schermcoord(a.rij(y)));
        const qreal r = b.devicePixelRatio();
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint q = (p + QPoint(dx, dy)) * r;
                if (b.rect().contains(q) && b.pixelColor(q).rgb() == toQColor(kleur).rgb())
                    return true;
            }
        return false;
    }

    // The colour patch of a row of the list window.
    QRgb staal(int rij) {
        venster->toonlijst(true);
        QApplication::processEvents();
        QListWidget* l = venster->lijstform()->lijst();
        const QImage b = l->viewport()->grab().toImage();
        const QRect r = l->visualItemRect(l->item(rij));
        return b.pixelColor(QPoint(r.left() + 13, r.center().y()) * b.devicePixelRatio()).rgb();
    }

    static QRgb rgb(BgrColor c) { return toQColor(c).rgb(); }
};

TEST_F(Kleurenvenster, DeEersteDrieItemsUitDeDialogenZijnBlauwBlauwgroenEnGroen) {
    nieuwvoorschrift("x");
    nieuwvoorschrift("x^2-3");
    nieuwetabel({{"-4", "-8"}, {"4", "-8"}});
    ASSERT_EQ(doc->aantal(), 3);
    ASSERT_TRUE(doc->functie(2)->IsTabel());
    EXPECT_TRUE(kleurbij(2.5L, 2.5L, bgr::blue));   // y = x
    EXPECT_TRUE(kleurbij(-2.5L, 3.25L, bgr::teal)); // y = x^2 - 3
    EXPECT_TRUE(kleurbij(1, -8, bgr::green));       // the table's segment
    EXPECT_FALSE(kleurbij(2.5L, 2.5L, bgr::black));
    const BgrColor verwacht[] = {bgr::blue, bgr::teal, bgr::green};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(doc->functie(i)->kleur, AUTOKLEUR) << i;
        EXPECT_EQ(staal(i), rgb(verwacht[i])) << "rij " << i;
    }
    // Saved and read back, the colours are still automatic.
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("kleuren.grf"));
    ASSERT_TRUE(venster->opslaanals(pad));
    const GrfGeladen g = laadgrf(pad);
    ASSERT_TRUE(g.ok()) << g.melding.toStdString();
    ASSERT_EQ(g.document->aantal(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(g.document->functie(i)->kleur, AUTOKLEUR) << i;
}

TEST_F(Kleurenvenster, EenImportIsOokAutomatisch) {
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("meting.txt"));
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("-4 6\n4 6\n");
    f.close();
    setFileChooserHook([pad](const FileChoice&) { return pad; });
    nieuwvoorschrift("x");
    venster->tabelimporteren();
    setFileChooserHook({});
    ASSERT_EQ(doc->aantal(), 2);
    EXPECT_EQ(doc->functie(1)->kleur, AUTOKLEUR);
    EXPECT_TRUE(kleurbij(1, 6, bgr::teal));
}

// The slider function was entered first: blue, in the picture and in the
// list, whatever is added after it. Its bar starts at the "Begin" typed.
TEST_F(Kleurenvenster, EenSchuiffunctieHoudtZijnKleurEnBegintBijBegin) {
    nieuwvoorschrift("a x^2 + b", true, [](QTableWidget* grid) {
        ASSERT_EQ(grid->item(0, 0)->text(), QStringLiteral("a"));
        test::bewerkcel(grid, 0, 3, QStringLiteral("0.5"));
    });
    ASSERT_EQ(doc->aantal(), 1);
    ASSERT_TRUE(doc->functie(0)->HeeftSchuifparameters());
    ASSERT_EQ(venster->schuifbalken().size(), 2u);
    TFrame1* a = venster->schuifbalken()[0];
    ASSERT_EQ(a->parameternaam(), QStringLiteral("a"));
    auto* waarde = a->findChild<QLineEdit*>(QStringLiteral("waarde"));
    ASSERT_NE(waarde, nullptr);
    const QString half = QStringLiteral("0") + QChar(decimaalteken()) + QStringLiteral("50");
    EXPECT_EQ(waarde->text().trimmed(), half);
    EXPECT_EQ(a->waarde(), 0.5L);
    // y = 0.5 x^2 + 1 goes through (2, 3), not through (2, 5).
    EXPECT_TRUE(kleurbij(2, 3, bgr::blue));
    EXPECT_FALSE(kleurbij(2, 5, bgr::blue));
    // "Origineel" stays where the bar started.
    QTest::mouseClick(a->findChild<QPushButton*>(QStringLiteral("origineel")), Qt::LeftButton);
    EXPECT_EQ(a->waarde(), 0.5L);

    // Items far above the window, each in its own colour.
    for (const char* extra : {"x+30", "x+40", "x+50", "x+60"}) {
        SCOPED_TRACE(extra);
        nieuwvoorschrift(extra);
        EXPECT_TRUE(kleurbij(2, 3, bgr::blue));
        EXPECT_EQ(staal(0), rgb(bgr::blue));
    }
    EXPECT_EQ(doc->functie(4)->tekenkleur, kleurenpalet[4]);
}

TEST_F(Kleurenvenster, DeTabelBijTraceKrommeSchrijftTZoalsXEnY) {
    constexpr extended PI = 3.141592653589793238462643383279502884L;
    doc->voegtoe(test::maakkromme("cos(t)", "sin(t)", 0, 2 * PI));
    venster->prepareform();
    venster->krommetabel();
    ASSERT_FALSE(venster->waardetabellen().empty());
    const std::vector<Tabelkolom> k = venster->waardetabellen().back()->kolommen();
    ASSERT_EQ(k.size(), 3u);
    const std::string sep(1, decimaalteken());
    EXPECT_EQ(k[0].cellen[1], "0" + sep + "314");
    EXPECT_EQ(k[0].cellen[2], "0" + sep + "628");
    EXPECT_EQ(k[1].cellen[1], "0" + sep + "951");
    EXPECT_EQ(k[0].cellen[1].size(), k[1].cellen[1].size());
}

// Dragged, a box keeps the same point on its anchor: here the bottom-left
// corner of a left-aligned box and the top-right corner of a right-aligned
// one.
TEST_F(Kleurenvenster, EenVerplaatsTekstvakHoudtZijnHoekOpHetAnker) {
    for (std::int32_t uitlijning : {UITLIJNING_LINKS, UITLIJNING_RECHTS}) {
        SCOPED_TRACE(uitlijning);
        doc->textboxen.clear();
        venster->tekstop(QPoint(300, 200), QStringLiteral("Top"));
        doc->textboxen[0].uitlijning = uitlijning;
        venster->prepareform();
        const auto k = doc->textboxen[0].kader;
        EXPECT_EQ(uitlijning == UITLIJNING_LINKS ? QPoint(k.left, k.bottom)
                                                 : QPoint(k.right, k.top),
                  QPoint(300, 200));
        const QPoint in((k.left + k.right) / 2, (k.top + k.bottom) / 2);
        Tekenvlak* vlak = venster->tekenvlak();
        QTest::mousePress(vlak, Qt::LeftButton, {}, in);
        QMouseEvent beweeg(QEvent::MouseMove, QPointF(in + QPoint(40, 30)),
                           QPointF(in + QPoint(40, 30)), Qt::NoButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(vlak, &beweeg);
        QTest::mouseRelease(vlak, Qt::LeftButton, {}, in + QPoint(40, 30));
        EXPECT_EQ(doc->textboxen[0].schermx, 340);
        EXPECT_EQ(doc->textboxen[0].schermy, 230);
        const Tekstboxpunt p = ankerpunt(doc->textboxen[0]);
        EXPECT_EQ(QPoint(p.x, p.y), QPoint(340, 230));
    }
}

// A formula held as text (as --formula, a sum graph or an older document
// gives it) is listed and opened drawn, and means what it meant.
TEST_F(Kleurenvenster, TekstformulesWordenGetekendGetoondEnGeopend) {
    ASSERT_EQ(venster->voegvoorschrifttoe(QStringLiteral("(x+1)/(x-1)")), QString());
    ASSERT_EQ(venster->voegvoorschrifttoe(QStringLiteral("x")), QString());
    const tfunctie* f = doc->functie(0);
    // The document keeps the text as it came.
    ASSERT_EQ(f->LinearText(), "(x+1)/(x-1)");
    ASSERT_EQ(f->boom->count(), 1);

    // The list row of the quotient stands higher than that of plain x.
    venster->toonlijst(true);
    QApplication::processEvents();
    QListWidget* l = venster->lijstform()->lijst();
    EXPECT_GT(l->visualItemRect(l->item(0)).height(), l->visualItemRect(l->item(1)).height());

    // Opened for a change, the dialog shows a fraction bar; OK keeps the
    // meaning, and typing goes on after the formula.
    test::Modaalscript script;
    std::string getoond;
    script.dan<Tdefform3>([&](Tdefform3* d) {
        const teditnode* boom = d->formule()->functie().boom.get();
        for (int i = 0; i < boom->count(); ++i)
            if (boom->kind(i)->soort == BREUK) getoond = "breuk";
        d->formule()->typtekst("+2");
        d->okclick();
    });
    venster->wijzigitem(0);
    EXPECT_TRUE(script.fouten.empty()) << script.fouten.front();
    EXPECT_EQ(getoond, "breuk");
    const tfunctie* na = doc->functie(0);
    for (const extended x : {-2.5L, 0.5L, 3.0L}) {
        const Evaluation e = na->Evaluate(x);
        ASSERT_TRUE(e.defined);
        EXPECT_NEAR(double(e.value), double((x + 1) / (x - 1) + 2), 1e-12) << double(x);
    }
}

} // namespace
} // namespace lumetra
