#pragma once
// `lumetra --export OUT DOC` for a ".xy" document: both panes side by side,
// the 3-D view and the level-line map, as the window opens with them.
#include <QSize>
#include <QString>

#include "app/dvexport.h"
#include "modules/twovar/xybestanden.h"

namespace lumetra {

// Empty on success, else the message to print.
// The range options set the document's x and y ranges, the box of the 3-D
// view and the map alike.
QString exporteerxy(const QString& document, const QString& uit, QSize grootte,
                    const Asbereiken& bereiken = {});

} // namespace lumetra
