#pragma once
// INI documents over bytes: the settings file is read from disk or from a
// download, and written back in Windows-1252 like every engine text.
//
// Reading follows the classic rules: "[name]" opens a section, "key=value"
// adds a key, lines starting with ';' and lines without '=' are ignored, names
// and values are trimmed of blanks and tabs, and one pair of double quotes
// around a value is removed (so a value may keep outer blanks). Section and
// key names are compared without regard to case (Windows-1252 letters
// included). A repeated section continues the first one; of a repeated key the
// first value counts. A UTF-8 byte order mark makes the rest be read as UTF-8;
// without one the bytes are taken as Windows-1252, because plain bytes cannot
// be told apart reliably (the old password key holds bit-inverted characters
// that often happen to form valid UTF-8).
//
// Everything is linear in the size of the input; arbitrary bytes give some
// document, never a failure.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/extended.h"

namespace lumetra {

class IniDocument {
  public:
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };

    static IniDocument fromBytes(std::string_view bytes);
    // Sections in their order, keys in theirs; lines end in CR LF.
    std::string toBytes() const;

    const std::vector<Section>& sections() const { return sections_; }
    bool hasSection(std::string_view section) const;
    bool hasKey(std::string_view section, std::string_view key) const;
    // The text of a key; nullopt when the key is missing.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // Missing keys and texts that are not of the type give the default.
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view def) const;
    std::int32_t readInt(std::string_view section, std::string_view key, std::int32_t def) const;
    bool readBool(std::string_view section, std::string_view key, bool def) const;
    extended readReal(std::string_view section, std::string_view key, extended def) const;

    // A name that cannot stand in the file as it is (line breaks, a '=' in a
    // key, a ']' in a section name, outer blanks, a key starting with '[' or
    // ';', an empty key) is not written. Line breaks in a value become blanks.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInt(std::string_view section, std::string_view key, std::int32_t value);
    void writeBool(std::string_view section, std::string_view key, bool value);
    // In the shortest form that reads back to the same value, with the
    // program's decimal separator.
    void writeReal(std::string_view section, std::string_view key, extended value);

  private:
    // Lookups fold case on the fly rather than building folded copies.
    struct FoldHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept;
    };
    struct FoldEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const noexcept;
    };
    using NameMap = std::unordered_map<std::string, std::size_t, FoldHash, FoldEqual>;
    struct Index {
        NameMap keys; // key -> entry
    };
    static std::size_t insert(NameMap& map, std::string_view name, std::size_t next, bool& added);
    const Entry* find(std::string_view section, std::string_view key) const;
    std::size_t sectionFor(std::string_view section);

    std::vector<Section> sections_;
    std::vector<Index> index_; // parallel to sections_
    NameMap sectionIndex_;     // name -> section
};

// The value texts of the settings file, on their own for callers that parse
// a text the same way.
//
// Whole numbers: optional sign, decimal digits, or hexadecimal after "$" or
// "0x"; nothing else, and within 32 bits.
std::optional<std::int32_t> iniInteger(std::string_view text);
// Reals: blanks anywhere are dropped; '.' and ',' both separate the decimals;
// a trailing separator is ignored and a trailing '-' makes the number
// negative; an exponent may follow. Non-finite results are refused.
std::optional<extended> iniReal(std::string_view text);
std::string iniRealText(extended value);

} // namespace lumetra
