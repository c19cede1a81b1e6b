/*
 * Builds a graph document through a chain of steps: functie turns a formula into a tfunctie, names
 * it and runs Check with the given variable as x. voorbeeld then fills a tfunctielijst with axis
 * settings, a plain function, one with slider parameters, a family, a table, a parametric curve in
 * t, two text boxes and the document-wide settings. deelschuifparameters and registreer are called
 * last, once all content is in the list.
 */
#pragma once
// A graph document with every kind of content and no field at its default:
// functions with a colour, slider and family parameters, a table, a curve,
// text boxes and every window setting. Shared by the file and export tests.
#include <memory>
#include <string>
#include <vector>

#include "../support/maakparam.h"
#include "plot/functielijst.h"

namespace lumetra::testdoc {

using test::maakParam;

inline std::unique_ptr<tfunctie> functie(const std::string& formule, const std::string& naam,
                                         const char* variabele = "x") {
    // The formula is given to the constructor; the name is set only after construction.
    auto f = std::make_unique<tfunctie>(formule);
    f->naam = naam;
    CheckOptions o;
    o.xName = variabele;
    // Check gets the variable's name as xName, so the curve's formulas are checked against t and
    // the others against x.
    f->Check(o);
    return f;
}

// A document with every kind of content and no field at its default.
inline std::unique_ptr<tfunctielijst> voorbeeld() {
    auto doc = std::make_unique<tfunctielijst>();
    t_assen& a = doc->assen;
    a.xnaam = "x", a.ynaam = "y";
    // Each bound is set as text and as a value that agree, such as "-2p" with -2π, so the text and
    // the number tell the same story.
    a.xmintekst = "-2p", a.xmin = -2 * PI_EXT;
    a.xmaxtekst = "7", a.xmax = 7;
    a.ymintekst = "-3", a.ymin = -3;
    a.ymaxtekst = "4", a.ymax = 4;
    a.xeenheid = "cm";
    a.rastersoort = RASTER_STIPPEN;

    auto rood = functie("x^2 - 1", "A");
    rood->kleur = bgr::red;
    rood->lijndikte = 3;
    doc->voegtoe(std::move(rood));

    auto schuif = functie("a x + b", "f");
    // parameters[0] is read straight after functie returns, after Check has run on "a x + b".
    schuif->parameters[0].param = maakParam(2, 0.5L, -3, 4, 1.5L);
    schuif->domeinvan = -1, schuif->domeinvantekst = "-1";
    doc->voegtoe(std::move(schuif));

    auto familie = functie("c x^2", "g");
    familie->schuifparameter = false;
    familie->aantalkopieen = 4;
    familie->eenkleur = false;
    familie->parameters[0].param = maakParam(1, 0.25L, -5, 5, -1);
    doc->voegtoe(std::move(familie));

    auto tabel = std::make_unique<tfunctie>();
    tabel->naam = "T";
    std::vector<ttabelrec> rijen = {
        {0, 1, "0", "1"}, {1, NIETGEZET, "1", ""}, {2, 5, "2", "5"}, {3, 2.5L, "3", "5/2"}};
    tabel->ZetTabel(rijen);
    tabel->nietverbinden = true;
    doc->voegtoe(std::move(tabel));

    // The curve owns its two t formulas; its first formula uses a, the same letter as the slider
    // function's parameter.
    auto k = std::make_unique<tkromme>(functie("a cos(t)", "", "t"), functie("sin(t)", "", "t"));
    k->tmintekst = "0", k->tmin = 0;
    k->tmaxtekst = "2p", k->tmax = 2 * PI_EXT;
    k->kleur = bgr::blue;
    k->tonen = false;
    k->lijndikte = 2;
    k->aantalkopieen = 3;
    doc->voegtoe(std::move(k));

    ttextbox titel;
    titel.regels = {"Titel", "", "regel 3"};
    titel.lettertype = {"Times New Roman", STIJL_VET | STIJL_ONDERSTREEPT, -20, 2, bgr::navy};
    titel.kaderloos = true;
    titel.vulkleur = bgr::yellow;
    titel.kaderdikte = 0;
    titel.kaderkleur = bgr::red;
    titel.ankerx = 1.5L, titel.ankery = -2;
    titel.opscherm = false;
    titel.uitlijning = UITLIJNING_RECHTS;
    titel.schermx = 120, titel.schermy = -2500;
    doc->textboxen.push_back(titel);
    // A second text box is added as constructed, so the list holds two boxes.
    doc->textboxen.emplace_back();

    doc->tekenmodus = 1;
    doc->puntdichtheid = 2;
    doc->actieveindex = 2;
    doc->tracemodus = TRACE_CONTINUE;
    doc->tracealles = true;
    doc->animeereen = true;
    doc->animatiesnelheid = ANIMATIE_ZEERLANGZAAM;
    doc->grafiekdikte = 4;
    doc->lijstgedockt = false;
    doc->lijstgrenzen = {10, 20, 300, 400};
    doc->lijsttonen = false;
    doc->letterdelta = 6;
    doc->tabeltonen = true;
    doc->tabelstart = -1;
    doc->tabelstap = 0.5L;
    doc->actieverij = 3;

    // Both calls come after every function, table and curve has been added, and
    // deelschuifparameters comes before registreer.
    doc->deelschuifparameters();
    doc->registreer();
    return doc;
}

} // namespace lumetra::testdoc
