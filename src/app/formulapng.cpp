#include "app/formulapng.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdlib>

#include "editor/nodepainter.h"

namespace lumetra {

namespace {

constexpr int PNG_POINTS = 24;

} // namespace

bool writeFormulaPng(teditnode* root, const std::string& file, const char* program,
                     std::string& fout) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt wants a private runtime directory and complains about a missing one.
    std::string runtimeDir;
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        std::string pattern = QDir::tempPath().toStdString() + "/lumetra-eval-XXXXXX";
        if (mkdtemp(pattern.data())) {
            runtimeDir = pattern;
            setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
        }
    }
    bool ok;
    {
        // Only the drawing needs Qt's font machinery, so the application
        // object lives just as long as it.
        int argc = 1;
        char* argv[] = {const_cast<char*>(program), nullptr};
        QGuiApplication app(argc, argv);
        QFont font = QGuiApplication::font();
        font.setPointSize(PNG_POINTS);
        QImage image = renderFormula(root, font);
        ok = image.save(QString::fromLocal8Bit(file.c_str()), "PNG");
    }
    if (!runtimeDir.empty()) {
        QDir(QString::fromStdString(runtimeDir)).removeRecursively();
        unsetenv("XDG_RUNTIME_DIR");
    }
    if (!ok) fout = "kan het bestand " + file + " niet schrijven";
    return ok;
}

} // namespace lumetra
