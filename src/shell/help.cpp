/*
 * Looks up the page for a help context in a fixed table and opens it. The site, folders and opener
 * live in one function-local static; the zet functions set them and each call reads them, so a
 * change takes effect on the next request. helpadres uses the help site when helpsite gives a
 * valid address, and otherwise searches the folders for the shipped page. toonhelp hands the
 * address to the opener if one is set; otherwise a web address goes to the browser and a local
 * file to the help window.
 */
#include "shell/help.h"

#include <QCoreApplication>
#include <QDir>

#include <optional>

#include "platform/download.h"
#include "shell/startparameters.h"
#include "shell/thelpform.h"

namespace lumetra {

const std::array<thelprecord, aantalhelprecords> helprecords{{
    {100, "welkom"},
    {6, "asinstel"},
    {1200, "complex"},
    {225, "differentiaalvergelijkingen"},
    {1300, "discreteanalyse"},
    {1000, "finance"},
    {3, "formulenew"},
    {13, "formuleszoeken"},
    {20, "fuformzoek"},
    {600, "futweevar"},
    {12, "goniograf"},
    {1, "grafieken"},
    {11, "groeigraf"},
    {360, "hellingen"},
    {16, "instelling"},
    {415, "invoerenvaneendifferentiaalvergelijking"},
    {4, "krommenew"},
    {8, "lijn"},
    {1100, "linprog"},
    {5, "opgassen"},
    {530, "oppervlaktefunctie"},
    {615, "oppervlakten"},
    {9, "parabool"},
    {15, "printen"},
    {805, "sdv"},
    {520, "tabelfit"},
    {2, "tabelnew"},
    {510, "tabelomzet"},
    {800, "taylor"},
    {10, "toenamen"},
    {810, "tweedv"},
    {700, "webgrafiek"},
    {14, "zoekopgtxt"},
}};

namespace {

struct Helpstaat {
    QString basis;
    // Optional so that "never set" (use the default folders) differs from a list set to empty, in
    // which no page is found.
    std::optional<QStringList> mappen;
    std::function<bool(const QUrl&)> opener;
};

Helpstaat& staat() {
    static Helpstaat s;
    return s;
}

// Built on each call, so the current working folder at that moment is the one used.
QStringList standaardmappen() {
    const QString programma = QCoreApplication::applicationDirPath();
    return {QDir::currentPath(), programma,
            QDir::cleanPath(programma + QStringLiteral("/../share/lumetra"))};
}

// The help site without what would spoil the page address after it; invalid
// when the setting is no http or https address with a host, so that no other
// scheme is ever handed to the browser.
QUrl helpsite() {
    const QUrl url = webadres(staat().basis.trimmed());
    if (!url.isValid() || url.host().isEmpty()) return {};
    // The user info, query and fragment are removed so they cannot spoil the page part appended
    // after the site.
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

} // namespace

QString helppagina(std::int32_t context) {
    // A linear search that returns the first record with that context.
    for (const thelprecord& r : helprecords)
        if (r.context == context) return QString::fromLatin1(r.pagina);
    return {};
}

void zetHelpbasis(const QString& basis) {
    staat().basis = basis;
}

void zetHelpmappen(const QStringList& mappen) {
    staat().mappen = mappen;
}

void zetHelpOpener(std::function<bool(const QUrl&)> opener) {
    staat().opener = std::move(opener);
}

QUrl helpadres(std::int32_t context) {
    const QString pagina = helppagina(context);
    if (pagina.isEmpty()) return {};
    if (const QUrl site = helpsite(); site.isValid()) {
        QString adres = site.toString();
        if (!adres.endsWith(u'/')) adres += u'/';
        return QUrl(adres + QStringLiteral("htmlLMned/index.html?") + pagina +
                    QStringLiteral(".htm"));
    }
    const QStringList mappen = staat().mappen ? *staat().mappen : standaardmappen();
    const QString bestand = vindmeegeleverd(QStringLiteral("help/") + pagina + ".htm", mappen);
    return bestand.isEmpty() ? QUrl() : QUrl::fromLocalFile(bestand);
}

bool toonhelp(std::int32_t context) {
    const QUrl adres = helpadres(context);
    if (!adres.isValid()) return false;
    const auto& opener = staat().opener;
    // The opener's result is returned as it is, and neither the browser nor the window is used.
    if (opener) return opener(adres);
    if (!adres.isLocalFile()) return openwebpagina(adres);
    // A local file always goes to the help window, and that counts as opened.
    toonhelpvenster(adres);
    return true;
}

} // namespace lumetra
