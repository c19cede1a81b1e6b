/*
 * Tests the menu model. vulmenu turns a level, a profile, profile names, a start level and a
 * module-exists check into a tmenu with a title, eight places and a set of buttons. schikken
 * spreads the visible entries over two columns of four places, 0–3 on the left and 4–7 on the
 * right. The tests also cover eersteniveau, which picks the first level of the menu loop,
 * sluitvraag, which decides what closing the window or making a choice leads to, and the module
 * name and number tables. The helpers at the top reduce a menu to one caption per place, so whole
 * layouts can be compared.
 */
#include "shell/menumodel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "shell/modulenummers.h"

#include "support/qt_printers.h"

namespace lumetra {
namespace {

// The captions of the eight places; "" where nothing shows.
std::vector<QString> plaatsen(const Menukeuzes& keuzes) {
    std::vector<QString> v;
    for (const tmenukeuze& k : keuzes)
        v.push_back(k.zichtbaar ? k.opschrift : QString());
    return v;
}

// No profile names and start level 0 unless given. An empty Modulebestaat offers every module, as
// the full main menu test shows.
std::vector<QString> plaatsen(std::int32_t niveau, const tinstelobject& profiel,
                              const Modulebestaat& bestaat = {}, std::int32_t startniveau = 0) {
    return plaatsen(vulmenu(niveau, profiel, {}, startniveau, bestaat).keuzes);
}

std::vector<QString> opschriften(const std::vector<tsubkeuze>& lijst) {
    std::vector<QString> v;
    for (const tsubkeuze& s : lijst)
        v.push_back(s.opschrift);
    return v;
}

// Each number sets the bit with that index. In the tests bit 3 comes and goes with the profile's
// profielen setting, while bits 4 and 5 separate going back from leaving.
Menuknoppen knoppen(std::initializer_list<int> nummers) {
    Menuknoppen k;
    for (int n : nummers)
        k.set(static_cast<std::size_t>(n));
    return k;
}

TEST(Menumodel, TheFullMainMenu) {
    const tinstelobject profiel;
    const tmenu menu = vulmenu(NIVEAU_HOOFDMENU, profiel, {}, 0, {});
    EXPECT_EQ(menu.titel, "Hoofdmenu");
    EXPECT_EQ(plaatsen(menu.keuzes),
              (std::vector<QString>{"Grafieken tekenen", "Rechte", "Groeigrafiek", "Analyse ...",
                                    "Voorschriften zoeken", "Parabool", "Goniografiek",
                                    "Extra opties ..."}));
    // Place 3 opens the analysis submenu and is the only one of these checked places to have
    // heeftsub set.
    EXPECT_EQ(menu.keuzes[3].modulenummer, SUBMENU_ANALYSE);
    EXPECT_TRUE(menu.keuzes[3].heeftsub);
    EXPECT_FALSE(menu.keuzes[0].heeftsub);
    EXPECT_EQ(menu.keuzes[6].modulenummer, 1007);
    EXPECT_EQ(menu.keuzes[0].plaatjes, "graf");
    EXPECT_EQ(menu.knoppen, knoppen({1, 2, 3, 5}));

    tinstelobject zonderProfielen;
    zonderProfielen.profielen = false;
    // With profielen off, button 3 is gone from the main menu.
    EXPECT_EQ(vulmenu(NIVEAU_HOOFDMENU, zonderProfielen, {}, 0, {}).knoppen, knoppen({1, 2, 5}));
}

TEST(Menumodel, HiddenEntriesLeaveNoGapsAndShortColumnsMoveDown) {
    tinstelobject zonderRechteEnParabool;
    zonderRechteEnParabool.menu_lijn = false;
    zonderRechteEnParabool.menu_kwadraat = false;
    // With two entries hidden each column keeps three, and both fill from the top with the free
    // place at the bottom.
    EXPECT_EQ(
        plaatsen(NIVEAU_HOOFDMENU, zonderRechteEnParabool),
        (std::vector<QString>{"Grafieken tekenen", "Groeigrafiek", "Analyse ...", "",
                              "Voorschriften zoeken", "Goniografiek", "Extra opties ...", ""}));

    tinstelobject tweePerKolom = zonderRechteEnParabool;
    tweePerKolom.menu_groei = false;
    tweePerKolom.menu_gonio = false;
    // With two per column both pairs move down one place, to places 1–2 and 5–6.
    EXPECT_EQ(plaatsen(NIVEAU_HOOFDMENU, tweePerKolom),
              (std::vector<QString>{"", "Grafieken tekenen", "Analyse ...", "", "",
                                    "Voorschriften zoeken", "Extra opties ...", ""}));
}

TEST(Menumodel, ArrangingBalancesTheColumns) {
    struct Geval {
        const char* zichtbaar; // per place: 'x' visible
        std::vector<QString> verwacht;
    };
    // Worked cases: with "xxxx...." the left column has four and the right none, so 4 goes to
    // place 5 and 3 to place 6. When no column holds more than two, entries start at the second
    // place of their column; when one holds three, both fill from the top, and moved entries
    // follow those already in the right column.
    const std::vector<Geval> gevallen{
        {"xxxxxxxx", {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {"........", {"", "", "", "", "", "", "", ""}},
        // Four on the left: the last two go right, the last one first.
        {"xxxx....", {"", "1", "2", "", "", "4", "3", ""}},
        {"....xxxx", {"", "8", "7", "", "", "5", "6", ""}},
        {"xxxx.x..", {"1", "2", "3", "", "6", "4", "", ""}},
        {"..x.....", {"", "3", "", "", "", "", "", ""}},
        {"x..x..x.", {"", "1", "4", "", "", "7", "", ""}},
        {"xxx..x.x", {"1", "2", "3", "", "6", "8", "", ""}},
    };
    for (const Geval& g : gevallen) {
        Menukeuzes keuzes;
        for (std::size_t i = 0; i < aantalmenukeuzes; ++i) {
            keuzes[i].opschrift = QString::number(i + 1);
            keuzes[i].zichtbaar = g.zichtbaar[i] == 'x';
        }
        schikken(keuzes);
        EXPECT_EQ(plaatsen(keuzes), g.verwacht) << g.zichtbaar;
    }
}

TEST(Menumodel, ModulesThatAreNotPartOfTheProgramAreNotOffered) {
    const tinstelobject profiel;
    // Only the graph window and the search game exist: both submenus are empty.
    const std::set<std::int32_t> gebouwd{1001, 1005};
    auto bestaat = [&](std::int32_t n) { return gebouwd.count(n) > 0; };
    EXPECT_EQ(plaatsen(NIVEAU_HOOFDMENU, profiel, bestaat),
              (std::vector<QString>{"", "Grafieken tekenen", "", "", "", "Voorschriften zoeken", "",
                                    ""}));

    // One analysis module: its submenu is offered with just that one.
    const std::set<std::int32_t> metHellingen{1001, 1005, 2001};
    auto bestaat2 = [&](std::int32_t n) { return metHellingen.count(n) > 0; };
    const tmenu menu = vulmenu(NIVEAU_HOOFDMENU, profiel, {}, 0, bestaat2);
    const auto analyse = std::find_if(menu.keuzes.begin(), menu.keuzes.end(), [](auto& k) {
        return k.zichtbaar && k.modulenummer == SUBMENU_ANALYSE;
    });
    ASSERT_NE(analyse, menu.keuzes.end());
    // A sublijst pairs each visible item's caption with its module number.
    EXPECT_EQ(analyse->sublijst, (std::vector<tsubkeuze>{{"Hellingen", 2001}}));
    EXPECT_EQ(plaatsen(SUBMENU_ANALYSE, profiel, bestaat2),
              (std::vector<QString>{"", "Hellingen", "", "", "", "", "", ""}));
}

TEST(Menumodel, SubmenuEntriesListTheVisibleItemsOfTheirSubmenu) {
    tinstelobject profiel;
    profiel.menu_web = false;
    profiel.menu_complex = false;
    const tmenu menu =
        vulmenu(NIVEAU_HOOFDMENU, profiel, {}, 0, [](std::int32_t n) { return n != 2015; });
    EXPECT_EQ(opschriften(menu.keuzes[3].sublijst),
              (std::vector<QString>{"Toenamediagram", "Hellingen", "Oppervlakten",
                                    "Differentiaalvergelijkingen", "Tweede orde d.v.", "Rijen"}));
    EXPECT_EQ(menu.keuzes[7].sublijst,
              (std::vector<tsubkeuze>{{"Taylor-veeltermen", 2004},
                                      {"Functies van twee variabelen", 2005},
                                      {"Lineair Programmeren", 2006},
                                      {QString::fromUtf8("Financiële algebra"), 2011}}));
    // Only the two submenu entries carry a sublijst; every other place has an empty one.
    for (std::size_t i : {0u, 1u, 2u, 4u, 5u, 6u})
        EXPECT_TRUE(menu.keuzes[i].sublijst.empty()) << i;

    // A profile without the analysis entry hides it, whatever it would offer.
    profiel.calculus = false;
    EXPECT_EQ(plaatsen(NIVEAU_HOOFDMENU, profiel)[3], "");
}

TEST(Menumodel, TheSubmenus) {
    const tinstelobject profiel;
    // Eight analysis items fill all eight places in order.
    EXPECT_EQ(plaatsen(SUBMENU_ANALYSE, profiel),
              (std::vector<QString>{"Toenamediagram", "Hellingen", "Oppervlakten", "Web-grafieken",
                                    "Differentiaalvergelijkingen", "Simultane d.v.",
                                    "Tweede orde d.v.", "Rijen"}));
    // Three and two are balanced and fill the columns from the top.
    EXPECT_EQ(plaatsen(SUBMENU_EXTRA, profiel),
              (std::vector<QString>{"Taylor-veeltermen", "Functies van twee variabelen",
                                    "Complexe functies", "", "Lineair Programmeren",
                                    QString::fromUtf8("Financiële algebra"), "", ""}));

    const tmenu analyse = vulmenu(SUBMENU_ANALYSE, profiel, {}, 0, {});
    EXPECT_EQ(analyse.titel, "Analyse");
    EXPECT_EQ(analyse.keuzes[1].modulenummer, 2001);
    // Entries inside a submenu get no sublijst of their own.
    EXPECT_TRUE(analyse.keuzes[1].sublijst.empty());
    EXPECT_EQ(vulmenu(SUBMENU_EXTRA, profiel, {}, 0, {}).titel, "Extra opties");

    // Reached from the main menu there is a way back; started there, a way out.
    EXPECT_EQ(analyse.knoppen, knoppen({1, 2, 4}));
    // The start level equals the submenu here, so there is nothing to go back to and the way out
    // is offered instead.
    EXPECT_EQ(vulmenu(SUBMENU_EXTRA, profiel, {}, SUBMENU_EXTRA, {}).knoppen, knoppen({1, 2, 5}));
}

TEST(Menumodel, TheProfileListAndTheTitleScreen) {
    const tinstelobject profiel;
    const tmenu lijst =
        vulmenu(NIVEAU_PROFIELEN, profiel, {"Klas 3a", "Klas 3b", "Docent \xE9\xE9n"}, 0, {});
    EXPECT_TRUE(lijst.titel.isEmpty());
    EXPECT_EQ(lijst.knoppen, knoppen({1, 2, 5}));
    EXPECT_EQ(plaatsen(lijst.keuzes),
              (std::vector<QString>{"", "Klas 3a", "Klas 3b", "", "",
                                    QString::fromUtf8("Docent één"), "", ""}));
    EXPECT_EQ(lijst.keuzes[5].modulenummer, PROFIELKEUZE + 2);
    EXPECT_TRUE(lijst.keuzes[5].plaatjes.isEmpty());

    std::vector<std::string> tien;
    for (int i = 0; i < 10; ++i)
        tien.push_back("Profiel " + std::to_string(i));
    std::set<std::int32_t> nummers;
    for (const tmenukeuze& k : vulmenu(NIVEAU_PROFIELEN, profiel, tien, 0, {}).keuzes)
        if (k.zichtbaar) nummers.insert(k.modulenummer);
    // Ten names still give only eight entries, numbered 1000 to 1007; names beyond the eighth are
    // not offered.
    EXPECT_EQ(nummers, (std::set<std::int32_t>{1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007}));

    const tmenu titel = vulmenu(NIVEAU_TITEL, profiel, tien, 0, {});
    EXPECT_TRUE(titel.titel.isEmpty());
    // The title screen shows no entries at all.
    EXPECT_EQ(plaatsen(titel.keuzes), std::vector<QString>(8));
    EXPECT_EQ(titel.knoppen, knoppen({1, 2, 4}));
}

TEST(Menumodel, TheFirstLevelOfTheMainMenuLoop) {
    // A second argument of 2 or more starts at the profile list whatever the first argument is;
    // below that, the first argument chooses between the title screen and the main menu.
    EXPECT_EQ(eersteniveau(true, 1), NIVEAU_TITEL);
    EXPECT_EQ(eersteniveau(false, 1), NIVEAU_HOOFDMENU);
    EXPECT_EQ(eersteniveau(true, 0), NIVEAU_TITEL);
    EXPECT_EQ(eersteniveau(true, 2), NIVEAU_PROFIELEN);
    EXPECT_EQ(eersteniveau(false, 3), NIVEAU_PROFIELEN);
}

TEST(Menumodel, ClosingTheMenuWindow) {
    struct Geval {
        std::int32_t menukeuze, niveau, startniveau;
        bool stoppen;
        bool antwoordJa;
        Sluitbesluit verwacht;
        bool gevraagd;
    };
    using A = Sluitactie;
    // Choices -2 and -1 stand for closing the window and Stop. stoppen says whether the profile
    // wants a confirming question, and antwoordJa is the answer given to it. The last field of
    // Sluitbesluit is the chosen profile: choice 1002 on the profile list gives profile 2 and the
    // main menu, while the same number on the main menu starts a module.
    const std::vector<Geval> gevallen{
        // The close button or "Stop" on a top level asks first when the profile wants it.
        {-2, NIVEAU_HOOFDMENU, 0, true, true, {A::Stoppen, 0}, true},
        {-1, NIVEAU_HOOFDMENU, 0, true, false, {A::Blijven, 0}, true},
        {-2, NIVEAU_TITEL, 0, true, true, {A::Stoppen, NIVEAU_TITEL}, true},
        {-1, NIVEAU_PROFIELEN, 0, true, false, {A::Blijven, NIVEAU_PROFIELEN}, true},
        {-1, NIVEAU_HOOFDMENU, 0, false, false, {A::Stoppen, 0}, false},
        // A submenu reached from the main menu goes back to it without asking.
        {-2, SUBMENU_ANALYSE, 0, true, true, {A::Blijven, NIVEAU_HOOFDMENU}, false},
        {-2, SUBMENU_EXTRA, 0, false, true, {A::Blijven, NIVEAU_HOOFDMENU}, false},
        // Started at the submenu: there is nothing to go back to.
        {-2, SUBMENU_ANALYSE, SUBMENU_ANALYSE, true, true, {A::Stoppen, SUBMENU_ANALYSE}, true},
        {-1, SUBMENU_EXTRA, SUBMENU_EXTRA, true, false, {A::Blijven, SUBMENU_EXTRA}, true},
        {-2, SUBMENU_EXTRA, SUBMENU_EXTRA, false, false, {A::Stoppen, SUBMENU_EXTRA}, false},
        // A profile, also where its choice equals a module number.
        {1000, NIVEAU_PROFIELEN, 0, true, true, {A::Blijven, NIVEAU_HOOFDMENU, 0}, false},
        {1002, NIVEAU_PROFIELEN, 0, true, true, {A::Blijven, NIVEAU_HOOFDMENU, 2}, false},
        // A submenu entry or one of its pop-up items.
        {SUBMENU_ANALYSE, NIVEAU_HOOFDMENU, 0, true, true, {A::Blijven, SUBMENU_ANALYSE}, false},
        {SUBMENU_EXTRA, NIVEAU_HOOFDMENU, 0, true, true, {A::Blijven, SUBMENU_EXTRA}, false},
        // A module: the menu comes back at the level it was chosen on.
        {1002, NIVEAU_HOOFDMENU, 0, true, true, {A::Module, NIVEAU_HOOFDMENU}, false},
        {2011, NIVEAU_HOOFDMENU, 0, true, true, {A::Module, NIVEAU_HOOFDMENU}, false},
        {2014, SUBMENU_ANALYSE, 0, true, true, {A::Module, SUBMENU_ANALYSE}, false},
    };
    for (const Geval& g : gevallen) {
        bool gevraagd = false;
        // The callback records that it was called and gives the case's answer, so a question that
        // is skipped shows up as gevraagd staying false.
        const Sluitbesluit b = sluitvraag(g.menukeuze, g.niveau, g.startniveau, g.stoppen, [&] {
            gevraagd = true;
            return g.antwoordJa;
        });
        const std::string wat = "keuze " + std::to_string(g.menukeuze) + " op niveau " +
                                std::to_string(g.niveau) + " gestart op " +
                                std::to_string(g.startniveau);
        EXPECT_EQ(b, g.verwacht) << wat;
        EXPECT_EQ(gevraagd, g.gevraagd) << wat;
    }
}

TEST(Modulenummers, NamesAndOldNumbers) {
    EXPECT_EQ(modulenaam(1001), "Grafieken tekenen");
    // Numbers 1008 and 2001 share a name.
    EXPECT_EQ(modulenaam(1008), "Hellingen");
    EXPECT_EQ(modulenaam(2001), "Hellingen");
    EXPECT_EQ(modulenaam(2015), "Simultane d.v.");
    // Numbers without a module give an empty name, including old numbers such as 2007 and 2009
    // that nieuwmodulenummer does map onward.
    for (std::int32_t geen : {0, 1000, 1009, 2000, 2007, 2009, 2013, 3000, -1})
        EXPECT_TRUE(modulenaam(geen).isEmpty()) << geen;
    // Every old number leads to a module of today.
    for (std::int32_t oud : {2003, 2004, 2005, 2006, 2007, 2008, 2009})
        EXPECT_FALSE(modulenaam(nieuwmodulenummer(oud)).isEmpty()) << oud;
    // A number that is current already comes back unchanged.
    EXPECT_EQ(nieuwmodulenummer(2011), 2011);
    EXPECT_EQ(nieuwmodulenummer(1001), 1001);
}

} // namespace
} // namespace lumetra
