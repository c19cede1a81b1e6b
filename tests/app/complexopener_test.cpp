// Opening the complex-functions module: the first document and its
// definition dialog when the program has none, the window at once when it
// has one; the imaginary unit is a name only while the module runs.
#include "app/complexopener.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include "engine/nametable.h"
#include "modules/complex/tcomplexform.h"
#include "modules/complex/tdefcomplexform.h"
#include "shell/programma.h"

using namespace lumetra;

namespace {

bool eenheidbekend() {
    const TFunDesc* d = naamtabel().Find("i");
    return d && d->code == CODE_COMPLEX_I;
}

struct Gezien {
    bool dialoog = false; // the definition dialog opened (and was cancelled)
    bool venster = false; // the window was shown (and closed)
    bool eenheid = false; // "i" was known meanwhile
};

// Runs the module, cancelling its dialog and closing its window from a timer.
Gezien open(Programma& p) {
    Gezien g;
    QTimer kijk;
    QObject::connect(&kijk, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<Tdefcomplexform*>(QApplication::activeModalWidget())) {
            g.dialoog = true;
            g.eenheid = eenheidbekend();
            d->reject();
            return;
        }
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<Tcomplexform*>(w); v && v->isVisible()) {
                g.venster = true;
                g.eenheid = g.eenheid || eenheidbekend();
                v->close();
            }
    });
    kijk.start(10);
    opencomplex(p, nullptr);
    return g;
}

TEST(Complexopener, FirstDocumentWithItsDialogThenTheWindowAtOnce) {
    Programma p;
    Gezien g = open(p);
    EXPECT_TRUE(g.dialoog);
    EXPECT_TRUE(g.venster);
    EXPECT_TRUE(g.eenheid);
    EXPECT_FALSE(eenheidbekend());
    // Cancelled, the first document stays: f(z) = z².
    ASSERT_TRUE(p.complex);
    EXPECT_EQ(p.complex->waarde({1, 1}).w.im, 2);

    // Started again with a document, the window opens directly.
    g = open(p);
    EXPECT_FALSE(g.dialoog);
    EXPECT_TRUE(g.venster);
    EXPECT_FALSE(eenheidbekend());
}

} // namespace
