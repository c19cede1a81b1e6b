// The program's headless export, run as a separate process the way a script
// runs it: without a display, with formulas or a document from a file or a
// web address, and with a Dutch message, status 1 and no output file when
// anything is wrong.
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "../support/webserver.h"
#include "engine/nametable.h"
#include "modules/complex/complexobject.h"
#include "modules/diffeq/dvobject.h"
#include "modules/diffeq/lindvobject.h"
#include "modules/diffeq/secdvobject.h"
#include "modules/linprog/lpdocument.h"
#include "modules/linprog/lptekenen.h"
#include "modules/sequences/recurbestand.h"
#include "modules/twovar/xyobject.h"
#include "plot/grfbestand.h"

using namespace lumetra;

namespace {

// Result of one run of the program: the exit status and everything it wrote to standard error,
// decoded as UTF-8.
struct Uitvoer {
    // Stays -1 when the run hit the time limit or did not exit normally, so any check for status 0
    // or 1 fails in those cases.
    int status = -1;
    QString fout;
};

// Runs the program with the arguments while this process keeps serving its
// event loop (a test web server may have to answer). The program gets no
// display and a platform that would need one, so it must choose its own.
Uitvoer draai(const QStringList& args) {
    QProcess p;
    // With DISPLAY and WAYLAND_DISPLAY removed, the xcb platform has nothing to connect to. A run
    // that simply followed QT_QPA_PLATFORM would fail, so passing tests show the export picks a
    // platform that works without a display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    p.setProcessEnvironment(env);
    // A local event loop is used instead of waitForFinished so that objects in this process, such
    // as test::Webserver, keep answering requests while the child runs. The loop ends on either
    // the finished signal or the 60-second single shot, whichever comes first.
    QEventLoop lus;
    QObject::connect(&p, &QProcess::finished, &lus, &QEventLoop::quit);
    QTimer::singleShot(60000, &lus, &QEventLoop::quit);
    p.start(QStringLiteral(LUMETRA_PATH), args);
    lus.exec();
    Uitvoer u;
    // Still running here means the 60-second limit ended the loop. The child is killed and reaped,
    // and the returned result keeps status -1 and empty stderr.
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
        return u;
    }
    // A crashed child gives -1, because exitCode() carries no meaning after a crash exit.
    u.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // Only standard error is read; standard output is never looked at by these tests.
    u.fout = QString::fromUtf8(p.readAllStandardError());
    return u;
}

// Each test gets its own temporary directory, and SetUp stops the test if that directory could not
// be made. TearDown calls naamtabel().verwijderGebruikersfuncties() after every test, so user
// functions created in this process, for instance while laadgrf reads a document back, do not
// carry over to the next test.
class ExportCli : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(map.isValid()); }
    void TearDown() override { naamtabel().verwijderGebruikersfuncties(); }
    // Only builds a path inside the temporary directory; the file does not have to exist.
    QString pad(const QString& naam) const { return map.filePath(naam); }
    QTemporaryDir map;
};

// Without --size the picture is 800x600. Two formulas, one of them with a pole at 0, must export
// with status 0 and nothing at all on standard error.
TEST_F(ExportCli, FormulesWordenEenPlaatjeVanDeStandaardmaat) {
    const QString uit = pad(QStringLiteral("grafiek.png"));
    const Uitvoer u =
        draai({QStringLiteral("--export"), uit, QStringLiteral("--formula"), QStringLiteral("1/x"),
               QStringLiteral("--formula"), QStringLiteral("sqrt(x)")});
    ASSERT_EQ(u.status, 0) << u.fout.toStdString();
    EXPECT_EQ(u.fout, QString());
    const QImage beeld(uit);
    EXPECT_EQ(beeld.size(), QSize(800, 600));
}

