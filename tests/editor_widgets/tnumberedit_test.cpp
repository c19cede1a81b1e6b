/*
 * Checks a number entry box that reads typed or pasted text as a number or an expression, turns
 * its base red when the text gives no number, steps the digit left of the caret with the arrow
 * keys or spin buttons, and reports changes through gewijzigd. The fixture shows the box on a
 * form, focuses it, and only then attaches a spy, so that signals from setup are not counted. The
 * decimal separator is set by a free function, outside any box; cases switch it per case and
 * TearDown restores '.', so tests do not depend on their order. Helpers replace the text by typing
 * or by a clipboard paste, and read the red state from the palette.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "editor/tnumberedit.h"
#include "engine/numbertext.h"

using namespace lumetra;

namespace {

// A number box on a form, focused, with a spy on its change signal.
class NumberEdit : public ::testing::Test {
  protected:
    void SetUp() override {
        form.resize(300, 100);
        auto* layout = new QVBoxLayout(&form);
        e = new tnumberedit(&form);
        layout->addWidget(e);
        form.show();
        e->setFocus();
        QApplication::processEvents();
        // Made last, after the box is shown, so the spy starts with a count of zero.
        spy = std::make_unique<QSignalSpy>(e, &tnumberedit::gewijzigd);
    }
    void TearDown() override { zetDecimaalteken('.'); }

    // Replaces the text as a user does: select all, then type.
    void typ(const QString& tekst) {
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, tekst);
    }
    // Goes through the clipboard and Ctrl+V, the only route for letters, which typing drops.
    void plak(const QString& tekst) {
        QGuiApplication::clipboard()->setText(tekst);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    }
    // Red means the palette's Base colour is exactly Qt::red.
    bool rood() const { return e->palette().color(QPalette::Base) == QColor(Qt::red); }
    // The spin buttons are found by object name, "omhoog" for up and "omlaag" for down.
    QToolButton* spinknop(const char* naam) { return e->findChild<QToolButton*>(naam); }

    QWidget form;
    tnumberedit* e = nullptr;
    std::unique_ptr<QSignalSpy> spy;
};

TEST_F(NumberEdit, ReadsWhatIsTypedOrPastedAndTurnsRedOnNoNumber) {
    struct Case {
        char scheiding;
        const char* invoer;
        bool geplakt;      // letters cannot be typed, only pasted
        const char* tekst; // as the box then shows it
        bool correct;
        bool isgetal;
        long double value;
    };
    const long double pi = std::acos(-1.0L);
    // A typed comma or point shows as the current separator; p and P both mean pi; the letter in
    // "1a2" is dropped when typed; a pasted expression is correct but not a plain number, marked
    // by isgetal; "2E10" and "1/0" give no number.
    const Case cases[] = {
        {'.', "12,5", false, "12.5", true, true, 12.5L},
        {',', "12.5", false, "12,5", true, true, 12.5L},
        {'.', "2p/3", false, "2p/3", true, false, 2 * pi / 3},
        {'.', "2P/3", false, "2p/3", true, false, 2 * pi / 3},
        {'.', "-3", false, "-3", true, true, -3},
        {'.', "1a2", false, "12", true, true, 12},
        {'.', "sqrt(2)", true, "sqrt(2)", true, false, std::sqrt(2.0L)},
        {'.', "2E10", true, "2E10", false, false, 0},
        {'.', "1/0", false, "1/0", false, false, 0},
    };
    for (const Case& c : cases) {
        zetDecimaalteken(c.scheiding);
        // Cleared per case, so each case must itself report at least one change.
        spy->clear();
        if (c.geplakt)
            plak(QString::fromUtf8(c.invoer));
        else
            typ(QString::fromUtf8(c.invoer));
        EXPECT_EQ(e->text(), QString::fromUtf8(c.tekst)) << c.invoer;
        EXPECT_EQ(e->correct(), c.correct) << c.invoer;
        EXPECT_EQ(rood(), !c.correct) << c.invoer;
        EXPECT_FALSE(spy->isEmpty()) << c.invoer;
        // value() and isgetal() are only asked of texts that read correctly.
        if (c.correct) {
            EXPECT_EQ(e->isgetal(), c.isgetal) << c.invoer;
            EXPECT_NEAR(static_cast<double>(e->value()), static_cast<double>(c.value), 1e-15)
                << c.invoer;
        }
    }
}

// p goes in at caret 1 and the caret moves past it to 2, giving 2 * pi / 3.
TEST_F(NumberEdit, CtrlPTypesPiAtTheCaret) {
    typ("2/3");
    e->setCursorPosition(1);
    QTest::keyClick(e, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(e->text(), "2p/3");
    EXPECT_EQ(e->cursorPosition(), 2);
    EXPECT_NEAR(static_cast<double>(e->value()), 2 * M_PI / 3, 1e-15);
}

TEST_F(NumberEdit, StepsTheDigitLeftOfTheCaret) {
    struct Case {
        const char* tekst;
        int caret;
        Qt::Key toets; // Qt::Key_unknown: the spin button up
        const char* daarna;
        int caretDaarna;
    };
    // In "12.5" caret 1 sits right of the tens digit, caret 4 right of the tenths; "9.5" grows to
    // "10.5", so the caret moves from 1 to 2 to stay left of the separator.
    const Case cases[] = {
        {"12.5", 1, Qt::Key_Up, "22.5", 1},
        {"12.5", 4, Qt::Key_Up, "12.6", 4},
        {"12.5", 4, Qt::Key_Down, "12.4", 4},
        {"12.5", 4, Qt::Key_unknown, "12.6", 4},
        // The digit keeps its place from the separator when the text grows.
        {"9.5", 1, Qt::Key_Up, "10.5", 2},
        {"0.95", 4, Qt::Key_Up, "0.96", 4},
    };
    for (const Case& c : cases) {
        typ(QString::fromUtf8(c.tekst));
        e->setCursorPosition(c.caret);
        spy->clear();
        if (c.toets == Qt::Key_unknown)
            QTest::mouseClick(spinknop("omhoog"), Qt::LeftButton);
        else
            QTest::keyClick(e, c.toets);
        EXPECT_EQ(e->text(), QString::fromUtf8(c.daarna)) << c.tekst << " caret " << c.caret;
        EXPECT_EQ(e->cursorPosition(), c.caretDaarna) << c.tekst;
        EXPECT_EQ(spy->count(), 1) << c.tekst;
        EXPECT_TRUE(e->correct());
    }

    // Nothing steps while the text is no number, nor in a read-only box.
    typ("1/0");
    spy->clear();
    QTest::keyClick(e, Qt::Key_Up);
    EXPECT_EQ(e->text(), "1/0");
    typ("4");
    e->setReadOnly(true);
    spy->clear();
    QTest::keyClick(e, Qt::Key_Up);
    QTest::mouseClick(spinknop("omlaag"), Qt::LeftButton);
    EXPECT_EQ(e->text(), "4");
    EXPECT_TRUE(spy->isEmpty());
}

// In a probability box the step shrinks near the ends: 0.5 moves by 0.1, 0.9 by 0.01, 0.99 by
// 0.001, while 0.995, 0.999 and 0.0015 stay put.
TEST_F(NumberEdit, ProbabilitiesStopShortOfZeroAndOne) {
    e->setKans(true);
    struct Case {
        long double van;
        Qt::Key toets;
        long double naar; // equal to van: no step and no change reported
    };
    const Case cases[] = {
        {0.5L, Qt::Key_Up, 0.6L},      {0.9L, Qt::Key_Up, 0.91L},
        {0.99L, Qt::Key_Up, 0.991L},   {0.995L, Qt::Key_Up, 0.995L},
        {0.999L, Qt::Key_Up, 0.999L},  {0.5L, Qt::Key_Down, 0.4L},
        {0.01L, Qt::Key_Down, 0.009L}, {0.0015L, Qt::Key_Down, 0.0015L},
    };
    for (const Case& c : cases) {
        e->zetwaarde(c.van);
        spy->clear();
        QTest::keyClick(e, c.toets);
        EXPECT_NEAR(static_cast<double>(e->value()), static_cast<double>(c.naar), 1e-12)
            << static_cast<double>(c.van);
        EXPECT_EQ(spy->count(), c.naar == c.van ? 0 : 1) << static_cast<double>(c.van);
    }
}

TEST_F(NumberEdit, OnlyTheUsersChangesAreReported) {
    e->zetwaarde(2.5L);
    // Three decimals of 1.25 show as "1.25", without a padding zero.
    e->zetwaardedecimalen(3, 1.25L);
    EXPECT_EQ(e->text(), "1.25");
    e->setAutomatic(true);
    e->setText("7");
    e->setAutomatic(false);
    EXPECT_TRUE(spy->isEmpty());
    // The box still follows the text the program set.
    EXPECT_EQ(e->value(), 7);

    // zetinvoer is the setter that does report, once, and turns the box red; zetwaarde then clears
    // the red without a second report.
    e->zetinvoer("1/0");
    EXPECT_EQ(spy->count(), 1);
    EXPECT_TRUE(rood());
    e->zetwaarde(3);
    EXPECT_FALSE(rood());
    EXPECT_EQ(spy->count(), 1);
}

TEST_F(NumberEdit, ARefusedNumberIsMarkedUntilTheTextChanges) {
    e->setToolTip(QStringLiteral("Stap"));
    typ("0");
    ASSERT_FALSE(rood());
    // The refusal message replaces the tooltip; new text clears the refusal and brings back the
    // earlier "Stap".
    e->weiger(QStringLiteral("Kies een getal groter dan 0"));
    EXPECT_TRUE(rood());
    EXPECT_EQ(e->toolTip(), QStringLiteral("Kies een getal groter dan 0"));
    typ("5");
    EXPECT_FALSE(e->geweigerd());
    EXPECT_FALSE(rood());
    EXPECT_EQ(e->toolTip(), QStringLiteral("Stap"));
}

TEST_F(NumberEdit, ABlankTextIsCorrectOnlyWhenAllowed) {
    // A new box is not shown as an error before anything is read.
    EXPECT_FALSE(rood());
    typ("5");
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    EXPECT_TRUE(e->leeginvoer());
    EXPECT_FALSE(e->correct());
    EXPECT_TRUE(rood());
    // Allowing blank turns the same empty text correct without retyping; spaces alone count as
    // blank, and forbidding blank again turns it red at once.
    e->setKanleeg(true);
    EXPECT_TRUE(e->correct());
    EXPECT_FALSE(rood());
    e->zetinvoer("   ");
    EXPECT_TRUE(e->correct());
    e->setKanleeg(false);
    EXPECT_TRUE(rood());
}

TEST_F(NumberEdit, WithoutTypingOnlyTheArrowsChangeTheValue) {
    typ("12");
    // With the editor disabled, typing, deleting and pasting change nothing, yet Up still steps
    // the last digit, 12 to 13.
    e->setEditorEnabled(false);
    QTest::keyClicks(e, "34");
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClick(e, Qt::Key_Delete);
    plak("99");
    EXPECT_EQ(e->text(), "12");
    e->setCursorPosition(2);
    QTest::keyClick(e, Qt::Key_Up);
    EXPECT_EQ(e->text(), "13");
}

TEST_F(NumberEdit, SpinButtonsSitBesideTheTextAndCanBeHidden) {
    QToolButton* op = spinknop("omhoog");
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(op->isVisible());
    EXPECT_GT(op->geometry().left(), e->width() / 2);
    EXPECT_GE(e->textMargins().right(), op->width());

    // The buttons move to the left in right-to-left layout, and the margin reserving their width
    // moves with them.
    e->setLayoutDirection(Qt::RightToLeft);
    EXPECT_LT(op->geometry().right(), e->width() / 2);
    EXPECT_GE(e->textMargins().left(), op->width());

    e->setTospin(false);
    EXPECT_FALSE(op->isVisible());
    EXPECT_EQ(e->textMargins(), QMargins());
}

} // namespace
