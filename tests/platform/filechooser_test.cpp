/*
 * Checks that the program's pipe-separated description|patterns filters become Qt name filters,
 * and that the save chooser appends the default extension when the chosen name has none while the
 * open chooser leaves names alone.
 */
#include "platform/filechooser.h"

#include <gtest/gtest.h>

namespace lumetra {
namespace {

TEST(FileChooser, FiltersAsTheProgramWritesThemBecomeQtFilters) {
    struct Case {
        const char* filter;
        const char* qt;
    };
    const Case cases[] = {
        {"Grafiek bestanden(*.grf)|*.grf; *.grp;*.grx", "Grafiek bestanden (*.grf *.grp *.grx)"},
        {"ini-files(*.ini)|*.ini", "ini-files (*.ini)"},
        {"Tekst|*.txt|Alles (*.*)|*.*", "Tekst (*.txt);;Alles (*.*)"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qtNameFilter(QString::fromUtf8(c.filter)), QString::fromUtf8(c.qt)) << c.filter;
}

TEST(FileChooser, ANameWithoutExtensionGetsTheDefaultOne) {
    // With a hook installed, the choosers return its answer without showing a dialog. The hook is
    // cleared at the end so that it does not carry over into other tests.
    setFileChooserHook([](const FileChoice& k) {
        return k.kind == FileChoice::Save ? QStringLiteral("/tmp/klas")
                                          : QStringLiteral("/tmp/a.b");
    });
    EXPECT_EQ(
        chooseSaveFile(nullptr, {}, QStringLiteral("ini file(*.ini)|*.ini"), QStringLiteral("ini")),
        "/tmp/klas.ini");
    EXPECT_EQ(chooseOpenFile(nullptr, {}, {}, QStringLiteral("grf")), "/tmp/a.b");
    setFileChooserHook({});
}

} // namespace
} // namespace lumetra
