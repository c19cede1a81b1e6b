/*
 * Drives the print dialog offscreen with a synthetic window picture and checks where the picture
 * lands: its default placement, the rectangle the check boxes select, the preview geometry,
 * clamped dragging and corner resizing, the PDF output measured in points, the pupil's name line,
 * page setup, and help and clipboard. The fixture's open() builds the form, sets the printer to A4
 * portrait, calls paginagewijzigd, shows the form and processes events before the preview pointer
 * is read. The pupil's name and the print state left for the next dialog are shared program-wide,
 * so SetUp and TearDown clear both and no test sees another's page or placement.
 */
#include "graphwin/tprintbmpform.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QInputDialog>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUrl>

#include "asdialogen_test_util.h"
#include "graphwin/afdrukvoorbeeld.h"
#include "graphwin/tpaginaform.h"
#include "pdfinhoud.h"
#include "shell/help.h"
#include "shell/venster_test_util.h"
#include "support/qt_printers.h"

namespace lumetra {
namespace {

using test::Antwoorden;
using test::klik;
using test::Pdfinhoud;
using test::vind;

// Points per centimetre: 72 PDF points per inch divided by centimetres per inch, used to turn PDF
// coordinates back into centimetres.
constexpr double PT_PER_CM = 72 / CM_PER_INCH;

// A picture three times as wide as high, red with a blue right half, in a
// frame of green pixels that stands for the window's borders.
QImage vensterbeeld() {
    // The red rectangle spans x 5 to 49 and the blue one x 50 to 94, both on rows 5 to 34, leaving
    // a 5-pixel green frame on every side.
    QImage b(100, 40, QImage::Format_RGB32);
    b.fill(Qt::green);
    QPainter p(&b);
    p.fillRect(5, 5, 45, 30, Qt::red);
    p.fillRect(50, 5, 45, 30, Qt::blue);
    return b;
}
// Exactly the red and blue area without the green frame: 5 + 90 = 95 and 5 + 30 = 35, a 3:1
// rectangle that prints as 15 by 5 cm at the default 15 cm width.
const QRect BINNEN(5, 5, 90, 30);

// The pupil's name is program-wide: every test starts and ends without one.
class Printen : public ::testing::Test {
  protected:
    void SetUp() override {
        zetleerlingnaam({});
        // Also clears the page and placement a closed dialog hands to the next one (see
        // TheNextDialogStartsWhereTheLastEnded), so every test starts from the default placement.
        zetafdrukstand({});
    }
    void TearDown() override {
        zetleerlingnaam({});
        zetafdrukstand({});
    }

    // With no rectangles the form gets no choices and its check boxes stay hidden; A4 portrait is
    // set explicitly so the expected centimetres do not depend on the system's default page.
    void open(std::optional<Printrechthoeken> rechthoeken = std::nullopt) {
        form = std::make_unique<Tprintbmpform>(vensterbeeld(), rechthoeken);
        form->printer().setPageSize(QPageSize(QPageSize::A4));
        form->printer().setPageOrientation(QPageLayout::Portrait);
        form->paginagewijzigd();
        form->resize(500, 640);
        form->show();
        // Lets the layout run so the preview has its final size before the geometry below is read.
        QApplication::processEvents();
        // Owned by the form: it stays valid only as long as form does.
        voorbeeld = form->voorbeeld();
    }
    // The preview's margin in centimetres.
    QSizeF marge() const {
        // The preview keeps 10 pixels of margin inside the page; at 20 preview pixels per cm that
        // is 0.5 cm, the limit the drag and setup tests check against.
        const QSizeF s = voorbeeld->voorbeeldpercm();
        return {10 / s.width(), 10 / s.height()};
    }
    // Files live in the temporary directory, which is removed with the fixture.
    QString pdfpad(const char* naam) const { return map.filePath(QString::fromLatin1(naam)); }

