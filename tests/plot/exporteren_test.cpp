// Pictures of a document in files: every format opens at the asked size and
// shows the same drawing the window paints, a failed export leaves no file
// behind and an existing one untouched, and a document saved and read back
// gives the same pixels.
#include "plot/exporteren.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/nametable.h"
#include "plot/grafiektekenen.h"
#include "plot/grfbestand.h"
#include "voorbeelddocument.h"

using namespace lumetra;

namespace {

constexpr int W = 400, H = 300;

// Each test starts with a document holding one blue function 1/x in a window from -4 to 4 on both
// axes.
class Exporteren : public ::testing::Test {
  protected:
    void SetUp() override {
        // Without a temporary folder every path below would point nowhere.
        ASSERT_TRUE(map.isValid());
        doc.assen.xnaam = "x", doc.assen.ynaam = "y";
        doc.assen.xmin = -4, doc.assen.xmax = 4, doc.assen.ymin = -4, doc.assen.ymax = 4;
        auto f = std::make_unique<tfunctie>("1/x");
        f->naam = "A";
        f->kleur = bgr::blue;
        doc.voegtoe(std::move(f));
        doc.registreer();
    }
    // registreer adds the document's functions to the global name table; clearing it keeps them
    // from reaching the next test.
    void TearDown() override { naamtabel().verwijderGebruikersfuncties(); }

    QString pad(const QString& naam) const { return map.filePath(naam); }

    // What a window of this size shows.
    static QImage venster(tfunctielijst& d, QSize grootte = {W, H}) {
        QImage beeld = offscreenBitmap(grootte);
        QPainter p(&beeld);
        Canvas c(p);
        tekenpas(d, c, grootte);
        return beeld;
    }

    QTemporaryDir map;
    tfunctielijst doc;
};

// Counts pixels whose blue exceeds both red and green by more than 60. Pure blue (0,0,255) counts;
// silver (192,192,192) and black do not.
int blauwepixels(const QImage& beeld) {
    int n = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x) {
            const QColor c = beeld.pixelColor(x, y);
            if (c.blue() - std::max(c.red(), c.green()) > 60) ++n;
        }
    return n;
}

// Only the last suffix counts and case is ignored. A name without a dot, a suffix on the folder,
// or a later suffix such as .txt gives Onbekend.
TEST_F(Exporteren, HetSoortVolgtUitDeExtensieVanDeNaam) {
    const struct {
        const char* pad;
        Exportsoort soort;
    } gevallen[] = {
        {"a.png", Exportsoort::Png},          {"A.PNG", Exportsoort::Png},
        {"a.jpg", Exportsoort::Jpeg},         {"a.JpEg", Exportsoort::Jpeg},
        {"a.bmp", Exportsoort::Bmp},          {"a.ppm", Exportsoort::Ppm},
        {"a.svg", Exportsoort::Svg},          {"a.pdf", Exportsoort::Pdf},
        {"a.grf", Exportsoort::Grf},          {"jpg", Exportsoort::Onbekend},
        {"map.png/a", Exportsoort::Onbekend}, {"JPG-plaatje.gif", Exportsoort::Onbekend},
        {"a.png.txt", Exportsoort::Onbekend},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(exportsoort(QString::fromUtf8(g.pad)), g.soort) << g.pad;
}

TEST_F(Exporteren, RasterbeeldenZijnWatHetVensterToont) {
    const QImage verwacht = venster(doc);
    ASSERT_GT(blauwepixels(verwacht), 100);
    for (const char* naam : {"a.png", "a.bmp", "a.ppm"}) {
        const QString p = pad(QString::fromLatin1(naam));
        ASSERT_TRUE(exporteer(doc, p, {W, H}).ok()) << naam;
        // The file may load in another pixel format, so it is converted before the exact
        // comparison.
        const QImage gelezen = QImage(p).convertToFormat(verwacht.format());
        EXPECT_EQ(gelezen, verwacht) << naam;
    }
    // JPEG is lossy: the size and the graph are what count.
    const QString jpg = pad(QStringLiteral("a.jpeg"));
    ASSERT_TRUE(exporteer(doc, jpg, {W, H}).ok());
    const QImage j(jpg);
    EXPECT_EQ(j.size(), QSize(W, H));
    EXPECT_GT(blauwepixels(j), 100);
}

TEST_F(Exporteren, SvgIsEenTekeningVanDeGevraagdeMaat) {
    const QString p = pad(QStringLiteral("a.svg"));
    ASSERT_TRUE(exporteer(doc, p, {W, H}).ok());
    QSvgRenderer svg(p);
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, W, H));
    QImage beeld = offscreenBitmap({W, H});
    QPainter painter(&beeld);
    svg.render(&painter);
    painter.end();
    EXPECT_GT(blauwepixels(beeld), 100);
    // Lines stay lines: a raster picture inside would not.
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhoud = f.readAll();
    EXPECT_TRUE(inhoud.contains("<polyline") || inhoud.contains("<path"));
    // Its printed size is that of the picture on a 96-pixel-per-inch screen.
    const auto m = QRegularExpression(QStringLiteral(R"(width="([0-9.]+)mm")"))
                       .match(QString::fromUtf8(inhoud));
    ASSERT_TRUE(m.hasMatch());
    // 400 pixels at 96 per inch give 400 / 96 × 25.4 ≈ 105.8 mm.
    EXPECT_NEAR(m.captured(1).toDouble(), W / 96.0 * 25.4, 0.1);
    EXPECT_FALSE(inhoud.contains("<image"));
}

