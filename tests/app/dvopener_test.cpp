// Opening the differential-equation modules, driven offscreen: a document
// without a definition gets its dialog over the shown window (Cancel leaves
// the module, OK opens the window on the new equation), a defined one opens
// the window at once, and each module keeps its document afterwards.
#include "app/dvopener.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include "editor/formulamodel.h"
#include "editor/tformule.h"
#include "modules/diffeq/tdefdvform.h"
#include "modules/diffeq/tdeflindvform.h"
#include "modules/diffeq/tdefsecdvform.h"
#include "modules/diffeq/tdvform.h"
#include "modules/diffeq/tlindvform.h"
#include "modules/diffeq/tsecdvform.h"
#include "shell/programma.h"
#include "support/modaalscript.h"

using namespace lumetra;

namespace {

TEST(Dvopener, ZonderVergelijkingEerstDeDefinitie) {
    Programma p;
    {
        // The window behind the dialog goes with it, so no script waits for it.
        bool gezien = false;
        QTimer kijk;
        QObject::connect(&kijk, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<Tdefdvform*>(QApplication::activeModalWidget())) {
                gezien = d->menuitem(QStringLiteral("Hoofdmenu")) != nullptr;
                d->reject();
            }
        });
        kijk.start(10);
        opendv(p, nullptr);
        EXPECT_TRUE(gezien);
    }
    ASSERT_TRUE(p.dv);
    EXPECT_FALSE(p.dv->gedefinieerd);
    {
        test::Modaalscript script;
        script
            .dan<Tdefdvform>([](Tdefdvform* d) {
                d->formule()->opdracht(OPD_WISSEN);
                d->formule()->typtekst("t y");
                d->okclick();
            })
            .dan<Tdvform>([](Tdvform* v) { v->close(); });
        opendv(p, nullptr);
        EXPECT_TRUE(script.klaar());
    }
    ASSERT_TRUE(p.dv->gedefinieerd);
    EXPECT_EQ(p.dv->afgeleide->LinearText(), "t y");
}

TEST(Dvopener, EenGedefinieerdDocumentOpentMeteen) {
    Programma p;
    p.lindv = std::make_unique<tlindvobject>();
    p.lindv->gedefinieerd = true;
    p.secdv = std::make_unique<tsecdvobject>();
    p.secdv->gedefinieerd = true;
    const tlindvobject* systeem = p.lindv.get();
    {
        test::Modaalscript script;
        script.dan<Tlindvform>([](Tlindvform* v) { v->close(); });
        openlindv(p, nullptr);
        EXPECT_TRUE(script.klaar());
    }
    {
        test::Modaalscript script;
        script.dan<Tsecdvform>([](Tsecdvform* v) { v->close(); });
        opensecdv(p, nullptr);
        EXPECT_TRUE(script.klaar());
    }
    EXPECT_EQ(p.lindv.get(), systeem);

    // A new system through its dialog, when the document has none.
    p.lindv->gedefinieerd = false;
    test::Modaalscript script;
    script.dan<Tdeflindvform>([](Tdeflindvform* d) { d->okclick(); })
        .dan<Tlindvform>([](Tlindvform* v) { v->close(); });
    openlindv(p, nullptr);
    EXPECT_TRUE(script.klaar());
    EXPECT_TRUE(p.lindv->gedefinieerd);
}

} // namespace
