#pragma once
// The pictures on the graph window's toolbar buttons and the window's mouse
// cursors, drawn by the program itself.
//
// Every picture shows what its command does for the pupil: a small graph
// with a plus for a new formula, a magnifier for zooming, a hand for
// dragging. They are drawn in the program's own colours (dark blue lines,
// light blue surfaces, blue graphs, orange accents; platform/huiskleuren.h),
// as the start menu is, so that the windows look like one program.
#include <QCursor>
#include <QIcon>
#include <QImage>

#include <vector>

namespace lumetra {

enum class Knoppictogram {
    AllesVerwijderen,
    Openen,
    Opslaan,
    NieuwVoorschrift,
    NieuweTabel,
    NieuweKromme,
    AssenInstellen,
    Orthonormaal,
    Inzoomen,
    Uitzoomen,
    Slepen,
    Origineel,
    Animatie,
    // The second picture the animation button alternates with while an
    // animation runs; it says that a press stops it.
    AnimatieStop,
    Toenamen,
    Trace,
    UitkomstEnHelling,
    Lijst,
    Klembord,
    TraceKromme,
    TabelTraceKromme,
    Printer,
    Help,
    Sluiten,
    Opdracht,
    // The run buttons of the topic modules.
    Start,
    Stop,
    Onderbreken,
    Doorgaan,
};

// Every picture, in the order of the enumeration.
std::vector<Knoppictogram> alleknoppictogrammen();

// The sizes the icon holds a picture for. Each is drawn on its own pixel
// grid, so that the lines stay sharp instead of being scaled.
inline constexpr int KNOPGROOTTEN[] = {16, 24, 32, 48};

// The picture at grootte x grootte pixels with a transparent background.
// Sizes other than KNOPGROOTTEN are drawn too, on the nearest grid. Null when
// grootte is not positive.
QImage knopbeeld(Knoppictogram pictogram, int grootte);

// The icon with a picture for each of KNOPGROOTTEN.
QIcon knoppictogram(Knoppictogram pictogram);

// The cursor over the graph while "Slepen grafiek" is down; `vastgepakt`
// while the mouse button holds the graph.
QCursor sleepcursor(bool vastgepakt = false);
// The cursor over a text box, which can be moved and has its own menu.
QCursor tekstvakcursor();
// The cursor over the graph otherwise: for tracing and for the zoom
// rectangle, where the exact point matters.
QCursor grafiekcursor();

} // namespace lumetra
