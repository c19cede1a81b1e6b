/*
 * Parses RTF bytes into an Rtfdocument made of paragraphs, runs of equally formatted text, a font
 * table and a colour table. Lezer scans the input once and keeps a stack of Staat entries: '{'
 * pushes a copy of the current state and '}' pops it, so formatting and destination changes end
 * with their group. Control words go through besturing and woord, which change the top state, the
 * current paragraph or the table being read, or else add text. Plain bytes go through teken, which
 * routes them by the top state's destination. Limits on input length, depth, tables, tab stops and
 * parameters bound work and memory.
 */
#include "platform/rtflezer.h"

#include <algorithm>
#include <cctype>

#include "engine/codepage.h"

namespace lumetra {

namespace {

// Deeper groups than any word processor writes are read as if flat, so the
// state stack stays small whatever the bytes.
constexpr std::size_t MAXDIEPTE = 256;
// Limits on what one document may ask: tables, tab stops, the number in a
// control word.
constexpr std::size_t MAXTABEL = 4096;
// Tab stops kept per paragraph; further \tx words are ignored.
constexpr std::size_t MAXTABS = 64;
// Digits stop being added once the value reaches this, so a long run of digits is still consumed
// while the number stops growing.
constexpr long MAXPARAMETER = 1L << 30;

// Encodes a code point as UTF-8 in one to four bytes; e.g. 0xE9 gives 0xC3 0xA9.
void voegutf8toe(std::string& s, std::uint32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Where a text byte goes: into the paragraphs, nowhere, into the font name being read, or into the
// colour table.
enum class Bestemming : std::uint8_t { Tekst, Overslaan, Lettertypen, Kleuren };

// Per-group state, copied on '{' and dropped on '}', so changes made inside a group end with it.
struct Staat {
    Rtfopmaak opmaak;
    Bestemming bestemming = Bestemming::Tekst;
    int uc = 1; // characters that stand in for a \u character
};

// The destinations whose text is not part of the document.
bool overslaanbestemming(std::string_view w) {
    // Compared with the control word's letters only, so any parameter still matches.
    static constexpr const char* NAMEN[] = {"info",
                                            "stylesheet",
                                            "pict",
                                            "header",
                                            "footer",
                                            "headerl",
                                            "headerr",
                                            "headerf",
                                            "footerl",
                                            "footerr",
                                            "footerf",
                                            "listtable",
                                            "listoverridetable",
                                            "rsidtbl",
                                            "generator",
                                            "themedata",
                                            "colorschememapping",
                                            "latentstyles",
                                            "datastore",
                                            "xmlnstbl",
                                            "fldinst",
                                            "object",
                                            "filetbl",
                                            "revtbl",
                                            "bkmkstart",
                                            "bkmkend",
                                            "footnote",
                                            "annotation",
                                            "author",
                                            "operator",
                                            "title",
                                            "subject",
                                            "keywords",
                                            "comment",
                                            "doccomm",
                                            "company",
                                            "nonshppict",
                                            "shp",
                                            "mmathPr",
                                            "pgdsctbl"};
    for (const char* n : NAMEN)
        if (w == n) return true;
    return false;
}

class Lezer {
  public:
    // Input beyond RTF_MAXBYTES is ignored. The document starts with one paragraph and a one-entry
    // colour table, and the stack starts with one base state.
    explicit Lezer(std::string_view rtf) : rtf_(rtf.substr(0, RTF_MAXBYTES)) {
        doc_.alineas.emplace_back();
        doc_.kleuren.push_back(0);
        stapel_.emplace_back();
    }

    // Every branch advances pos_, directly or in besturing, so the loop ends.
    Rtfdocument lees() {
        while (pos_ < rtf_.size()) {
            const char c = rtf_[pos_];
            if (c == '{') {
                ++pos_;
                // Groups past MAXDIEPTE push nothing, and teveel_ counts them so their '}' pops
                // nothing. Their contents are read in the state of the deepest real group.
                if (stapel_.size() >= MAXDIEPTE) {
                    ++teveel_;
                    continue;
                }
                // The new group starts as a copy of the enclosing state.
                stapel_.push_back(stapel_.back());
                // "{\*\word": an optional destination, skipped when unknown
                // (which, to this reader, they all are).
                if (rtf_.substr(pos_, 2) == "\\*")
                    stapel_.back().bestemming = Bestemming::Overslaan;
            } else if (c == '}') {
                ++pos_;
                sluitgroep();
            } else if (c == '\\') {
                besturing();
            } else if (c == '\r' || c == '\n') {
                // Raw line ends are not text in RTF.
                ++pos_;
            } else {
                ++pos_;
                teken(static_cast<unsigned char>(c));
            }
        }
        if (doc_.kleuren.empty()) doc_.kleuren.push_back(0);
        return std::move(doc_);
    }

  private:
    Staat& staat() { return stapel_.back(); }

    // Closes one group: a counted over-deep group only lowers teveel_, and otherwise a pending
    // font name is stored before the pop.
    void sluitgroep() {
        if (teveel_ > 0) {
            --teveel_;
            return;
        }
        // A font name whose ';' is missing is stored when its group closes.
        if (staat().bestemming == Bestemming::Lettertypen && !lettertypenaam_.empty())
            bewaarlettertype();
        // The base state is never popped, so surplus '}' bytes change nothing.
        if (stapel_.size() > 1) stapel_.pop_back();
    }

    void bewaarlettertype() {
        std::string naam = lettertypenaam_;
        lettertypenaam_.clear();
        // Trailing ';' and spaces are stripped: "Arial;" becomes "Arial".
        while (!naam.empty() && (naam.back() == ';' || naam.back() == ' '))
            naam.pop_back();
        // A name is dropped when no \f has set a number yet (-1) or when its number is MAXTABEL or
        // more.
        if (lettertypenummer_ < 0 || static_cast<std::size_t>(lettertypenummer_) >= MAXTABEL)
            return;
        auto& tabel = doc_.lettertypen;
        // The table grows to reach the number and leaves empty names in the gaps; a lone \f3 entry
        // gives four entries, the first three empty.
        if (tabel.size() <= static_cast<std::size_t>(lettertypenummer_))
            tabel.resize(static_cast<std::size_t>(lettertypenummer_) + 1);
        tabel[static_cast<std::size_t>(lettertypenummer_)] = cp1252ToUtf8(naam);
    }

    // One byte of text in the current destination.
    void teken(unsigned char c) {
        if (overslaan_ > 0) {
            --overslaan_;
            return;
        }
        switch (staat().bestemming) {
        case Bestemming::Overslaan: return;
        case Bestemming::Lettertypen:
            lettertypenaam_ += static_cast<char>(c);
            // A name ends at ';', or at the group's end in sluitgroep.
            if (c == ';') bewaarlettertype();
            return;
        case Bestemming::Kleuren:
            if (c == ';' && doc_.kleuren.size() < MAXTABEL) {
                // The first ';' overwrites the placeholder at index 0, so \cf numbers index the
                // table as written. E.g. {\colortbl;\red255\green0\blue0;} gives 0 and 0xFF0000.
                if (eerstekleur_) {
                    // The first entry, often empty, is the default colour.
                    doc_.kleuren[0] = kleur_;
                    eerstekleur_ = false;
                } else {
                    doc_.kleuren.push_back(kleur_);
                }
                kleur_ = 0;
            }
            return;
        case Bestemming::Tekst: break;
        }
        char b = static_cast<char>(c);
        // The byte is passed alone through cp1252ToUtf8 before it becomes text.
        tekst(cp1252ToUtf8(std::string_view(&b, 1)));
    }

    void tekst(const std::string& utf8) {
        Rtfalinea& a = doc_.alineas.back();
        // Runs merge while formatting stays equal and a change starts a new one; e.g. "a{\b b}c"
        // gives three runs.
        if (a.stukken.empty() || !(a.stukken.back().opmaak == staat().opmaak))
            a.stukken.push_back({"", staat().opmaak});
        a.stukken.back().tekst += utf8;
    }

    void unicode(long n) {
        if (staat().bestemming != Bestemming::Tekst) return;
        // A negative parameter is the signed 16-bit form: -4 becomes 65532.
        if (n < 0) n += 65536;
        std::string s;
        // Zero, values above 0x10FFFF and surrogate halves become 0xFFFD.
        voegutf8toe(s, n > 0 && n < 0x110000 && (n < 0xD800 || n > 0xDFFF)
                           ? static_cast<std::uint32_t>(n)
                           : 0xFFFDu);
        tekst(s);
    }

    void besturing() {
        ++pos_; // the backslash
        if (pos_ >= rtf_.size()) return;
        const char c = rtf_[pos_];
        // A backslash followed by a non-letter is a one-character control symbol.
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            switch (c) {
            case '\\':
            case '{':
            case '}': teken(static_cast<unsigned char>(c)); return;
            case '\'': {
                // \'hh needs two hex digits; with fewer, the backslash and quote are dropped and
                // the bytes after them read as text.
                if (pos_ + 2 <= rtf_.size() &&
                    std::isxdigit(static_cast<unsigned char>(rtf_[pos_])) &&
                    std::isxdigit(static_cast<unsigned char>(rtf_[pos_ + 1]))) {
                    // h | 0x20 lowercases A to F, so both cases give 10 to 15.
                    auto hex = [](char h) { return h <= '9' ? h - '0' : (h | 0x20) - 'a' + 10; };
                    const int v = hex(rtf_[pos_]) * 16 + hex(rtf_[pos_ + 1]);
                    pos_ += 2;
                    teken(static_cast<unsigned char>(v));
                }
                return;
            }
            case '~':
                if (overslaan_ == 0 && staat().bestemming == Bestemming::Tekst) tekst("\xC2\xA0");
                return;
            case '_':
                if (overslaan_ == 0 && staat().bestemming == Bestemming::Tekst)
                    tekst("\xE2\x80\x91");
                return;
            case '\r':
            // A backslash before a raw line end acts as \par.
            case '\n': woord("par", false, 0); return; // "\" before a line end is \par
            default: return;                           // \*, \-, \| and the like
            }
        }
        // A control word takes at most 32 letters; any letters after those are read afterwards as
        // plain text.
        const std::size_t begin = pos_;
        while (pos_ < rtf_.size() && std::isalpha(static_cast<unsigned char>(rtf_[pos_])) &&
               pos_ - begin < 32)
            ++pos_;
        const std::string_view w = rtf_.substr(begin, pos_ - begin);
        bool heeftparameter = false;
        long p = 0;
        bool negatief = false;
        if (pos_ < rtf_.size() && rtf_[pos_] == '-') {
            negatief = true;
            ++pos_;
        }
        while (pos_ < rtf_.size() && std::isdigit(static_cast<unsigned char>(rtf_[pos_]))) {
            heeftparameter = true;
            if (p < MAXPARAMETER) p = p * 10 + (rtf_[pos_] - '0');
            ++pos_;
        }
        if (negatief) p = -p;
        // One space after a control word is its delimiter, not text.
        if (pos_ < rtf_.size() && rtf_[pos_] == ' ') ++pos_;
        woord(w, heeftparameter, p);
    }

    // The new paragraph has no runs but keeps tabs, alignment and indent until a \pard resets
    // them.
    void nieuwealinea() {
        Rtfalinea a;
        a.tabs = doc_.alineas.back().tabs;
        a.uitlijning = doc_.alineas.back().uitlijning;
        a.inspringtwips = doc_.alineas.back().inspringtwips;
        doc_.alineas.push_back(std::move(a));
    }

    void woord(std::string_view w, bool heeft, long p) {
        Staat& s = staat();
        Rtfopmaak& o = s.opmaak;
        // A flag word with no parameter or a nonzero one turns the flag on: \b and \b1 on, \b0
        // off.
        const bool aan = !heeft || p != 0;
        if (w == "u") {
            if (overslaan_ == 0) unicode(p);
            overslaan_ = s.uc;
            return;
        }
        // Any other control word counts as one fallback character.
        if (overslaan_ > 0) {
            --overslaan_;
            return;
        }
        // Destination words are checked first so they take effect in any state. After them the
        // colour and font tables take their own words, and a skipped destination takes none.
        if (w == "fonttbl") {
            s.bestemming = Bestemming::Lettertypen;
        } else if (w == "colortbl") {
            s.bestemming = Bestemming::Kleuren;
            eerstekleur_ = true;
            kleur_ = 0;
        } else if (overslaanbestemming(w)) {
            s.bestemming = Bestemming::Overslaan;
        } else if (s.bestemming == Bestemming::Kleuren) {
            // Components are clamped to 0 to 255 and packed as 0xRRGGBB: \red255\green128\blue0
            // gives 0xFF8000.
            const auto v = static_cast<std::uint32_t>(std::clamp(p, 0L, 255L));
            if (w == "red") kleur_ = (kleur_ & 0x00FFFF) | (v << 16);
            if (w == "green") kleur_ = (kleur_ & 0xFF00FF) | (v << 8);
            if (w == "blue") kleur_ = (kleur_ & 0xFFFF00) | v;
        } else if (s.bestemming == Bestemming::Lettertypen) {
            // Inside the font table, \f sets the entry number that the following name is stored
            // under.
            if (w == "f") lettertypenummer_ = static_cast<int>(p);
        } else if (s.bestemming == Bestemming::Overslaan) {
            return;
        } else if (w == "par") {
            nieuwealinea();
        } else if (w == "line") {
            tekst("\xE2\x80\xA8");
        } else if (w == "tab") {
            tekst("\t");
        } else if (w == "emdash") {
            tekst("\xE2\x80\x94");
        } else if (w == "endash") {
            tekst("\xE2\x80\x93");
        } else if (w == "bullet") {
            tekst("\xE2\x80\xA2");
        } else if (w == "lquote" || w == "rquote") {
            tekst(w == "lquote" ? "\xE2\x80\x98" : "\xE2\x80\x99");
        } else if (w == "ldblquote" || w == "rdblquote") {
            tekst(w == "ldblquote" ? "\xE2\x80\x9C" : "\xE2\x80\x9D");
        } else if (w == "b") {
            o.vet = aan;
        } else if (w == "i") {
            o.cursief = aan;
        } else if (w == "ul") {
            o.onderstreept = aan;
        } else if (w == "ulnone") {
            o.onderstreept = false;
        } else if (w == "fs") {
            // \fs without a parameter resets to 24 half-points (12 pt).
            o.halvepunten = heeft ? static_cast<int>(std::clamp(p, 2L, 3276L)) : 24;
        } else if (w == "f") {
            // Only clamped to a range here; zetrtf checks the index against the table.
            o.lettertype = static_cast<int>(std::clamp(p, -1L, static_cast<long>(MAXTABEL)));
        } else if (w == "cf") {
            o.kleur = static_cast<int>(std::clamp(p, 0L, static_cast<long>(MAXTABEL)));
        } else if (w == "plain") {
            o = Rtfopmaak{};
        } else if (w == "uc") {
            s.uc = static_cast<int>(std::clamp(p, 0L, 8L));
        } else if (w == "pard") {
            // Resets the current paragraph's layout and the pending tab type, but not character
            // formatting.
            Rtfalinea& a = doc_.alineas.back();
            a.tabs.clear();
            a.uitlijning = Rtfuitlijning::Links;
            a.inspringtwips = 0;
            tabsoort_ = Rtftabsoort::Links;
        } else if (w == "ql" || w == "qc" || w == "qr" || w == "qj") {
            doc_.alineas.back().uitlijning = w == "ql"   ? Rtfuitlijning::Links
                                             : w == "qc" ? Rtfuitlijning::Midden
                                             : w == "qr" ? Rtfuitlijning::Rechts
                                                         : Rtfuitlijning::Uitgevuld;
        } else if (w == "li") {
            // Indent and tab positions are clamped to 0 to 31680 twips.
            doc_.alineas.back().inspringtwips = static_cast<int>(std::clamp(p, 0L, 31680L));
        } else if (w == "tqr" || w == "tqc") {
            tabsoort_ = w == "tqr" ? Rtftabsoort::Rechts : Rtftabsoort::Midden;
        } else if (w == "tx") {
            auto& tabs = doc_.alineas.back().tabs;
            // Past MAXTABS the stop is dropped, but the type still resets.
            if (tabs.size() < MAXTABS)
                tabs.push_back({static_cast<int>(std::clamp(p, 0L, 31680L)), tabsoort_});
            // A type word applies to one \tx: \tqr\tx5000\tx6000 gives a right tab and then a left
            // one.
            tabsoort_ = Rtftabsoort::Links;
        }
        // Every other control word changes nothing this reader shows.
    }

    std::string_view rtf_;
    std::size_t pos_ = 0;
    Rtfdocument doc_;
    std::vector<Staat> stapel_;
    // Paired with the '}' of over-deep groups so that those closings pop nothing.
    std::size_t teveel_ = 0; // groups opened beyond MAXDIEPTE
    int overslaan_ = 0;      // fallback characters after \u still to skip
    std::string lettertypenaam_;
    // Number from the last \f in the font table. It is kept between entries, so a name without its
    // own \f overwrites the previous entry.
    int lettertypenummer_ = -1;
    // Colour assembled from \red, \green and \blue until the ';' that stores it.
    std::uint32_t kleur_ = 0;
    bool eerstekleur_ = true;
    // Type for the next \tx; reset to left after each \tx and by \pard.
    Rtftabsoort tabsoort_ = Rtftabsoort::Links;
};

} // namespace

// Paragraphs are joined by '\n' with none after the last, so a single empty paragraph gives an
// empty string.
std::string Rtfdocument::tekst() const {
    std::string t;
    for (std::size_t i = 0; i < alineas.size(); ++i) {
        if (i > 0) t += '\n';
        for (const Rtfstuk& s : alineas[i].stukken)
            t += s.tekst;
    }
    return t;
}

// Each call uses a fresh Lezer, so no state carries over between documents.
Rtfdocument leesrtf(std::string_view rtf) {
    return Lezer(rtf).lees();
}

} // namespace lumetra
