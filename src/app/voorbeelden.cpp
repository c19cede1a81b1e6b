// Writes the example graph documents that are installed with the program, so
// that they are made, and can be reviewed and changed, from this one source.
// A test writes them again and compares them with the files in examples/, so
// the two never drift apart.
//
//   lumetra-voorbeelden MAP
#include <QCoreApplication>
#include <QString>
#include <QTextStream>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "editor/formulamodel.h"
#include "editor/functie.h"
#include "graphwin/tabelfit.h"
#include "plot/functielijst.h"
#include "plot/grfbestand.h"
#include "plot/kromme.h"

namespace {

using namespace lumetra;

// A formula as a pupil types it in the formula editor (^ raises, Ctrl+B
// makes a fraction), so that the document holds its drawn form.
// It is checked with `x` as its variable, as the formula dialog checks it,
// so that it knows its parameters.
std::unique_ptr<tfunctie> getypt(std::string_view toetsen, const char* x = "x") {
    auto f = std::make_unique<tfunctie>();
    FormuleModel model(&f->boom);
    std::string fout;
    if (!typToetsen(model, toetsen, fout)) return nullptr;
    CheckOptions o;
    o.xName = x;
    o.allowParameters = true;
    if (!f->Check(o)) return nullptr;
    return f;
}

void bereik(tfunctielijst& d, const char* xmin, const char* xmax, const char* ymin,
            const char* ymax) {
    auto zet = [](std::string& tekst, extended& waarde, const char* t) {
        tekst = t;
        if (*t) waarde = std::stold(t);
    };
    zet(d.assen.xmintekst, d.assen.xmin, xmin);
    zet(d.assen.xmaxtekst, d.assen.xmax, xmax);
    zet(d.assen.ymintekst, d.assen.ymin, ymin);
    zet(d.assen.ymaxtekst, d.assen.ymax, ymax);
}

tfunctie* voegtoe(tfunctielijst& d, std::string_view toetsen) {
    auto f = getypt(toetsen);
    if (!f) {
        QTextStream(stderr) << "geen correct voorschrift: " << QString::fromUtf8(toetsen) << '\n';
        std::exit(1);
    }
    f->naam = d.volgendenaam();
    tfunctie* p = f.get();
    d.voegtoe(std::move(f));
    d.registreer();
    return p;
}

ttextbox tekstvak(std::vector<std::string> regels, std::int32_t uitlijning, extended x,
                  extended y) {
    ttextbox t;
    t.regels = std::move(regels);
    t.opscherm = false;
    t.ankerx = x;
    t.ankery = y;
    t.uitlijning = uitlijning;
    return t;
}

// y = a·x² - 2 for a = -2 .. 2: five parabolas in the colours of the cycle.
void parabolen(tfunctielijst& d) {
    bereik(d, "-4", "4", "-8", "8");
    tfunctie* f = voegtoe(d, "a x^2-2");
    f->schuifparameter = false;
    f->eenkleur = false;
    f->aantalkopieen = 5;
    for (Parameter& p : f->parameters)
        p.param.begin = -2, p.param.stap = 1;
    d.textboxen.push_back(
        tekstvak({"y = ax\xB2 - 2", "a = -2, -1, 0, 1, 2"}, UITLIJNING_LINKS, -3.8L, 5.5L));
}

// y = a·x² + b·x + c with three sliders: the vertex moves as b changes.
void schuifbalken(tfunctielijst& d) {
    bereik(d, "-6", "6", "-6", "10");
    tfunctie* f = voegtoe(d, "a x^2+b x+c");
    f->schuifparameter = true;
    for (Parameter& p : f->parameters) {
        p.param.van = -5;
        p.param.tot = 5;
        p.param.begin = p.naam == "a" ? 0.5L : p.naam == "b" ? -1 : 1;
        p.param.waarde = p.param.begin;
    }
}

// A broken-rational function and its two asymptotes.
void asymptoten(tfunctielijst& d) {
    bereik(d, "-6", "6", "-8", "10");
    voegtoe(d, "{Ctrl+B}2x+1{Down}x-1");
    voegtoe(d, "2");
    d.textboxen.push_back(tekstvak({"verticale asymptoot x = 1"}, UITLIJNING_LINKS, 1.2L, -6));
    d.textboxen.push_back(tekstvak({"horizontale asymptoot y = 2"}, UITLIJNING_LINKS, -5.8L, 2.6L));
}

// Measured lengths of a growing plant, with the straight line that fits best.
void trendlijn(tfunctielijst& d) {
    d.assen.xnaam = "t";
    d.assen.ynaam = "L";
    bereik(d, "0", "11", "0", "30");
    const std::vector<std::pair<extended, extended>> metingen = {
        {1, 4.2L},  {2, 6.1L},  {3, 8.3L},  {4, 9.6L},  {5, 12.4L},
        {6, 14.1L}, {7, 15.8L}, {8, 18.5L}, {9, 20.2L}, {10, 22.7L}};
    std::vector<ttabelrec> rijen;
    for (auto [t, l] : metingen) {
        std::string tt = QString::number(static_cast<double>(t)).toStdString();
        std::string lt = QString::number(static_cast<double>(l)).toStdString();
        rijen.push_back({t, l, tt, lt});
    }
    auto tabel = std::make_unique<tfunctie>();
    tabel->ZetTabel(rijen);
    tabel->naam = d.volgendenaam();
    d.voegtoe(std::move(tabel));
    const Fituitkomst lijn = fit(Fitmodel::Lineair, rijen);
    auto f = fitfunctie(lijn, d.asnamen());
    f->naam = d.volgendenaam();
    d.voegtoe(std::move(f));
    d.registreer();
    d.textboxen.push_back(
        tekstvak({"lengte van een plant (cm) per dag"}, UITLIJNING_LINKS, 0.3L, 28));
}

// A Lissajous figure: x = 3·cos t, y = 2·sin 2t.
void kromme(tfunctielijst& d) {
    bereik(d, "-4", "4", "-3", "3");
    auto fx = getypt("3cos(t)", KROMMEVARIABELE);
    auto fy = getypt("2sin(2t)", KROMMEVARIABELE);
    auto k = std::make_unique<tkromme>(std::move(fx), std::move(fy));
    k->tmintekst = "0";
    k->tmin = 0;
    k->tmaxtekst = "2pi";
    k->tmax = 2 * 3.14159265358979323846264338327950288L;
    d.voegtoe(std::move(k));
    d.registreer();
}

// Text boxes on the graph, anchored by each of the three alignments.
void tekstvakken(tfunctielijst& d) {
    bereik(d, "-7", "7", "-2", "2");
    voegtoe(d, "sin(x)");
    d.textboxen.push_back(
        tekstvak({"top", "(\xBD\xB7pi, 1)"}, UITLIJNING_MIDDEN, 1.5707963L, 1.3L));
    d.textboxen.push_back(tekstvak({"dal links"}, UITLIJNING_RECHTS, -1.7L, -1.2L));
    d.textboxen.push_back(tekstvak({"nulpunt (pi, 0)"}, UITLIJNING_LINKS, 3.3L, 0.2L));
    ttextbox titel;
    titel.regels = {"De sinus en zijn bijzondere punten"};
    titel.lettertype.stijl = STIJL_VET;
    titel.schermx = -5000;
    titel.schermy = -700;
    d.textboxen.push_back(titel);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream fout(stderr);
    if (argc != 2) {
        fout << "gebruik: lumetra-voorbeelden MAP\n";
        return 2;
    }
    const QString map = QString::fromLocal8Bit(argv[1]);
    struct Voorbeeld {
        const char* naam;
        void (*maak)(tfunctielijst&);
    };
    const Voorbeeld voorbeelden[] = {
        {"parabolen", parabolen},   {"schuifbalken", schuifbalken},
        {"asymptoten", asymptoten}, {"trendlijn", trendlijn},
        {"kromme", kromme},         {"tekstvakken", tekstvakken},
    };
    int status = 0;
    for (const Voorbeeld& v : voorbeelden) {
        tfunctielijst d;
        d.assen.xnaam = "x";
        d.assen.ynaam = "y";
        v.maak(d);
        const QString pad = map + QLatin1Char('/') + QLatin1String(v.naam) + QLatin1String(".grf");
        const QString melding = bewaargrf(d, pad);
        if (!melding.isEmpty()) {
            fout << pad << ": " << melding << '\n';
            status = 1;
        }
    }
    return status;
}
