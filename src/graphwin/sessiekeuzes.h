#pragma once
// What a user chooses once and the program keeps for the rest of the run,
// shared by the graph window and the modules: the pupil's name and the page
// for printing, the step of the increase diagrams, and whether the areas
// module shifts its primitive. One object, living as long as the program;
// nothing here is saved.
#include <QPageLayout>
#include <QString>
#include <optional>

#include "engine/extended.h"
#include "graphwin/afdrukpagina.h"

namespace lumetra {

// The page and the placement the next print dialog starts with.
struct Afdrukstand {
    std::optional<QPageLayout> pagina; // none: the printer's own
    Afdrukplaatsing plaatsing;
};

struct Sessiekeuzes {
    QString leerlingnaam; // printed above the picture; empty at the start
    Afdrukstand afdrukstand;
    // Δ of the increase diagrams; NIETGEZET until a window chooses one.
    extended toenamestap = NIETGEZET;
    // The areas module draws its primitive F shifted so that F(a) = 0.
    bool constanteaanpassen = true;
};

Sessiekeuzes& sessiekeuzes();

// Puts every choice back as it was when the scope began (for tests).
class Sessiekeuzesscope {
  public:
    Sessiekeuzesscope() : oud_(sessiekeuzes()) {}
    ~Sessiekeuzesscope() { sessiekeuzes() = oud_; }
    Sessiekeuzesscope(const Sessiekeuzesscope&) = delete;
    Sessiekeuzesscope& operator=(const Sessiekeuzesscope&) = delete;

  private:
    Sessiekeuzes oud_;
};

} // namespace lumetra
