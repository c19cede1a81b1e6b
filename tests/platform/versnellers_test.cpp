// Accelerators for menu entries: named letters kept, free word starts
// first, then any free letter, sub-menus on their own.
#include "platform/versnellers.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace lumetra {
namespace {

// Each list is one menu level. Letters already named with & are taken first. Every other entry
// then gets the first free word-initial letter, or failing that any free letter. An entry with no
// free letter stays as it is, and && is a literal ampersand, not a named letter.
TEST(Versnellers, VrijeLettersPerLijst) {
    struct Geval {
        const char* wat;
        QStringList in;
        QStringList uit;
    };
    // Letters are compared without case, so "A" finds its a taken and keeps no accelerator.
    const Geval gevallen[] = {
        {"woordbegin", {"Nieuw voorschrift", "Assen"}, {"&Nieuw voorschrift", "&Assen"}},
        {"genoemde letter blijft en is bezet",
         {"Nieuwe &Tabel", "Tekst", "&Nieuw"},
         {"Nieuwe &Tabel", "T&ekst", "&Nieuw"}},
        {"tweede woord als het eerste bezet is",
         {"&Lijnen", "Lijndikte grafiek"},
         {"&Lijnen", "Lijndikte &grafiek"}},
        {"hoofdletters tellen als kleine", {"a", "A", "Ab"}, {"&a", "A", "A&b"}},
        {"geen letter vrij", {"&x", "x", "?"}, {"&x", "x", "?"}},
        {"letterlijke ampersand blijft", {"Zoek && vind"}, {"Zoek && vind"}},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(metversnellers(g.in), g.uit) << g.wat;
}

TEST(Versnellers, MenusEnSubmenusApart) {
    QMenuBar balk;
    QMenu* a = balk.addMenu(QStringLiteral("Assen"));
    a->addAction(QStringLiteral("Assen instellen"));
    a->addSeparator();
    QMenu* rooster = a->addMenu(QStringLiteral("Rooster"));
    rooster->addAction(QStringLiteral("Geen"));
    rooster->addAction(QStringLiteral("Grof"));
    // Walks the bar, each of its menus and each sub-menu, handing out letters separately for each
    // level.
    geefversnellers(&balk);
    EXPECT_EQ(balk.actions()[0]->text(), QStringLiteral("&Assen"));
    EXPECT_EQ(a->actions()[0]->text(), QStringLiteral("&Assen instellen"));
    EXPECT_EQ(rooster->menuAction()->text(), QStringLiteral("&Rooster"));
    // The sub-menu's letters do not count against its parent's.
    EXPECT_EQ(rooster->actions()[0]->text(), QStringLiteral("&Geen"));
    // Grof gets r because G is already taken by Geen in the same sub-menu.
    EXPECT_EQ(rooster->actions()[1]->text(), QStringLiteral("G&rof"));
}

} // namespace
} // namespace lumetra