    QTemporaryDir map;
    std::unique_ptr<Tprintbmpform> form;
    Tafdrukvoorbeeld* voorbeeld = nullptr;
};

TEST_F(Printen, StartsWithTheDefaultPlacementAndNoRectangleChoices) {
    open();
    EXPECT_EQ(form->windowTitle(), "Printen");
    // Without rectangle choices the whole 100 by 40 picture is the source.
    EXPECT_EQ(form->bron(), QRect(0, 0, 100, 40));
    EXPECT_FALSE(vind<QCheckBox>(form.get(), "metranden")->isVisible());
    EXPECT_FALSE(vind<QCheckBox>(form.get(), "actief")->isVisible());
    EXPECT_EQ(vind<QPushButton>(form.get(), "naam")->toolTip(), "Naam op uitvoer");
    const Afdrukplaatsing& p = form->plaatsing();
    EXPECT_DOUBLE_EQ(p.links, 3);
    EXPECT_DOUBLE_EQ(p.boven, 3);
    EXPECT_DOUBLE_EQ(p.breedte, 15);
    // The height follows the whole picture's proportion: 15 cm * 40 / 100 = 6 cm.
    EXPECT_DOUBLE_EQ(p.hoogte, 15 * 40 / 100.0);
}

TEST_F(Printen, TheChoicesPickThePrintedRectangle) {
    // The first rectangle is used when neither box is ticked, metranden is the whole picture and
    // actief the blue half.
    const Printrechthoeken r{BINNEN, QRect(0, 0, 100, 40), QRect(50, 5, 45, 30)};
    open(r);
    QCheckBox* randen = vind<QCheckBox>(form.get(), "metranden");
    QCheckBox* actief = vind<QCheckBox>(form.get(), "actief");
    EXPECT_TRUE(randen->isVisible());
    EXPECT_TRUE(actief->isVisible());
    struct Case {
        bool randen, actief;
        QRect bron;
    };
    // The active rectangle wins whenever its box is ticked, whatever the borders box says; for it
    // the height is 15 * 30 / 45 = 10 cm.
    const Case cases[] = {
        {false, false, BINNEN},
        {true, false, r.metranden},
        {false, true, r.actief},
        {true, true, r.actief},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.randen << c.actief);
        randen->setChecked(c.randen);
        actief->setChecked(c.actief);
        EXPECT_EQ(form->bron(), c.bron);
        // The height follows the chosen rectangle's proportion.
        EXPECT_NEAR(form->plaatsing().hoogte,
                    form->plaatsing().breedte * c.bron.height() / c.bron.width(), 1e-9);
    }
}

TEST_F(Printen, PreviewShowsThePictureWhereItWillBePrinted) {
    // The default and the active rectangle are both BINNEN, so the picture prints 15 by 5 cm.
    open(Printrechthoeken{BINNEN, QRect(0, 0, 100, 40), BINNEN});
    const QImage b = test::beeld(voorbeeld);
    const QRectF pagina = voorbeeld->paginarect();
    const QRectF plaats = voorbeeld->beeldrect();
    const QSizeF s = voorbeeld->voorbeeldpercm();
    // Preview offsets are centimetres times preview pixels per cm: 3 cm from the page's left and
    // top.
    EXPECT_NEAR(plaats.left() - pagina.left(), 3 * s.width(), 1e-6);
    EXPECT_NEAR(plaats.top() - pagina.top(), 3 * s.height(), 1e-6);
    EXPECT_NEAR(plaats.width(), 15 * s.width(), 1e-6);
    EXPECT_NEAR(plaats.height(), 5 * s.height(), 1e-6);
    const int y = static_cast<int>(plaats.center().y());
    // A quarter of the width from either side falls well inside the red or the blue half, so
    // scaling cannot blend the colour checked there.
    EXPECT_EQ(b.pixel(static_cast<int>(plaats.left() + plaats.width() / 4), y), qRgb(255, 0, 0));
    EXPECT_EQ(b.pixel(static_cast<int>(plaats.right() - plaats.width() / 4), y), qRgb(0, 0, 255));
    // The page is white around it.
    EXPECT_EQ(b.pixel(static_cast<int>(pagina.left() + s.width()), y), qRgb(255, 255, 255));
    EXPECT_EQ(b.pixel(static_cast<int>(plaats.center().x()),
                      static_cast<int>(plaats.bottom() + s.height())),
              qRgb(255, 255, 255));
}

TEST_F(Printen, DraggingThePictureBeyondTheRightEdgeStopsAtTheEdge) {
    open();
    const QPoint midden = voorbeeld->beeldrect().center().toPoint();
    const double boven = form->plaatsing().boven;
    // Pressing at the picture's centre moves it rather than resizing it; the two moves carry it
    // far past the right edge.
    QTest::mousePress(voorbeeld, Qt::LeftButton, Qt::NoModifier, midden);
    QTest::mouseMove(voorbeeld, midden + QPoint(150, 0));
    QTest::mouseMove(voorbeeld, midden + QPoint(400, 0));
    QTest::mouseRelease(voorbeeld, Qt::LeftButton, Qt::NoModifier, midden + QPoint(400, 0));
    const Afdrukplaatsing& p = form->plaatsing();
    // The move is clamped so the right edge sits on the page width minus the margin, while the top
    // and width stay as they were.
    EXPECT_NEAR(p.links + p.breedte, voorbeeld->paginacm().width() - marge().width(), 1e-9);
    EXPECT_NEAR(p.boven, boven, 1e-9);
    EXPECT_NEAR(p.breedte, 15, 1e-9);
    // In preview pixels the right edge stays at least the 10-pixel margin inside the page.
    EXPECT_LE(voorbeeld->beeldrect().right(), voorbeeld->paginarect().right() - 10 + 1e-6);

    // And up and to the left it stops at the top-left margin.
    const QPoint nu = voorbeeld->beeldrect().center().toPoint();
    QTest::mousePress(voorbeeld, Qt::LeftButton, Qt::NoModifier, nu);
    // A drag 500 pixels up and left clamps on both axes at once, to the left and top margins.
    QTest::mouseMove(voorbeeld, nu - QPoint(500, 500));
    QTest::mouseRelease(voorbeeld, Qt::LeftButton, Qt::NoModifier, nu - QPoint(500, 500));
    EXPECT_NEAR(form->plaatsing().links, marge().width(), 1e-9);
    EXPECT_NEAR(form->plaatsing().boven, marge().height(), 1e-9);
}

TEST_F(Printen, DraggingACornerResizesAboutTheOppositeCorner) {
    open();
    // Each case restarts from this placement, so the second resize does not build on the first.
    const Afdrukplaatsing oud = form->plaatsing();
    const QSizeF s = voorbeeld->voorbeeldpercm();
    struct Case {
        const char* wat;
        bool rechts, onder;
        int dx;
    };
    const Case cases[] = {
        {"bottom right, smaller", true, true, -60},
        {"top left, smaller", false, false, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wat);
        form->zetplaatsing(oud);
        const QRectF r = voorbeeld->beeldrect();
        // Pressing exactly on a corner grabs that corner for resizing instead of moving the
        // picture.
        const QPoint hoek(static_cast<int>(c.rechts ? r.right() : r.left()),
                          static_cast<int>(c.onder ? r.bottom() : r.top()));
        QTest::mousePress(voorbeeld, Qt::LeftButton, Qt::NoModifier, hoek);
        QTest::mouseMove(voorbeeld, hoek + QPoint(c.dx, 0));
        QTest::mouseRelease(voorbeeld, Qt::LeftButton, Qt::NoModifier, hoek + QPoint(c.dx, 0));
        const Afdrukplaatsing& p = form->plaatsing();
        // Dragging the right corner left by 60 pixels narrows the picture by 60 / s cm; dragging
        // the left corner right by 40 pixels narrows it by 40 / s cm. At 20 pixels per cm the
        // first gives 15 - 3 = 12 cm, and so 4.8 cm high at 100:40.
        const double breedte = oud.breedte + (c.rechts ? c.dx : -c.dx) / s.width();
        EXPECT_NEAR(p.breedte, breedte, 1e-9);
        EXPECT_NEAR(p.hoogte, breedte * 40 / 100, 1e-9);
        // The opposite corner stays.
        if (c.rechts) {
            EXPECT_NEAR(p.links, oud.links, 1e-9);
            EXPECT_NEAR(p.boven, oud.boven, 1e-9);
        } else {
            EXPECT_NEAR(p.links + p.breedte, oud.links + oud.breedte, 1e-9);
            EXPECT_NEAR(p.boven + p.hoogte, oud.boven + oud.hoogte, 1e-9);
        }
    }
}

TEST_F(Printen, PdfHoldsThePictureAtItsSizeInCentimetres) {
    // BINNEN as both default and active rectangle gives a picture of 15 by 5 cm to find in the
    // PDF.
    open(Printrechthoeken{BINNEN, QRect(0, 0, 100, 40), BINNEN});
    const QString pad = pdfpad("a.pdf");
    ASSERT_TRUE(form->printnaarpdf(pad));
    const Pdfinhoud pdf(pad);
    ASSERT_TRUE(pdf.geldig());
    // An A4 page.
    const QRectF box = pdf.mediabox();
    // A4 is 210 by 297 mm, about 595 by 842 points.
    EXPECT_NEAR(box.width(), 595, 1);
    EXPECT_NEAR(box.height(), 842, 1);
    // One picture, 3 cm from the left and the top, 15 by 5 cm; the printer's
    // whole pixels per centimetre cost less than 0.1 %.
    const std::vector<QRectF> beelden = pdf.beelden();
    ASSERT_EQ(beelden.size(), 1u);
    const QRectF b = beelden[0];
    EXPECT_NEAR(b.left() / PT_PER_CM, 3, 0.01);
    // PDF y runs upward, so the picture's bottom() is its upper edge and the page height minus it
    // is the distance from the top of the page.
    EXPECT_NEAR((box.height() - b.bottom()) / PT_PER_CM, 3, 0.01);
    // The width gets a looser tolerance because rounding to whole printer pixels per cm grows with
    // length, and 15 cm is the longest side.
    EXPECT_NEAR(b.width() / PT_PER_CM, 15, 0.02);
    EXPECT_NEAR(b.height() / PT_PER_CM, 5, 0.01);
    // No name is set, so the page carries no text.
    EXPECT_TRUE(pdf.tekst().isEmpty());
}

TEST_F(Printen, PdfHoldsTheNameAboveAPicturePlacedAtTheTop) {
    // The name is set before the form is built.
    zetleerlingnaam(QStringLiteral("Marieke"));
    open();
    // A top of 0 asks for the very top, where the name line must push the picture down.
    form->zetplaatsing({3, 0, 15, 15, 1});
    const QString pad = pdfpad("naam.pdf");
    ASSERT_TRUE(form->printnaarpdf(pad));
    const Pdfinhoud pdf(pad);
    EXPECT_EQ(pdf.tekst(), "Marieke");

    // Two text heights of the name's letter on the printer, from the top.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const int dpi = printer.logicalDpiY();
    const double regel = naamregel(pixelspercm(dpi), &printer);
    const std::vector<QRectF> beelden = pdf.beelden();
    ASSERT_EQ(beelden.size(), 1u);
    const double bovenpt = pdf.mediabox().height() - beelden[0].bottom();
    // Two name lines in printer pixels, converted to points by 72 / dpi.
    EXPECT_NEAR(bovenpt, 2 * regel * 72 / dpi, 0.5);
    // The picture ends up lower than the 0 cm top asked for.
    EXPECT_GT(bovenpt, form->plaatsing().boven * PT_PER_CM);
}

TEST_F(Printen, PrintWithoutAPrinterAsksForAPdfFile) {
    open();
    // With no printer reported, Print goes the PDF way and asks for a file to save.
    form->heeftprinter = [] { return false; };
    {
        // Cancelled: nothing written, the dialog stays.
        Antwoorden antwoorden;
        klik(vind<QPushButton>(form.get(), "print"));
        ASSERT_EQ(antwoorden.keuzes.size(), 1u);
        EXPECT_EQ(antwoorden.keuzes[0].kind, FileChoice::Save);
        EXPECT_EQ(antwoorden.keuzes[0].defaultSuffix, "pdf");
        EXPECT_TRUE(form->isVisible());
    }
    {
        Antwoorden antwoorden;
        // The parent directories do not exist, so the PDF cannot be written and one message is
        // shown.
        antwoorden.bestanden.push_back(map.filePath(QStringLiteral("map/ontbreekt/x.pdf")));
        klik(vind<QPushButton>(form.get(), "print"));
        ASSERT_EQ(antwoorden.meldingen.size(), 1u);
        EXPECT_TRUE(
            antwoorden.meldingen[0].tekst.contains(QStringLiteral("kan niet worden gemaakt")));
        EXPECT_TRUE(form->isVisible());
    }
    {
        Antwoorden antwoorden;
        // A writable path: no message, the dialog closes accepted and the file holds one picture.
        antwoorden.bestanden.push_back(pdfpad("gekozen.pdf"));
        klik(vind<QPushButton>(form.get(), "print"));
        EXPECT_TRUE(antwoorden.meldingen.empty());
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(form->result(), QDialog::Accepted);
        EXPECT_EQ(Pdfinhoud(pdfpad("gekozen.pdf")).beelden().size(), 1u);
    }
}

TEST_F(Printen, NameButtonAsksTheNameAndShowsItAsHint) {
    open();
    QPushButton* naam = vind<QPushButton>(form.get(), "naam");
    struct Case {
        const char* typ;
        bool ok;
        const char* naam;
        const char* hint;
    };
    // The cases run in order on one form: a cancelled input keeps the name from the first case,
    // and an accepted empty name clears it, so the tooltip falls back to "Naam op uitvoer".
    const Case cases[] = {
        {"Marieke", true, "Marieke", "Marieke"},
        {"Anders", false, "Marieke", "Marieke"},
        {"", true, "", "Naam op uitvoer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typ);
        // Answers the next modal QInputDialog with the lambda; klaar() confirms it actually ran.
        test::Modaalscript script;
        script.dan<QInputDialog>([&](QInputDialog* d) {
            EXPECT_EQ(d->windowTitle(), "Naam leerling");
            EXPECT_EQ(d->labelText(), "Geef je naam");
            d->setTextValue(QString::fromLatin1(c.typ));
            c.ok ? d->accept() : d->reject();
        });
        klik(naam);
        EXPECT_TRUE(script.klaar());
        EXPECT_EQ(leerlingnaam(), QString::fromLatin1(c.naam));
        EXPECT_EQ(naam->toolTip(), QString::fromLatin1(c.hint));
    }
}

TEST_F(Printen, TheNamePushesThePreviewPictureDownToo) {
    open();
    form->zetplaatsing({3, 0, 15, 15, 1});
    // The top measured with no name set, for comparison with the second form.
    const double zonder = voorbeeld->beeldrect().top();
    zetleerlingnaam(QStringLiteral("Marieke"));
    // A second form is built after the name is set, as in the PDF name test.
    Tprintbmpform met(vensterbeeld());
    met.printer().setPageSize(QPageSize(QPageSize::A4));
    met.paginagewijzigd();
    met.resize(form->size());
    met.show();
    QApplication::processEvents();
    met.zetplaatsing({3, 0, 15, 15, 1});
    const Tafdrukvoorbeeld* v = met.voorbeeld();
    // The line height in preview pixels, from preview pixels per cm vertically.
    const double regel = naamregel(v->voorbeeldpercm().height(), v);
    // Two name lines below the page top, the preview matching the printed output.
    EXPECT_NEAR(v->beeldrect().top(), v->paginarect().top() + 2 * regel, 1e-6);
    EXPECT_GT(v->beeldrect().top(), zonder);
}

TEST_F(Printen, SetupChangesThePageAndThePictureStaysOnIt) {
    open();
    // Without a printer the page is the PDF writer's, which the system's
    // page setup dialog cannot change: ours opens instead.
    ASSERT_NE(form->printer().outputFormat(), QPrinter::NativeFormat);
    // A top of 20 cm with the 6 cm height ends at 26 cm, inside portrait A4 but beyond a 21 cm
    // high landscape page.
    form->zetplaatsing({3, 20, 15, 15, 1});
    EXPECT_NEAR(form->plaatsing().boven, 20, 1e-9);
    const QSizeF staand = voorbeeld->paginacm();

    struct Case {
        const char* wat;
        const char* formaat;
        bool liggend;
        bool ok;
        QSizeF cm;
    };
    // The cases run in order on the same form. A cancelled A3 landscape keeps portrait A4;
    // landscape A4 pushes the picture up to fit within 21 cm; A5 upright, 14.8 cm wide, cannot
    // hold 3 + 15 cm, so the picture narrows.
    const Case cases[] = {
        {"cancelled", "A3", true, false, {21, 29.7}},
        {"landscape", "A4", true, true, {29.7, 21}},
        {"A5 upright", "A5", false, true, {14.8, 21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wat);
        test::Modaalscript script;
        script.dan<Tpaginaform>([&](Tpaginaform* d) {
            EXPECT_EQ(d->windowTitle(), "Pagina-instelling");
            auto* formaat = vind<QComboBox>(d, "formaat");
            formaat->setCurrentIndex(formaat->findText(QString::fromLatin1(c.formaat)));
            klik(vind<QRadioButton>(d, c.liggend ? "liggend" : "staand"));
            klik(vind<QPushButton>(d, c.ok ? "ok" : "annuleren"));
        });
        klik(vind<QPushButton>(form.get(), "setup"));
        EXPECT_TRUE(script.klaar());
        // Whole printer pixels per centimetre make the page a little larger.
        const QSizeF cm = voorbeeld->paginacm();
        EXPECT_NEAR(cm.width(), c.cm.width(), 0.1);
        EXPECT_NEAR(cm.height(), c.cm.height(), 0.1);
        if (!c.ok) {
            // After a cancel the page is exactly the one from before.
            EXPECT_EQ(cm, staand);
        }
        const Afdrukplaatsing& p = form->plaatsing();
        // Whatever the page, the picture stays inside the margins on the right and bottom.
        EXPECT_LE(p.links + p.breedte, cm.width() - marge().width() + 1e-9);
        EXPECT_LE(p.boven + p.hoogte, cm.height() - marge().height() + 1e-9);
    }
    // On the landscape page the picture moved up to fit; on A5 it narrowed.
    const Afdrukplaatsing& p = form->plaatsing();
    // On A5 the picture spans the whole width between the two margins.
    EXPECT_NEAR(p.breedte, voorbeeld->paginacm().width() - 2 * marge().width(), 1e-9);
}

TEST_F(Printen, TheNextDialogStartsWhereTheLastEnded) {
    open();
    form->printer().setPageOrientation(QPageLayout::Landscape);
    form->paginagewijzigd();
    // The height passed is 0; only left, top and width are checked in the next form.
    form->zetplaatsing({5, 4, 10, 0, 1});
    // Closing with annuleren still hands the page and placement to the next dialog.
    klik(vind<QPushButton>(form.get(), "annuleren"));
    const QSizeF liggend = voorbeeld->paginacm();

    // Built without open(), so it has only what the previous dialog left: landscape, the same page
    // size and the same placement.
    Tprintbmpform volgende(vensterbeeld());
    volgende.resize(form->size());
    volgende.show();
    QApplication::processEvents();
    EXPECT_EQ(volgende.printer().pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(volgende.voorbeeld()->paginacm(), liggend);
    EXPECT_DOUBLE_EQ(volgende.plaatsing().links, 5);
    EXPECT_DOUBLE_EQ(volgende.plaatsing().boven, 4);
    EXPECT_DOUBLE_EQ(volgende.plaatsing().breedte, 10);
}

TEST_F(Printen, ThePrinterSetupOfTheMenuSetsTheNextPage) {
    // The cancel runs first, so Portrait still holds from SetUp; only the accepted setup turns the
    // next dialog's page to landscape.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        test::Modaalscript script;
        script.dan<Tpaginaform>([ok](Tpaginaform* d) {
            klik(vind<QRadioButton>(d, "liggend"));
            klik(vind<QPushButton>(d, ok ? "ok" : "annuleren"));
        });
        EXPECT_EQ(printerinstellen(), ok);
        EXPECT_TRUE(script.klaar());
        Tprintbmpform volgende(vensterbeeld());
        EXPECT_EQ(volgende.printer().pageLayout().orientation(),
                  ok ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
}

TEST_F(Printen, HelpAndClipboard) {
    open(Printrechthoeken{BINNEN, QRect(0, 0, 100, 40), BINNEN});
    QUrl geopend;
    zetHelpbasis(QStringLiteral("https://help.example/"));
    // Records the URL help would open instead of opening it; the hook and base are reset right
    // after so no other test sees them.
    zetHelpOpener([&](const QUrl& u) {
        geopend = u;
        return true;
    });
    klik(vind<QPushButton>(form.get(), "help"));
    zetHelpOpener({});
    zetHelpbasis({});
    EXPECT_TRUE(geopend.toString().contains(QStringLiteral("printen")))
        << geopend.toString().toStdString();

    // Copies the chosen source rectangle, here BINNEN.
    form->kopieer();
    // Converted to RGB32 so the comparison with the 90 by 30 cut-out of the picture is
    // pixel-exact.
    const QImage klembord =
        QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(klembord, vensterbeeld().copy(BINNEN));
}

} // namespace
} // namespace lumetra
