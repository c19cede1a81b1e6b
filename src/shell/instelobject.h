#pragma once
// One settings profile: what a teacher chose for a class. Every module reads
// the current profile when it opens. The member initialisers are the values a
// missing key gets; tinstelobject::ingebouwd() is the profile the program
// makes when there is no settings file. Texts are Windows-1252.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/extended.h"

namespace lumetra {

// Axis names and units for new graph documents, and the example names the
// axis name dialog offers (row k of the dialog's grid is index k - 1).
struct tasnamen {
    std::string xaxis, yaxis, eenheidx, eenheidy;
    std::array<std::string, 5> vbx, vby, vbxe, vbye;

    bool operator==(const tasnamen&) const = default;
};

struct tinstelobject {
    // Profile, files and folders.
    std::string naam;
    std::string bestand = "begin.grf";
    std::string zoek = "formule.src";
    std::string plekbestand;
    std::string plekbmp;
    std::string website;

    // Formula entry.
    std::int32_t yis = 0; // 0 "y = .......", 1 ".....= y", 2 "leeg"
    std::int32_t parameter = 1;
    bool yverplicht = false;
    bool eigenformules = true;
    bool specialefuncties = false;
    bool toondydx = true;
    bool delta = true;

    // Graph window.
    std::int32_t lijn = 2; // grid of new documents: 0 none, 1 dots, 2 lines
    bool trace = true;
    bool traceaan = true;
    bool horztabel = true, verttabel = true;
    bool krommen = true, som = true, verschil = true;
    bool importeren = true, tabellen_omzetten = true, tabellen_fitten = true;
    bool schuifbalk = true, tekenmode = true, aantalpunten = true, veeldecimalen = true;
    bool toenamendiagram = true;
    bool bewaren_bestanden = true;
    bool printen = true;
    std::int32_t invoertabel = 0; // 0 horizontal, 1 vertical
    bool aanvullen = true;
    std::int32_t dikteassen = 1;
    std::int32_t diktegrafiek = 1;

    // Start menu.
    bool calculus = true, menu_plus = true, profielen = true, stoppen = true;
    bool menu_lijn = true, menu_groei = true, menu_kwadraat = true, menu_gonio = true;
    bool menu_toename = true, menu_helling = true, menu_integreren = true, menu_web = true;
    bool menu_dv = true, menu_lindv = true, menu_secdv = true, menu_discreet = true;
    bool menu_taylor = true, menu_xy = true, menu_complex = true, menu_lp = true;
    bool menu_finance = true;

    // Modules.
    std::string hellingsgetal = "Richtingsco\xEB"
                                "ffici\xEB"
                                "nt";
    std::string startgetal = "Beginwaarde";
    // The straight line module's start points, named as the settings dialog
    // labels them: (lijn_x1, lijn_y1) and (lijn_x2, lijn_y2).
    std::int32_t lijn_x1 = 2, lijn_y1 = 2, lijn_x2 = 3, lijn_y2 = 3;
    std::string set_groei_naamxas = "t", set_groei_naamyas = "h";
    std::string set_groei_eenhedenx, set_groei_eenhedeny;
    std::string set_groei_van = "-0.5", set_groei_tot = "5";
    extended set_constant_groei = 2;
    extended set_toename_groei = 1.2L;
    bool toename = true;
    bool lantaarnpaal = false;
    std::int32_t aantalpogingen = 30;
    bool toonzoek = false;
    bool random_dv = false;
    bool shadowprices = true;

    // Kept and written back; no other effect.
    bool logassen = true;
    bool shownames = true;
    std::int32_t bmp_output = 0;
    bool dock = true;
    bool hindic = true;
    bool left_to_right = false;
    bool negative_right = true;
    bool pre_formula_right = true;

    // Axes of new documents.
    tasnamen assen{{},
                   {},
                   {},
                   {},
                   {"x", "tijd", "tijd", "aantal", "leeftijd"},
                   {"y", "lengte", "afstand", "kosten", "gewicht"},
                   {},
                   {}};
    std::string from, to;
    // A second set for another language edition, kept and written back.
    tasnamen assen_arab{{},
                        {},
                        {},
                        {},
                        {"x", "time", "time", "number", "age"},
                        {"y", "length", "distance", "costs", "weight"},
                        {},
                        {}};

    // The profile of a program without a settings file.
    static tinstelobject ingebouwd();

    // Brings values that index a choice or drive a pen into their range:
    // choices outside their items take the default, widths and counts are
    // clamped.
    void begrens();