// The .grf output is read back with laadgrf, so the size, the range and both formulas must end up
// in the saved document, not only in a picture.
TEST_F(ExportCli, MaatEnBereikenKomenInHetDocument) {
    const QString uit = pad(QStringLiteral("doc.grf"));
    const Uitvoer u =
        draai({QStringLiteral("--export"), uit, QStringLiteral("--size"), QStringLiteral("320x200"),
               QStringLiteral("--y-range"), QStringLiteral("-1:3"), QStringLiteral("--formula"),
               QStringLiteral("x^2"), QStringLiteral("--formula"), QStringLiteral("a sin(x)")});
    ASSERT_EQ(u.status, 0) << u.fout.toStdString();
    GrfGeladen g = laadgrf(uit);
    ASSERT_TRUE(g.ok()) << g.melding.toStdString();
    const tfunctielijst& d = *g.document;
    ASSERT_EQ(d.aantal(), 2);
    EXPECT_EQ(d.functie(0)->LinearText(), "x^2");
    // "a sin(x)" carries the single parameter a. The next check shows that two formulas given on
    // the command line receive distinct names.
    EXPECT_EQ(d.functie(1)->parameters.size(), 1u);
    EXPECT_NE(d.functie(0)->naam, d.functie(1)->naam);
    // Formulas alone are shown from -10 to 10, the vertical range as given.
    EXPECT_EQ(d.assen.xmin, -10);
    EXPECT_EQ(d.assen.xmax, 10);
    EXPECT_EQ(d.assen.ymin, -1);
    EXPECT_EQ(d.assen.ymax, 3);
}

// The source document is first made by the program itself. The same bytes are then served over
// HTTP, and opening it from disk or from the web address must give pixel-identical bitmaps.
TEST_F(ExportCli, EenDocumentVanSchijfEnVanHetWebGeeftHetzelfdeBeeld) {
    const QString bron = pad(QStringLiteral("bron.grf"));
    ASSERT_EQ(draai({QStringLiteral("--export"), bron, QStringLiteral("--formula"),
                     QStringLiteral("x^3 - 3x")})
                  .status,
              0);
    QFile f(bron);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    test::Webserver server;
    ASSERT_TRUE(server.luistert());
    // The server answers this path with the file's bytes; a path that was never set, like
    // /les/weg.grf below, must fail.
    server.zet("/les/bron.grf", f.readAll());

    const QString vanschijf = pad(QStringLiteral("schijf.bmp"));
    const QString vanweb = pad(QStringLiteral("web.bmp"));
    // "-pi:pi" shows that a range bound may be written as pi rather than only as a plain number.
    const QStringList maat = {QStringLiteral("--size"), QStringLiteral("300x200"),
                              QStringLiteral("--x-range"), QStringLiteral("-pi:pi")};
    // The document is given as a positional argument after the output path. The shared size and
    // range options are appended, so both runs differ only in where the document comes from.
    Uitvoer u = draai(QStringList{QStringLiteral("--export"), vanschijf, bron} + maat);
    ASSERT_EQ(u.status, 0) << u.fout.toStdString();
    u = draai(QStringList{QStringLiteral("--export"), vanweb,
                          server.adres(QStringLiteral("/les/bron.grf"))} +
              maat);
    ASSERT_EQ(u.status, 0) << u.fout.toStdString();
    const QImage a(vanschijf), b(vanweb);
    EXPECT_EQ(a.size(), QSize(300, 200));
    EXPECT_EQ(a, b);

    // A missing web document must give status 1, a message, and no picture.
    u = draai({QStringLiteral("--export"), pad(QStringLiteral("weg.png")),
               server.adres(QStringLiteral("/les/weg.grf"))});
    EXPECT_EQ(u.status, 1);
    EXPECT_FALSE(u.fout.isEmpty());
    EXPECT_FALSE(QFile::exists(pad(QStringLiteral("weg.png"))));
}

