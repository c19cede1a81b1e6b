/*
 * Turns command-line arguments into a graph picture without opening a window. leesargumenten fills
 * an Opdracht from the arguments, then runExportCli tests the document against the LP, complex,
 * differential-equation and two-variable kinds in that order and hands a match to that kind's
 * exporter. Anything else is loaded as a graph file, or started as an empty document when only
 * formulas are given; each --formula is added, the given axis ranges are set, autobereik runs and
 * exporteer writes the file. Every message goes to the terminal with its carriage returns turned
 * into newlines, and the result is 0 on success or 1 on any error.
 */
#include "app/exportcli.h"

#include <cmath>
#include <memory>
#include <optional>

#include "app/cligetal.h"
#include "app/complexexport.h"
#include "app/dvexport.h"
#include "app/lpexport.h"
#include "app/xyexport.h"
#include "engine/codepage.h"
#include "engine/numbertext.h"
#include "plot/exporteren.h"
#include "plot/functielijst.h"
#include "plot/grfbestand.h"

namespace lumetra {

namespace {

// Printed below the message of each argument error that leesargumenten reports.
const char* const GEBRUIK =
    "gebruik: lumetra --export UIT [--size BxH] [--x-range A:B] [--y-range C:D]\n"
    "                 (DOCUMENT | --formula TEKST [--formula TEKST]...)\n";

// Formulas without a document are shown over this horizontal range, with a
// vertical range that fits their graphs.
constexpr extended STANDAARD_XMIN = -10, STANDAARD_XMAX = 10;

// An axis range from the command line; leesbereik only returns one whose bounds are both finite
// with van below tot.
struct Bereik {
    extended van = 0, tot = 0;
};

// Everything the arguments ask for: grootte stays 800x600 unless --size is given, an absent x or y
// is left out of bereiken's result, and an empty document means only formulas are drawn.
struct Opdracht {
    QString uit;
    QSize grootte{800, 600};
    std::optional<Bereik> x, y;
    QString document;
    QStringList formules;
};

// "A:B" with A < B; the colon is searched from the right so that a bound
// can't hide it, and each bound may be a constant text such as "-2pi".
std::optional<Bereik> leesbereik(const QString& tekst) {
    // The search starts at index 1, so a colon at the very start never counts as the separator;
    // for "-2pi:2pi" the colon is found at 4, giving "-2pi" and "2pi".
    const qsizetype dubbelepunt = tekst.indexOf(QLatin1Char(':'), 1);
    if (dubbelepunt < 0) return std::nullopt;
    Bereik b;
    if (!parseNumber(tekst.left(dubbelepunt).toStdString(), b.van) ||
        !parseNumber(tekst.mid(dubbelepunt + 1).toStdString(), b.tot))
        return std::nullopt;
    // Written as !(van < tot) so that equal bounds such as "3:3" fail as well; infinite bounds are
    // rejected by the isfinite tests.
    if (!std::isfinite(b.van) || !std::isfinite(b.tot) || !(b.van < b.tot)) return std::nullopt;
    return b;
}

std::optional<QSize> leesgrootte(const QString& tekst) {
    // Lower-casing accepts "800X600" too; "800x600" splits into "800" and "600", while "1x2x3"
    // gives three parts and fails.
    const QStringList delen = tekst.toLower().split(QLatin1Char('x'));
    if (delen.size() != 2) return std::nullopt;
    bool okb = false, okh = false;
    const int b = delen[0].toInt(&okb), h = delen[1].toInt(&okh);
    if (!okb || !okh) return std::nullopt;
    return QSize(b, h);
}

// Fills the opdracht from the arguments; an empty text when they are sound.
QString leesargumenten(const QStringList& args, Opdracht& o) {
    // A later --export, --size or range overrides an earlier one, while each --formula adds one
    // more formula.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool heeftwaarde = i + 1 < args.size();
        // Advancing i consumes the value, so the loop never treats it as an option or a document;
        // it is called only after heeftwaarde has been checked below.
        auto waarde = [&]() -> QString { return args[++i]; };
        if (a == QLatin1String("--export") || a == QLatin1String("--size") ||
            a == QLatin1String("--x-range") || a == QLatin1String("--y-range") ||
            a == QLatin1String("--formula")) {
            if (!heeftwaarde) return QStringLiteral("Bij %1 hoort een waarde.").arg(a);
        }
        if (a == QLatin1String("--export")) {
            o.uit = waarde();
        } else if (a == QLatin1String("--size")) {
            const QString w = waarde();
            const auto g = leesgrootte(w);
            if (!g)
                return QStringLiteral("Ongeldige afmeting: %1 (gebruik bijvoorbeeld 800x600).")
                    .arg(w);
            o.grootte = *g;
        } else if (a == QLatin1String("--x-range") || a == QLatin1String("--y-range")) {
            const QString w = waarde();
            const auto b = leesbereik(w);
            if (!b)
                return QStringLiteral(
                           "Ongeldig bereik: %1 (gebruik VAN:TOT met VAN kleiner dan TOT).")
                    .arg(w);
            (a == QLatin1String("--x-range") ? o.x : o.y) = b;
        } else if (a == QLatin1String("--formula")) {
            o.formules << waarde();
        } else if (a.startsWith(QLatin1String("--"))) {
            return QStringLiteral("Onbekende optie: %1").arg(a);
        } else if (!o.document.isEmpty()) {
            return QStringLiteral("Geef precies één document: %1 is er één te veel.").arg(a);
        } else {
            o.document = a;
        }
    }
    // Checked after the loop because the options may come in any order.
    if (o.uit.isEmpty())
        return QStringLiteral("Geef met --export het bestand dat gemaakt moet worden.");
    if (o.document.isEmpty() && o.formules.isEmpty())
        return QStringLiteral("Geef een grafiekbestand of ten minste één --formula.");
    return {};
}

// Converts the command-line ranges to the form that zetasbereiken and the DV and XY exporters
// take; a range not given stays unset in the result.
Asbereiken bereiken(const Opdracht& o) {
    Asbereiken b;
    if (o.x) b.x = std::pair(o.x->van, o.x->tot);
    if (o.y) b.y = std::pair(o.y->van, o.y->tot);
    return b;
}

// Adds the formula as the document's next function; an empty text when it
// is a correct formula, else the compiler's message.
QString voegformuletoe(tfunctielijst& doc, const QString& tekst) {
    // The formula is checked with the document's current axis names as its variables, and
    // equations are allowed; a formula that fails is discarded and leaves the document unchanged.
    // Its name is set before it is added, and registreer follows the addition.
    auto f = std::make_unique<tfunctie>(formulaFromUtf8(tekst.toStdString()));
    const AsNamen namen = doc.asnamen();
    CheckOptions c;
    c.xName = namen.xnaam;
    c.yName = namen.ynaam;
    c.allowEquation = true;
    if (!f->Check(c)) {
        const std::string m =
            f->foutmelding().empty() ? "Geen correct voorschrift" : f->foutmelding();
        return QStringLiteral("Formule \"%1\": %2")
            .arg(tekst, QString::fromStdString(formulaToUtf8(m)));
    }
    f->naam = doc.volgendenaam();
    doc.voegtoe(std::move(f));
    doc.registreer();
    return {};
}

} // namespace

