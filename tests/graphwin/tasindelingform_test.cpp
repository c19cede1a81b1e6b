/*
 * Drives the axis-division dialog through its named widgets. Each test builds a fresh form from a
 * t_assen, fills boxes or clicks, and then reads back what the form gives: the t_assen it hands
 * out, the messages collected in antwoorden, and the image of its preview. Because open replaces
 * the previous form, any widget pointer found before an open has to be found again afterwards. OK
 * either closes the form with the stored division or leaves it open with one message.
 */
#include "graphwin/tasindelingform.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "asdialogen_test_util.h"
#include "platform/radiogroup.h"
#include "shell/venster_test_util.h"

namespace lumetra {
namespace {

using test::klik;
using test::vind;
using test::vul;

class Asindeling : public ::testing::Test {
  protected:
    // Replacing form destroys the previous dialog. processEvents lets the newly shown form handle
    // its pending events before a test checks visibility or the preview.
    void open(const t_assen& a) {
        form = std::make_unique<Tasindelingform>(a);
        form->show();
        QApplication::processEvents();
    }
    QString tekst(const char* vak) { return vind<tnumberedit>(form.get(), vak)->text(); }
    void ok() { klik(vind<QPushButton>(form.get(), "ok")); }

    // Declared before form, so it is destroyed after the form. Tests clear and read its meldingen.
    test::Antwoorden antwoorden;
    std::unique_ptr<Tasindelingform> form;
};

TEST_F(Asindeling, ShowsOnlyTheValuesOfAnOwnDivision) {
    t_assen a;
    a.xinterval = 2;
    a.ybegin = 0.5L;
    // With eigenindeling off, the set xinterval and ybegin must not reach the boxes.
    a.eigenindeling = false; // values left over from before count for nothing
    open(a);
    EXPECT_EQ(form->windowTitle(), "Indeling van de assen");
    for (const char* vak : {"xinterval", "xbegin", "yinterval", "ybegin"})
        EXPECT_EQ(tekst(vak), "") << vak;

    // Now only the fields that were set appear, written as 2 and 0.5. Fields that were not set
    // stay empty.
    a.eigenindeling = true;
    open(a);
    EXPECT_EQ(tekst("xinterval"), "2");
    EXPECT_EQ(tekst("xbegin"), "");
    EXPECT_EQ(tekst("yinterval"), "");
    EXPECT_EQ(tekst("ybegin"), "0.5");
}

TEST_F(Asindeling, StoresWhatIsFilledAndIgnoresStepsOfZeroOrLess) {
    struct Case {
        const char* xinterval;
        const char* xbegin;
        const char* yinterval;
        const char* ybegin;
        bool eigen;
        // Expected t_assen fields after OK, where N is the not-set value.
        extended waarden[4]; // xinterval, xbegin, yinterval, ybegin
    };
    const extended N = NIETGEZET;
    // Every box is overwritten, so none of begin's 7s survive. A step of 0 or -1 is stored as not
    // set, a begin of 0 is kept, and with every box empty eigenindeling turns off.
    const Case cases[] = {
        {"", "", "", "", false, {N, N, N, N}},
        {"2", "", "", "", true, {2, N, N, N}},
        {"0", "", "", "", true, {N, N, N, N}},
        {"-1", "", "", "", true, {N, N, N, N}},
        {"", "0", "", "", true, {N, 0, N, N}},
        {"", "", "p/2", "-1", true, {N, N, PI_EXT / 2, -1}},
        {"0.5", "1", "3", "2", true, {0.5L, 1, 3, 2}},
    };
    t_assen begin;
    begin.eigenindeling = true;
    begin.xinterval = 7, begin.xbegin = 7, begin.yinterval = 7, begin.ybegin = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xinterval) + "|" + c.xbegin + "|" + c.yinterval + "|" +
                     c.ybegin);
        open(begin);
        vul(form.get(), "xinterval", c.xinterval);
        vul(form.get(), "xbegin", c.xbegin);
        vul(form.get(), "yinterval", c.yinterval);
        vul(form.get(), "ybegin", c.ybegin);
        ok();
        EXPECT_FALSE(form->isVisible());
        const t_assen& a = form->assen();
        EXPECT_EQ(a.eigenindeling, c.eigen);
        EXPECT_EQ(a.xinterval, c.waarden[0]);
        EXPECT_EQ(a.xbegin, c.waarden[1]);
        // p/2 is evaluated to pi over 2, so this field is compared within 1e-15 rather than
        // exactly.
        EXPECT_NEAR(static_cast<double>(a.yinterval), static_cast<double>(c.waarden[2]), 1e-15);
        EXPECT_EQ(a.ybegin, c.waarden[3]);
    }
    EXPECT_TRUE(antwoorden.meldingen.empty());
}

