#pragma once
// The editing operations on a formula's edit tree: caret movement, typing,
// deleting, templates and selection, as a pupil edits on paper. They work on
// the tree and an EditState and know nothing of widgets; the formula control
// and the command-line tools call the same code.
#include <cstdint>

#include "editor/editnode.h"

namespace lumetra {

// What is selected: characters selvan+1 .. seltot of a tekstvak, children
// selvan .. seltot-1 of a compound node; for a wortel, haakjes or absoluut
// selvan = seltot = 0 is the opening decoration and 1 the closing one.
struct tselection {
    teditnode* knoop = nullptr;
    int selvan = 0, seltot = 0;
    std::uint8_t richting = 2; // 0 grows to the left, 1 to the right, 2 undecided
};

struct EditState {
    teditnode* root = nullptr;
    tselection selectie;
    bool gemarkeerd = false; // something is marked as selected
    bool kanchange = true;   // the formula may be edited
    bool hermeten = false;   // a new layout is due
};

// Template codes of the formula commands.
enum Sjabloon {
    SJ_BREUK = 1,
    SJ_MACHT = 2,
    SJ_NWORTEL = 3,
    SJ_WORTEL = 4,
    SJ_ABSOLUUT = 5,
    SJ_HAAKJES = 6,
    SJ_LOGN = 11,
    SJ_KWADRAAT = 12,
    SJ_DERDEMACHT = 13,
    SJ_NLOG = 14,
    SJ_INDEKS = 25,
};

// Whether a text box takes a typed character.
bool neemtTeken(unsigned char ch);
// The nodes of the caret path from the root to its end.
void cursorpad(teditnode* root, std::vector<teditnode*>& pad);

void naarrechts(EditState& st, teditnode* x);
void naarlinks(EditState& st, teditnode* x);
bool breukwissel(EditState& st, teditnode* x, bool omhoog);
bool voorexponent(const teditnode* x);
void uitscript(EditState& st);

void toets(EditState& st, unsigned char ch);
void voegteken(teditnode* n, unsigned char ch, bool enter);
void wistoets(EditState& st); // the Delete key
void voegsjabloon(EditState& st, int code);

void markeerselectie(EditState& st);
void startselectie(EditState& st);
void selectielinks(EditState& st);
void selectierechts(EditState& st);
void selectieomhoog(EditState& st);
void selectieomlaag(EditState& st);
void wisselectie(EditState& st);

// Mouse: the caret at a point, and the selection of a dragged rectangle.
void aanwijzen(teditnode* n, int x, int y);
void selecteerkader(EditState& st, teditnode* n, const Kader& r);

// Whether any node of the subtree is drawn selected.
bool heeftmarkering(const teditnode* n);

} // namespace lumetra
