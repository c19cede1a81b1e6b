// Opening the two-variable module, driven offscreen: the first time the
// default document gets the dialog over the shown window (Cancel leaves the
// module, OK opens the window on the new function), a valid document opens
// the window at once, and the dialog's "Hoofdmenu" closes the window.
#include "app/xyopener.h"

#include <QAction>
#include <QApplication>
#include <QSlider>
#include <QTimer>

#include <gtest/gtest.h>

#include "editor/formulamodel.h"
#include "editor/tformule.h"
#include "modules/twovar/tdefxy2form.h"
#include "modules/twovar/txyform.h"
#include "shell/programma.h"
#include "support/modaalscript.h"

using namespace lumetra;

namespace {

TEST(Xyopener, DeEersteKeerDeDefinitieOverHetVenster) {
    Programma p;
    {
        bool gezien = false;
        QTimer kijk;
        QObject::connect(&kijk, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<Tdefxy2form*>(QApplication::activeModalWidget())) {
                gezien = d->formule()->functie().LinearText() == "x^2+y^2";
                d->reject();
            }
        });
        kijk.start(10);
        openxy(p, nullptr);
        EXPECT_TRUE(gezien);
    }
    ASSERT_TRUE(p.xy);
    EXPECT_FALSE(p.xy->geldig);

    bool getekend = false;
    test::Modaalscript script;
    script
        .dan<Tdefxy2form>([](Tdefxy2form* d) {
            d->formule()->opdracht(OPD_WISSEN);
            d->formule()->typtekst("x*y");
            d->okclick();
        })
        .dan<Txyform>([&getekend](Txyform* v) {
            getekend = !v->vlak3d()->achtergrond().isNull();
            // "voorschrift" and then the dialog's way back to the menu.
            v->knop(QStringLiteral("voorschrift"))->trigger();
        })
        .dan<Tdefxy2form>(
            [](Tdefxy2form* d) { d->menuitem(QStringLiteral("Hoofdmenu"))->trigger(); });
    openxy(p, nullptr);
    EXPECT_TRUE(script.klaar());
    EXPECT_TRUE(script.fouten.empty());
    EXPECT_TRUE(getekend);
    ASSERT_TRUE(p.xy->geldig);
    EXPECT_EQ(p.xy->functie->LinearText(), "x*y");
}

TEST(Xyopener, EenGeldigDocumentOpentMeteen) {
    Programma p;
    p.xy = std::make_unique<txyobject>();
    p.xy->geldig = true;
    p.xy->phi = -50;
    int phi = 0;
    test::Modaalscript script;
    script.dan<Txyform>([&phi](Txyform* v) {
        phi = v->phibalk()->value();
        v->close();
    });
    openxy(p, nullptr);
    EXPECT_TRUE(script.klaar());
    EXPECT_EQ(phi, -50);
}

} // namespace
