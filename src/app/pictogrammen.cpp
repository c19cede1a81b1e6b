// Writes the program's icon in the usual sizes into a folder, at build time,
// so that the desktop entry has an icon drawn by the program's own code.
#include <QGuiApplication>
#include <QTextStream>

#include "shell/menuplaatjes.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "gebruik: lumetra-pictogrammen MAP\n";
        return 1;
    }
    if (!lumetra::bewaarpictogrammen(QString::fromLocal8Bit(argv[1]))) {
        QTextStream(stderr) << "De pictogrammen konden niet worden opgeslagen in " << argv[1]
                            << ".\n";
        return 1;
    }
    return 0;
}