bool isexportopdracht(const QStringList& args) {
    // Any argument equal to "--export" counts, wherever it stands.
    return args.contains(QStringLiteral("--export"));
}

int runExportCli(const QStringList& args, QTextStream& terminal) {
    // The program's messages break lines with a bare carriage return, as its
    // message boxes show them; in a terminal that would overwrite the line.
    struct Regels {
        QTextStream& uit;
        Regels& operator<<(const QString& s) {
            uit << QString(s)
                       .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                       .replace(QLatin1Char('\r'), QLatin1Char('\n'));
            return *this;
        }
        // Routed through the QString overload so that GEBRUIK gets the same line-break conversion.
        Regels& operator<<(const char* s) { return *this << QString::fromUtf8(s); }
        Regels& operator<<(char c) {
            uit << c;
            return *this;
        }
    } fout{terminal};
    Opdracht o;
    if (QString m = leesargumenten(args, o); !m.isEmpty()) {
        fout << m << '\n' << GEBRUIK;
        return 1;
    }

    // The special document kinds are tested before the generic graph file, and none of them
    // accepts --formula. The LP and complex exporters get no axis ranges, so --x-range and
    // --y-range have no effect on them.
    if (islpdocument(o.document)) {
        if (!o.formules.isEmpty()) {
            fout << QStringLiteral("Bij een LP bestand horen geen --formula.") << '\n';
            return 1;
        }
        const QString m = exporteerlp(o.document, o.uit, o.grootte);
        if (m.isEmpty()) return 0;
        fout << m << '\n';
        return 1;
    }

    if (iscmpexport(o.document)) {
        if (!o.formules.isEmpty()) {
            fout << QStringLiteral("Bij een complexe functie horen geen --formula.") << '\n';
            return 1;
        }
        const QString m = exporteercmp(o.document, o.uit, o.grootte);
        if (m.isEmpty()) return 0;
        fout << m << '\n';
        return 1;
    }

    if (isdvdocument(o.document)) {
        if (!o.formules.isEmpty()) {
            fout << QStringLiteral("Bij een differentiaalvergelijking horen geen --formula.")
                 << '\n';
            return 1;
        }
        const QString m = exporteerdv(o.document, o.uit, o.grootte, bereiken(o));
        if (m.isEmpty()) return 0;
        fout << m << '\n';
        return 1;
    }

    if (isxydocument(o.document)) {
        if (!o.formules.isEmpty()) {
            fout << QStringLiteral("Bij een functie van twee variabelen horen geen --formula.")
                 << '\n';
            return 1;
        }
        const QString m = exporteerxy(o.document, o.uit, o.grootte, bereiken(o));
        if (m.isEmpty()) return 0;
        fout << m << '\n';
        return 1;
    }

    std::unique_ptr<tfunctielijst> doc;
    if (!o.document.isEmpty()) {
        GrfGeladen g = laadgrf(o.document);
        if (!g.ok()) {
            fout << g.melding << '\n';
            return 1;
        }
        doc = std::move(g.document);
    } else {
        doc = std::make_unique<tfunctielijst>();
        // A new document gets the -10 to 10 horizontal range with no vertical range set, and its y
        // bound texts are emptied.
        zetasbereiken(doc->assen, {std::pair(STANDAARD_XMIN, STANDAARD_XMAX), std::nullopt});
        doc->assen.ymintekst.clear();
        doc->assen.ymaxtekst.clear();
    }
    // Formulas need a variable; a document whose axes have no names yet
    // gets the names the formula dialog would propose.
    if (!o.formules.isEmpty()) {
        // Set before voegformuletoe, which reads these names to check each formula.
        if (doc->assen.xnaam.empty()) doc->assen.xnaam = "x";
        if (doc->assen.ynaam.empty()) doc->assen.ynaam = "y";
    }
    for (const QString& formule : o.formules) {
        // The first incorrect formula ends the run with exit 1 before anything is exported.
        if (QString m = voegformuletoe(*doc, formule); !m.isEmpty()) {
            fout << m << '\n';
            return 1;
        }
    }
    t_assen& a = doc->assen;
    // The command-line ranges are applied after loading and after the formulas, so they take
    // precedence over the document's own; autobereik runs after them.
    zetasbereiken(a, bereiken(o));
    doc->autobereik();

    const Exportresultaat r = exporteer(*doc, o.uit, o.grootte);
    // r.fout explains a failure; r.melding may hold a note even on success, and it is printed
    // while the exit code stays 0.
    if (!r.ok()) {
        fout << r.fout << '\n';
        return 1;
    }
    if (!r.melding.isEmpty()) fout << r.melding << '\n';
    return 0;
}

} // namespace lumetra
