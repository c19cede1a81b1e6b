/*
 * Turns the program's start arguments into a Startstatus without touching any window.
 * verzamelparameters gathers the arguments and swaps in the lines of a readable .xqgrf list file.
 * verwerkparameters hands each entry of status.parameterlijst, in order, to verwerkparameter,
 * which resolves its path and runs several independent checks on it. Options without an extension
 * go to verwerkoptie, and known document kinds go to voegdocumenttoe. For single fields such as
 * startkeuze and instellingenbestand, the last parameter that sets them wins.
 */
#include "shell/startparameters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cmath>
#include <limits>

#include "platform/download.h"
#include "platform/textcodec.h"
#include "shell/modulenummers.h"

namespace lumetra {

namespace {

// An optional sign and decimal digits, nothing else, within 32 bits.
std::optional<std::int32_t> heelgetal(QStringView s) {
    // The range is -2147483647..2147483647: "-2147483648" fails because the magnitude is checked
    // before the sign is applied.
    bool negatief = false;
    if (!s.isEmpty() && (s.front() == u'+' || s.front() == u'-')) {
        negatief = s.front() == u'-';
        s = s.sliced(1);
    }
    if (s.isEmpty()) return std::nullopt;
    std::int64_t waarde = 0;
    for (QChar c : s) {
        if (c < u'0' || c > u'9') return std::nullopt;
        waarde = waarde * 10 + (c.unicode() - u'0');
        if (waarde > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    }
    return static_cast<std::int32_t>(negatief ? -waarde : waarde);
}

// The extension in lower case, without its dot; empty when the last part of
// the name has no dot.
QString extensie(const QString& p) {
    // The name starts after the last slash or backslash, or at 0 when there is none. For
    // "map.x\foto" that is 6, and the dot at 3 lies before it, so the result is empty.
    const qsizetype naam = std::max(p.lastIndexOf(u'/'), p.lastIndexOf(u'\\')) + 1;
    const qsizetype punt = p.lastIndexOf(u'.');
    if (punt < naam) return {};
    return p.sliced(punt + 1).toLower();
}

// Parameter files written on older systems are in Windows-1252, not UTF-8.
QString tekstvan(const QByteArray& bytes) {
    // Any invalid UTF-8 sequence makes the whole input be decoded again as Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString tekst = utf8(bytes);
    if (utf8.hasError())
        tekst =
            fromCp1252(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return tekst;
}

// A parameter without an extension: NOSHOW, the graph window's buttons, or
// the assignment window's placement as a percentage of the screen.
void verwerkoptie(Startstatus& status, const QString& p, const QSize& scherm) {
    if (p.compare(QLatin1String("NOSHOW"), Qt::CaseInsensitive) == 0) {
        status.geenopdrachttonen = true;
        return;
    }
    // Four leading digits name a window: "1001 3,5,7" replaces the graph window's buttons by 3, 5
    // and 7, while any other number is used up here without effect.
    if (p.size() > 4) {
        if (const auto nummer = heelgetal(QStringView(p).first(4))) {
            // Only the graph window takes a list of buttons.
            if (*nummer == 1001)
                status.zichtbareknoppen = getallenverzameling(QStringView(p).sliced(4));
            return;
        }
    }
    // Placement is H, L, T or W in either case, then 1..100 percent of the screen's height or
    // width. On 1920x1080, "L50" gives left 960 and "h10" gives height 108. p is not empty here,
    // because verwerkparameter checks that before calling.
    const auto q = heelgetal(QStringView(p).sliced(1));
    if (!q || *q < 1 || *q > 100) return;
    auto deel = [&](int afmeting) {
        return static_cast<std::int32_t>(std::lround(*q * static_cast<double>(afmeting) / 100.0));
    };
    Opdrachtvak& vak = status.opdrachtvak;
    switch (p.front().toUpper().unicode()) {
    case u'H': vak.height = deel(scherm.height()); break;
    case u'L': vak.left = deel(scherm.width()); break;
    case u'T': vak.top = deel(scherm.height()); break;
    case u'W': vak.width = deel(scherm.width()); break;
    default: break;
    }
}

std::size_t aantalopdrachtteksten(const Startstatus& status) {
    std::size_t n = 0;
    for (const Startdocument& d : status.documenten)
        if (d.soort == Documentsoort::OpdrachtRvf || d.soort == Documentsoort::OpdrachtRtf) ++n;
    return n;
}

void voegdocumenttoe(Startstatus& status, Documentsoort soort, const QString& pad, bool adres) {
    // A missing graph document still goes to its reader, which tells the
    // user what went wrong; other missing files are passed over quietly.
    if (!adres && soort != Documentsoort::Grafiek && !QFileInfo(pad).isFile()) return;
    switch (soort) {
    case Documentsoort::Grafiek: status.documentgegeven = true; break;
    case Documentsoort::Zoeklijst:
        if (!adres) status.zoeklijstgegeven = true;
        break;
    case Documentsoort::OpdrachtRvf:
    case Documentsoort::OpdrachtRtf:
        // A third assignment text is dropped entirely: it is not listed and does not set
        // opdrachttonen.
        if (aantalopdrachtteksten(status) >= maxopdrachtteksten) return;
        status.opdrachttonen = true;
        break;
    case Documentsoort::Les:
        // A lesson from the web is only loaded; one from a file is started.
        if (!adres) status.opdrachttonen = true;
        break;
    default: break;
    }
    status.documenten.push_back({soort, pad});
}

} // namespace

// A linear, case-insensitive search, so "GRF" gives Grafiek; an empty or unlisted extension gives
// nullopt.
std::optional<Documentsoort> documentsoort(QStringView extensie) {
    struct Soort {
        const char16_t* extensie;
        Documentsoort soort;
    };
    static constexpr Soort SOORTEN[] = {
        {u"grp", Documentsoort::Grafiek},     {u"grf", Documentsoort::Grafiek},
        {u"grx", Documentsoort::Grafiek},     {u"src", Documentsoort::Zoeklijst},
        {u"dvg", Documentsoort::Dvg},         {u"sde", Documentsoort::Sde},
        {u"2de", Documentsoort::Tweedeorde},  {u"lp", Documentsoort::Lp},
        {u"xy", Documentsoort::Xy},           {u"cmp", Documentsoort::Cmp},
        {u"disc", Documentsoort::Disc},       {u"rvf", Documentsoort::OpdrachtRvf},
        {u"rtf", Documentsoort::OpdrachtRtf}, {u"les", Documentsoort::Les},
    };
    for (const Soort& s : SOORTEN)
        if (extensie.compare(QStringView(s.extensie), Qt::CaseInsensitive) == 0) return s.soort;
    return std::nullopt;
}

Knoppenset standaardknoppen() {
    Knoppenset knoppen;
    for (std::size_t k = 1; k <= 23; ++k)
        knoppen.set(k);
    return knoppen;
}

Startstatus beginstatus(const QSize& scherm) {
    Startstatus status;
    // Only left depends on the screen: 1520 on a 1920-pixel-wide one, and negative below 400
    // pixels.
    status.opdrachtvak.left = scherm.width() - 400;
    return status;
}

std::optional<QStringList> leesparameterbestand(const QString& pad) {
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    // No list of parameters is this long; such a file is something else.
    const QByteArray bytes = f.read(maxparameterbestand + 1);
    // Reading one byte past the limit tells the cases apart: a file of exactly maxparameterbestand
    // bytes is accepted, and anything longer is not.
    if (bytes.size() > maxparameterbestand || f.error() != QFileDevice::NoError)
        return std::nullopt;

    QStringList lijst;
    // A trailing \r is removed so CRLF files read the same. Empty lines are skipped before
    // counting, so maxparameterregels counts real parameters only.
    for (QString regel : tekstvan(bytes).split(u'\n')) {
        if (regel.endsWith(u'\r')) regel.chop(1);
        if (regel.isEmpty()) continue;
        if (lijst.size() >= maxparameterregels) break;
        lijst.push_back(regel);
    }
    return lijst;
}

QStringList verzamelparameters(const QStringList& args, const QString& werkmap) {
    QStringList lijst;
    for (const QString& p : args) {
        // A .xqgrf web address or an unreadable file stays an ordinary parameter. The first
        // readable one returns its lines at once, dropping the arguments before and after it.
        if (extensie(p) == QLatin1String("xqgrf") && !isurl(p)) {
            if (auto regels = leesparameterbestand(opgelostpad(p, werkmap))) return *regels;
        }
        lijst.push_back(p);
    }
    return lijst;
}

QString opgelostpad(const QString& p, const QString& werkmap) {
    // Addresses are tested first so they are never joined to the folder. "a/../b.grf" in "/home/u"
    // becomes "/home/u/b.grf".
    if (isurl(p)) return webadres(p).toString();
    if (QDir::isAbsolutePath(p)) return p;
    return QDir::cleanPath(QDir(werkmap).filePath(p));
}

Knoppenset getallenverzameling(QStringView tekst) {
    Knoppenset set;
    constexpr int TE_GROOT =
        256;        // every larger number counts as this, so long runs cannot overflow
    int getal = -1; // -1: not in a run of digits
    auto sluit = [&] {
        if (getal >= 1 && getal <= 255) set.set(static_cast<std::size_t>(getal));
        getal = -1;
    };
    for (QChar c : tekst) {
        if (c >= u'0' && c <= u'9')
            getal = std::min(TE_GROOT, std::max(getal, 0) * 10 + (c.unicode() - u'0'));
        else
            sluit();
    }
    sluit();
    return set;
}

void verwerkparameter(Startstatus& status, const QString& p, const Startomgeving& omgeving) {
    const QString e = extensie(p);
    const bool adres = isurl(p);
    const QString pad = opgelostpad(p, omgeving.werkmap);

    // .ini files and unknown extensions also move startdocumentmap to their folder.
    if (p.contains(u'.') && e != QLatin1String("rvf") && e != QLatin1String("rtf") && !adres)
        status.startdocumentmap = QFileInfo(pad).absolutePath();
    // A parameter that is wholly an integer, sign allowed, chooses the start through
    // nieuwmodulenummer.
    if (const auto nummer = heelgetal(p)) status.startkeuze = nieuwmodulenummer(*nummer);
    if (e.isEmpty() && !p.isEmpty()) verwerkoptie(status, p, omgeving.scherm);
    // A web address is taken unchecked; a local settings file is taken only when it exists.
    if (e == QLatin1String("ini") && !pad.isEmpty() && (adres || QFileInfo(pad).isFile()))
        status.instellingenbestand = pad;
    if (p.compare(QLatin1String("TOONINFO"), Qt::CaseInsensitive) == 0) status.tooninfo = true;
    if (const auto soort = documentsoort(e); soort && !pad.isEmpty())
        voegdocumenttoe(status, *soort, pad, adres);
}

void verwerkparameters(Startstatus& status, const Startomgeving& omgeving) {
    const QStringList lijst = status.parameterlijst;
    for (const QString& p : lijst)
        verwerkparameter(status, p, omgeving);
}

QString vindmeegeleverd(const QString& naam, const QStringList& mappen) {
    for (const QString& map : mappen) {
        // Empty entries are skipped rather than read as the current folder, and only a file
        // matches.
        if (map.isEmpty()) continue;
        const QFileInfo info(QDir(map).filePath(naam));
        if (info.isFile()) return info.absoluteFilePath();
    }
    return {};
}

} // namespace lumetra
