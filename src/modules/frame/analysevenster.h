#pragma once
// The dialogs an analysis module may need before it can work on the
// analysis document: the axis names when the document has none, and the
// function under study when there is none yet.
#include <memory>

#include "modules/frame/analysedocument.h"

class QWidget;

namespace lumetra {

struct tinstelobject;

// Makes the document ready up to its function: prepared as the module needs
// it, then the axis-name dialog when the axes have no names. False when the
// user cancelled that dialog: a document made for this opening is dropped,
// and the module does not open. `nieuw` tells whether this opening made the
// document, so that a later cancel can drop it too.
bool openanalysedocument(std::unique_ptr<tfunctielijst>& doc, const Analyseaanvraag& aanvraag,
                         const tinstelobject& profiel, QWidget* ouder, bool* nieuw = nullptr);

// With the module window shown: asks the function under study when the
// document has none, with the vertical axis name and " = " as prompt, no
// name box, and parameters only where the module takes them (sliders only,
// and only for web graphs). False when cancelled; the document then has no
// function.
bool vraaganalysef(tfunctielijst& doc, Analysemodule module, const tinstelobject& profiel,
                   QWidget* venster);

} // namespace lumetra
