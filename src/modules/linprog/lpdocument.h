#pragma once
// The document of the linear-programming module (`t_lp`): the objective, the
// constraint lines and the explanation in words, with the direction the
// window shows; the built-in example; and the ".lp" file, read whole into a
// fresh document or refused. No Qt; Windows-1252 texts.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modules/linprog/lpvertaal.h"

namespace lumetra {

struct t_lp {
    std::string bestandspad, bestandsnaam;
    std::string doel;
    std::vector<std::string> voorwaarden;
    std::vector<std::string> toelichting;
    // Not stored in the file: a document read from a file is a minimum.
    Lprichting richting = Lprichting::Minimum;
};

// The rice-and-soya example a first opening shows.
t_lp lpvoorbeeld();

inline constexpr const char* LP_BESTANDSMERK = "LP for LM";
inline constexpr const char* LP_GEEN_LP_BESTAND = "Dit is geen LP bestand";
inline constexpr const char* LP_BESCHADIGD = "Het LP bestand is beschadigd";
// Larger ".lp" files are refused unread.
inline constexpr std::size_t LP_MAXBESTAND = 4 * 1024 * 1024;

struct Lpgelezen {
    std::optional<t_lp> document; // none on failure
    std::string melding;
    bool ok() const { return document.has_value(); }
};

// Reads the bytes of a ".lp" file into a new document (direction Minimum,
// no path); on failure the one message to show.
Lpgelezen leeslp(std::string_view bytes);

// The bytes of the file, or nothing with `melding` set when a text cannot be
// stored.
std::optional<std::string> schrijflp(const t_lp& doc, std::string* melding = nullptr);

} // namespace lumetra
