#pragma once
// The headless pictures of the differential-equation documents (".dvg",
// ".sde", ".2de"): what the module window shows when it opens the document,
// drawn at a chosen size into any picture format of the export.
#include <QSize>
#include <QString>

#include <optional>

#include "engine/extended.h"
#include "plot/assen.h"

namespace lumetra {

// Whether the path (a file or a web address) names such a document.
bool isdvdocument(const QString& pad);

// Ranges that replace a document's: [van, tot] of the horizontal and the
// vertical axis, as --x-range and --y-range give them.
struct Asbereiken {
    std::optional<std::pair<extended, extended>> x, y;
};
// Sets the given ranges and their texts in the axes.
void zetasbereiken(t_assen& a, const Asbereiken& b);

// Draws the document into `uit`; empty on success, else the one Dutch
// message, and `uit` is untouched.
QString exporteerdv(const QString& document, const QString& uit, QSize grootte,
                    const Asbereiken& bereiken);

} // namespace lumetra
