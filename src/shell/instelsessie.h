#pragma once
// What the settings dialog does with the profile list, apart from its
// controls: the copy kept for Cancel, the profile being edited, the changed
// flag, opening another file and changing the password. The dialog fills
// its controls from bewerkt() and reads them back into it.
//
// The profile the dialog shows is the one that becomes current on OK: the
// profile that was current when the dialog opened, or after "&Open" the first
// profile of the file opened. So what the teacher typed is what applies.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shell/instellijst.h"

namespace lumetra {

inline constexpr const char* TEKSTEN_NIET_GELIJK = "De teksten zijn niet gelijk";

class tinstelsessie {
  public:
    // On activation: keeps a copy of the whole list and edits the current
    // profile. The list and the index of the current profile belong to the
    // program and must outlive the session.
    tinstelsessie(tinstellijst& lijst, std::size_t& huidig);

    tinstelobject& bewerkt() { return lijst_.profielen[bewerkt_]; }
    std::size_t bewerktIndex() const { return bewerkt_; }

    bool gewijzigd() const { return gewijzigd_; }
    void wijzig() { gewijzigd_ = true; }
    // After the list was written to its file.
    void bewaard() { gewijzigd_ = false; }

    // "&Open", after the password of the read list was checked: the read
    // list replaces the program's and its first profile is edited.
    void open(tinstellijst gelezen);

    // "Wijzigen" of the password: two different texts change nothing and
    // return false (the dialog then says TEKSTEN_NIET_GELIJK); equal texts
    // set the password, an empty one removes it.
    bool wijzigwachtwoord(std::string_view nieuw, std::string_view nogmaals,
                          std::int32_t iteraties = twachtwoord::standaarditeraties);

    // Closing with OK and the changes kept (saved or not): the edited profile
    // becomes the current one. The caller applies it.
    void bevestig();
    // Cancel, or OK without changes: the list as it was on activation, with
    // the profile at the remembered position current.
    void herstel();

  private:
    tinstellijst& lijst_;
    std::size_t& huidig_;
    tinstellijst kopie_;
    std::size_t kopieHuidig_;
    std::size_t bewerkt_;
    bool gewijzigd_ = false;
};

} // namespace lumetra
