#pragma once
// RTF and QTextDocument: a document read by the RTF reader shown in a rich
// text box, and what a rich text box holds written as RTF (fonts, sizes,
// bold, italic, underline, colours, alignment, tab stops), so that it
// reads back here and in a word processor.
#include <QTextDocument>

#include <string>
#include <string_view>

#include "platform/rtflezer.h"

namespace lumetra {

// Replaces the document's contents with the RTF.
void zetrtf(QTextDocument& doc, std::string_view rtf);
void zetrtf(QTextDocument& doc, const Rtfdocument& rtf);

// The document as RTF (ASCII; other characters as \'hh or \u).
std::string rtfvan(const QTextDocument& doc);

} // namespace lumetra
