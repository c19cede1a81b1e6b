/*
 * Drives a formula editing control with simulated keys, mouse events and editor commands, then
 * judges the result by its linear text, its evaluated value, its frame colour, its signals and its
 * size. The fixture places the control above a line edit in a vertical layout, makes it editable
 * and installs a correctness callback. Helpers read the formula back through a compiled copy, so
 * the control's own formula is never changed by a check. Each test depends on the form being shown
 * and the control focused before the first key is sent.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/tformule.h"

using namespace lumetra;

namespace {

// A formula control on a form, focused and editable, judged by the engine.
class Control : public ::testing::Test {
  protected:
    // Showing the form, focusing the control and processing pending events must come first,
    // because QTest key clicks go to the widget as it stands; the line edit gives Tab a next
    // widget to reach.
    void SetUp() override {
        form.resize(400, 200);
        auto* layout = new QVBoxLayout(&form);
        f = new Tformule(&form);
        other = new QLineEdit(&form);
        layout->addWidget(f);
        layout->addWidget(other);
        f->setKanchange(true);
        // The check runs on a copy of the formula, with x as the only variable name.
        f->setOncorrect([](const tfunctie& fn) {
            tfunctie copy(fn);
            CheckOptions o;
            o.xName = "x";
            return copy.Check(o);
        });
        form.show();
        f->setFocus();
        QApplication::processEvents();
    }
    void keys(const QString& text) { QTest::keyClicks(f, text); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(f, k, m); }
    std::string linear() const { return f->functie().LinearText(); }
    // Compiles a copy with no axis names and maps an undefined evaluation to NIETGEZET.
    extended value(extended x) const {
        tfunctie copy(f->functie());
        copy.CompileForAxes(AsNamen{}, false);
        Evaluation e = copy.Evaluate(x);
        return e.defined ? e.value : NIETGEZET;
    }
    // Repaints first so the image shows the current state, then takes the leftmost pixel at half
    // height as the frame colour.
    QColor frame() {
        f->repaint();
        return f->beeld().pixelColor(0, f->beeld().height() / 2);
    }

    QWidget form;
    Tformule* f = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(Control, TypedFormulasHaveTheirValues) {
    keys("1/(x+1)");
    EXPECT_EQ(value(1), 0.5L);

    // Ctrl+B gives a fraction, Down moves from numerator to denominator, Right leaves it: 1/x + 1
    // at x = 2 is 0.5 + 1 = 1.5.
    f->opdracht(OPD_WISSEN);
    key(Qt::Key_B, Qt::ControlModifier);
    keys("1");
    key(Qt::Key_Down);
    keys("x");
    key(Qt::Key_Right);
    keys("+1");
    EXPECT_EQ(value(2), 1.5L) << linear();

    f->opdracht(OPD_WISSEN);
    key(Qt::Key_W, Qt::ControlModifier);
    keys("x");
    key(Qt::Key_Right);
    key(Qt::Key_Up);
    keys("3");
    EXPECT_NEAR(static_cast<double>(value(4)), 8, 1e-15) << linear();

    f->opdracht(OPD_WISSEN);
    // 2 goes in as the base and x as the argument after three Rights, so x = 8 gives 3.
    f->opdracht(SJ_LOGN);
    keys("2");
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    keys("x");
    EXPECT_NEAR(static_cast<double>(value(8)), 3, 1e-15) << linear();
}

// The frame follows correct() after every edit: "x+" is incomplete, "1" completes it, Backspace
// undoes that.
TEST_F(Control, RedFrameExactlyWhileTheFormulaIsWrong) {
    keys("x+");
    EXPECT_FALSE(f->correct());
    EXPECT_EQ(frame(), QColor(Qt::red));
    keys("1");
    EXPECT_TRUE(f->correct());
    EXPECT_NE(frame(), QColor(Qt::red));
    key(Qt::Key_Backspace);
    EXPECT_EQ(frame(), QColor(Qt::red));
}

// One gewijzigd per typed character, per template and per undo, none for caret moves.
TEST_F(Control, ChangeSignalOncePerEdit) {
    QSignalSpy spy(f, &Tformule::gewijzigd);
    keys("ab");
    EXPECT_EQ(spy.count(), 2);
    key(Qt::Key_Left);
    key(Qt::Key_Home);
    EXPECT_EQ(spy.count(), 2); // moving the caret edits nothing
    key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(spy.count(), 3);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(spy.count(), 4);
}

// After End a typed 2 lands in front and becomes a leading factor.
TEST_F(Control, EndPutsTheCaretBeforeTheFormula) {
    keys("x+1");
    key(Qt::Key_End);
    keys("2");
    EXPECT_EQ(linear(), "2x+1");
}

TEST_F(Control, UpBeforeAFollowingPowerStepsIntoIt) {
    keys("x");
    key(Qt::Key_Up);
    keys("2");
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    key(Qt::Key_Left); // at the end of "x", right before the power
    key(Qt::Key_Up);
    keys("3");
    // The 3 went before the power, which took no second exponent: x 3^2.
    EXPECT_EQ(value(2), 18) << linear();
    const std::string text = linear();
    EXPECT_EQ(std::count(text.begin(), text.end(), '^'), 1) << text;
}

// Each undo returns to the text recorded after typing x, whether the last edit was a template, a
// character or a deletion.
TEST_F(Control, UndoAfterEachKindOfEdit) {
    keys("x");
    const std::string typed = linear();
    key(Qt::Key_B, Qt::ControlModifier); // a template
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(linear(), typed);
    keys("y");
    key(Qt::Key_Z, Qt::ControlModifier); // a typed character
    EXPECT_EQ(linear(), typed);
    key(Qt::Key_Home);
    key(Qt::Key_Right); // into the box, before the x
    key(Qt::Key_Delete);
    EXPECT_EQ(linear(), "");
    key(Qt::Key_Z, Qt::ControlModifier); // a deletion
    EXPECT_EQ(linear(), typed);
}

TEST_F(Control, ShortDragSelectsNothingLongerDragSelects) {
    keys("abcdef");
    // The repaint comes before kader is read, because the drag points are computed from it.
    f->repaint();
    const teditnode* box = f->functie().boom->kind(0);
    const int y = (box->kader.top + box->kader.bottom) / 2;
    const QPoint start(box->kader.left + 2, y);
    QTest::mousePress(f, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(f, start + QPoint(3, 2));
    QTest::mouseRelease(f, Qt::LeftButton, Qt::NoModifier, start + QPoint(3, 2));
    EXPECT_FALSE(f->model().state().gemarkeerd);
    // From the first character to short of the middle of the last one.
    const int w = tekstbreedte(box, "a");
    // With w = 8 the drag ends 42 pixels in, a quarter into the sixth character, short of its
    // middle, so the mark covers "abcde" and Backspace leaves "f".
    const QPoint end(box->kader.left + 5 * w + w / 4, y);
    QTest::mousePress(f, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(f, end);
    QTest::mouseRelease(f, Qt::LeftButton, Qt::NoModifier, end);
    EXPECT_TRUE(f->model().state().gemarkeerd);
    key(Qt::Key_Backspace);
    EXPECT_EQ(linear(), "f");
}

// After setKanchange(false), typed text, a template shortcut and a click all leave the formula as
// it was.
TEST_F(Control, ReadOnlyIgnoresKeysAndPresses) {
    keys("x");
    f->setKanchange(false);
    keys("yz");
    key(Qt::Key_B, Qt::ControlModifier);
    QTest::mouseClick(f, Qt::LeftButton);
    EXPECT_EQ(linear(), "x");
}

// The control is the root's size plus 8 in width and 6 in height, and reports its growth through
// afmetingenGewijzigd.
TEST_F(Control, SizeFollowsTheFormula) {
    QSignalSpy spy(f, &Tformule::afmetingenGewijzigd);
    const QSize before = f->size();
    keys("x+1+x+1");
    EXPECT_GT(f->width(), before.width());
    EXPECT_GE(spy.count(), 1);
    const teditnode* root = f->functie().boom.get();
    EXPECT_EQ(f->size(), QSize(root->breedte + 8, root->hoogte + 6));
    key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_GT(f->height(), before.height()); // a fraction is taller than a line
}

// While the formula widens in right-to-left mode the control grows leftward and its right edge
// stays.
TEST_F(Control, RightToLeftKeepsTheRightEdge) {
    f->setRechtsNaarLinks(true);
    const int right = f->geometry().right();
    keys("x+1+x+1");
    EXPECT_EQ(f->geometry().right(), right);
}

TEST_F(Control, ClipboardCarriesFormulaParts) {
    key(Qt::Key_B, Qt::ControlModifier);
    keys("1");
    key(Qt::Key_Down);
    keys("x");
    key(Qt::Key_Right);
    key(Qt::Key_Backspace); // marks the fraction before the caret
    key(Qt::Key_C, Qt::ControlModifier);
    // The fraction is copied as its text form, which a later paste rebuilds as a fraction: 1/x +
    // 1/x at 4 is 0.5.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "_breuk(1 ; x)");
    key(Qt::Key_Right); // clears nothing while marked; a character clears the marks
    keys("+");
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(value(4), 0.5L) << linear();
    // Text from elsewhere is typed in.
    QGuiApplication::clipboard()->setText("-x");
    key(Qt::Key_V, Qt::ControlModifier);
    // The plain text "-x" is typed at the caret: 0.5 - 4 = -3.5.
    EXPECT_EQ(value(4), -3.5L) << linear();
}

// Tab is not taken by the control but moves focus on to the line edit.
TEST_F(Control, TabMovesOnThroughTheForm) {
    key(Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
}

} // namespace
