#pragma once
// Pictures of a graph document in files: the drawing pass painted at a
// chosen size into a raster image, an SVG drawing or a one-page PDF, or the
// document itself as a graph file. Used by the graph window's export command
// and by the command line, so both give the same picture.
#include <QSize>
#include <QString>

#include <functional>

#include "plot/assen.h"

class QPainter;

namespace lumetra {

class tfunctielijst;

enum class Exportsoort { Onbekend, Png, Jpeg, Bmp, Ppm, Svg, Pdf, Grf };

// The kind of file a path asks for, by the suffix of its file name
// (case-insensitive); Onbekend when the name has no known suffix.
Exportsoort exportsoort(const QString& pad);

// The suffixes offered, for messages and file dialogs.
QString exportextensies();

// Sizes beyond these are refused, so that a typing error cannot ask for a
// picture of gigabytes.
inline constexpr int MAX_EXPORTZIJDE = 10000;
inline constexpr qint64 MAX_EXPORTPIXELS = 40'000'000;

struct Exportresultaat {
    QString fout;    // why nothing was written; empty on success
    QString melding; // a remark of the drawing pass (a curve that can't be drawn)
    bool ok() const { return fout.isEmpty(); }
};

// Paints the document as it shows the window v at the given size and writes
// the picture to the path in the format its suffix asks for; a ".grf" path
// gets the document. The file is replaced only when everything was written:
// on failure an existing file is untouched and no new one is left behind.
Exportresultaat exporteer(tfunctielijst& doc, const QString& pad, QSize grootte, const Venster& v);
// The same with the ranges the document's axes store.
Exportresultaat exporteer(tfunctielijst& doc, const QString& pad, QSize grootte);

// Paints a picture of the given size and returns a remark for the user
// (empty when none).
using Exporttekenaar = std::function<QString(QPainter& p, QSize grootte)>;
// Any picture to the path, in the picture format its suffix asks for (a
// ".grf" path is refused: there is no graph document); `titel` names the
// picture in SVG and PDF files. Written as exporteer writes a document.
Exportresultaat exporteer(const Exporttekenaar& teken, const QString& titel, const QString& pad,
                          QSize grootte);

} // namespace lumetra
