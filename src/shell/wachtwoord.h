#pragma once
// The password that guards the settings of a profile list. It is kept as a
// salted PBKDF2-SHA256 hash, so the settings file, which pupils can often
// read, holds nothing the password can be recovered from. Files from before
// the hash stored the password with every byte's bits inverted; that form is
// still accepted so those files keep working, and turned into a hash on the
// next save. Texts are Windows-1252, as typed.
#include <cstdint>
#include <string>
#include <string_view>

namespace lumetra {

class twachtwoord {
  public:
    // About a third of a second on a school computer: cheap for a teacher
    // opening the settings, slow for anyone trying passwords against a copy
    // of the file. Each hash records its own count, so this may grow later.
    static constexpr std::int32_t standaarditeraties = 200000;
    // A stored count above this is refused rather than run, so a doctored
    // file cannot make the check hang.
    static constexpr std::int32_t maxiteraties = 5000000;

    // No password.
    twachtwoord() = default;
    // The typed text as new password; an empty text means none.
    static twachtwoord nieuw(std::string_view tekst, std::int32_t iteraties = standaarditeraties);
    // From the settings file: the hash text when there is one, else the old
    // bit-inverted key. A hash text that cannot be used (damaged, or beyond
    // the limits) still counts as a password, one that nothing matches: a
    // broken line must not remove the protection.
    static twachtwoord uitBestand(std::string_view hash, std::string_view oudeSleutel);

    bool leeg() const { return soort_ == Soort::Geen; }
    // True when the typed text is the password; always true without one.
    bool klopt(std::string_view getypt) const;
    // Still in the old form, read from the inverted key.
    bool isOud() const { return soort_ == Soort::Oud; }
    // Hashes a password that is still in the old form.
    void vervangOud(std::int32_t iteraties = standaarditeraties);
    // The text for the settings file; empty without a password. A password in
    // the old form is hashed here, so the old form is never written.
    std::string bestandstekst() const;

    // Iterations of the key derivation this thread has run so far, so that a
    // test can see what a check cost without timing it.
    static std::int64_t iteratiesgedraaid();

  private:
    enum class Soort { Geen, Hash, Oud, Onbruikbaar };
    static twachtwoord metHash(std::string_view tekst, std::int32_t iteraties);

    Soort soort_ = Soort::Geen;
    std::string opslag_; // the hash text as stored (Hash, Onbruikbaar)
    std::string oud_;    // the password itself (Oud)
    std::int32_t iteraties_ = 0;
    std::string zout_;
    std::string afgeleid_; // the derived key
};

} // namespace lumetra
