// Opening the linear-programming module: the example when the program has
// no document, the document read at start when it has one; the document
// is freed when the window closes.
#include "app/lpopener.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include "modules/linprog/tstatlpform.h"
#include "shell/programma.h"

using namespace lumetra;

namespace {

// The shown module window's objective, read from a timer while the opener
// waits in the window, which is then closed.
QString doelvanvenster(Programma& p) {
    QString doel;
    QTimer kijk;
    QObject::connect(&kijk, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<Tstatlpform*>(w); v && v->isVisible()) {
                doel = v->doelvak()->text();
                v->close();
            }
    });
    kijk.start(10);
    openlp(p, nullptr);
    return doel;
}

TEST(Lpopener, TheExampleFirstAndTheDocumentFreedAfterwards) {
    Programma p;
    EXPECT_EQ(doelvanvenster(p), QStringLiteral("Totale kosten = 0,70 rijst+0,50 soja"));
    EXPECT_FALSE(p.lp);

    p.lp = std::make_unique<t_lp>();
    p.lp->doel = "Winst = x";
    EXPECT_EQ(doelvanvenster(p), QStringLiteral("Winst = x"));
    EXPECT_FALSE(p.lp);
}

} // namespace
