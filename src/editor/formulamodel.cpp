/*
 * Turns keys, characters, numbered commands and clipboard requests into edit operations on the
 * tree held in the caller's slot. It keeps an EditState and a bounded history of whole-tree
 * snapshots for undo. Editing entry points snapshot with bewaar before they change the tree and
 * tidy it afterwards. Every replacement of the tree goes through boomVervangen, so the state never
 * keeps pointers into a freed tree. typToetsen drives the same entry points from a key script.
 */
#include "editor/formulamodel.h"

#include <algorithm>

#include "editor/nodestream.h"
#include "engine/codepage.h"

namespace lumetra {

std::unique_ptr<teditnode> legeformule() {
    auto root = maakknoop(LIJST, "hoofdlijst");
    root->voegtoe(maakknoop(TEKSTVAK));
    return root;
}

FormuleModel::FormuleModel(std::unique_ptr<teditnode>* boom) : boom_(boom) {
    // An empty slot gets a fresh formula, so root() has a tree to work on from the start.
    if (!*boom_) *boom_ = legeformule();
    boomVervangen();
}

void FormuleModel::boomVervangen() {
    // Resets everything that may point into or depend on the old tree: the ^ exponent flag, the
    // root, the selection node and the marking. A layout is requested because the tree is new.
    exponentgetypt_ = false;
    st_.root = root();
    st_.selectie = {};
    st_.gemarkeerd = false;
    st_.hermeten = true;
}

void FormuleModel::bewaar() {
    // Snapshots a full copy before a change. With 200 kept, the 201st push drops the oldest.
    ongedaan_.push_back(kopieerknoop(root()));
    if (ongedaan_.size() > MAX_ONGEDAAN) ongedaan_.pop_front();
}

void FormuleModel::naCommando() {
    st_.hermeten = true;
    opschonenVolledig(root());
    omwikkel(root());
}

void FormuleModel::ongedaanmaken() {
    exponentgetypt_ = false;
    if (ongedaan_.empty()) return;
    *boom_ = std::move(ongedaan_.back());
    ongedaan_.pop_back();
    // The move above frees the old tree, so the state's pointers must be reset at once.
    boomVervangen();
}

void FormuleModel::opdracht(int code) {
    exponentgetypt_ = false;
    if (code == OPD_ONGEDAAN) {
        ongedaanmaken();
        return;
    }
    bewaar();
    if (!st_.kanchange) return;
    // Types a string one character at a time through the edit operations, all under the single
    // snapshot taken above.
    auto typ = [&](std::string_view s) {
        for (char c : s)
            lumetra::toets(st_, static_cast<unsigned char>(c));
    };
    switch (code) {
    case OPD_BACKSPACE: lumetra::toets(st_, 8); break;
    case OPD_PI: lumetra::toets(st_, 30); break;
    case OPD_UITSCRIPT: uitscript(st_); break;
    case OPD_WISSEN:
        *boom_ = legeformule();
        boomVervangen();
        // Returning here skips naCommando: the fresh tree needs no tidying, and boomVervangen
        // already asked for a layout.
        return;
    case SJ_LOGN:
    case SJ_NLOG:
        // The word log, then the caret back to just after it (or before
        // it), where the base goes.
        typ("log()");
        wismarkering(root());
        st_.gemarkeerd = false;
        // Two steps for SJ_LOGN and five for SJ_NLOG. The key is mirrored when rechtsNaarLinks is
        // set because toets swaps the directions back, so the steps always go leftward in the
        // text.
        for (int i = 0; i < (code == SJ_LOGN ? 2 : 5); ++i)
            toets(rechtsNaarLinks ? Toets::Rechts : Toets::Links, false);
        voegsjabloon(st_, code);
        break;
    case OPD_PHI: lumetra::toets(st_, 255); break;
    case OPD_KOMMA: typ(","); break;
    case OPD_PLUS: typ("+"); break;
    case OPD_MIN: typ("-"); break;
    case OPD_MAAL: typ("*"); break;
    case OPD_DEEL: typ("/"); break;
    default: voegsjabloon(st_, code); break;
    }
    naCommando();
}

bool FormuleModel::ctrlToets(int keyCode) {
    // A read-only formula refuses every combination and reports the key as unhandled.
    if (!st_.kanchange) return false;
    switch (keyCode) {
    case '9': opdracht(SJ_HAAKJES); return true;
    case 'B': opdracht(SJ_BREUK); return true;
    case 'P': opdracht(OPD_PI); return true;
    case 'W': opdracht(SJ_WORTEL); return true;
    case 'Z': opdracht(OPD_ONGEDAAN); return true;
    case '\\': opdracht(SJ_ABSOLUUT); return true;
    default: return false;
    }
}

void FormuleModel::toets(Toets key, bool shift) {
    exponentgetypt_ = false;
    if (!st_.kanchange) return;
    teditnode* xx = x();
    switch (key) {
    case Toets::Links:
    case Toets::Rechts:
        // Shift extends the selection. It is started only when nothing is marked, so repeated
        // presses grow the same selection. gemarkeerd is recomputed from the tree because a move
        // back can leave nothing marked.
        if (shift) {
            if (!st_.gemarkeerd) startselectie(st_);
            if (key == Toets::Links)
                selectielinks(st_);
            else
                selectierechts(st_);
            markeerselectie(st_);
            st_.gemarkeerd = heeftmarkering(root());
        } else if ((key == Toets::Rechts) != rechtsNaarLinks) {
            naarrechts(st_, xx);
        } else {
            naarlinks(st_, xx);
        }
        break;
    case Toets::Home:
    case Toets::End:
        // Both put the caret before the whole formula.
        root()->actief = nullptr;
        root()->ervoor = true;
        break;
    case Toets::Omhoog:
        // Up first tries to move between the parts of a fraction. Failing that, it opens a new
        // power through opdracht, which snapshots it for undo. When voorexponent holds, one step
        // right is taken instead.
        if (!breukwissel(st_, xx, true)) {
            if (!voorexponent(xx))
                opdracht(SJ_MACHT);
            else
                naarrechts(st_, xx);
        }
        break;
    case Toets::Omlaag: {
        std::vector<teditnode*> pad;
        cursorpad(root(), pad);
        teditnode* diepste = nullptr;
        // The caret path runs from the root downward, so the last matching node is the innermost
        // fraction or script around the caret.
        for (teditnode* n : pad)
            if (n->soort == BREUK || n->soort == MACHT || n->soort == LOGN || n->soort == NLOG ||
                n->soort == INDEKS)
                diepste = n;
        if (!diepste) break;
        // Inside a fraction, Down moves between its parts. Inside a power, log or index, it leaves
        // the script through opdracht, so that step can be undone.
        if (diepste->soort == BREUK)
            breukwissel(st_, xx, false);
        else
            opdracht(OPD_UITSCRIPT);
        break;
    }
    case Toets::Delete:
        // A deletion can be undone on its own, like a typed Backspace.
        bewaar();
        wistoets(st_);
        st_.hermeten = true;
        break;
    }
}

void FormuleModel::teken(unsigned char ch) {
    if (ch == 26) return; // Ctrl+Z arrives as a character too; the key did the undo
    // A caret typed in a text opens an exponent, as in every other formula
    // editor; the text of the formula is the same as with the Up key.
    if (ch == '^' && x() && x()->isTekstvak()) {
        toets(Toets::Omhoog, false);
        // The flag is set after the Up key because toets clears it. It holds only when the caret
        // ended in the text of a power.
        exponentgetypt_ = x() && x()->ouder && x()->ouder->soort == MACHT;
        return;
    }
    // This runs before the snapshot and before the character is typed, so a closing character
    // lands after the exponent.
    if (exponentgetypt_) sluitexponent(ch);
    // Any character but Backspace (8) drops the marking first; Backspace keeps it for the edit
    // operation.
    if (st_.gemarkeerd && ch != 8) {
        wismarkering(root());
        st_.gemarkeerd = false;
    }
    bewaar();
    lumetra::toets(st_, ch);
    // Keep the tree tidy after every character, as after every command.
    opschonenVolledig(root());
    omwikkel(root());
}

void FormuleModel::sluitexponent(unsigned char ch) {
    // x^2-3 is x² − 3 as pupils read it: an operator, a separator or a
    // closing bracket after the exponent's text ends the exponent. A sign at
    // its start (x^-2) stays in it, and so does all within brackets the
    // exponent opened itself (x^(n+1)).
    static constexpr std::string_view sluitend = "+-*/=<>;) ";
    teditnode* t = x();
    // The exponent ends only when the caret is at the end of the last box of a power and that box
    // holds more than spaces. So the '-' of x^-2 finds an empty box and stays in.
    if (ch == 0 || sluitend.find(static_cast<char>(ch)) == std::string_view::npos || !t ||
        !t->isTekstvak() || !t->ouder || t->ouder->soort != MACHT || t != t->ouder->laatste() ||
        t->cursorpos != t->lengte() || t->tekst.find_first_not_of(' ') == std::string::npos)
        return;
    // Typing x^(n+1)-, the ')' arrives with text "(n+1" at depth 1 and stays in. The '-' then
    // arrives with "(n+1)" at depth 0 and leaves. In x^2-, the '-' leaves at once.
    int diepte = 0;
    for (char c : t->tekst)
        diepte += c == '(' ? 1 : c == ')' ? -1 : 0;
    if (diepte != 0) return;
    naarrechts(st_, t);
    exponentgetypt_ = false;
}

void FormuleModel::typtekst(std::string_view text) {
    // One snapshot covers the whole text, so one undo removes all of it. Unlike teken, this
    // neither closes an exponent nor drops the marking.
    bewaar();
    for (char c : text)
        lumetra::toets(st_, static_cast<unsigned char>(c));
    opschonenVolledig(root());
    omwikkel(root());
}

FormuleModel::Knipsel FormuleModel::kopieer() const {
    Knipsel k;
    const tselection& s = st_.selectie;
    // An empty Knipsel means there is nothing to copy; knip tests knopen for that.
    if (!st_.gemarkeerd || !s.knoop) return k;
    auto rij = maakknoop(LIJST, "hoofdlijst");
    const teditnode* n = s.knoop;
    if (n->isTekstvak()) {
        // Text positions are clamped to the box. For example, selvan 1 and seltot 3 on "abcd" give
        // van 1, tot 3 and the copy "bc".
        const int van = std::clamp(s.selvan, 0, n->lengte());
        const int tot = std::clamp(s.seltot, van, n->lengte());
        if (tot == van) return k;
        rij->voegtoe(maakknoop(TEKSTVAK, n->tekst.substr(static_cast<std::size_t>(van),
                                                         static_cast<std::size_t>(tot - van))));
    } else if (s.selvan == s.seltot) {
        // A marked decoration stands for its whole structure.
        rij->voegtoe(kopieerknoop(n));
    } else {
        // Copies children selvan .. seltot-1, clamped to the node's children.
        for (int i = std::max(s.selvan, 0); i < std::min(s.seltot, n->count()); ++i)
            rij->voegtoe(kopieerknoop(n->kind(i)));
    }
    if (rij->count() == 0) return k;
    // The row is stored twice: as the node stream that plak reads back, and as linear text.
    BinaryWriter w;
    schrijfknoop(rij.get(), w);
    k.knopen = w.take();
    k.tekst = lineairetekst(rij.get());
    return k;
}

FormuleModel::Knipsel FormuleModel::knip() {
    Knipsel k = kopieer();
    // Deletes only when something was copied and the formula may change. The snapshot lets the cut
    // be undone.
    if (!k.knopen.empty() && st_.kanchange) {
        bewaar();
        wisselectie(st_);
    }
    return k;
}

bool FormuleModel::plak(const std::string& knopen, std::string_view tekst) {
    if (!st_.kanchange) return false;
    BinaryReader r(knopen);
    // Falls back to typing the text when the stream is empty, unreadable, not a lijst or without
    // children.
    std::unique_ptr<teditnode> rij = knopen.empty() ? nullptr : leesknoop(r, 30);
    if (!rij || !r.ok() || rij->soort != LIJST || rij->count() == 0) {
        if (tekst.empty()) return false;
        typtekst(tekst);
        return true;
    }
    bewaar();
    // A marked part is replaced by what is pasted.
    if (st_.gemarkeerd) {
        wisselectie(st_);
    }
    // With no active child, the caret sits before or after the whole formula. It is moved into the
    // first or last child so the caret node found below has a parent to insert into.
    if (!root()->actief && root()->count() > 0) {
        teditnode* c = root()->ervoor ? root()->eerste() : root()->laatste();
        root()->actief = c;
        c->actief = nullptr;
        c->ervoor = root()->ervoor;
        if (c->isTekstvak()) c->cursorpos = c->ervoor ? 0 : c->lengte();
    }
    teditnode* x = cursorknoop(root());
    teditnode* ouder = x->ouder;
    if (!ouder) return false;
    if (ouder->soort == BREUK || ouder->soort == NWORTEL) {
        // A slot of a fraction or root gets a row of its own, or the
        // structure would gain parts.
        const int k = ouder->indexOf(x);
        auto slot = ouder->neemuit(k);
        teditnode* rij2 = ouder->voegin(k, maakknoop(LIJST, "teller"));
        x = rij2->voegtoe(std::move(slot));
        rij2->actief = x;
        ouder->actief = rij2;
        ouder = rij2;
    }
    // Nodes go before the caret node when the caret is in front of it, and after it otherwise.
    int plek = ouder->indexOf(x) + (x->ervoor ? 0 : 1);
    if (x->isTekstvak()) {
        // The caret inside a text box splits it around what is pasted.
        const int pos = std::clamp(x->cursorpos, 0, x->lengte());
        // With "abcd" and the caret at 2, "ab" stays, a new box "cd" follows it, and the pasted
        // nodes go between them.
        std::string rechts = x->tekst.substr(static_cast<std::size_t>(pos));
        x->tekst.resize(static_cast<std::size_t>(pos));
        plek = ouder->indexOf(x) + 1;
        if (!rechts.empty()) ouder->voegin(plek, maakknoop(TEKSTVAK, rechts));
    }
    teditnode* laatste = nullptr;
    // Always taking the first node keeps the pasted order. rij was checked to be non-empty, so
    // laatste is set.
    while (rij->count() > 0)
        laatste = ouder->voegin(plek++, rij->neemuit(0));
    // The caret after what was pasted.
    ouder->actief = laatste;
    laatste->actief = nullptr;
    laatste->ervoor = false;
    if (laatste->isTekstvak()) laatste->cursorpos = laatste->lengte();
    // Links every ancestor down to the row pasted into, so the caret path from the root reaches
    // the new caret.
    for (teditnode* n = ouder; n->ouder; n = n->ouder)
        n->ouder->actief = n;
    naCommando();
    return true;
}

bool typToetsen(FormuleModel& model, std::string_view keys, std::string& fout) {
    struct Naam {
        const char* naam;
        int soort; // 0 key, 1 shift key, 2 character, 3 control key
        int waarde;
    };
    static const Naam namen[] = {
        {"Left", 0, static_cast<int>(Toets::Links)},
        {"Right", 0, static_cast<int>(Toets::Rechts)},
        {"Up", 0, static_cast<int>(Toets::Omhoog)},
        {"Down", 0, static_cast<int>(Toets::Omlaag)},
        {"Home", 0, static_cast<int>(Toets::Home)},
        {"End", 0, static_cast<int>(Toets::End)},
        {"Del", 0, static_cast<int>(Toets::Delete)},
        {"Shift+Left", 1, static_cast<int>(Toets::Links)},
        {"Shift+Right", 1, static_cast<int>(Toets::Rechts)},
        {"BS", 2, 8},
        {"{", 2, '{'},
        {"Ctrl+B", 3, 'B'},
        {"Ctrl+W", 3, 'W'},
        {"Ctrl+9", 3, '9'},
        {"Ctrl+P", 3, 'P'},
        {"Ctrl+\\", 3, '\\'},
        {"Ctrl+Z", 3, 'Z'},
    };
    // The script is converted from UTF-8 first, so names are compared in the formula's character
    // set and error texts are converted back.
    const std::string tekst = formulaFromUtf8(keys);
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        if (tekst[i] != '{') {
            model.teken(static_cast<unsigned char>(tekst[i]));
            continue;
        }
        // The search for } starts one past the name's first character, so "{{}" reads as the name
        // "{" and types a brace.
        std::size_t eind = tekst.find('}', i + 2);
        if (eind == std::string::npos) {
            fout = "toets zonder sluitende }: " + cp1252ToUtf8(tekst.substr(i));
            return false;
        }
        std::string naam = tekst.substr(i + 1, eind - i - 1);
        const Naam* gevonden = nullptr;
        for (const Naam& n : namen)
            if (naam == n.naam) gevonden = &n;
        if (!gevonden) {
            fout = "onbekende toets: {" + cp1252ToUtf8(naam) + "}";
            return false;
        }
        switch (gevonden->soort) {
        case 0: model.toets(static_cast<Toets>(gevonden->waarde), false); break;
        case 1: model.toets(static_cast<Toets>(gevonden->waarde), true); break;
        case 2: model.teken(static_cast<unsigned char>(gevonden->waarde)); break;
        // Control keys go through ctrlToets, which also refuses them when the formula may not
        // change.
        default: model.ctrlToets(gevonden->waarde); break;
        }
        // Continues after the closing brace.
        i = eind;
    }
    return true;
}

} // namespace lumetra