TEST_F(Exporteren, PdfIsEenPaginaVanDeMaatVanHetBeeld) {
    const QString p = pad(QStringLiteral("a.pdf"));
    ASSERT_TRUE(exporteer(doc, p, {W, H}).ok());
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhoud = f.readAll();
    ASSERT_TRUE(inhoud.startsWith("%PDF-"));
    // The line end after "Page" keeps "/Type /Pages" out of the count.
    EXPECT_EQ(inhoud.count("/Type /Page\n") + inhoud.count("/Type /Page\r"), 1);
    // 400 x 300 pixels at 96 per inch are 300 x 225 points.
    const QRegularExpression mediabox(QStringLiteral(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])"));
    const auto m = mediabox.match(QString::fromLatin1(inhoud));
    ASSERT_TRUE(m.hasMatch());
    // 400 × 72 / 96 = 300 and 300 × 72 / 96 = 225 points.
    EXPECT_NEAR(m.captured(1).toDouble(), 300, 0.5);
    EXPECT_NEAR(m.captured(2).toDouble(), 225, 0.5);
    EXPECT_FALSE(inhoud.contains("/Subtype /Image"));
}

TEST_F(Exporteren, GrfIsHetDocumentZelf) {
    const QString p = pad(QStringLiteral("a.grf"));
    ASSERT_TRUE(exporteer(doc, p, {W, H}).ok());
    // Clearing the name table first makes the loaded document stand on the file alone.
    naamtabel().verwijderGebruikersfuncties();
    GrfGeladen g = laadgrf(p);
    ASSERT_TRUE(g.ok()) << g.melding.toStdString();
    ASSERT_EQ(g.document->aantal(), 1);
    EXPECT_EQ(g.document->functie(0)->LinearText(), "1/x");
}

TEST_F(Exporteren, EenMislukkingLaatGeenBestandAchterEnEenBestaandOngemoeid) {
    const QString bestaand = pad(QStringLiteral("bestaand.png"));
    {
        QFile f(bestaand);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("oud");
    }
    const struct {
        QString pad;
        QSize grootte;
    } gevallen[] = {
        {pad(QStringLiteral("a.gif")), {W, H}},
        {pad(QStringLiteral("a")), {W, H}},
        {pad(QStringLiteral("geen/map/a.png")), {W, H}},
        {pad(QStringLiteral("geen/map/a.grf")), {W, H}},
        {pad(QStringLiteral("nul.png")), {0, H}},
        {pad(QStringLiteral("negatief.svg")), {W, -1}},
        {pad(QStringLiteral("reus.pdf")), {MAX_EXPORTZIJDE + 1, 10}},
        {bestaand, {8000, 8000}},
    };
    for (const auto& g : gevallen) {
        const Exportresultaat r = exporteer(doc, g.pad, g.grootte);
        EXPECT_FALSE(r.ok()) << g.pad.toStdString();
        EXPECT_FALSE(r.fout.isEmpty());
        // The existing file was there before the test, so only its contents are checked, further
        // down.
        if (g.pad != bestaand) {
            EXPECT_FALSE(QFile::exists(g.pad)) << g.pad.toStdString();
        }
    }
    QFile f(bestaand);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "oud");
    // No temporary files are left in the folder either.
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files), QStringList{QStringLiteral("bestaand.png")});
}

TEST_F(Exporteren, EenAnderVensterGeeftEenAnderBeeld) {
    const QString p = pad(QStringLiteral("a.png"));
    // Starts from the document's own window and narrows only x; the window passed to exporteer
    // replaces the document's.
    Venster v = doc.assen.venster();
    v.xmin = 1, v.xmax = 9;
    ASSERT_TRUE(exporteer(doc, p, {W, H}, v).ok());
    EXPECT_NE(QImage(p).convertToFormat(QImage::Format_RGB32),
              venster(doc).convertToFormat(QImage::Format_RGB32));
}

class ExportRondgang : public ::testing::Test {
  protected:
    void TearDown() override { naamtabel().verwijderGebruikersfuncties(); }
};

TEST_F(ExportRondgang, BewarenEnLezenGeeftDezelfdePixels) {
    QTemporaryDir map;
    auto doc = testdoc::voorbeeld();
    // Everything drawn as lines, the curve shown, so that every item counts.
    doc->tekenmodus = 0;
    doc->kromme(4)->tonen = true;
    doc->registreer();
    const QString voor = map.filePath(QStringLiteral("voor.png"));
    const QString bestand = map.filePath(QStringLiteral("doc.grf"));
    ASSERT_TRUE(exporteer(*doc, voor, {640, 480}).ok());
    ASSERT_TRUE(exporteer(*doc, bestand, {640, 480}).ok());
    // The document and its registered functions are removed, so the second picture depends only on
    // what the file holds.
    doc.reset();
    naamtabel().verwijderGebruikersfuncties();

    GrfGeladen g = laadgrf(bestand);
    ASSERT_TRUE(g.ok()) << g.melding.toStdString();
    const QString na = map.filePath(QStringLiteral("na.png"));
    ASSERT_TRUE(exporteer(*g.document, na, {640, 480}).ok());
    const QImage a(voor), b(na);
    ASSERT_EQ(a.size(), QSize(640, 480));
    EXPECT_EQ(a, b);
    // And the picture holds more than axes: the family and the curve are there.
    int gekleurd = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor c = a.pixelColor(x, y);
            // Gray, silver and black have saturation 0, so only coloured drawing such as the
            // family and the curve counts.
            if (c.saturation() > 100) ++gekleurd;
        }
    EXPECT_GT(gekleurd, 2000);
}

} // namespace
