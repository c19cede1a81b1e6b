// The program: the desktop application, or with --export a picture of
// graphs made without any window.
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>

#include <cstdio>
#include <string>
#include <vector>

#include "app/exportcli.h"
#include "app/modules.h"
#include "app/opdrachtregel.h"
#include "platform/melding.h"
#include "platform/vertalingen.h"
#include "shell/help.h"
#include "shell/menuplaatjes.h"
#include "shell/programma.h"
#include "shell/tmainform.h"

namespace {

// A picture made on a machine without a session is no reason for a warning
// about the session folder; everything else Qt says still gets through.
void zonderSessieWaarschuwing(QtMsgType type, const QMessageLogContext& context,
                              const QString& bericht) {
    if (bericht.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))) return;
    QTextStream(stderr) << qFormatLogMessage(type, context, bericht) << '\n';
}

// Without a display the desktop program cannot start; say so in one line
// instead of the platform plugin's page of advice.
bool heeftbeeldscherm() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return true;
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

int exporteren(int argc, char** argv, const QStringList& args) {
    // No display is needed for a picture, and none may be there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(zonderSessieWaarschuwing);
    QGuiApplication app(argc, argv);
    QTextStream fout(stderr);
    return lumetra::runExportCli(args, fout);
}

int bureaublad(int argc, char** argv, const QStringList& args) {
    using namespace lumetra;
    if (!heeftbeeldscherm()) {
        QTextStream(stderr) << "Geen beeldscherm gevonden (DISPLAY is niet gezet); "
                               "maak afbeeldingen zonder scherm met: lumetra --export UIT.png "
                               "--formula \"x^2\"\n";
        return 1;
    }
    QApplication app(argc, argv);
    laadnederlands(app);
    QApplication::setApplicationName(QStringLiteral("Lumetra"));
    QApplication::setOrganizationName(QStringLiteral("Lumetra"));
    QApplication::setDesktopFileName(QStringLiteral("lumetra"));
    // The menu window closes whenever a module opens; the program ends only
    // when the menu loop says so.
    QApplication::setQuitOnLastWindowClosed(false);
    QIcon pictogram;
    for (int zijde : {16, 32, 48, 64, 128, 256})
        pictogram.addPixmap(QPixmap::fromImage(programmapictogram(zijde)));
    QApplication::setWindowIcon(pictogram);

    const QScreen* scherm = QGuiApplication::primaryScreen();
    const QSize schermmaat = scherm ? scherm->size() : QSize(1024, 768);
    if (schermmaat.width() <= 640 && schermmaat.height() <= 480) {
        melding(QStringLiteral("Dit programma vereist tenminste een 800*600 resolutie"),
                MELDING_WAARSCHUWING);
        return 1;
    }

    Programma programma;
    opstarten(programma, args, programmamappen(), schermmaat);
    zetHelpmappen(programma.mappen.zoekmappen());
    zetHelpbasis(QString::fromStdString(programma.profielen.helpsite));

    Moduleregister modules;
    registreermodules(modules);
    TmainForm hoofd(programma, modules);
    QObject::connect(&hoofd, &TmainForm::klaar, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    hoofd.start();
    return app.exec();
}

} // namespace

int main(int argc, char** argv) {
    using namespace lumetra;
    // Help, the version and a mistyped option are answered before anything
    // needs a display.
    const std::vector<std::string> ruw(argv + 1, argv + argc);
    const Regelantwoord antwoord =
        vraagvanregel(ruw, {"--export", "--size", "--x-range", "--y-range", "--formula"});
    switch (antwoord.vraag) {
    case Regelvraag::Hulp: std::fputs(lumetrahulptekst().c_str(), stdout); return 0;
    case Regelvraag::Versie: std::puts(versieregel("lumetra").c_str()); return 0;
    case Regelvraag::Onbekend:
        std::fprintf(stderr, "%s\n", onbekendeoptieregel("lumetra", antwoord.optie).c_str());
        return 2;
    case Regelvraag::Geen: break;
    }
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (isexportopdracht(args)) return exporteren(argc, argv, args);
    return bureaublad(argc, argv, args);
}
