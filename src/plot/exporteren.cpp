/*
 * Writes a picture of a drawing, or a graph document, to a file whose suffix picks the kind. The
 * document overloads send a ".grf" path to bewaargrf and otherwise wrap the drawing pass in a
 * painter callback. The general exporteer checks the kind and the size, then paints into an
 * in-memory buffer through a QImage, a QSvgGenerator or a QPdfWriter. Only after painting has
 * succeeded does it hand all the bytes to schrijfatomair in one call, so the path is not touched
 * while painting.
 */
#include "plot/exporteren.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "platform/documentbestand.h"
#include "platform/textcodec.h"
#include "plot/functielijst.h"
#include "plot/grafiektekenen.h"
#include "plot/grfbestand.h"

namespace lumetra {

namespace {

// Pixels of the drawing are taken at the screen's usual 96 per inch, so that
// vector files show the picture at the size a window would.
constexpr int EXPORT_DPI = 96;

QString nietopgeslagen(const QString& pad) {
    return QStringLiteral("Het bestand %1 kon niet worden opgeslagen.").arg(pad);
}

// Paints the picture on the device; false when the device can't be painted
// on. `melding` gets what the drawing wants to tell the user.
bool tekenop(QPaintDevice& apparaat, const Exporttekenaar& teken, QSize grootte, QString& melding) {
    // begin fails when the device can't be painted on; melding is then left as it was.
    QPainter p;
    if (!p.begin(&apparaat)) return false;
    melding = teken(p, grootte);
    // melding is already filled when end fails; the caller treats that as a failed save all the
    // same.
    return p.end();
}

// nullptr for Svg, Pdf, Grf and Onbekend tells exporteer to leave the raster branch.
const char* rasterformaat(Exportsoort soort) {
    switch (soort) {
    case Exportsoort::Png: return "PNG";
    case Exportsoort::Jpeg: return "JPG";
    case Exportsoort::Bmp: return "BMP";
    case Exportsoort::Ppm: return "PPM";
    default: return nullptr;
    }
}

} // namespace

Exportsoort exportsoort(const QString& pad) {
    // suffix() is the text after the last dot, so "plot.v2.PNG" gives "png" and Png, while a name
    // without a dot gives an empty suffix and Onbekend.
    const QString s = QFileInfo(pad).suffix().toLower();
    if (s == QLatin1String("png")) return Exportsoort::Png;
    if (s == QLatin1String("jpg") || s == QLatin1String("jpeg")) return Exportsoort::Jpeg;
    if (s == QLatin1String("bmp")) return Exportsoort::Bmp;
    if (s == QLatin1String("ppm")) return Exportsoort::Ppm;
    if (s == QLatin1String("svg")) return Exportsoort::Svg;
    if (s == QLatin1String("pdf")) return Exportsoort::Pdf;
    if (s == QLatin1String("grf")) return Exportsoort::Grf;
    return Exportsoort::Onbekend;
}

QString exportextensies() {
    return QStringLiteral(".png, .jpg, .jpeg, .bmp, .ppm, .svg, .pdf of .grf");
}

Exportresultaat exporteer(tfunctielijst& doc, const QString& pad, QSize grootte, const Venster& v) {
    // A graph file is saved before any size check, since no picture is painted for it.
    if (exportsoort(pad) == Exportsoort::Grf) {
        Exportresultaat res;
        res.fout = bewaargrf(doc, pad);
        return res;
    }
    return exporteer(
        [&doc, &v](QPainter& p, QSize maat) {
            Canvas c(p);
            return fromCp1252(tekenpas(doc, c, maat, v).melding);
        },
        QString::fromStdString(doc.bestandsnaam), pad, grootte);
}

Exportresultaat exporteer(tfunctielijst& doc, const QString& pad, QSize grootte) {
    // The window comes from the document's stored axis ranges.
    return exporteer(doc, pad, grootte, doc.assen.venster());
}

Exportresultaat exporteer(const Exporttekenaar& teken, const QString& titel, const QString& pad,
                          QSize grootte) {
    Exportresultaat res;
    const Exportsoort soort = exportsoort(pad);
    if (soort == Exportsoort::Onbekend) {
        res.fout = QStringLiteral("Onbekend soort bestand: %1. Kies een naam die eindigt op %2.")
                       .arg(QFileInfo(pad).fileName(), exportextensies());
        return res;
    }
    if (soort == Exportsoort::Grf) {
        res.fout = QStringLiteral("Dit is geen grafiekdocument; kies een naam die eindigt op "
                                  "een soort afbeelding: %1.")
                       .arg(exportextensies().replace(QStringLiteral(" of .grf"), QString()));
        return res;
    }
    // The product is taken in qint64 so that it can't overflow int. For example, 10000x10000
    // passes the side limit but is 100,000,000 pixels and is refused, while 8000x5000 is exactly
    // 40,000,000 and is accepted.
    if (grootte.width() < 1 || grootte.height() < 1 || grootte.width() > MAX_EXPORTZIJDE ||
        grootte.height() > MAX_EXPORTZIJDE ||
        qint64(grootte.width()) * grootte.height() > MAX_EXPORTPIXELS) {
        res.fout = QStringLiteral("Ongeldige afmeting %1x%2 voor een afbeelding.")
                       .arg(grootte.width())
                       .arg(grootte.height());
        return res;
    }

    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Every format writes into bytes in memory first.
    buffer.open(QIODevice::WriteOnly);
    if (const char* formaat = rasterformaat(soort)) {
        QImage beeld(grootte, QImage::Format_RGB32);
        // RGB32 has no alpha, and the drawing expects a cleared canvas, so the image starts white.
        beeld.fill(Qt::white);
        // 96 / 0.0254 is about 3779.5, which rounds to 3780 dots per metre.
        beeld.setDotsPerMeterX(qRound(EXPORT_DPI / 0.0254));
        beeld.setDotsPerMeterY(qRound(EXPORT_DPI / 0.0254));
        if (!tekenop(beeld, teken, grootte, res.melding) ||
            !beeld.save(&buffer, formaat, soort == Exportsoort::Jpeg ? 95 : -1)) {
            res.fout = nietopgeslagen(pad);
            return res;
        }
    } else if (soort == Exportsoort::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(grootte);
        // With the view box equal to the size, one SVG unit is one drawing pixel.
        svg.setViewBox(QRect(QPoint(0, 0), grootte));
        svg.setResolution(EXPORT_DPI);
        svg.setTitle(titel);
        if (!tekenop(svg, teken, grootte, res.melding)) {
            res.fout = nietopgeslagen(pad);
            return res;
        }
    } else {
        // Only Pdf reaches this branch, since Onbekend and Grf returned earlier.
        QPdfWriter pdf(&buffer);
        pdf.setResolution(EXPORT_DPI);
        // At 96 pixels per inch a pixel is 0.75 point, so 800x600 pixels become a page of 600x450
        // points.
        const qreal punten = 72.0 / EXPORT_DPI;
        pdf.setPageSize(QPageSize(QSizeF(grootte.width() * punten, grootte.height() * punten),
                                  QPageSize::Point, QString(), QPageSize::ExactMatch));
        // Without margins the drawing fills the whole page.
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(titel);
        pdf.setCreator(QStringLiteral("Lumetra"));
        if (!tekenop(pdf, teken, grootte, res.melding)) {
            res.fout = nietopgeslagen(pad);
            return res;
        }
    }
    buffer.close();
    // fout gets whatever schrijfatomair returns, so an empty result means success.
    res.fout = schrijfatomair(pad, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    return res;
}

} // namespace lumetra
