#pragma once
// What the formula control does with keys, characters and numbered commands,
// apart from painting: the edit state of one tree, its undo history, and the
// mapping of keys to edit operations. The control, the formula dialogs and
// lumetra-eval's typed formulas all go through here.
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "editor/editnode.h"
#include "editor/editops.h"

namespace lumetra {

enum class Toets {
    Links,
    Rechts,
    Omhoog,
    Omlaag,
    Home,
    End,
    Delete,
};

// Command codes of the formula buttons (besides the template codes).
enum Opdracht {
    OPD_BACKSPACE = 7,
    OPD_PI = 8,
    OPD_UITSCRIPT = 9,
    OPD_WISSEN = 10,
    OPD_PHI = 15,
    OPD_KOMMA = 20,
    OPD_ONGEDAAN = 26,
    OPD_PLUS = 101,
    OPD_MIN = 102,
    OPD_MAAL = 103,
    OPD_DEEL = 106,
};

class FormuleModel {
  public:
    // Edits the tree held in `boom`, which the model may replace (clearing,
    // undo); the slot must outlive the model.
    explicit FormuleModel(std::unique_ptr<teditnode>* boom);

    EditState& state() { return st_; }
    const EditState& state() const { return st_; }
    teditnode* root() const { return boom_->get(); }
    // Call after the tree in the slot was replaced from outside.
    void boomVervangen();

    void opdracht(int code);
    // A key-down; false when the key is not one the formula handles.
    void toets(Toets key, bool shift);
    // Control-key combinations by key code: 9 brackets, B fraction, P pi,
    // W root, Z undo, backslash absolute value. False when not one of them.
    bool ctrlToets(int keyCode);
    // A typed character (Windows-1252; 8 is Backspace).
    void teken(unsigned char ch);
    void typtekst(std::string_view text);
    void ongedaanmaken();
    std::size_t aantalOngedaan() const { return ongedaan_.size(); }

    // The clipboard: the marked part of the formula as a row of nodes (in
    // their stream form) and as linear text for other programs.
    struct Knipsel {
        std::string
            knopen;        // a lijst of the marked nodes, stream form; empty when nothing is marked
        std::string tekst; // its linear text
    };
    Knipsel kopieer() const;
    // Copies, then deletes the marked part.
    Knipsel knip();
    // Inserts nodes in stream form (or, when they are not valid, the text)
    // at the caret; false when nothing could be inserted.
    bool plak(const std::string& knopen, std::string_view tekst);

    bool rechtsNaarLinks = false;

    // The newest snapshots are kept; older ones fall off.
    static constexpr std::size_t MAX_ONGEDAAN = 200;

  private:
    void bewaar();
    void naCommando();
    teditnode* x() const { return cursorknoop(root()); }

    // Leaves an exponent that ^ opened when a character that ends it is
    // typed at its end.
    void sluitexponent(unsigned char ch);

    std::unique_ptr<teditnode>* boom_;
    EditState st_;
    // The caret is in an exponent that ^ opened and nothing else moved it.
    bool exponentgetypt_ = false;
    std::deque<std::unique_ptr<teditnode>> ongedaan_;
};

// A new, empty formula tree: "hoofdlijst" holding one empty text box.
std::unique_ptr<teditnode> legeformule();

// Types a key sequence into the model: characters as typed (UTF-8, with π as
// the pi character), named keys in braces ({Left}, {Right}, {Up}, {Down},
// {Home}, {End}, {BS}, {Del}, {Shift+Left}, {Shift+Right}) and control
// commands ({Ctrl+B}, {Ctrl+W}, {Ctrl+9}, {Ctrl+P}, {Ctrl+\}, {Ctrl+Z}).
// "{{}" types a brace. False, with a message, for an unknown key name.
bool typToetsen(FormuleModel& model, std::string_view keys, std::string& fout);

} // namespace lumetra
