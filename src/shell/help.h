#pragma once
// The help pages: every window's "Help" button names its help context, and
// the page of that context opens: the pages that ship with the program in
// the program's own help window, the help site (when one is set) in the
// user's web browser.
#include <QString>
#include <QStringList>
#include <QUrl>

#include <array>
#include <cstdint>
#include <functional>

namespace lumetra {

struct thelprecord {
    std::int32_t context;
    const char* pagina;
};

inline constexpr std::size_t aantalhelprecords = 33;
extern const std::array<thelprecord, aantalhelprecords> helprecords;

// The page name of a context ("grafieken" for 1); empty for an unknown one.
QString helppagina(std::int32_t context);

// The help site, e.g. "https://school.example/lumetra/"; only an http or
// https address is used, anything else means the shipped pages.
void zetHelpbasis(const QString& basis);
// The folders that may hold the shipped pages in a folder "help", in the
// order they are tried. Until set: the working folder, the program's folder
// and the installed data folder.
void zetHelpmappen(const QStringList& mappen);
// Who opens the address; tests look at it instead of opening a window. An
// empty function restores the help window for pages and the browser for the
// web.
void zetHelpOpener(std::function<bool(const QUrl&)> opener);

// The address of a context's page: on the help site, or the shipped page as
// a file. Invalid when the context is unknown or its page cannot be found.
QUrl helpadres(std::int32_t context);

// Opens the page of a context; false when there is none or it did not open.
bool toonhelp(std::int32_t context);

} // namespace lumetra
