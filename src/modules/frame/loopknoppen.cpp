/*
 * Connects a run machine to toolbar actions: Start, Stop, a Pause/Continue pair and three
 * exclusive speed choices. Each button, timer tick or handled key goes to machine_ and then to
 * ververs. ververs copies the machine state to the actions, starts or stops both timers, and emits
 * gewijzigd. The owner supplies stap, einde and voorbereiden as callbacks, and bewaak routes the
 * window's key presses and activation changes here.
 */
#include "modules/frame/loopknoppen.h"

#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QToolBar>
#include <QWidget>

#include "graphwin/knoppictogrammen.h"

namespace lumetra {

namespace {

QAction* knopmet(QToolBar* balk, Knoppictogram beeld, const QString& hint) {
    QAction* a = balk->addAction(knoppictogram(beeld), hint);
    // The object name equals the hint, which lets knop find the action by name.
    a->setObjectName(hint);
    a->setToolTip(hint);
    return a;
}

} // namespace

Loopknoppen::Loopknoppen(QToolBar* balk, Looptempo tempo, QObject* parent)
    : QObject(parent), machine_(tempo) {
    start_ = knopmet(balk, Knoppictogram::Start, QStringLiteral("Start"));
    stop_ = knopmet(balk, Knoppictogram::Stop, QStringLiteral("Stop"));
    onderbreken_ = knopmet(balk, Knoppictogram::Onderbreken, QStringLiteral("Onderbreken"));
    doorgaan_ = knopmet(balk, Knoppictogram::Doorgaan, QStringLiteral("Doorgaan"));
    connect(start_, &QAction::triggered, this, &Loopknoppen::start);
    connect(stop_, &QAction::triggered, this, &Loopknoppen::stop);
    // The two share one action; which one is enabled tells what it does.
    for (QAction* a : {onderbreken_, doorgaan_})
        connect(a, &QAction::triggered, this, [this] {
            machine_.onderbreken();
            ververs();
        });

    snelheden_ = new QActionGroup(this);
    const char* namen[] = {"Stap", "Normaal", "Snel"};
    // namen[s] and the check in ververs both index by the speed value, so the speed constants have
    // to run 0, 1, 2 in this order.
    for (int s = SNELHEID_STAP; s <= SNELHEID_SNEL; ++s) {
        QAction* a = balk->addAction(QString::fromLatin1(namen[s]));
        a->setObjectName(QString::fromLatin1(namen[s]));
        a->setCheckable(true);
        a->setData(s);
        snelheden_->addAction(a);
        connect(a, &QAction::triggered, this, [this, s] {
            machine_.snelheidsknop(s);
            ververs();
        });
    }

    // These wrappers read the callbacks only when called, so the owner can set them after
    // construction; with no stap set, a step reports false.
    machine_.stap = [this] { return stap ? stap() : false; };
    machine_.einde = [this] {
        if (einde) einde();
    };
    connect(&timer_, &QTimer::timeout, this, [this] {
        machine_.tik();
        ververs();
    });
    // A 0 ms timer fires once pending events have been handled, giving extra steps between the
    // regular ticks.
    rust_.setInterval(0);
    connect(&rust_, &QTimer::timeout, this, [this] {
        machine_.rust();
        ververs();
    });
    ververs();
}

QAction* Loopknoppen::knop(const char* naam) const {
    const QString n = QString::fromLatin1(naam);
    for (QAction* a : {start_, stop_, onderbreken_, doorgaan_})
        if (a->objectName() == n) return a;
    for (QAction* a : snelheden_->actions())
        if (a->objectName() == n) return a;
    return nullptr;
}

void Loopknoppen::start() {
    if (machine_.bezig()) return;
    // voorbereiden can block the start by returning false.
    if (voorbereiden && !voorbereiden()) return;
    machine_.start();
    ververs();
}

void Loopknoppen::stop() {
    machine_.stop();
    ververs();
}

void Loopknoppen::tiknu() {
    machine_.tik();
    ververs();
}

void Loopknoppen::zetsnelheid(int snelheid) {
    machine_.zetwachttellen(snelheid);
    ververs();
}

void Loopknoppen::actief(bool aan) {
    actief_ = aan;
    // Losing activation stops the run only when stopbijverlaten is set.
    if (!aan && stopbijverlaten) machine_.stop();
    ververs();
}

bool Loopknoppen::toets(QKeyEvent* e) {
    const QString t = e->text();
    // Only a single ASCII character is passed along; anything else becomes 0, and Escape is
    // flagged separately.
    const char teken = t.size() == 1 && t[0].unicode() < 128 ? char(t[0].unicode()) : 0;
    const bool genomen = machine_.toets(looptoets(teken, e->key() == Qt::Key_Escape));
    if (genomen) ververs();
    return genomen;
}

void Loopknoppen::bewaak(QWidget* venster) {
    venster_ = venster;
    venster->installEventFilter(this);
}

bool Loopknoppen::eventFilter(QObject* o, QEvent* e) {
    if (o == venster_) {
        // A key press is swallowed only when the machine used it.
        if (e->type() == QEvent::KeyPress && toets(static_cast<QKeyEvent*>(e))) return true;
        if (e->type() == QEvent::ActivationChange) actief(venster_->isActiveWindow());
    }
    return QObject::eventFilter(o, e);
}

void Loopknoppen::ververs() {
    const bool bezig = machine_.bezig();
    start_->setEnabled(!bezig);
    stop_->setEnabled(bezig);
    onderbreken_->setEnabled(machine_.onderbrekenaan());
    doorgaan_->setEnabled(machine_.doorgaanaan());
    const std::string hint = machine_.doorgaanhint();
    const QString tekst = hint.empty() ? QStringLiteral("Doorgaan") : QString::fromStdString(hint);
    doorgaan_->setText(tekst);
    doorgaan_->setToolTip(tekst);
    snelheden_->actions().at(machine_.snelheid())->setChecked(true);

    // The timer only runs while a run goes freely.
    const bool tikken = bezig && machine_.timeraan() && machine_.pauze() == PAUZE_VRIJ;
    if (tikken) {
        // Restarting only on a change means refreshes between ticks do not reset the countdown of
        // a running timer.
        if (!timer_.isActive() || timer_.interval() != machine_.interval())
            timer_.start(machine_.interval());
    } else {
        timer_.stop();
    }
    // The extra idle steps apply only at the fast speed, while the window is active and the tempo
    // requests them.
    const bool rusten = tikken && actief_ && machine_.tempo().stappenbijrust &&
                        machine_.snelheid() == SNELHEID_SNEL;
    if (rusten && !rust_.isActive())
        rust_.start();
    else if (!rusten)
        rust_.stop();
    Q_EMIT gewijzigd();
}

} // namespace lumetra