// Fourteen wrong calls must each give status 1, a message containing the expected piece, and no
// carriage return. Afterwards the directory may hold only the two files prepared here, and the
// existing picture must keep its old bytes.
TEST_F(ExportCli, FoutenGevenEenMeldingEnGeenBestand) {
    const QString uit = pad(QStringLiteral("uit.png"));
    const QString bestaand = pad(QStringLiteral("bestaand.png"));
    {
        QFile f(bestaand);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("oud");
    }
    const QString kapot = pad(QStringLiteral("kapot.grf"));
    {
        QFile f(kapot);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("geen grafiek");
    }
    const QString x = QStringLiteral("x");
    // Each case pairs the arguments with a piece of the expected message. The "sin(" case checks
    // that the second, faulty formula is the one named even though the first is valid. The "a.grf
    // b.grf" case expects the message about a single document, although neither file exists. The
    // bestaand.png case makes a failing formula meet an output file that already exists.
    const struct {
        QStringList args;
        const char* melding; // a piece of the message
    } gevallen[] = {
        {{QStringLiteral("--export"), uit}, "--formula"},
        {{QStringLiteral("--export")}, "--export"},
        {{QStringLiteral("--export"), uit, QStringLiteral("--formula"), QStringLiteral("x^")},
         "Formule"},
        {{QStringLiteral("--export"), uit, QStringLiteral("--formula"), x,
          QStringLiteral("--formula"), QStringLiteral("sin(")},
         "sin("},
        {{QStringLiteral("--export"), pad(QStringLiteral("uit.gif")), QStringLiteral("--formula"),
          x},
         "Onbekend soort bestand"},
        {{QStringLiteral("--export"), uit, QStringLiteral("--size"), QStringLiteral("800"),
          QStringLiteral("--formula"), x},
         "Ongeldige afmeting"},
        {{QStringLiteral("--export"), uit, QStringLiteral("--size"), QStringLiteral("0x600"),
          QStringLiteral("--formula"), x},
         "Ongeldige afmeting"},
        {{QStringLiteral("--export"), uit, QStringLiteral("--x-range"), QStringLiteral("3:1"),
          QStringLiteral("--formula"), x},
         "Ongeldig bereik"},
        {{QStringLiteral("--export"), uit, QStringLiteral("--y-range"), QStringLiteral("a:b"),
          QStringLiteral("--formula"), x},
         "Ongeldig bereik"},
        // An unknown option is a wrong call (status 2): see the command-line tests.
        {{QStringLiteral("--export"), uit, pad(QStringLiteral("geen.grf"))}, "bestaat niet"},
        {{QStringLiteral("--export"), uit, pad(QStringLiteral("a.grf")),
          pad(QStringLiteral("b.grf"))},
         "één document"},
        {{QStringLiteral("--export"), pad(QStringLiteral("geen/map/uit.png")),
          QStringLiteral("--formula"), x},
         "kon niet worden opgeslagen"},
        {{QStringLiteral("--export"), bestaand, QStringLiteral("--formula"), QStringLiteral("1/")},
         "Formule"},
        // The program's line break ends a line in a terminal too.
        {{QStringLiteral("--export"), uit, kapot}, "Lumetra\nKan bestand niet laden."},
    };
    for (const auto& g : gevallen) {
        const Uitvoer u = draai(g.args);
        // The arguments joined with spaces identify the failing case in the test output.
        const std::string wat = g.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(u.status, 1) << wat;
        EXPECT_TRUE(u.fout.contains(QString::fromUtf8(g.melding))) << wat << "\n"
                                                                   << u.fout.toStdString();
        // Messages must use a plain line feed, as the last case's "Lumetra\nKan bestand niet
        // laden." requires.
        EXPECT_FALSE(u.fout.contains(QLatin1Char('\r'))) << wat;
    }
    // QDir::Files lists regular files only. Anything besides the two prepared files would be an
    // output left behind by a failed run.
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("bestaand.png"), QStringLiteral("kapot.grf")}));
    QFile f(bestaand);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The run with "1/" targeted this file, and it must not have been truncated or overwritten.
    EXPECT_EQ(f.readAll(), "oud");
}

// ---- the documents of the differential-equation modules --------------------

int aantalkleur(const QImage& beeld, QRgb kleur, QRect vak = {}) {
    // A default QRect is null, so leaving out vak counts over the whole image.
    if (vak.isNull()) vak = beeld.rect();
    int n = 0;
    // The bounds are inclusive because QRect::bottom() and right() are the last row and column.
    // For example, QRect(200, 150, 200, 150) covers x 200..399 and y 150..299.
    for (int y = vak.top(); y <= vak.bottom(); ++y)
        for (int x = vak.left(); x <= vak.right(); ++x)
            n += (beeld.pixel(x, y) | 0xff000000u) == kleur;
    return n;
}

// ASSERT_TRUE in a void helper returns only from the helper; the calling test carries on and fails
// later on the missing file.
void schrijf(const QString& pad, const std::string& bytes) {
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), qint64(bytes.size()));
}

