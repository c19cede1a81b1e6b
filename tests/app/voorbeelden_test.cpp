// The example documents installed with the program: each is what the
// generator writes today, and each opens and exports to a picture in which
// graphs are drawn.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Result of one child run: status keeps -1 unless the process exits normally, in which case it is
// the exit code; fout is its standard error text and stays empty after a timeout.
struct Uitvoer {
    int status = -1;
    QString fout;
};

// Runs the program with DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM removed from the inherited
// environment, so the child gets none of the test's display settings. It waits up to 120000 ms; on
// a timeout it kills the child and waits again before returning the default result with status -1.
Uitvoer draai(const QString& programma, const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    p.start(programma, args);
    Uitvoer u;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return u;
    }
    u.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    u.fout = QString::fromUtf8(p.readAllStandardError());
    return u;
}

// An unreadable file gives an empty array, so a missing installed example differs from any
// generated file that has content.
QByteArray inhoud(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Pixels of a clear colour: the graphs, not the grey grid or black axes.
int gekleurdepixels(const QImage& beeld) {
    // Counts pixels whose channels spread by more than 80: grey (128,128,128) and black spread 0
    // and are skipped, pure red (255,0,0) spreads 255 and counts.
    int n = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x) {
            const QColor c = beeld.pixelColor(x, y);
            if (std::max({c.red(), c.green(), c.blue()}) -
                    std::min({c.red(), c.green(), c.blue()}) >
                80)
                ++n;
        }
    return n;
}

// Both tests read the installed examples from the directory named by LUMETRA_VOORBEELDEN.
const QDir voorbeelden(QStringLiteral(LUMETRA_VOORBEELDEN));

TEST(Voorbeelden, ZijnWatDeMakerSchrijft) {
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    // The generator gets a fresh temporary directory as its only argument; a non-zero status
    // prints its standard error.
    const Uitvoer u = draai(QStringLiteral(LUMETRA_VOORBEELDMAKER), {map.path()});
    ASSERT_EQ(u.status, 0) << u.fout.toStdString();
    // Only the .grf files are compared, each byte for byte with the installed file of the same
    // name.
    const QStringList gemaakt = QDir(map.path()).entryList({QStringLiteral("*.grf")}, QDir::Files);
    EXPECT_GE(gemaakt.size(), 6);
    for (const QString& naam : gemaakt)
        EXPECT_EQ(inhoud(map.filePath(naam)), inhoud(voorbeelden.filePath(naam)))
            << naam.toStdString() << " differs: run lumetra-voorbeelden examples";
}

TEST(Voorbeelden, OpenenEnWordenGetekend) {
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QStringList namen = voorbeelden.entryList(QDir::Files);
    ASSERT_GE(namen.size(), 6);
    for (const QString& naam : namen) {
        const QString plaatje = map.filePath(naam + QStringLiteral(".png"));
        // Each installed file is exported to a 400x300 PNG; the run must end with status 0 and
        // write nothing to standard error, and the picture must hold more than 150 coloured
        // pixels.
        const Uitvoer u = draai(QStringLiteral(LUMETRA_PATH),
                                {QStringLiteral("--export"), plaatje, QStringLiteral("--size"),
                                 QStringLiteral("400x300"), voorbeelden.filePath(naam)});
        EXPECT_EQ(u.status, 0) << naam.toStdString();
        EXPECT_EQ(u.fout, QString()) << naam.toStdString();
        const QImage beeld(plaatje);
        ASSERT_FALSE(beeld.isNull()) << naam.toStdString();
        EXPECT_GT(gekleurdepixels(beeld), 150) << naam.toStdString();
    }
}

} // namespace
