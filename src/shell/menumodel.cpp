/*
 * Builds the start menu of each level from fixed tables and the current profile, and decides what
 * leaving a menu means. vulmenu fills a level's places from a table of Menuregel, hiding modules
 * the profile switches off or modulebestaat rejects. schikken then packs the visible entries into
 * two balanced columns. eersteniveau picks the first level, and sluitvraag maps a choice to
 * staying, stopping or running a module.
 */
#include "shell/menumodel.h"

#include <span>

#include "platform/textcodec.h"
#include "shell/modulenummers.h"

namespace lumetra {

namespace {

// One place of a menu level: the module, the profile setting that offers it
// (none: always offered) and the name of its animation as menuanimatie()
// draws it. Number 0 leaves the place empty.
struct Menuregel {
    std::int32_t nummer;
    // A bool member of the profile; nullptr means the place is always offered.
    bool tinstelobject::*instelling;
    const char* plaatjes;
};

using T = tinstelobject;

// A table index is the place before schikken: the first half feeds the left column, the rest the
// right.
constexpr Menuregel HOOFDMENU[aantalmenukeuzes] = {
    {1001, nullptr, "graf"},           {1002, &T::menu_lijn, "lijn"},
    {1003, &T::menu_groei, "toename"}, {SUBMENU_ANALYSE, &T::calculus, "hel"},
    {1005, nullptr, "zoek"},           {1006, &T::menu_kwadraat, "par"},
    {1007, &T::menu_gonio, "gonio"},   {SUBMENU_EXTRA, &T::menu_plus, "PLUS"},
};

constexpr Menuregel ANALYSE[aantalmenukeuzes] = {
    {1004, &T::menu_toename, "toe"},    {2001, &T::menu_helling, "helf"},
    {2002, &T::menu_integreren, "opp"}, {2003, &T::menu_web, "web"},
    {2008, &T::menu_dv, "dv"},          {2015, &T::menu_lindv, "sdv"},
    {2010, &T::menu_secdv, "2edv"},     {2014, &T::menu_discreet, "rij"},
};

constexpr Menuregel EXTRA[aantalmenukeuzes] = {
    {2004, &T::menu_taylor, "taylor"},
    {2005, &T::menu_xy, "xy"},
    {2012, &T::menu_complex, "complex"},
    {0, nullptr, nullptr},
    {2006, &T::menu_lp, "lp"},
    {2011, &T::menu_finance, "fin"},
    {0, nullptr, nullptr},
    {0, nullptr, nullptr},
};

// Any number other than SUBMENU_ANALYSE gives EXTRA, so only the two submenu numbers belong here.
std::span<const Menuregel> submenuregels(std::int32_t nummer) {
    return nummer == SUBMENU_ANALYSE ? std::span<const Menuregel>(ANALYSE)
                                     : std::span<const Menuregel>(EXTRA);
}

// Sets the bit of each number given; {1, 2, 5} sets bits 1, 2 and 5.
Menuknoppen knoppen(std::initializer_list<int> nummers) {
    Menuknoppen k;
    for (int n : nummers)
        k.set(static_cast<std::size_t>(n));
    return k;
}

struct Vulling {
    const tinstelobject& profiel;
    const Modulebestaat& modulebestaat;

    // The profile switch is checked first; an empty modulebestaat accepts every module the profile
    // allows.
    bool aangeboden(const Menuregel& r) const {
        if (r.instelling && !(profiel.*r.instelling)) return false;
        return !modulebestaat || modulebestaat(r.nummer);
    }

    std::vector<tsubkeuze> sublijst(std::int32_t submenu) const {
        std::vector<tsubkeuze> lijst;
        for (const Menuregel& r : submenuregels(submenu))
            if (r.nummer != 0 && aangeboden(r)) lijst.push_back({modulenaam(r.nummer), r.nummer});
        return lijst;
    }

