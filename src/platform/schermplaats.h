#pragma once
// Windows that choose their own place keep their frame on the screen: a
// window that opens partly below the task bar hides its bottom buttons.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

class QWidget;

namespace lumetra {

// The window rectangle `venster` (without its frame) moved, and shrunk when
// it is larger, so that with the frame `rand` around it it lies inside
// `ruimte`. A window already inside stays where it is.
QRect binnenruimte(const QRect& venster, const QMargins& rand, const QRect& ruimte);

// Places the top-level window `w` at `gewenst` (the top-left of its client
// area in screen coordinates), or where it is when none is given, moved
// inside the available area of the screen it will appear on.
void plaatsopscherm(QWidget* w, std::optional<QPoint> gewenst = std::nullopt);

// The width a window needs for the window manager to show `titel` whole in
// its title bar, beside the icon and the buttons there, at most the width
// of the primary screen's free area.
int titelbreedte(const QString& titel);

// Keeps a dialog at least as wide as its caption needs (call again when the
// caption changes): a caption cut to "Som… tabellen" leaves the pupil to
// guess what is asked.
void ruimtevoortitel(QWidget* w);

} // namespace lumetra
