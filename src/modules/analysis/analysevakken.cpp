/*
 * Builds widgets that the analysis windows share and returns pointers to the parts the caller
 * keeps using; every widget is created with a parent, so Qt deletes it together with the window.
 */
#include "modules/analysis/analysevakken.h"

#include <QColor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QTabBar>
#include <QVBoxLayout>

#include "editor/tformule.h"
#include "modules/frame/leesformule.h"
#include "modules/frame/modulebeeld.h"

namespace lumetra {

Tabvenster maaktabvenster(QMainWindow* venster, const QString& eerste, const QString& tweede,
                          QObject* filter, const std::function<QWidget*(Modulebeeld*)>& paneel) {
    Tabvenster t;
    auto* midden = new QWidget(venster);
    auto* hoofd = new QVBoxLayout(midden);
    hoofd->setContentsMargins(4, 4, 4, 4);
    t.tabs = new QTabBar(midden);
    t.tabs->setObjectName(QStringLiteral("tabs"));
    t.tabs->addTab(eerste);
    t.tabs->addTab(tweede);
    t.tabs->setExpanding(false);
    hoofd->addWidget(t.tabs);
    auto* rij = new QHBoxLayout;
    t.beeld = new Modulebeeld(midden);
    t.beeld->setObjectName(QStringLiteral("beeld"));
    t.beeld->setMinimumSize(300, 200);
    t.beeld->setFocusPolicy(Qt::StrongFocus);
    t.beeld->installEventFilter(filter);
    rij->addWidget(t.beeld, 1);
    // paneel runs only once the picture exists, so the panel can connect to it; the picture's
    // stretch of 1 leaves the panel at its own width.
    rij->addWidget(paneel(t.beeld));
    hoofd->addLayout(rij, 1);
    venster->setCentralWidget(midden);
    return t;
}

Formulevak maakformulevak(QWidget* beeld, const QString& naam, const QColor& kleur) {
    Formulevak f;
    f.vak = new QFrame(beeld);
    f.vak->setObjectName(naam + QStringLiteral("vlak"));
    f.vak->setAutoFillBackground(true);
    // Auto-fill with a white Window colour gives the box an opaque background over the picture it
    // floats on.
    QPalette wit = f.vak->palette();
    wit.setColor(QPalette::Window, Qt::white);
    f.vak->setPalette(wit);
    auto* rij = new QHBoxLayout(f.vak);
    rij->setContentsMargins(6, 2, 6, 2);
    f.label = new QLabel(f.vak);
    f.label->setObjectName(naam + QStringLiteral("label"));
    f.label->setStyleSheet(QStringLiteral("color: %1").arg(kleur.name()));
    f.formule = leesformule(f.vak);
    f.formule->setObjectName(naam + QStringLiteral("formule"));
    rij->addWidget(f.label);
    rij->addWidget(f.formule);
    f.vak->hide();
    return f;
}

} // namespace lumetra