// Documents of three differential-equation modules are written in memory with each module's
// writer, then exported at 400x300. The test expects at least 100 pure red pixels, and a second
// export from a copy of the same bytes must be identical.
TEST_F(ExportCli, DifferentiaalvergelijkingenWordenGetekendZoalsHunVensterOpent) {
    const QRgb rood = qRgb(255, 0, 0);
    tdvobject dv;
    dv.assen().xnaam = "x";
    // The first document is y' = x - y, solved with Runge-Kutta from x = -3, y = 2.
    dv.afgeleide = std::make_unique<tfunctie>("x-y");
    dv.methode = DV_RUNGEKUTTA;
    dv.beginx = -3;
    dv.beginy = 2;
    dv.nieuw = false;
    tsecdvobject tweede;
    // The second-order document is y'' = -y; the ".sde" case uses a default tlindvobject.
    tweede.f = std::make_unique<tfunctie>("-y");
    const struct {
        const char* naam;
        std::string bytes;
    } gevallen[] = {
        {"groei.dvg", schrijfdvg(dv)},
        {"baan.sde", schrijfsde(tlindvobject())},
        {"trilling.2de", schrijf2de(tweede)},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const QString bron = pad(QString::fromLatin1(g.naam));
        schrijf(bron, g.bytes);
        const QString uit = pad(QStringLiteral("uit.png"));
        const Uitvoer u = draai({QStringLiteral("--export"), uit, QStringLiteral("--size"),
                                 QStringLiteral("400x300"), bron});
        ASSERT_EQ(u.status, 0) << u.fout.toStdString();
        const QImage beeld(uit);
        ASSERT_EQ(beeld.size(), QSize(400, 300));
        EXPECT_GT(aantalkleur(beeld, rood), 100);
        if (QString::fromLatin1(g.naam).endsWith(QLatin1String(".sde"))) {
            // Every pane shows the solution.
            for (QRect vak : {QRect(0, 0, 200, 150), QRect(200, 0, 200, 150),
                              QRect(0, 150, 200, 150), QRect(200, 150, 200, 150)})
                EXPECT_GT(aantalkleur(beeld, rood, vak), 20);
        }
        // The same document saved again gives the same picture.
        const QString kopie = pad(QStringLiteral("kopie.") + QFileInfo(bron).suffix());
        schrijf(kopie, g.bytes);
        const QString uit2 = pad(QStringLiteral("uit2.png"));
        ASSERT_EQ(draai({QStringLiteral("--export"), uit2, QStringLiteral("--size"),
                         QStringLiteral("400x300"), kopie})
                      .status,
                  0);
        EXPECT_EQ(QImage(uit2), beeld);
        // Both outputs are removed so the next case cannot pass on a picture left over from this
        // one.
        QFile::remove(uit);
        QFile::remove(uit2);
    }
}

// A sequence document is drawn as its window opens it: the terms as
// markers in their colour, the vertical range taken from the terms.
TEST_F(ExportCli, RijenWordenGetekend) {
    auto d = trecurobject::demonstratie();
    // The colour is stored through bgrFromRgb, yet the exported pixels must be qRgb(255, 0, 0).
    d->weergave[0].kleur = bgrFromRgb(255, 0, 0);
    const QString bron = pad(QStringLiteral("rij.disc"));
    schrijf(bron, schrijfdisc(*d));
    const QString uit = pad(QStringLiteral("rij.png"));
    const Uitvoer u = draai({QStringLiteral("--export"), uit, QStringLiteral("--size"),
                             QStringLiteral("400x300"), bron});
    ASSERT_EQ(u.status, 0) << u.fout.toStdString();
    const QImage beeld(uit);
    ASSERT_EQ(beeld.size(), QSize(400, 300));
    // 25 markers of 7 x 7 pixels and the lines between them.
    EXPECT_GT(aantalkleur(beeld, qRgb(255, 0, 0)), 25 * 30);
    // The first 40 bytes of a valid document must be refused with status 1 and a message naming
    // sequences.
    schrijf(bron, schrijfdisc(*d).substr(0, 40));
    const Uitvoer kapot = draai({QStringLiteral("--export"), uit, bron});
    EXPECT_EQ(kapot.status, 1);
    EXPECT_TRUE(kapot.fout.contains(QStringLiteral("rijen"))) << kapot.fout.toStdString();
}

