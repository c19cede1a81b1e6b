// The slider bar driven offscreen: its panels, the parameter list, typed
// values, the mouse on the ruler, "Origineel", the automatic run, the
// cursors, and the ruler's picture pixel by pixel.
#include "graphwin/tframe1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../support/maakparam.h"
#include "../support/timers.h"
#include "engine/numbertext.h"

namespace lumetra {
namespace {

using test::maakParam;

// One waardeGewijzigd emission: the parameter name and the value it reported.
struct Melding {
    QString naam;
    long double waarde;
};

// An 800 by 40 bar, shown and exposed so the ruler has its laid-out size; children are found by
// object name, and both signals are recorded into gemeld and gekozen for the tests to inspect.
class Schuifbalk : public ::testing::Test {
  protected:
    void SetUp() override {
        // Fixes the decimal point so expected texts such as " 5.00" hold whatever the locale.
        zetDecimaalteken('.');
        balk = std::make_unique<TFrame1>();
        balk->resize(800, 40);
        balk->show();
        // The ruler width, the line height and the picture all depend on the laid-out size, so
        // nothing is read before exposure.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(balk.get()));
        QApplication::processEvents();
        lineaal = balk->findChild<QWidget*>("lineaal");
        box = balk->findChild<QLineEdit*>("waarde");
        lijst = balk->findChild<QComboBox*>("parameterlijst");
        naam = balk->findChild<QLabel*>("naam");
        automaat = balk->findChild<QPushButton*>("automaat");
        origineel = balk->findChild<QPushButton*>("origineel");
        snelheid = balk->findChild<QSlider*>("snelheid");
        // Taken only as a direct child of the bar; the tests fire it by hand instead of waiting
        // for its interval.
        timer = balk->findChild<QTimer*>("automaattimer", Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(lineaal && box && lijst && naam && automaat && origineel && snelheid && timer);
        QObject::connect(balk.get(), &TFrame1::waardeGewijzigd, [this](QString n, long double w) {
            gemeld.push_back({n, w});
        });
        QObject::connect(balk.get(), &TFrame1::parameterGekozen,
                         [this](QString n) { gekozen.push_back(n); });
    }

    // Mouse events as the window system delivers them to the ruler.
    void muis(QEvent::Type soort, QPoint p, Qt::MouseButton knop, Qt::MouseButtons knoppen) {
        // The global position comes from the ruler's own mapping; sendEvent delivers
        // synchronously, so every effect is visible when muis returns.
        QMouseEvent e(soort, p, lineaal->mapToGlobal(p), knop, knoppen, Qt::NoModifier);
        QApplication::sendEvent(lineaal, &e);
    }
    void druk(QPoint p) { muis(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
    // A move with the left button held is a drag; beweeg is a move with no button held.
    void sleep(QPoint p) { muis(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
    void beweeg(QPoint p) { muis(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
    void laatlos(QPoint p) { muis(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }

    int lh() const { return balk->model().lijnhoogte; }
    // The marker's pixel as the model computes it for the ruler's current width.
    int markerx() const { return balk->model().markerx(lineaal->width()); }

    std::unique_ptr<TFrame1> balk;
    QWidget* lineaal = nullptr;
    QLineEdit* box = nullptr;
    QComboBox* lijst = nullptr;
    QLabel* naam = nullptr;
    QPushButton* automaat = nullptr;
    QPushButton* origineel = nullptr;
    QSlider* snelheid = nullptr;
    QTimer* timer = nullptr; // the automatic run's, fired by the tests
    std::vector<Melding> gemeld;
    std::vector<QString> gekozen;
};

bool isKleur(const QImage& beeld, int x, int y, QColor kleur) {
    return beeld.pixelColor(x, y).rgb() == kleur.rgb();
}

const QColor aqua(0, 255, 255), geel(255, 255, 0), zwart(0, 0, 0);

TEST_F(Schuifbalk, PanelsAroundTheRulerAndTheStartState) {
    EXPECT_EQ(balk->height(), 40);
    QWidget* links = balk->findChild<QWidget*>("linkerpaneel");
    QWidget* rechts = balk->findChild<QWidget*>("rechterpaneel");
    ASSERT_TRUE(links && rechts);
    EXPECT_EQ(links->width(), 204);
    EXPECT_EQ(rechts->width(), 128);
    EXPECT_EQ(lineaal->x(), links->geometry().right() + 1);
    EXPECT_EQ(rechts->x(), lineaal->geometry().right() + 1);
    // The ruler takes what the panels leave: 800 - 2 - 204 - 128 = 466 pixels.
    EXPECT_EQ(lineaal->width(), 800 - 2 - 204 - 128);
    // Later tests use lh as the line's row and 2*lh+3 as a row in the strip below it.
    EXPECT_EQ(lh(), lineaal->height() / 3);

    EXPECT_EQ(origineel->text(), "Origineel");
    EXPECT_EQ(automaat->text(), "Automaat");
    EXPECT_TRUE(automaat->isCheckable());
    EXPECT_FALSE(automaat->isChecked());
    EXPECT_EQ(snelheid->minimum(), 0);
    EXPECT_EQ(snelheid->maximum(), 7);
    EXPECT_EQ(snelheid->value(), 3);
    EXPECT_FALSE(lijst->isVisibleTo(balk.get()));
    EXPECT_FALSE(naam->isVisibleTo(balk.get()));

    // Without parameters the bar starts on range 0..10 at its middle, shown with two decimals
    // after a leading space.
    EXPECT_EQ(box->text(), " 5.00");
    EXPECT_EQ(balk->waarde(), 5);
    EXPECT_EQ(balk->model().schuifvan, 0);
    EXPECT_EQ(balk->model().schuiftot, 10);
    EXPECT_EQ(balk->model().origineel.waarde, 5);
}

TEST_F(Schuifbalk, OneParameterShowsItsNameAndStartsAtItsStartValue) {
    // Judging by the expectations, the last three arguments give the range -2..6 and start value
    // 3.
    balk->zetparameters({{"a", maakParam(1, 1, -2, 6, 3)}});
    EXPECT_TRUE(naam->isVisibleTo(balk.get()));
    EXPECT_EQ(naam->text(), "a");
    EXPECT_FALSE(lijst->isVisibleTo(balk.get()));
    EXPECT_EQ(balk->parameternaam(), "a");
    EXPECT_EQ(balk->model().schuifvan, -2);
    EXPECT_EQ(balk->model().schuiftot, 6);
    EXPECT_EQ(balk->waarde(), 3);
    EXPECT_EQ(box->text(), " 3.00");
    EXPECT_EQ(balk->model().origineel.tot, 6);
    // Setting a single parameter both chooses it and reports its start value, once each.
    EXPECT_EQ(gekozen, (std::vector<QString>{"a"}));
    ASSERT_EQ(gemeld.size(), 1u);
    EXPECT_EQ(gemeld[0].naam, "a");
    EXPECT_EQ(gemeld[0].waarde, 3);
}

TEST_F(Schuifbalk, SeveralParametersAreChosenFromTheList) {
    // "\xE9" is Latin-1 é; the list shows "té", so the name bytes are read as Latin-1.
    balk->zetparameters(
        {{"a", maakParam(1, 1, -2, 6, 3)}, {"t\xE9", maakParam(1, 1, 0, 1, 0.25L)}});
    EXPECT_TRUE(lijst->isVisibleTo(balk.get()));
    EXPECT_FALSE(naam->isVisibleTo(balk.get()));
    ASSERT_EQ(lijst->count(), 2);
    EXPECT_EQ(lijst->itemText(1), QString::fromUtf8("té"));
    EXPECT_EQ(lijst->currentIndex(), 0);
    EXPECT_EQ(gekozen, (std::vector<QString>{"a"}));

    gemeld.clear();
    lijst->setCurrentIndex(1);
    EXPECT_EQ(gekozen.back(), QString::fromUtf8("té"));
    EXPECT_EQ(balk->parameternaam(), QString::fromUtf8("té"));
    EXPECT_EQ(balk->model().schuifvan, 0);
    EXPECT_EQ(balk->model().schuiftot, 1);
    // The range 0..1 gets three decimals, so 0.25 shows as " 0.250".
    EXPECT_EQ(balk->model().decimalen, 3);
    EXPECT_EQ(box->text(), " 0.250");
    EXPECT_EQ(balk->model().origineel.waarde, 0.25L);
    ASSERT_EQ(gemeld.size(), 1u);
    EXPECT_EQ(gemeld[0].naam, QString::fromUtf8("té"));
    EXPECT_EQ(gemeld[0].waarde, 0.25L);

    // An empty list hides both and keeps the slider.
    gekozen.clear();
    balk->zetparameters({});
    EXPECT_FALSE(lijst->isVisibleTo(balk.get()));
    EXPECT_FALSE(naam->isVisibleTo(balk.get()));
    EXPECT_TRUE(gekozen.empty());
    // The value of the last chosen parameter stays on the slider.
    EXPECT_EQ(balk->waarde(), 0.25L);
}

TEST_F(Schuifbalk, ATypedValueInsideTheRangeMovesTheSliderAndOutsideLeavesIt) {
    balk->zetparameters({{"a", maakParam(1, 1, 0, 10, 5)}});
    gemeld.clear();
    // Typing key by key goes through the box's own edit handling, so the value is taken as the
    // user would enter it.
    box->clear();
    QTest::keyClicks(box, "7");
    EXPECT_EQ(balk->waarde(), 7);
    ASSERT_EQ(gemeld.size(), 1u);
    EXPECT_EQ(gemeld[0].naam, "a");
    EXPECT_EQ(gemeld[0].waarde, 7);
    // 7 in 0..10 puts the marker at 0.7 of the ruler width, rounded to a pixel.
    EXPECT_EQ(markerx(), std::lround(0.7 * lineaal->width()));

    // A copy, so the comparison below is against the picture before the bad input.
    const QImage voor = balk->beeld().copy();
    gemeld.clear();
    box->clear();
    // -4 lies outside 0..10 and "-4x" is no number; neither one moves the slider, reports or
    // redraws.
    QTest::keyClicks(box, "-4");
    QTest::keyClicks(box, "x");
    EXPECT_EQ(balk->waarde(), 7);
    EXPECT_TRUE(gemeld.empty());
    EXPECT_EQ(balk->beeld(), voor);
}

TEST_F(Schuifbalk, DraggingTheMarkerSetsTheValue) {
    const int w = lineaal->width();
    // Five pixels above the line is on the marker's block, where the pointing hand appears.
    const QPoint marker(markerx(), lh() - 5);
    beweeg(marker);
    EXPECT_EQ(lineaal->cursor().shape(), Qt::PointingHandCursor);
    druk(marker);
    sleep(QPoint(100, lh()));
    // Pixel 100 maps to 100/w of the range 10; for w 466 that is 2.1459..., which schuiftekst
    // shows as 2.15. The stored value is that rounded text, so the test reads it back with stold.
    const long double verwacht = std::stold(schuiftekst(100.0L / w * 10, 2, false));
    EXPECT_EQ(box->text().toStdString(), schuiftekst(100.0L / w * 10, 2, false));
    EXPECT_EQ(balk->waarde(), verwacht);
    ASSERT_EQ(gemeld.size(), 1u);
    EXPECT_EQ(gemeld[0].waarde, verwacht);
    // Outside the ruler nothing happens; release ends the drag.
    sleep(QPoint(w + 20, lh()));
    EXPECT_EQ(balk->waarde(), verwacht);
    laatlos(QPoint(100, lh()));
    EXPECT_EQ(lineaal->cursor().shape(), Qt::ArrowCursor);
    // After the release a move with the button held no longer drags.
    sleep(QPoint(300, lh()));
    EXPECT_EQ(balk->waarde(), verwacht);
    EXPECT_EQ(gemeld.size(), 1u);
}

TEST_F(Schuifbalk, DraggingBelowTheRulerShiftsTheRangeAndOrigineelRestoresIt) {
    const int w = lineaal->width();
    // Three pixels below 2*lh lies in the strip under the line, where a drag moves the whole range
    // instead of the marker.
    const int onder = 2 * lh() + 3;
    druk(QPoint(w / 2, onder));
    sleep(QPoint(w / 2 + w / 10, onder));
    // The drag is w/10 pixels (46 for w 466), so the range moves down by 46/466*10, about 0.987; d
    // is computed from the integer w/10 to match the pixels actually dragged.
    const long double d = static_cast<long double>(w / 10) / w * 10;
    EXPECT_NEAR(static_cast<double>(balk->model().schuifvan), static_cast<double>(-d), 1e-12);
    EXPECT_NEAR(static_cast<double>(balk->model().schuiftot), static_cast<double>(10 - d), 1e-12);
    EXPECT_TRUE(gemeld.empty()); // the value stayed inside
    laatlos(QPoint(w / 2 + w / 10, onder));

    // Shifting the range above the value takes the value to the lower end.
    const int begin = 2 * w / 3 - 1;
    // Dragging left from two thirds to pixel 1 raises the range by about two thirds of its width,
    // so schuifvan passes 5 and the value is pulled up to it with one report.
    druk(QPoint(begin, onder));
    sleep(QPoint(1, onder));
    laatlos(QPoint(1, onder));
    EXPECT_GT(balk->model().schuifvan, 5);
    EXPECT_EQ(balk->waarde(), balk->model().schuifvan);
    ASSERT_EQ(gemeld.size(), 1u);
    EXPECT_EQ(box->text().toStdString(), schuiftekst(balk->model().schuifvan, 2, false));

    gemeld.clear();
    // Origineel brings back the range and value saved when the bar was set up, reporting the value
    // once.
    QTest::mouseClick(origineel, Qt::LeftButton);
    EXPECT_EQ(balk->model().schuifvan, 0);
    EXPECT_EQ(balk->model().schuiftot, 10);
    EXPECT_EQ(balk->waarde(), 5);
    EXPECT_EQ(box->text(), " 5.00");
    ASSERT_EQ(gemeld.size(), 1u);
    EXPECT_EQ(gemeld[0].waarde, 5);
}

TEST_F(Schuifbalk, StretchingEitherEndBelowTheRuler) {
    const int w = lineaal->width();
    const int onder = 2 * lh() + 3;
    // Grabbing near the right end and dragging 20 pixels left stretches the range about its left
    // end so the grabbed value lands at the new pixel: tot becomes 10*(w-20)/(w-40), about 10.47
    // for w 466.
    druk(QPoint(w - 20, onder));
    sleep(QPoint(w - 40, onder));
    laatlos(QPoint(w - 40, onder));
    EXPECT_EQ(balk->model().schuifvan, 0);
    EXPECT_NEAR(static_cast<double>(balk->model().schuiftot), 10.0 * (w - 20) / (w - 40), 1e-12);

    // Back to range 0..10 for the mirror case at the left end, where tot stays fixed and van
    // moves.
    balk->zetbereik(true, 5, 10, 0);
    druk(QPoint(20, onder));
    sleep(QPoint(40, onder));
    laatlos(QPoint(40, onder));
    EXPECT_EQ(balk->model().schuiftot, 10);
    EXPECT_NEAR(static_cast<double>(balk->model().schuifvan), 10 - 10.0 * (w - 20) / (w - 40),
                1e-12);
}

TEST_F(Schuifbalk, TheCursorShowsWhatADragWillDo) {
    const int w = lineaal->width();
    const int onder = 2 * lh() + 3;
    // One column left, middle and right of the strip under the line, matching the stretch and
    // shift drags of the tests above.
    QImage plaatjes[3];
    const int kolommen[3] = {w / 6, w / 2, 5 * w / 6};
    for (int i = 0; i < 3; ++i) {
        beweeg(QPoint(kolommen[i], onder));
        ASSERT_EQ(lineaal->cursor().shape(), Qt::BitmapCursor) << i;
        plaatjes[i] = lineaal->cursor().pixmap().toImage();
        // Drawn: some pixels are opaque, most are not.
        int dekkend = 0;
        for (int y = 0; y < plaatjes[i].height(); ++y)
            for (int x = 0; x < plaatjes[i].width(); ++x)
                dekkend += qAlpha(plaatjes[i].pixel(x, y)) > 128;
        // More than 30 opaque pixels but fewer than half of the image: a drawn shape rather than
        // an empty or filled one.
        EXPECT_GT(dekkend, 30) << i;
        EXPECT_LT(dekkend, plaatjes[i].width() * plaatjes[i].height() / 2) << i;
    }
    EXPECT_NE(plaatjes[0], plaatjes[1]);
    EXPECT_NE(plaatjes[1], plaatjes[2]);
    EXPECT_NE(plaatjes[0], plaatjes[2]);

    beweeg(QPoint(markerx(), lh() - 3));
    EXPECT_EQ(lineaal->cursor().shape(), Qt::PointingHandCursor);
    beweeg(QPoint(10, lh() - 3));
    EXPECT_EQ(lineaal->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Schuifbalk, AutomaatRunsWithTheChosenSpeedUntilTheRulerIsPressed) {
    // With 40 steps per range each tick adds 10/40 = 0.25.
    snelheid->setValue(7); // 10 ms, 40 steps per range
    EXPECT_EQ(balk->model().stappen, 40);
    EXPECT_FALSE(timer->isActive());
    QTest::mouseClick(automaat, Qt::LeftButton);
    ASSERT_TRUE(balk->automaatloopt());
    ASSERT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 10);
    // One step a tick.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(test::vuur(*timer));
    ASSERT_EQ(gemeld.size(), 3u);
    // From 5, three ticks give 5.25, 5.5 and 5.75.
    EXPECT_EQ(gemeld[0].waarde, 5.25L);
    EXPECT_EQ(gemeld[1].waarde, 5.5L);
    EXPECT_EQ(gemeld[2].waarde, 5.75L);
    // While running, the box keeps the leading-space format.
    EXPECT_EQ(box->text().front(), ' ');

    druk(QPoint(10, 2)); // neither the marker nor below the ruler
    // The press stops the run, unchecks the button and stops the timer.
    EXPECT_FALSE(automaat->isChecked());
    EXPECT_FALSE(balk->automaatloopt());
    EXPECT_FALSE(timer->isActive());
}

TEST_F(Schuifbalk, DisablingTheBarStopsAutomaat) {
    QTest::mouseClick(automaat, Qt::LeftButton);
    ASSERT_TRUE(balk->automaatloopt());
    // Disabling the bar is enough to stop the run and its timer.
    balk->setEnabled(false);
    EXPECT_FALSE(balk->automaatloopt());
    EXPECT_FALSE(timer->isActive());
}

TEST_F(Schuifbalk, AutomaatTurnsAtTheTop) {
    snelheid->setValue(7);
    // Starting at 9.5 of 0..10 with steps of 0.25, the top is reached on the second tick.
    balk->zetbereik(true, 9.5L, 10, 0);
    gemeld.clear();
    QTest::mouseClick(automaat, Qt::LeftButton);
    int tikken = 0;
    // The cap of 100 ticks ends the loop if fewer than four reports ever come.
    for (; gemeld.size() < 4 && tikken < 100; ++tikken)
        ASSERT_TRUE(test::vuur(*timer));
    EXPECT_EQ(tikken, 5); // the turn takes a tick of its own
    // A second click stops the run.
    QTest::mouseClick(automaat, Qt::LeftButton);
    EXPECT_FALSE(balk->automaatloopt());
    // 9.75, 10 and the turn (10 again: the box did not change) then down.
    EXPECT_EQ(gemeld[0].waarde, 9.75L);
    EXPECT_EQ(gemeld[1].waarde, 10);
    EXPECT_EQ(gemeld[2].waarde, 9.75L);
    EXPECT_EQ(gemeld[3].waarde, 9.5L);
}

TEST_F(Schuifbalk, RulerPictureShowsLineTicksAndTheYellowMarker) {
    const QImage& b = balk->beeld();
    const int w = lineaal->width(), h = lineaal->height(), y = lh();
    ASSERT_EQ(b.size(), QSize(w, h));
    // The pixel offsets below are written for this line height of 12.
    ASSERT_EQ(y, 12);
    const int x = markerx();
    // Value 5 in 0..10 puts the marker at half the width.
    EXPECT_EQ(x, std::lround(w / 2.0));

    EXPECT_TRUE(isKleur(b, 5, 2, aqua));
    EXPECT_TRUE(isKleur(b, w - 5, h - 2, aqua));
    // The line across, the end marks from 5 above to 5 below it.
    EXPECT_TRUE(isKleur(b, w / 3, y, zwart));
    EXPECT_TRUE(isKleur(b, w / 3, y - 1, aqua));
    // The end marks stand at x 0 and w-1 from y-5 to y+4; one pixel inside them is background.
    EXPECT_TRUE(isKleur(b, 0, y - 5, zwart));
    EXPECT_TRUE(isKleur(b, w - 1, y + 4, zwart));
    EXPECT_TRUE(isKleur(b, 1, y - 5, aqua));
    // The marker: a yellow block above a yellow point, outlined in black.
    EXPECT_TRUE(isKleur(b, x, y - 7, geel));
    EXPECT_TRUE(isKleur(b, x - 8, y - 7, geel));
    EXPECT_TRUE(isKleur(b, x + 8, y - 8, geel));
    EXPECT_TRUE(isKleur(b, x, y - 3, geel));
    // The black outline lies 10 pixels beside and above the marker's centre, with background 2
    // pixels further out.
    EXPECT_TRUE(isKleur(b, x - 10, y - 7, zwart));
    EXPECT_TRUE(isKleur(b, x, y - 10, zwart));
    EXPECT_TRUE(isKleur(b, x - 12, y - 7, aqua));
    EXPECT_TRUE(isKleur(b, x + 12, y - 7, aqua));
    EXPECT_TRUE(isKleur(b, x - 8, y - 2, aqua)); // beside the point
    EXPECT_TRUE(isKleur(b, x, y - 12, aqua));

    // Ticks at 0, 3, 6 and 9, each a mark below the line and a label.
    const auto& strepen = balk->model().strepen;
    // Each tick's pixel is its value's share of the width, rounded; its label must put more than 3
    // non-aqua pixels into its box below y+5.
    ASSERT_EQ(strepen.size(), 4u);
    for (const tstreep& s : strepen) {
        SCOPED_TRACE(s.label);
        EXPECT_EQ(s.pixel, std::lround(w * static_cast<double>(s.waarde) / 10));
        EXPECT_TRUE(isKleur(b, s.pixel, y + 4, zwart));
        int inkt = 0;
        for (int yy = y + 5; yy < h; ++yy)
            for (int xx = s.labelvan; xx < s.labelvan + s.labelbreedte; ++xx)
                inkt += !isKleur(b, xx, yy, aqua);
        EXPECT_GT(inkt, 3);
    }
    // The tick mark is a single pixel wide.
    EXPECT_TRUE(isKleur(b, strepen[1].pixel + 1, y + 4, aqua));

    // What the widget shows is that picture.
    const QImage getoond = lineaal->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(isKleur(getoond, x, y - 7, geel));
    EXPECT_TRUE(isKleur(getoond, 5, 2, aqua));
}

TEST_F(Schuifbalk, TheMarkerFollowsTheValue) {
    const int w = lineaal->width(), y = lh();
    for (long double v : {0.0L, 2.5L, 7.5L, 10.0L}) {
        balk->zetbereik(false, v, 10, 0);
        // The marker pixel is v's share of the width, rounded to an integer.
        const int x = static_cast<int>(std::nearbyint(v / 10 * w));
        EXPECT_EQ(markerx(), x);
        const QImage& b = balk->beeld();
        SCOPED_TRACE(static_cast<double>(v));
        // Inside the bitmap: a yellow block 20 pixels wide, aqua beyond it.
        for (auto [dx, kleur] :
             {std::pair{-5, geel}, std::pair{5, geel}, std::pair{-14, aqua}, std::pair{14, aqua}}) {
            // At v 0 and 10 part of the block falls outside the picture, so only the pixels inside
            // are checked.
            if (x + dx >= 0 && x + dx < w) {
                EXPECT_TRUE(isKleur(b, x + dx, y - 7, kleur)) << dx;
            }
        }
    }
}

TEST_F(Schuifbalk, HostileRangesAreRefusedAndAnEmptyRangeDraws) {
    const long double inf = std::numeric_limits<long double>::infinity();
    // An infinite end and a NaN value are both refused: range, value and reports stay as they
    // were.
    balk->zetbereik(true, 3, inf, 0);
    balk->zetbereik(true, std::numeric_limits<long double>::quiet_NaN(), 10, 0);
    EXPECT_EQ(balk->model().schuiftot, 10);
    EXPECT_EQ(balk->waarde(), 5);
    EXPECT_TRUE(gemeld.empty());

    // A range of zero width gets no ticks and puts the marker at the left end.
    balk->zetbereik(true, 4, 4, 4);
    EXPECT_TRUE(balk->model().strepen.empty());
    EXPECT_TRUE(isKleur(balk->beeld(), 0, lh() - 7, geel)); // the marker at the left end
    const int onder = 2 * lh() + 3;
    druk(QPoint(lineaal->width() / 2, onder));
    sleep(QPoint(lineaal->width() / 3, onder));
    laatlos(QPoint(lineaal->width() / 3, onder));
    // A drag below the line leaves both ends at 4.
    EXPECT_EQ(balk->model().schuifvan, 4);
    EXPECT_EQ(balk->model().schuiftot, 4);
}

} // namespace
} // namespace lumetra
