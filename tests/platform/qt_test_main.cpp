// Test entry for code that needs a Qt application: tests run without a
// display, also when the build discovers them by running the binary.
#include <QDir>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt wants a private runtime directory and complains about a missing one.
    std::string runtimeDir;
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        std::string pattern = QDir::tempPath().toStdString() + "/lumetra-test-XXXXXX";
        if (mkdtemp(pattern.data())) {
            runtimeDir = pattern;
            setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    int result;
    {
        QGuiApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    if (!runtimeDir.empty()) QDir(QString::fromStdString(runtimeDir)).removeRecursively();
    return result;
}
