#pragma once
// Engine texts are 8-bit Windows-1252; the outside world speaks UTF-8. The
// formula editor writes pi, e and the root sign as the bytes 30, 136 and 251.
#include <string>
#include <string_view>

namespace lumetra {

inline constexpr char PI_TEKEN = '\x1e';
inline constexpr char E_TEKEN = '\x88';
inline constexpr char WORTEL_TEKEN = '\xfb';

// Characters Windows-1252 lacks become '?'.
std::string utf8ToCp1252(std::string_view utf8);
std::string cp1252ToUtf8(std::string_view text);

// As above, with the editor's bytes for pi, e and the root sign mapped to
// and from the characters a reader sees: π, ℯ and √.
std::string formulaFromUtf8(std::string_view utf8);
std::string formulaToUtf8(std::string_view text);

} // namespace lumetra
