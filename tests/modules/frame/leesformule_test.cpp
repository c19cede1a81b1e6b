// The formula strip of the module panels: as tall as what it shows (a
// fraction, a table), never a vertical scroll bar, and a sideways one only
// for a formula wider than the panel.
#include "modules/frame/leesformule.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include "editor/editnode.h"
#include "editor/functie.h"
#include "editor/tformule.h"
#include "editor/tree_builders.h"
#include "support/testitems.h"

namespace lumetra {
namespace {

using namespace test;

std::unique_ptr<tfunctie> breuk(const char* teller, const char* noemer) {
    auto f = std::make_unique<tfunctie>();
    f->boom->voegtoe(knoop(BREUK, lijst(tv(teller)), lijst(tv(noemer))));
    return f;
}

// A fraction with a fraction in its denominator.
std::unique_ptr<tfunctie> hogebreuk() {
    auto f = std::make_unique<tfunctie>();
    f->boom->voegtoe(
        knoop(BREUK, lijst(tv("1")), lijst(tv("x"), knoop(BREUK, lijst(tv("a")), lijst(tv("b"))))));
    return f;
}

TEST(Leesformulestrook, ZoHoogAlsWatHijToont) {
    QWidget paneel;
    auto* vak = new QVBoxLayout(&paneel);
    Tformule* formule = leesformule(&paneel);
    QScrollArea* strook = leesformulestrook(formule, &paneel);
    vak->addWidget(strook);
    vak->addStretch();
    paneel.resize(260, 400);
    paneel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&paneel));

    struct Geval {
        const char* wat;
        std::unique_ptr<tfunctie> f;
        bool breed;
    };
    Geval gevallen[] = {
        {"een breuk", breuk("1", "x"), false},
        {"een hoge breuk", hogebreuk(), false},
        {"een tabel", maaktabel("T", {{0, 1}, {1, 2}, {2, 4}, {3, 8}}), false},
        {"breder dan het paneel", breuk(std::string(60, 'x').c_str(), "1"), true},
        {"weer smal", breuk("2", "y"), false},
    };
    int vorige = 0;
    for (Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        formule->toonfunctie(std::move(g.f));
        QApplication::processEvents();
        EXPECT_GE(strook->viewport()->height(), formule->height());
        EXPECT_FALSE(strook->verticalScrollBar()->isVisible());
        EXPECT_EQ(strook->horizontalScrollBar()->isVisible(), g.breed);
        if (!g.breed) EXPECT_LE(strook->height(), formule->height() + 2 * strook->frameWidth());
        EXPECT_NE(strook->height(), vorige);
        vorige = strook->height();
    }
}

} // namespace
} // namespace lumetra
