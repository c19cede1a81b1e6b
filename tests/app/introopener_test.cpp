// The introductory modules in the module register, and the straight line
// module's points kept for the next opening.
#include "app/introopener.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/modules.h"
#include "modules/intro/tlijnform.h"
#include "shell/modules.h"
#include "shell/programma.h"

using namespace lumetra;

namespace {

TEST(Introopener, TheFourModulesAreRegistered) {
    Moduleregister modules;
    registreermodules(modules);
    for (std::int32_t n : {1002, 1003, 1006, 1007})
        EXPECT_TRUE(modules.bestaat(n)) << n;
}

TEST(Introopener, TheLinePointsStayForTheNextOpening) {
    Programma p;
    p.toepassing.lijnpunt1 = {1, 1};
    p.toepassing.lijnpunt2 = {2, 3};
    bool gezien = false;
    // Runs inside the window's own event loop, once it is up.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* lijn = qobject_cast<TlijnForm*>(w); lijn && lijn->isVisible()) {
                gezien = lijn->punt1() == intro::Roosterpunt{1, 1} &&
                         lijn->punt2() == intro::Roosterpunt{2, 3};
                lijn->zetpunten({-2, 4}, {3, -1});
                lijn->close();
            }
    });
    openlijn(p, nullptr);
    EXPECT_TRUE(gezien);
    EXPECT_EQ(p.toepassing.lijnpunt1, (tlijnpunt{-2, 4}));
    EXPECT_EQ(p.toepassing.lijnpunt2, (tlijnpunt{3, -1}));
    // The axes were made once and are kept.
    ASSERT_TRUE(p.introassen);
    EXPECT_EQ(p.introassen->xnaam, "x");
}

} // namespace
