/*
 * Looks up module openers by number and runs them, and builds the message shown for a number that
 * cannot be opened.
 */
#include "shell/modules.h"

#include "shell/modulenummers.h"

namespace lumetra {

bool Moduleregister::open(std::int32_t nummer, Programma& p, QWidget* ouder) const {
    const auto it = openers_.find(nummer);
    if (it == openers_.end()) return false;
    it->second(p, ouder);
    return true;
}

bool Moduleregister::openzoekeditor(Programma& p, QWidget* ouder) const {
    if (!zoekeditor_) return false;
    zoekeditor_(p, ouder);
    return true;
}

// A number outside the caption table is called nonexistent; a number with a caption is named as a
// module not in this version.
QString geenmodulemelding(std::int32_t nummer) {
    const QString naam = modulenaam(nummer);
    if (naam.isEmpty()) return QStringLiteral("Er is geen onderdeel met nummer %1.").arg(nummer);
    return QStringLiteral("Het onderdeel \"%1\" (%2) zit nog niet in deze versie van Lumetra.")
        .arg(naam)
        .arg(nummer);
}

} // namespace lumetra