// A function of two variables: the surface on the left half, the level
// lines on the right; the range options narrow both.
TEST_F(ExportCli, EenFunctieVanTweeVariabelenToontBeideBeelden) {
    txyobject d;
    // The object is compiled before writing, and the resulting bytes are used both for the good
    // run and for the truncated one.
    d.compileer();
    const QString bron = pad(QStringLiteral("kom.xy"));
    schrijf(bron, schrijfxy(d));
    const QString uit = pad(QStringLiteral("kom.png"));
    const Uitvoer u = draai({QStringLiteral("--export"), uit, QStringLiteral("--size"),
                             QStringLiteral("600x300"), bron});
    ASSERT_EQ(u.status, 0) << u.fout.toStdString();
    const QImage beeld(uit);
    ASSERT_EQ(beeld.size(), QSize(600, 300));
    // Each half of the 600x300 picture is a 300x300 copy. Blue and dark green must fill the left
    // half, while dark and bright green lines appear on the right.
    const QImage links = beeld.copy(0, 0, 300, 300), rechts = beeld.copy(300, 0, 300, 300);
    EXPECT_GT(aantalkleur(links, qRgb(0, 0, 255)), 2000);
    EXPECT_GT(aantalkleur(links, qRgb(0, 128, 0)), 2000);
    EXPECT_GT(aantalkleur(rechts, qRgb(0, 128, 0)), 50);
    EXPECT_GT(aantalkleur(rechts, qRgb(0, 255, 0)), 50);
    const QString smal = pad(QStringLiteral("smal.png"));
    ASSERT_EQ(
        draai({QStringLiteral("--export"), smal, QStringLiteral("--size"),
               QStringLiteral("600x300"), QStringLiteral("--x-range"), QStringLiteral("0:1"), bron})
            .status,
        0);
    // Narrowing the x range to 0:1 must change the picture, so --x-range reaches this module too.
    EXPECT_NE(QImage(smal), beeld);

    schrijf(bron, schrijfxy(d).substr(0, 50));
    const Uitvoer kapot = draai({QStringLiteral("--export"), uit, bron});
    EXPECT_EQ(kapot.status, 1);
    EXPECT_TRUE(kapot.fout.contains(QStringLiteral("twee variabelen"))) << kapot.fout.toStdString();
}

// Three calls that must fail: a truncated second-order document, a differential equation exported
// as a .grf, and a document combined with --formula. None may leave an output file.
TEST_F(ExportCli, EenKapotteDifferentiaalvergelijkingGeeftGeenBestand) {
    const QString bron = pad(QStringLiteral("kapot.2de"));
    schrijf(bron, schrijf2de(tsecdvobject()).substr(0, 30));
    const QString dvg = pad(QStringLiteral("goed.dvg"));
    schrijf(dvg, schrijfdvg(tdvobject()));
    const QString uit = pad(QStringLiteral("uit.png"));
    const struct {
        QStringList args;
        const char* melding;
    } gevallen[] = {
        {{QStringLiteral("--export"), uit, bron}, "beschadigd"},
        {{QStringLiteral("--export"), pad(QStringLiteral("uit.grf")), dvg}, "geen grafiekdocument"},
        {{QStringLiteral("--export"), uit, dvg, QStringLiteral("--formula"), QStringLiteral("x")},
         "--formula"},
    };
    for (const auto& g : gevallen) {
        const Uitvoer u = draai(g.args);
        EXPECT_EQ(u.status, 1);
        EXPECT_TRUE(u.fout.contains(QString::fromUtf8(g.melding))) << u.fout.toStdString();
    }
    EXPECT_FALSE(QFile::exists(uit));
    EXPECT_FALSE(QFile::exists(pad(QStringLiteral("uit.grf"))));
}

} // namespace

