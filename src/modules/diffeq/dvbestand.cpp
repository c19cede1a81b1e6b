/*
 * Implements what the three differential-equation file kinds share. Dvgrafieken keeps its extra
 * function and curve in a small function list: replacing either one builds a new list with the
 * same axes and compiles it again, and the file records store a presence flag before each item.
 * Short texts come in one of two layouts. A whole file is accepted only when its version fits and
 * its body reads to the exact last byte. The two-layout reader runs the one-layout reader twice,
 * first with length-byte texts and then with 32-bit counted texts.
 */
#include "modules/diffeq/dvbestand.h"

#include <cmath>

namespace lumetra {

namespace {

// Numbers beyond this are no range, step or start point anyone typed.
constexpr extended REDELIJK = 1e300L;

} // namespace

// ---- the comparison graphs ---------------------------------------------------

Dvgrafieken::Dvgrafieken() : lijst_(std::make_unique<tfunctielijst>()) {}

// The copied list is compiled against its own axes' names, as after every other change to the
// list.
Dvgrafieken::Dvgrafieken(const Dvgrafieken& o)
    : lijst_(std::make_unique<tfunctielijst>(*o.lijst_)) {
    compileer();
}

// Returns the first item that functie(i) gives as a function; null when the list holds none.
tfunctie* Dvgrafieken::extrafunctie() const {
    for (int i = 0; i < lijst_->aantal(); ++i)
        if (tfunctie* f = lijst_->functie(i)) return f;
    return nullptr;
}

tkromme* Dvgrafieken::kromme() const {
    for (int i = 0; i < lijst_->aantal(); ++i)
        if (tkromme* k = lijst_->kromme(i)) return k;
    return nullptr;
}

void Dvgrafieken::herbouw(std::unique_ptr<tfunctie> f, std::unique_ptr<tkromme> k) {
    // Removing items from a graph document registers its functions anew;
    // a fresh list with the same axes leaves the name table alone.
    auto nieuw = std::make_unique<tfunctielijst>();
    // The axes are carried over so the new list compiles against the same names.
    nieuw->assen = lijst_->assen;
    if (f) nieuw->voegtoe(std::move(f));
    if (k) nieuw->voegtoe(std::move(k));
    // The old list is released only here. Callers copy the item they keep out of it before the
    // call, so nothing points into it afterwards.
    lijst_ = std::move(nieuw);
    compileer();
}

// The curve is copied because the list that holds it is replaced; a null f leaves only the curve.
void Dvgrafieken::zetextrafunctie(std::unique_ptr<tfunctie> f) {
    const tkromme* k = kromme();
    herbouw(std::move(f), k ? std::make_unique<tkromme>(*k) : nullptr);
}

void Dvgrafieken::zetkromme(std::unique_ptr<tkromme> k) {
    const tfunctie* f = extrafunctie();
    herbouw(f ? std::make_unique<tfunctie>(*f) : nullptr, std::move(k));
}

void Dvgrafieken::compileer() {
    const AsNamen namen = lijst_->asnamen();
    for (int i = 0; i < lijst_->aantal(); ++i) {
        if (tfunctie* f = lijst_->functie(i)) f->CompileForAxes(namen, false);
        if (tkromme* k = lijst_->kromme(i)) k->compileer();
    }
}

// With a 0 flag nothing is added, and the result only says whether the flag could be read. A
// record that fails to load fails the whole read.
bool Dvgrafieken::leesextrafunctie(BinaryReader& r, int versie) {
    if (!r.boolean()) return r.ok();
    std::unique_ptr<tfunctie> f = tfunctie::Load(r, versie);
    if (!f) return false;
    lijst_->voegtoe(std::move(f));
    return true;
}

bool Dvgrafieken::leeskromme(BinaryReader& r, int versie) {
    if (!r.boolean()) return r.ok();
    std::unique_ptr<tkromme> k = tkromme::Load(r, versie);
    if (!k) return false;
    lijst_->voegtoe(std::move(k));
    // The curve and the function before it move with the same sliders.
    lijst_->deelschuifparameters();
    return true;
}

// Mirrors the reader: the flag comes first, then the record only when there is a function.
void Dvgrafieken::schrijfextrafunctie(BinaryWriter& w) const {
    const tfunctie* f = extrafunctie();
    w.boolean(f != nullptr);
    if (f) f->Save(w);
}

void Dvgrafieken::schrijfkromme(BinaryWriter& w) const {
    const tkromme* k = kromme();
    w.boolean(k != nullptr);
    if (k) k->Save(w);
}

bool vertaalrechterlid(tfunctie& f, const std::string& x, const std::string& tweede,
                       const std::string& derde) {
    // The check uses the same names as the compile below, and with allowParameters false a
    // right-hand side that refers to a parameter is refused.
    CheckOptions c;
    c.xName = x;
    c.secondName = tweede;
    c.thirdName = derde;
    c.allowParameters = false;
    if (!f.Check(c)) return false;
    // No vertical variable: y is an ordinary variable here.
    AsNamen namen;
    namen.xnaam = x;
    namen.ynaam.clear();
    namen.extranaam1 = tweede;
    namen.extranaam2 = derde;
    return f.CompileForAxes(namen, false);
}

// ---- short texts ----------------------------------------------------------------

std::string leeskortetekst(BinaryReader& r, Kortetekst vorm) {
    // In the graph-document form, shortString reads the 32-bit count together with the length
    // byte. Otherwise only the length byte is read, so such a text is at most 255 characters long.
    if (vorm == Kortetekst::Metlengte32) return r.shortString();
    const std::uint8_t n = r.byte();
    return r.bytes(n);
}

void schrijfkortetekst(BinaryWriter& w, std::string_view tekst) {
    // Longer texts are cut so their length fits the byte: a 300-character text is written as 255
    // bytes.
    const std::string_view deel = tekst.substr(0, 255);
    w.byte(static_cast<std::uint8_t>(deel.size()));
    w.bytes(deel);
}

// ---- whole files ------------------------------------------------------------------

std::string leesdvbestand(std::string_view bytes, const char* beschadigd,
                          const std::function<bool(BinaryReader&, int versie)>& body) {
    BinaryReader r(bytes);
    const std::int32_t versie = r.int32();
    if (!r.ok()) return beschadigd;
    // A later version is reported before the lower bound is tested: version 31 gets the
    // later-version message, while 0 or a negative number counts as damaged.
    if (versie > DV_VERSIE) return DV_LATERE_VERSIE_MELDING;
    if (versie < OUDSTE_DV_VERSIE) return beschadigd;
    if (!body(r, versie) || !r.ok() || !r.atEnd()) return beschadigd;
    return {};
}

std::string leesdvbestand(std::string_view bytes, const char* beschadigd,
                          const std::function<bool(BinaryReader&, int versie, Kortetekst)>& body) {
    // Any first result other than the damaged message is final. That includes both success and the
    // later-version message.
    const std::string fout = leesdvbestand(bytes, beschadigd, [&](BinaryReader& r, int v) {
        return body(r, v, Kortetekst::Lengtebyte);
    });
    if (fout != beschadigd) return fout;
    const std::string tweede = leesdvbestand(bytes, beschadigd, [&](BinaryReader& r, int v) {
        return body(r, v, Kortetekst::Metlengte32);
    });
    // Only a full success of the second reading replaces the first reading's damaged message.
    return tweede.empty() ? tweede : fout;
}

bool redelijk(extended v) {
    // NaN and infinities fail isfinite. For example, 1e301 fails the bound, while -1e300 still
    // passes.
    return std::isfinite(v) && std::fabs(v) <= REDELIJK;
}

} // namespace lumetra
