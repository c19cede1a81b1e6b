/*
 * Turns a typed password into a salted PBKDF2-SHA256 key and checks typed text against one.
 * metHash draws a random salt, derives the key and builds the stored text. uitBestand reads that
 * text back, or inverts the bytes of an old key, and marks any text that fails its checks as
 * Onbruikbaar. klopt derives again with the stored salt, count and key length, then compares the
 * bytes in constant time. Every derivation adds its count to a per-thread counter that
 * iteratiesgedraaid reads.
 */
#include "shell/wachtwoord.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include <array>
#include <charconv>
#include <cstring>
#include <optional>
#include <system_error>

namespace lumetra {

namespace {

// "pbkdf2-sha256$<iterations>$<salt>$<key>", salt and key in base64: the form
// other tools use too, so a teacher's administrator can recognise it.
constexpr std::string_view naamVanVorm = "pbkdf2-sha256";
// Must be a multiple of 4, because metHash fills it from 32-bit words: 16 bytes is 4 words.
constexpr int zoutlengte = 16;
// Only for new hashes; a hash read from the file keeps its own key length, anywhere from 16 to 64
// bytes.
constexpr int sleutellengte = 32;

QByteArray bytes(std::string_view s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// Per thread, so tests running in other threads do not add to the count a test reads.
thread_local std::int64_t gedraaid = 0;

std::string afleiden(std::string_view tekst, std::string_view zout, std::int32_t iteraties,
                     std::size_t lengte) {
    gedraaid += iteraties;
    QByteArray k =
        QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, bytes(tekst), bytes(zout),
                                           iteraties, static_cast<quint64>(lengte));
    return std::string(k.constData(), static_cast<std::size_t>(k.size()));
}

// Takes as long for a near miss as for a far one.
bool gelijk(std::string_view a, std::string_view b) {
    // In klopt both sides have the same length, because the key is derived to afgeleid_.size()
    // bytes, so there the loop decides.
    if (a.size() != b.size()) return false;
    // Collects the XOR of every byte pair with no early exit; it is zero only when all bytes are
    // equal.
    unsigned char verschil = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        verschil |= static_cast<unsigned char>(a[i] ^ b[i]);
    return verschil == 0;
}

std::optional<std::string> uitBase64(std::string_view s) {
    // With this option a bad character makes the result fail instead of being skipped, and
    // uitBestand then leaves the password Onbruikbaar.
    auto r = QByteArray::fromBase64Encoding(bytes(s), QByteArray::AbortOnBase64DecodingErrors);
    if (!r) return std::nullopt;
    return std::string(r.decoded.constData(), static_cast<std::size_t>(r.decoded.size()));
}

std::string naarBase64(std::string_view s) {
    return bytes(s).toBase64().toStdString();
}

} // namespace

twachtwoord twachtwoord::nieuw(std::string_view tekst, std::int32_t iteraties) {
    if (tekst.empty()) return {};
    return metHash(tekst, iteraties);
}

twachtwoord twachtwoord::metHash(std::string_view tekst, std::int32_t iteraties) {
    // 16 / 4 = 4 words from the system generator, copied byte for byte into the salt.
    std::array<quint32, zoutlengte / 4> ruw;
    QRandomGenerator::system()->generate(ruw.begin(), ruw.end());
    std::string zout(zoutlengte, '\0');
    std::memcpy(zout.data(), ruw.data(), zout.size());

    twachtwoord w;
    w.soort_ = Soort::Hash;
    w.iteraties_ = iteraties;
    w.zout_ = std::move(zout);
    w.afgeleid_ = afleiden(tekst, w.zout_, iteraties, sleutellengte);
    // With 200000 iterations this gives "pbkdf2-sha256$200000$", then 24 base64 characters for the
    // 16 salt bytes, a '$', and 44 characters for the 32 key bytes.
    w.opslag_ = std::string(naamVanVorm) + '$' + std::to_string(iteraties) + '$' +
                naarBase64(w.zout_) + '$' + naarBase64(w.afgeleid_);
    return w;
}

twachtwoord twachtwoord::uitBestand(std::string_view hash, std::string_view oudeSleutel) {
    twachtwoord w;
    if (hash.empty()) {
        if (oudeSleutel.empty()) return w;
        w.soort_ = Soort::Oud;
        w.oud_.assign(oudeSleutel);
        for (char& c : w.oud_)
            c = static_cast<char>(~static_cast<unsigned char>(c));
        return w;
    }

    // Every early return below leaves this state, with the text kept so that bestandstekst writes
    // it back unchanged.
    w.soort_ = Soort::Onbruikbaar;
    w.opslag_.assign(hash);
    std::array<std::string_view, 4> delen;
    std::string_view rest = hash;
    // Cuts at the first three '$'. For example, "a$b$c" fails when i is 2, because no third '$' is
    // left.
    for (std::size_t i = 0; i + 1 < delen.size(); ++i) {
        std::size_t dollar = rest.find('$');
        if (dollar == std::string_view::npos) return w;
        delen[i] = rest.substr(0, dollar);
        rest.remove_prefix(dollar + 1);
    }
    delen[3] = rest;
    // A '$' left in the fourth part means there are more than four fields.
    if (delen[0] != naamVanVorm || rest.find('$') != std::string_view::npos) return w;

    std::int32_t iteraties = 0;
    auto [eind, ec] =
        std::from_chars(delen[1].data(), delen[1].data() + delen[1].size(), iteraties);
    // The whole field must be read: "200000x", "+5" and an empty field all fail.
    if (ec != std::errc{} || eind != delen[1].data() + delen[1].size() || iteraties < 1 ||
        iteraties > maxiteraties)
        return w;
    auto zout = uitBase64(delen[2]);
    auto afgeleid = uitBase64(delen[3]);
    if (!zout || !afgeleid || zout->size() < 8 || zout->size() > 256 || afgeleid->size() < 16 ||
        afgeleid->size() > 64)
        return w;

    w.soort_ = Soort::Hash;
    w.iteraties_ = iteraties;
    w.zout_ = std::move(*zout);
    w.afgeleid_ = std::move(*afgeleid);
    return w;
}

bool twachtwoord::klopt(std::string_view getypt) const {
    switch (soort_) {
    case Soort::Geen: return true;
    case Soort::Oud: return gelijk(getypt, oud_);
    case Soort::Hash:
        return gelijk(afleiden(getypt, zout_, iteraties_, afgeleid_.size()), afgeleid_);
    case Soort::Onbruikbaar: return false;
    }
    return false;
}

std::int64_t twachtwoord::iteratiesgedraaid() {
    return gedraaid;
}

void twachtwoord::vervangOud(std::int32_t iteraties) {
    // metHash reads oud_ before the assignment, and the object it returns has an empty oud_, so
    // the plain text is gone afterwards.
    if (soort_ == Soort::Oud) *this = metHash(oud_, iteraties);
}

std::string twachtwoord::bestandstekst() const {
    switch (soort_) {
    case Soort::Geen: return {};
    // Each call draws a new salt, so two calls give different texts; the object itself stays Oud.
    case Soort::Oud: return metHash(oud_, standaarditeraties).opslag_;
    case Soort::Hash:
    case Soort::Onbruikbaar: return opslag_;
    }
    return {};
}

} // namespace lumetra