namespace {

// An ".lp" document is drawn as its graphical solution: the region shaded,
// the optimal vertex marked; a problem that cannot be drawn says why.
TEST_F(ExportCli, EenLpBestandWordtDeGrafischeOplossing) {
    // This lambda hides the file-level schrijf and returns the path it wrote. It uses EXPECT_TRUE
    // because ASSERT_* cannot be used in a function that returns a value.
    auto schrijf = [this](const char* naam, const t_lp& d) {
        QFile f(pad(QString::fromUtf8(naam)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(*schrijflp(d)));
        return f.fileName();
    };
    const QString uit = pad(QStringLiteral("lp.png"));
    Uitvoer u = draai({QStringLiteral("--export"), uit, QStringLiteral("--size"),
                       QStringLiteral("400x300"), schrijf("menu.lp", lpvoorbeeld())});
    ASSERT_EQ(u.status, 0) << u.fout.toStdString();
    const QImage beeld(uit);
    ASSERT_EQ(beeld.size(), QSize(400, 300));
    int rood = 0, geel = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x) {
            // This is an exact comparison with alpha included, unlike aantalkleur, so the pixel
            // must equal LP_OPTIMUMKLEUR completely.
            rood += beeld.pixel(x, y) == LP_OPTIMUMKLEUR;
            const QRgb c = beeld.pixel(x, y);
            // Shading is matched by a loose yellow band rather than one exact colour.
            geel += qRed(c) > 240 && qGreen(c) > 220 && qBlue(c) < 180;
        }
    EXPECT_GT(rood, 40);
    // More than a quarter of the 400 × 300 = 120000 pixels, that is over 30000, must be shaded.
    EXPECT_GT(geel, 400 * 300 / 4);

    t_lp drie = lpvoorbeeld();
    // A third variable in the objective cannot be drawn in the plane, and the run must say it
    // needs two variables.
    drie.doel = "x + y + z";
    const QString niet = pad(QStringLiteral("niet.png"));
    u = draai({QStringLiteral("--export"), niet, schrijf("drie.lp", drie)});
    EXPECT_EQ(u.status, 1);
    EXPECT_TRUE(u.fout.contains(QStringLiteral("twee variabelen"))) << u.fout.toStdString();
    EXPECT_FALSE(QFile::exists(niet));
}

} // namespace

namespace {

// A ".cmp" document is drawn as its two planes side by side with the grid
// mapped through its function; a damaged one gives its message and no file.
TEST_F(ExportCli, EenComplexeFunctieGeeftBeideVlakken) {
    const QString bron = pad(QStringLiteral("kwadraat.cmp"));
    schrijf(bron, schrijfcmp(*tcomplexobject::eerste()));
    const QString uit = pad(QStringLiteral("complex.png"));
    const Uitvoer u = draai({QStringLiteral("--export"), uit, QStringLiteral("--size"),
                             QStringLiteral("600x300"), bron});
    ASSERT_EQ(u.status, 0) << u.fout.toStdString();
    const QImage beeld(uit);
    ASSERT_EQ(beeld.size(), QSize(600, 300));
    const QRgb paars = qRgb(128, 0, 128), blauw = qRgb(0, 0, 255);
    // Each 300-pixel half, covering x 0..299 and then 300..599, must hold more than 300 purple and
    // more than 300 blue pixels.
    for (int helft = 0; helft < 2; ++helft) {
        int p = 0, b = 0;
        for (int y = 0; y < beeld.height(); ++y)
            for (int x = helft * 300; x < (helft + 1) * 300; ++x) {
                p += beeld.pixel(x, y) == paars;
                b += beeld.pixel(x, y) == blauw;
            }
        EXPECT_GT(p, 300) << helft;
        EXPECT_GT(b, 300) << helft;
    }
    // The first 50 bytes of the document must be refused with a message about the complex
    // function.
    schrijf(bron, schrijfcmp(*tcomplexobject::eerste()).substr(0, 50));
    const QString niet = pad(QStringLiteral("niet.png"));
    Uitvoer kapot = draai({QStringLiteral("--export"), niet, bron});
    EXPECT_EQ(kapot.status, 1);
    EXPECT_TRUE(kapot.fout.contains(QStringLiteral("complexe functie")))
        << kapot.fout.toStdString();
    // Even with a damaged document, --formula must still end in status 1, and niet.png must still
    // not exist.
    kapot = draai(
        {QStringLiteral("--export"), niet, bron, QStringLiteral("--formula"), QStringLiteral("x")});
    EXPECT_EQ(kapot.status, 1);
    EXPECT_FALSE(QFile::exists(niet));
}

} // namespace
