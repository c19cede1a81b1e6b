#pragma once
// Opening an analysis module on the program's analysis document: the
// document is made ready (a fresh one, the graph document's axes and
// function, or the axis names asked), the module window is made, the
// function under study asked over it when there is none, and the window
// shown until it closes. Afterwards the graph document's functions are the
// user functions again.
#include <functional>
#include <memory>

#include "modules/frame/analysedocument.h"

class QWidget;

namespace lumetra {

class Programma;
class TshoweditForm;
struct tinstelobject;

using Analysevenstermaker =
    std::function<std::unique_ptr<TshoweditForm>(tfunctielijst&, const tinstelobject&, QWidget*)>;

// `nieuw`: the caller (the graph window) wants the module on its own
// document now, so the analysis document is made afresh.
void openanalyse(Programma& p, Analysemodule module, bool nieuw, const Analysevenstermaker& maak,
                 QWidget* ouder, bool maximaal = false);

} // namespace lumetra