TEST_F(Asindeling, ABoxWithoutANumberIsRefusedInOrder) {
    struct Case {
        const char* vakken[4];
        const char* melding;
    };
    // Boxes are checked in the order x interval, x begin, y interval, y begin, and only the first
    // refused box is reported. For example, the second row has two bad boxes but names only the x
    // begin.
    const Case cases[] = {
        {{"1/0", "1/0", "1/0", "1/0"}, "Lengte interval horizontale as niet correct"},
        {{"", "1/0", "1/0", ""}, "Beginpunt horizontale as niet correct"},
        {{"", "", "1/0", "1/0"}, "Lengte interval verticale as niet correct"},
        {{"", "", "", "2E10"}, "Beginpunt verticale as niet correct"},
    };
    const char* namen[] = {"xinterval", "xbegin", "yinterval", "ybegin"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.melding);
        open(t_assen());
        antwoorden.meldingen.clear();
        for (int i = 0; i < 4; ++i)
            vul(form.get(), namen[i], c.vakken[i]);
        ok();
        // Exactly one message, and the form stays open.
        ASSERT_EQ(antwoorden.meldingen.size(), 1u);
        EXPECT_EQ(antwoorden.meldingen[0].tekst, c.melding);
        EXPECT_TRUE(form->isVisible());
    }
}

TEST_F(Asindeling, PiChoicesShowOnlyWhileTickedAndGiveModeAndLabels) {
    t_assen a;
    // A labels setting of 1 that is kept while pi is off.
    a.xpilabels = 1; // number labels win: a choice with numbers that stays
    open(a);
    auto* pi = vind<QCheckBox>(form.get(), "xpi");
    auto* modus = vind<QComboBox>(form.get(), "xpimodus");
    auto* labels = vind<RadioGroup>(form.get(), "xpilabels");
    EXPECT_FALSE(pi->isChecked());
    EXPECT_FALSE(modus->isVisible());
    ASSERT_EQ(modus->count(), 8);
    EXPECT_EQ(modus->itemText(0), "Alleen Pi");
    EXPECT_EQ(modus->itemText(7), "Veelvouden van pi/8");
    EXPECT_EQ(modus->currentText(), "Veelvouden van pi");
    EXPECT_EQ(labels->button(0)->text(), "Met getallen");
    EXPECT_EQ(labels->button(1)->text(), "Zonder getallen");

    klik(pi);
    EXPECT_TRUE(modus->isVisible());
    EXPECT_TRUE(labels->isVisible());
    modus->setCurrentIndex(7);
    ok();
    // Stored modes and labels are the list or button index plus one: index 7 gives 8 and button 0
    // gives 1. An axis whose pi box is unticked stores 0.
    EXPECT_EQ(form->assen().xpimodus, 8);
    EXPECT_EQ(form->assen().xpilabels, 1);
    EXPECT_EQ(form->assen().ypimodus, 0);

    // Stored pi settings show again; "Zonder getallen" gives only pi labels.
    a = form->assen();
    open(a);
    // open made a new form, so the old pointer belongs to a destroyed dialog and the box is found
    // again.
    pi = vind<QCheckBox>(form.get(), "xpi");
    EXPECT_TRUE(pi->isChecked());
    EXPECT_EQ(vind<QComboBox>(form.get(), "xpimodus")->currentText(), "Veelvouden van pi/8");
    klik(vind<RadioGroup>(form.get(), "xpilabels")->button(1));
    klik(vind<QCheckBox>(form.get(), "ypi"));
    vind<QComboBox>(form.get(), "ypimodus")->setCurrentIndex(0);
    ok();
    EXPECT_EQ(form->assen().xpilabels, 2);
    EXPECT_EQ(form->assen().ypimodus, 1);

    // Unticked means no pi ticks, whatever the list shows.
    a = form->assen();
    open(a);
    // Unticking hides the list. The stored mode is then 0, even though the list still holds index
    // 7.
    klik(vind<QCheckBox>(form.get(), "xpi"));
    EXPECT_FALSE(vind<QComboBox>(form.get(), "xpimodus")->isVisible());
    ok();
    EXPECT_EQ(form->assen().xpimodus, 0);
    EXPECT_EQ(form->assen().ypimodus, 1);
}

TEST_F(Asindeling, ThePreviewShowsTheDivisionWhileItIsTyped) {
    open(t_assen());
    QWidget* voorbeeld = vind(form.get(), "voorbeeld");
    const QImage leeg = test::beeld(voorbeeld);
    vul(form.get(), "ybegin", "1");
    const QImage verticaal = test::beeld(voorbeeld);
    // Each filled box changes the image, and emptying both gives back the exact empty picture.
    EXPECT_NE(verticaal, leeg);
    vul(form.get(), "xinterval", "1");
    EXPECT_NE(test::beeld(voorbeeld), verticaal);
    vul(form.get(), "ybegin", "");
    vul(form.get(), "xinterval", "");
    EXPECT_EQ(test::beeld(voorbeeld), leeg);
}

TEST_F(Asindeling, CancelHandsNothingBack) {
    t_assen a;
    open(a);
    vul(form.get(), "xinterval", "3");
    klik(vind<QPushButton>(form.get(), "annuleren"));
    // After cancel, assen() still holds the axes it was opened with, not the typed 3.
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_FALSE(form->assen().eigenindeling);
    EXPECT_EQ(form->assen().xinterval, NIETGEZET);
}

} // namespace
} // namespace lumetra
