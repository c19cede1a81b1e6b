#pragma once
// The headless picture of a ".cmp" document: the domain plane and the range
// plane side by side, each with the default rectangular grid mapped through
// the document's function.
#include <QSize>
#include <QString>

namespace lumetra {

bool iscmpexport(const QString& pad);

// Draws the document into `uit`; empty on success, else the one Dutch
// message, and `uit` is untouched.
QString exporteercmp(const QString& document, const QString& uit, QSize grootte);

} // namespace lumetra
