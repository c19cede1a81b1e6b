#pragma once
// What the files of the three differential-equation modules (".dvg",
// ".sde", ".2de") share: the versions they accept, their messages, the
// comparison graphs (an extra function and a curve) that the first- and
// second-order documents carry, the short texts of ".sde" and ".2de", and
// a reader that takes a whole file or nothing. No Qt.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/binaryio.h"
#include "plot/functielijst.h"

namespace lumetra {

// The version these files are written with, and the oldest one whose axes
// and function records can still be read.
inline constexpr int DV_VERSIE = 30;
inline constexpr int OUDSTE_DV_VERSIE = 1;

inline constexpr const char* DV_LATERE_VERSIE_MELDING =
    "Dit bestand is aangemaakt met latere versie van Lumetra\rKan bestand niet laden.";

// The axes, the extra function and the curve of the first- and second-order
// modules, kept as a small graph document so that they are compiled, drawn
// and given slider bars as graphs are everywhere. Its axes are the module's
// axes; it holds at most one function and one curve. Nothing here touches
// the user functions of the name table: the extra function has no name, and
// the graph document's functions stay callable while a module is open.
class Dvgrafieken {
  public:
    Dvgrafieken();
    Dvgrafieken(const Dvgrafieken& other); // a deep copy
    Dvgrafieken& operator=(const Dvgrafieken&) = delete;

    tfunctielijst& lijst() { return *lijst_; }
    const tfunctielijst& lijst() const { return *lijst_; }
    t_assen& assen() { return lijst_->assen; }
    const t_assen& assen() const { return lijst_->assen; }
    tfunctie* extrafunctie() const;
    tkromme* kromme() const;
    // Replaces (or with none deletes) the extra function or the curve, and
    // compiles it.
    void zetextrafunctie(std::unique_ptr<tfunctie> f);
    void zetkromme(std::unique_ptr<tkromme> k);
    // Compiles both against the axes' names.
    void compileer();

    // The two records of the files: a byte 0 or 1, and when 1 the record.
    bool leesextrafunctie(BinaryReader& r, int versie);
    bool leeskromme(BinaryReader& r, int versie);
    void schrijfextrafunctie(BinaryWriter& w) const;
    void schrijfkromme(BinaryWriter& w) const;

  private:
    // The list anew with the same axes and these two.
    void herbouw(std::unique_ptr<tfunctie> f, std::unique_ptr<tkromme> k);

    std::unique_ptr<tfunctielijst> lijst_;
};

// Compiles a right-hand side with `x` as the horizontal variable and the
// second and third variables (none where empty), without parameters; it
// then holds its code. False when it does not compile so.
bool vertaalrechterlid(tfunctie& f, const std::string& x, const std::string& tweede,
                       const std::string& derde = {});

// The short texts of ".sde" and ".2de" (typed numbers as the dialogs show
// them again) are, as those files' tables describe them, a length byte and
// that many characters. Graph documents store their texts with a 32-bit
// count before that length byte (the axes and function records inside
// these files still do). A reader is given the form to expect.
enum class Kortetekst { Lengtebyte, Metlengte32 };
std::string leeskortetekst(BinaryReader& r, Kortetekst vorm);
void schrijfkortetekst(BinaryWriter& w, std::string_view tekst);

// Reads a file whose version comes first: the version is checked (a later
// one gets DV_LATERE_VERSIE_MELDING, an impossible one `beschadigd`), then
// `body` reads the rest with it, and the file must end where the body
// ends. Empty on success, else the one message to show.
std::string leesdvbestand(std::string_view bytes, const char* beschadigd,
                          const std::function<bool(BinaryReader&, int versie)>& body);

// The same for ".sde" and ".2de", whose bodies hold short texts: read as
// their tables describe them (a length byte); a file that does not read so
// is read once more with the graph documents' texts, and taken only when it
// then reads to its exact end. A file that reads to its end both ways
// keeps the first reading. Each reading starts on a fresh document, which
// the body makes.
std::string leesdvbestand(std::string_view bytes, const char* beschadigd,
                          const std::function<bool(BinaryReader&, int versie, Kortetekst)>& body);

// A file read into a new document: the document, or one Dutch message.
template <class Document> struct Dvgelezen {
    std::unique_ptr<Document> document; // none on failure
    std::string melding;
    bool ok() const { return document != nullptr; }
};

// The result of a reading into `doc`: the message when there is one, else
// the document, compiled and marked defined when its formulas compile.
template <class Document>
Dvgelezen<Document> gelezen(const std::string& fout, std::unique_ptr<Document> doc) {
    Dvgelezen<Document> g;
    if (!fout.empty()) {
        g.melding = fout;
        return g;
    }
    doc->gedefinieerd = doc->compileer();
    g.document = std::move(doc);
    return g;
}

// A stored number that would drive a loop or a pixel: finite and not absurd.
bool redelijk(extended v);

} // namespace lumetra
