#pragma once
// The engine's dictionary: built-in functions, the constants pi and e, the
// variables of the current axes, sequence names and user functions. The
// scanner recognises a name by asking which entry starts at a position, so the
// order of the entries decides between names that begin alike.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bytecode.h"
#include "engine/extended.h"

namespace lumetra {

// Evaluates a user function at x; returns false when the value is undefined.
using UserCallback = bool (*)(const void* data, extended x, extended& result);

// A checked reference to an entry. Compiled code keeps these instead of
// addresses, so code read from a file can never make the evaluator call
// through a pointer of its choosing: a stale or forged handle finds nothing.
using EntryHandle = std::uint32_t;

struct TFunDesc {
    std::string name;
    std::uint8_t code = 0;
    int arity = 0; // -1: any number of arguments
    bool needsParen = false;
    UserCallback callback = nullptr;
    const void* callbackData = nullptr;
    std::string helpText;
    std::string templ; // what the formula dialog inserts; empty when not offered
    bool temporary = false;
    EntryHandle handle = 0;
};

// Codes of the entries added while the program runs.
enum : std::uint8_t {
    CODE_HORIZONTAAL = OP_X,
    CODE_VERTICAAL = OP_Y,
    CODE_TWEEDE = OP_TWEEDE,
    CODE_DERDE = OP_DERDE,
    CODE_GEBRUIKERSFUNCTIE = OP_GEBRUIKER,
    CODE_COMPLEX_I = OP_I,
    CODE_RIJ_EERSTE = RIJ_EERSTE,
};

class TNameTable {
  public:
    TNameTable(); // the built-in entries in their fixed order
    TNameTable(const TNameTable&) = delete;
    TNameTable& operator=(const TNameTable&) = delete;

    // The first entry whose name begins `text`, ignoring letter case.
    const TFunDesc* Find(std::string_view text) const;
    // Enters a variable name behind the last entry it is a prefix of.
    void Toevoegendomein(std::string_view name, std::uint8_t code);
    void verwijderdomein(std::uint8_t code);
    std::string GetDomein() const;
    // Appends an entry; a user function's name is wrapped as "[name]".
    const TFunDesc* Invoegen(TFunDesc entry);
    const TFunDesc* FindFunctie(std::string_view name) const;
    void VerwijderFunctie(std::string_view name);
    // Removes every user function entry (those with callback data).
    void verwijderGebruikersfuncties();
    // Removes every entry marked temporary (sequence names).
    void verwijderTijdelijk();

    // The entry behind a handle, or none when the handle is stale or forged.
    const TFunDesc* byHandle(EntryHandle h) const {
        std::uint32_t index = h & 0xFFFFu;
        if (index == 0 || index > handles_.size()) return nullptr;
        const Handle& s = handles_[index - 1];
        return s.generation == (h >> 16) ? s.entry : nullptr;
    }

    std::size_t size() const { return entries_.size(); }
    const TFunDesc& at(std::size_t i) const { return *entries_[i]; }

  private:
    struct Handle {
        std::uint32_t generation = 0;
        const TFunDesc* entry = nullptr;
    };
    void insertAt(std::size_t pos, TFunDesc entry);
    void removeAt(std::size_t pos);
    EntryHandle allocateHandle(const TFunDesc* entry);

    std::vector<std::unique_ptr<TFunDesc>> entries_;
    // The first letter of each entry's name in lower case ('\0' for an empty
    // name), in the order of entries_, so Find skips the others at once.
    std::string firsts_;
    std::vector<Handle> handles_;
    std::vector<std::uint32_t> freeHandles_;
};

// The one name table of the program.
TNameTable& naamtabel();

// Compares the first name.size() characters of text with name, ignoring
// ASCII letter case.
bool beginsWithNoCase(std::string_view text, std::string_view name);
bool equalsNoCase(std::string_view a, std::string_view b);

} // namespace lumetra
