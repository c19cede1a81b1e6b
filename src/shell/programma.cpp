/*
 * Fills a Programma at start-up and keeps its settings profile in force afterwards. opstarten
 * processes the start parameters first, then reads the profiles, opens the documents named at
 * start, loads the profile's own graph file and applies the profile last. opendocumenten reads
 * each start document into its module's field and collects failures in startmeldingen instead of
 * stopping. kiesprofiel runs later on a profile change and rebuilds the graph only while
 * standaardgrafiek is set.
 */
#include "shell/programma.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "engine/codepage.h"
#include "modules/complex/complexbestanden.h"
#include "modules/diffeq/dvbestanden.h"
#include "modules/linprog/lpbestanden.h"
#include "modules/sequences/recurbestanden.h"
#include "modules/twovar/xybestanden.h"
#include "platform/download.h"
#include "plot/grfbestand.h"
#include "shell/modulenummers.h"

namespace lumetra {

namespace {

// Strings taken from a profile are code page 1252 text, converted here before use as Qt paths.
QString utf8(const std::string& cp1252) {
    return QString::fromStdString(cp1252ToUtf8(cp1252));
}

// A file a profile names: an absolute path as it is, otherwise the first of
// the program's folders that holds it.
QString profielbestand(const std::string& naam, const Programmamappen& mappen) {
    // An all-blank name gives empty. A URL is returned unchecked, an absolute path only if the
    // file exists, and a relative name is searched in werkmap, programmamap, then datamap.
    const QString n = utf8(naam).trimmed();
    if (n.isEmpty()) return {};
    if (isurl(n)) return n;
    if (QDir::isAbsolutePath(n)) return QFileInfo::exists(n) ? n : QString();
    return vindmeegeleverd(n, mappen.zoekmappen());
}

// A failed download falls back to the built-in profiles; a file's list is returned as read, even
// when empty.
tinstellijst leesprofielenvan(const QString& bron) {
    if (isurl(bron)) {
        const DownloadResultaat d = downloaden(bron);
        if (!d.ok) return tinstellijst::ingebouwd();
        return leesprofielen(std::string_view(d.bytes.constData(), std::size_t(d.bytes.size())));
    }
    return leesprofielenbestand(bron).lijst;
}

// The message of a document named at start that could not be read: which
// one, and why.
QString startmelding(const QString& pad, const QString& melding) {
    return QStringLiteral("%1:\r%2").arg(pad, melding);
}

// Takes a module's document that was read, or notes why it was not.
template <class Document>
bool leesin(Dvgeladen<Document> g, const QString& pad, std::unique_ptr<Document>& doc,
            QString& docpad, QStringList& meldingen) {
    // On failure the module's document and path are left untouched, so an unreadable file never
    // clears one read earlier.
    if (!g.ok()) {
        meldingen << startmelding(pad, g.melding);
        return false;
    }
    doc = std::move(g.document);
    docpad = g.pad;
    return true;
}

void opendocumenten(Programma& p) {
    // A document of a module opens that module, unless a number chose
    // another start.
    std::int32_t module = -1;
    // Each document that reads overwrites module, so the last readable module document decides: a
    // Dvg then an Xy document both read leave MODULE_XY (2005). Graph and search-list documents
    // leave it alone.
    for (const Startdocument& d : p.start.documenten) {
        switch (d.soort) {
        case Documentsoort::Dvg:
            if (leesin(laaddvg(d.pad), d.pad, p.dv, p.dvpad, p.startmeldingen)) module = MODULE_DV;
            break;
        case Documentsoort::Sde:
            if (leesin(laadsde(d.pad), d.pad, p.lindv, p.lindvpad, p.startmeldingen))
                module = MODULE_SIMULTAAN;
            break;
        case Documentsoort::Tweedeorde:
            if (leesin(laad2de(d.pad), d.pad, p.secdv, p.secdvpad, p.startmeldingen))
                module = MODULE_TWEEDEORDE;
            break;
        // Programma keeps no file name for the LP document, so it is taken inline rather than
        // through leesin.
        case Documentsoort::Lp: {
            Lpgeladen g = laadlp(d.pad);
            if (g.ok()) {
                p.lp = std::move(g.document);
                module = MODULE_LP;
            } else {
                p.startmeldingen << startmelding(d.pad, g.melding);
            }
            break;
        }
        case Documentsoort::Disc:
            if (leesin(laaddisc(d.pad), d.pad, p.recur, p.recurpad, p.startmeldingen))
                module = MODULE_RIJEN;
            break;
        case Documentsoort::Xy:
            if (leesin(laadxy(d.pad), d.pad, p.xy, p.xypad, p.startmeldingen)) module = MODULE_XY;
            break;
        case Documentsoort::Cmp:
            if (leesin(laadcmp(d.pad), d.pad, p.complex, p.complexpad, p.startmeldingen))
                module = MODULE_COMPLEX;
            break;
        // The graph's message is passed on without the path prefix and only when non-empty;
        // clearing standaardgrafiek keeps a later profile change from replacing this graph.
        case Documentsoort::Grafiek: {
            GrfGeladen g = laadgrf(d.pad, asinstellingen(p.profiel()));
            if (g.ok()) {
                p.grafiek = std::move(g.document);
                p.standaardgrafiek = false;
            } else if (!g.melding.isEmpty()) {
                p.startmeldingen << g.melding;
            }
            break;
        }
        case Documentsoort::Zoeklijst: p.zoeklijst = d.pad; break;
        default:
            p.startmeldingen
                << QStringLiteral("Dit soort document kan Lumetra nog niet openen: %1").arg(d.pad);
            break;
        }
    }
    // A start number given by parameter (startkeuze not -1) wins over a document's module.
    if (module != -1 && p.start.startkeuze == -1) p.start.startkeuze = module;
}

} // namespace

Programmamappen programmamappen() {
    Programmamappen m;
    m.werkmap = QDir::currentPath();
    m.programmamap = QCoreApplication::applicationDirPath();
    m.datamap = QDir::cleanPath(m.programmamap + QStringLiteral("/../share/lumetra"));
    m.configmap = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return m;
}

AsInstellingen asinstellingen(const tinstelobject& profiel) {
    AsInstellingen a;
    a.xaxis = profiel.assen.xaxis;
    a.yaxis = profiel.assen.yaxis;
    a.eenheidx = profiel.assen.eenheidx;
    a.eenheidy = profiel.assen.eenheidy;
    a.from = profiel.from;
    a.to = profiel.to;
    a.asdikte = profiel.dikteassen;
    a.rastersoort = profiel.lijn;
    a.left_to_right = profiel.left_to_right;
    return a;
}

Programma::Programma() : profielen(tinstellijst::ingebouwd()) {}

std::unique_ptr<tfunctielijst> Programma::nieuwgrafiek() const {
    return std::make_unique<tfunctielijst>(asinstellingen(profiel()), profiel().diktegrafiek);
}

void Programma::kiesprofiel(std::size_t i) {
    // Returning before huidig changes keeps profiel() valid.
    if (i >= profielen.profielen.size()) return;
    huidig = i;
    // The reading direction is the program's, not a class's: this edition
    // reads from left to right whatever the profile holds.
    profiel().left_to_right = true;
    pasprofieltoe();
    // Only the default empty graph follows the new profile's axes; a graph read from a file is
    // kept.
    if (standaardgrafiek) grafiek = nieuwgrafiek();
}

void Programma::pasprofieltoe() {
    Toepasomgeving o;
    o.programmamap = mappen.programmamap;
    if (!start.startdocumentmap.isEmpty())
        o.startdocument = QDir(start.startdocumentmap).filePath(QStringLiteral("document"));
    o.standaardmap = mappen.werkmap;
    toepassing = toepassen(profiel(), o);
}

void opstarten(Programma& p, const QStringList& args, const Programmamappen& mappen, QSize scherm) {
    p.mappen = mappen;
    // Parameters are processed first because one can name the settings file that instellingenplek
    // reads.
    p.start = beginstatus(scherm);
    p.start.parameterlijst = verzamelparameters(args, mappen.werkmap);
    verwerkparameters(p.start, {mappen.werkmap, scherm});

    const Instellingenplek plek =
        instellingenplek(p.start.instellingenbestand, mappen.programmamap, mappen.configmap);
    p.instellingenbestand = plek.bron;
    p.bewaarpad = plek.bewaarpad;
    p.profielen = leesprofielenvan(plek.bron);
    // An empty list would make profiel() throw from at(0).
    if (p.profielen.profielen.empty()) p.profielen.profielen.push_back(tinstelobject::ingebouwd());
    p.huidig = 0;
    // Forced here too, since kiesprofiel is not called during start-up.
    p.profiel().left_to_right = true;

    opendocumenten(p);
    // The profile's graph file is read only when no graph was opened at start.
    if (!p.grafiek) {
        const QString begin = profielbestand(p.profiel().bestand, mappen);
        if (!begin.isEmpty()) {
            GrfGeladen g = laadgrf(begin, asinstellingen(p.profiel()));
            if (g.ok())
                p.grafiek = std::move(g.document);
            else if (!g.melding.isEmpty())
                p.startmeldingen << g.melding;
        }
    }
    if (!p.grafiek) {
        p.grafiek = p.nieuwgrafiek();
        p.standaardgrafiek = true;
    }
    // The profile's search list is used only when the parameters named none.
    if (!p.start.zoeklijstgegeven && p.zoeklijst.isEmpty())
        p.zoeklijst = profielbestand(p.profiel().zoek, mappen);
    p.pasprofieltoe();
}

} // namespace lumetra