    void vul(Menukeuzes& keuzes, std::span<const Menuregel> regels) const {
        for (std::size_t i = 0; i < regels.size(); ++i) {
            const Menuregel& r = regels[i];
            if (r.nummer == 0) continue;
            tmenukeuze& k = keuzes[i];
            k.modulenummer = r.nummer;
            k.plaatjes = QString::fromLatin1(r.plaatjes);
            // A submenu entry shows only when its own switch is on and at least one of its modules
            // is offered; with calculus on but every analysis module off, the sublist is empty and
            // the entry is hidden.
            if (r.nummer == SUBMENU_ANALYSE || r.nummer == SUBMENU_EXTRA) {
                k.opschrift = r.nummer == SUBMENU_ANALYSE ? QStringLiteral("Analyse ...")
                                                          : QStringLiteral("Extra opties ...");
                k.heeftsub = true;
                // A submenu always exists, but one with nothing to offer is
                // no entry.
                if (r.instelling && !(profiel.*r.instelling)) continue;
                k.sublijst = sublijst(r.nummer);
                k.zichtbaar = !k.sublijst.empty();
            } else {
                k.opschrift = modulenaam(r.nummer);
                k.zichtbaar = aangeboden(r);
            }
        }
    }
};

} // namespace

tmenu vulmenu(std::int32_t niveau, const tinstelobject& profiel,
              const std::vector<std::string>& profielnamen, std::int32_t startniveau,
              const Modulebestaat& modulebestaat) {
    tmenu menu;
    const Vulling vulling{profiel, modulebestaat};
    // From a submenu the program started at there is no main menu to go
    // back to, so it offers Stop instead.
    const Menuknoppen submenuknoppen = startniveau != 0 ? knoppen({1, 2, 5}) : knoppen({1, 2, 4});
    switch (niveau) {
    case NIVEAU_HOOFDMENU:
        menu.titel = QStringLiteral("Hoofdmenu");
        vulling.vul(menu.keuzes, HOOFDMENU);
        // Bit 3 is added only when the profile's profielen setting is on.
        menu.knoppen = profiel.profielen ? knoppen({1, 2, 3, 5}) : knoppen({1, 2, 5});
        break;
    case SUBMENU_ANALYSE:
    case SUBMENU_EXTRA:
        menu.titel =
            niveau == SUBMENU_ANALYSE ? QStringLiteral("Analyse") : QStringLiteral("Extra opties");
        vulling.vul(menu.keuzes, submenuregels(niveau));
        menu.knoppen = submenuknoppen;
        break;
    case NIVEAU_PROFIELEN:
        // Names past maxmenuprofielen are dropped; profile i gets PROFIELKEUZE + i, which
        // sluitvraag turns back into i.
        for (std::size_t i = 0; i < profielnamen.size() && i < maxmenuprofielen; ++i) {
            tmenukeuze& k = menu.keuzes[i];
            k.opschrift = fromCp1252(profielnamen[i]);
            k.modulenummer = PROFIELKEUZE + static_cast<std::int32_t>(i);
            k.zichtbaar = true;
        }
        menu.knoppen = knoppen({1, 2, 5});
        break;
    case NIVEAU_TITEL: menu.knoppen = knoppen({1, 2, 4}); break;
    default:
        // No such level: an empty menu that can still be left.
        menu.knoppen = knoppen({1, 2, 5});
        break;
    }
    // Every level is arranged, the profile list included.
    schikken(menu.keuzes);
    return menu;
}

void schikken(Menukeuzes& keuzes) {
    // Places 0..rijen-1 form the left column, and the rest the right.
    constexpr std::size_t rijen = aantalmenukeuzes / 2;
    std::vector<tmenukeuze> links, rechts;
    for (std::size_t i = 0; i < aantalmenukeuzes; ++i)
        if (keuzes[i].zichtbaar) (i < rijen ? links : rechts).push_back(std::move(keuzes[i]));

    auto verplaatsLaatste = [](std::vector<tmenukeuze>& van, std::vector<tmenukeuze>& naar) {
        naar.push_back(std::move(van.back()));
        van.pop_back();
    };
    // The last entry of the longer column moves over until the two differ by at most one; 5 left
    // and 1 right become 4 and 2, then 3 and 3.
    for (;;) {
        if (rechts.size() + 1 < links.size())
            verplaatsLaatste(links, rechts);
        else if (links.size() + 1 < rechts.size())
            verplaatsLaatste(rechts, links);
        else
            break;
    }

    // When both columns hold at most two entries they start one row down; 2 and 1 fill left rows
    // 1–2 and right row 1.
    const std::size_t eersterij = links.size() <= 2 && rechts.size() <= 2 ? 1 : 0;
    // Every place is cleared first, so places left over stay empty.
    keuzes = {};
    for (std::size_t i = 0; i < links.size(); ++i)
        keuzes[eersterij + i] = std::move(links[i]);
    for (std::size_t i = 0; i < rechts.size(); ++i)
        keuzes[rijen + eersterij + i] = std::move(rechts[i]);
}

std::int32_t eersteniveau(bool eerste, std::size_t aantalprofielen) {
    // With two or more profiles the menu opens at the profile list; otherwise at the title level
    // the first time and at the main menu after that.
    if (aantalprofielen >= 2) return NIVEAU_PROFIELEN;
    return eerste ? NIVEAU_TITEL : NIVEAU_HOOFDMENU;
}

Sluitbesluit sluitvraag(std::int32_t menukeuze, std::int32_t niveau, std::int32_t startniveau,
                        bool stoppen, const std::function<bool()>& vraagStoppen) {
    // Both -1 and -2 close without choosing a module. A submenu entered from the main menu goes
    // back to it. Otherwise, with stoppen on and a question supplied, a false answer keeps the
    // current level; with stoppen off it stops without asking.
    if (menukeuze == -2 || menukeuze == -1) {
        const bool submenuVanHoofdmenu =
            (niveau == SUBMENU_ANALYSE || niveau == SUBMENU_EXTRA) && startniveau == 0;
        if (submenuVanHoofdmenu) return {Sluitactie::Blijven, NIVEAU_HOOFDMENU};
        if (stoppen && vraagStoppen && !vraagStoppen()) return {Sluitactie::Blijven, niveau};
        return {Sluitactie::Stoppen, niveau};
    }
    // 1001 to 1007 are modules too; on the profile list they are profiles.
    if (niveau == NIVEAU_PROFIELEN && menukeuze >= PROFIELKEUZE)
        return {Sluitactie::Blijven, NIVEAU_HOOFDMENU, menukeuze - PROFIELKEUZE};
    // A submenu choice stays in the menu, with the submenu as the new level.
    if (menukeuze == SUBMENU_ANALYSE || menukeuze == SUBMENU_EXTRA)
        return {Sluitactie::Blijven, menukeuze};
    // Any other choice runs a module; the level is kept for the return.
    return {Sluitactie::Module, niveau};
}

} // namespace lumetra