    bool operator==(const tinstelobject&) const = default;
};

enum class Instelsectie { LT, AXIS };

// Calls f(sectie, key, field) for every key of the settings file in the
// order the file lists them; P is tinstelobject or const tinstelobject, and
// field is a std::string, bool, std::int32_t or extended of p.
template <class P, class F> void elkeInstelling(P& p, F&& f) {
    constexpr auto LT = Instelsectie::LT;
    constexpr auto AXIS = Instelsectie::AXIS;
    f(LT, "naam", p.naam);
    f(LT, "bestand", p.bestand);
    f(LT, "zoek", p.zoek);
    f(LT, "plekbestand", p.plekbestand);
    f(LT, "plekbmp", p.plekbmp);
    f(LT, "website", p.website);
    f(LT, "yis", p.yis);
    f(LT, "parameter", p.parameter);
    f(LT, "yverplicht", p.yverplicht);
    f(LT, "eigenformules", p.eigenformules);
    f(LT, "specialefuncties", p.specialefuncties);
    f(LT, "toondydx", p.toondydx);
    f(LT, "delta", p.delta);
    f(LT, "Lijn", p.lijn);
    f(LT, "trace", p.trace);
    f(LT, "traceaan", p.traceaan);
    f(LT, "horztabel", p.horztabel);
    f(LT, "verttabel", p.verttabel);
    f(LT, "krommen", p.krommen);
    f(LT, "som", p.som);
    f(LT, "verschil", p.verschil);
    f(LT, "import", p.importeren);
    f(LT, "tabellen_omzetten", p.tabellen_omzetten);
    f(LT, "tabellen_fitten", p.tabellen_fitten);
    f(LT, "schuifbalk", p.schuifbalk);
    f(LT, "tekenmode", p.tekenmode);
    f(LT, "aantalpunten", p.aantalpunten);
    f(LT, "veeldecimalen", p.veeldecimalen);
    f(LT, "toenamendiagram", p.toenamendiagram);
    f(LT, "bewaren_bestanden", p.bewaren_bestanden);
    f(LT, "printen", p.printen);
    f(LT, "invoertabel", p.invoertabel);
    f(LT, "aanvullen", p.aanvullen);
    f(LT, "dikteassen", p.dikteassen);
    f(LT, "diktegrafiek", p.diktegrafiek);
    f(LT, "calculus", p.calculus);
    f(LT, "menu_plus", p.menu_plus);
    f(LT, "profielen", p.profielen);
    f(LT, "stoppen", p.stoppen);
    f(LT, "menu_lijn", p.menu_lijn);
    f(LT, "menu_groei", p.menu_groei);
    f(LT, "menu_kwadraat", p.menu_kwadraat);
    f(LT, "menu_gonio", p.menu_gonio);
    f(LT, "menu_toename", p.menu_toename);
    f(LT, "menu_helling", p.menu_helling);
    f(LT, "menu_integreren", p.menu_integreren);
    f(LT, "menu_web", p.menu_web);
    f(LT, "menu_dv", p.menu_dv);
    f(LT, "menu_lindv", p.menu_lindv);
    f(LT, "menu_secdv", p.menu_secdv);
    f(LT, "menu_discreet", p.menu_discreet);
    f(LT, "menu_taylor", p.menu_taylor);
    f(LT, "menu_xy", p.menu_xy);
    f(LT, "menu_complex", p.menu_complex);
    f(LT, "menu_lp", p.menu_lp);
    f(LT, "menu_finance", p.menu_finance);
    f(LT, "hellingsgetal", p.hellingsgetal);
    f(LT, "startgetal", p.startgetal);
    f(LT, "lijn_x1", p.lijn_x1);
    f(LT, "lijn_y1", p.lijn_y1);
    f(LT, "lijn_x2", p.lijn_x2);
    f(LT, "lijn_y2", p.lijn_y2);
    f(LT, "set_groei_naamxas", p.set_groei_naamxas);
    f(LT, "set_groei_naamyas", p.set_groei_naamyas);
    f(LT, "set_groei_eenhedenx", p.set_groei_eenhedenx);
    f(LT, "set_groei_eenhedeny", p.set_groei_eenhedeny);
    f(LT, "set_groei_van", p.set_groei_van);
    f(LT, "set_groei_tot", p.set_groei_tot);
    f(LT, "set_constant_groei", p.set_constant_groei);
    f(LT, "set_toename_groei", p.set_toename_groei);
    f(LT, "toename", p.toename);
    f(LT, "lantaarnpaal", p.lantaarnpaal);
    f(LT, "aantalpogingen", p.aantalpogingen);
    f(LT, "toonzoek", p.toonzoek);
    f(LT, "random_dv", p.random_dv);
    f(LT, "shadowprices", p.shadowprices);
    f(LT, "logassen", p.logassen);
    f(LT, "shownames", p.shownames);
    f(LT, "bmp_output", p.bmp_output);
    f(LT, "dock", p.dock);
    f(LT, "hindic", p.hindic);
    f(LT, "left_to_right", p.left_to_right);
    f(LT, "negative_right", p.negative_right);
    f(LT, "pre_formula_right", p.pre_formula_right);

    auto assen = [&](auto& a, std::string_view achtervoegsel, bool metBereik) {
        auto sleutel = [&](std::string_view stam) {
            std::string k(stam);
            k += achtervoegsel;
            return k;
        };
        f(AXIS, sleutel("xaxis"), a.xaxis);
        f(AXIS, sleutel("yaxis"), a.yaxis);
        f(AXIS, sleutel("eenheidx"), a.eenheidx);
        f(AXIS, sleutel("eenheidy"), a.eenheidy);
        if (metBereik) {
            f(AXIS, "from", p.from);
            f(AXIS, "to", p.to);
        }
        for (std::size_t k = 0; k < 5; ++k) {
            const std::string nr = std::to_string(k + 1);
            f(AXIS, sleutel("vbx" + nr), a.vbx[k]);
            f(AXIS, sleutel("vby" + nr), a.vby[k]);
            f(AXIS, sleutel("vbxe" + nr), a.vbxe[k]);
            f(AXIS, sleutel("vbye" + nr), a.vbye[k]);
        }
    };
    assen(p.assen, "", true);
    assen(p.assen_arab, "_arab", false);
}

} // namespace lumetra
