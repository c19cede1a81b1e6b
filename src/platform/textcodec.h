#pragma once
// The one place where the engine's 8-bit Windows-1252 texts meet QString.
// The byte-level work is done by the engine's code page routines, so the
// command-line tools and the windows convert alike.
#include <QString>

#include <string>
#include <string_view>

namespace lumetra {

QString fromCp1252(std::string_view text);
// Characters Windows-1252 lacks become '?'.
std::string toCp1252(const QString& text);

// Formula text with the editor's bytes for pi, e and the root sign shown as
// π, ℯ and √, and back.
QString formulaToQString(std::string_view formula);
std::string formulaFromQString(const QString& text);

// Text of the formula editor as it appears on screen: the bytes 29, 30 and
// 255 stand for the Greek capital delta, pi and phi there.
QString editorDisplayText(std::string_view text);

// Text meant for the "Symbol" font: its Latin letters stand for the Greek
// letters at the same places (D is Δ, p is π, j is φ); everything else
// stays as it is.
QString symbolFontText(const QString& text);

} // namespace lumetra
