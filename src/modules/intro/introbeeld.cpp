/*
 * Turns the formula pieces from introrekenen into an edit tree for a formula control, sets up and
 * adjusts the axes of the introductory modules from a settings profile, and provides two widgets.
 * Introbeeld keeps a white bitmap that its tekenaar callback fills whenever herteken runs, which
 * includes every resize. Each paint copies that bitmap and then lets bovenop draw on top, so
 * moving a marker only needs an update. Mouse actions leave the widget as signals, while keys and
 * Tab go to callbacks that may claim them. Aanuitgroep shows its content widget only while its
 * "Aan" button is checked.
 */
#include "modules/intro/introbeeld.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editor/editnode.h"
#include "editor/tformule.h"
#include "engine/numbertext.h"
#include "graphwin/asopties.h"
#include "graphwin/tasinstelform.h"
#include "modules/frame/modulevenster.h"
#include "shell/instelobject.h"

namespace lumetra {

namespace intro {

// Each piece becomes one child of a list node: text becomes a text box, a fraction becomes a node
// holding the numerator box and then the denominator box, and a power or root becomes a node
// holding one box. voegtoe hands back the child it added, which is what lets the chained calls
// fill that child.
std::unique_ptr<teditnode> boomvan(const Formule& f) {
    auto root = maakknoop(LIJST, "hoofdlijst");
    auto vak = [](const std::string& t) { return maakknoop(TEKSTVAK, t); };
    for (const Stuk& s : f) {
        switch (s.soort) {
        case Stuk::Tekst: root->voegtoe(vak(s.a)); break;
        case Stuk::Deel: {
            teditnode* breuk = root->voegtoe(maakknoop(BREUK, "breuk"));
            breuk->voegtoe(vak(s.a));
            breuk->voegtoe(vak(s.b));
            break;
        }
        case Stuk::Macht: root->voegtoe(maakknoop(MACHT, "macht"))->voegtoe(vak(s.a)); break;
        case Stuk::Wortel: root->voegtoe(maakknoop(WORTEL, "wortel"))->voegtoe(vak(s.a)); break;
        }
    }
    // An empty formula still yields one empty text box, so the root never ends up without
    // children.
    if (root->count() == 0) root->voegtoe(vak(""));
    return root;
}

void toon(Tformule* control, const Formule& f) {
    auto functie = std::make_unique<tfunctie>("");
    functie->boom = boomvan(f);
    functie->leeg = f.empty();
    control->toonfunctie(std::move(functie));
    control->adjustSize();
}

} // namespace intro

t_assen introassen(const tinstelobject& profiel) {
    AsInstellingen in;
    in.xaxis = profiel.assen.xaxis;
    in.yaxis = profiel.assen.yaxis;
    in.eenheidx = profiel.assen.eenheidx;
    in.eenheidy = profiel.assen.eenheidy;
    in.from = profiel.from;
    in.to = profiel.to;
    in.asdikte = profiel.dikteassen;
    in.rastersoort = profiel.lijn;
    in.left_to_right = profiel.left_to_right;
    if (in.xaxis.empty()) in.xaxis = "x";
    if (in.yaxis.empty()) in.yaxis = "y";
    t_assen a(in);
    // Both ranges and their labels are copied from the horizontal axis, so the vertical axis
    // starts over the same span until vierkantassen rescales it.
    a.ymin = a.xmin, a.ymax = a.xmax;
    a.ymintekst = a.xmintekst, a.ymaxtekst = a.xmaxtekst;
    return a;
}

void vierkantassen(t_assen& assen, QSize maat) {
    Venster v = assen.venster();
    vierkantvenster(v, maat.width(), maat.height());
    // Only the vertical values are taken from the squared window, so the horizontal range stays as
    // set. The y labels are rebuilt from the new bounds.
    assen.ymin = v.ymin, assen.ymax = v.ymax;
    assen.ymintekst = getaltekst(-1, v.ymin);
    assen.ymaxtekst = getaltekst(-1, v.ymax);
}

bool wijzigintroassen(t_assen& assen, const tinstelobject& profiel, QWidget* ouder,
                      bool namenknop) {
    Asopties opties;
    opties.voorbeelden = asvoorbeelden(profiel.assen);
    opties.namenknop = namenknop;
    return assenInstellen(assen, opties, ouder).geaccepteerd;
}

// snap gives back a whole coordinate unchanged only when it lies at least half a unit inside both
// ends, so a point on an edge fails. With x from -5 to 5, x = -5 snaps to -4 and the test is
// false, while x = -4 passes.
bool binnenassen(const t_assen& assen, intro::Roosterpunt p) {
    return intro::snap(p.x, assen.xmin, assen.xmax) == p.x &&
           intro::snap(p.y, assen.ymin, assen.ymax) == p.y;
}

// Uses the same snapping but keeps the result: with x from -5 to 5, x = 7 becomes 4.
intro::Roosterpunt binnengehaald(const t_assen& assen, intro::Roosterpunt p) {
    return {intro::snap(p.x, assen.xmin, assen.xmax), intro::snap(p.y, assen.ymin, assen.ymax)};
}

Introbeeld::Introbeeld(QWidget* parent) : QWidget(parent) {
    // Strong focus lets the picture receive keys and Tab. Mouse tracking makes bewogen fire even
    // when no button is held. The opaque attribute matches paintEvent, which covers every pixel.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Introbeeld::herteken() {
    if (width() <= 0 || height() <= 0) return;
    // A fresh bitmap is made at the current size each time, and paintEvent compares sizes to tell
    // whether it is current. Without a tekenaar it stays plain white.
    achtergrond_ = QImage(size(), QImage::Format_RGB32);
    achtergrond_.fill(Qt::white);
    if (tekenaar) {
        QPainter p(&achtergrond_);
        tekenaar(p, size());
    }
    update();
}

void Introbeeld::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Until herteken has run at this size the bitmap is stale, so only white is shown and bovenop
    // is not called.
    if (achtergrond_.size() != size()) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    p.drawImage(0, 0, achtergrond_);
    // The overlay goes to the screen on each paint and never into the bitmap, which is why
    // toonbovenop only needs update.
    if (bovenop) bovenop(p);
}

void Introbeeld::resizeEvent(QResizeEvent*) {
    herteken();
}

void Introbeeld::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    Q_EMIT gedrukt(e->position().toPoint(), e->button(), e->modifiers());
}

void Introbeeld::mouseMoveEvent(QMouseEvent* e) {
    Q_EMIT bewogen(e->position().toPoint(), e->buttons());
}

void Introbeeld::mouseReleaseEvent(QMouseEvent* e) {
    Q_EMIT losgelaten(e->position().toPoint(), e->button());
}

void Introbeeld::keyPressEvent(QKeyEvent* e) {
    if (toets && toets(e)) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool Introbeeld::focusNextPrevChild(bool next) {
    // When tab has moved to another point, the focus stays on the picture; otherwise Qt moves it
    // on to the next widget.
    if (tab && tab(next)) return true;
    return QWidget::focusNextPrevChild(next);
}

Aanuitgroep::Aanuitgroep(const QString& titel, const QString& naam, QWidget* parent)
    : QGroupBox(titel, parent) {
    setObjectName(naam);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(6, 4, 6, 4);
    auto* rij = new QHBoxLayout;
    aan_ = new QRadioButton(QStringLiteral("Aan"), this);
    uit_ = new QRadioButton(QStringLiteral("Uit"), this);
    aan_->setObjectName(naam + QStringLiteral("aan"));
    uit_->setObjectName(naam + QStringLiteral("uit"));
    // Starting on Uit with the content hidden keeps the two in step. The toggled connection is
    // made only below, so no gewisseld is sent here.
    uit_->setChecked(true);
    rij->addWidget(aan_);
    rij->addWidget(uit_);
    rij->addStretch(1);
    kolom->addLayout(rij);
    vak_ = new QWidget(this);
    inhoud_ = new QVBoxLayout(vak_);
    inhoud_->setContentsMargins(0, 0, 0, 0);
    kolom->addWidget(vak_);
    vak_->hide();
    // Both buttons share this parent and so are mutually exclusive, which means aan_ toggles on
    // every switch in either direction. Watching aan_ alone therefore sends gewisseld once per
    // change, and zetaan on the side already checked sends nothing.
    connect(aan_, &QRadioButton::toggled, this, [this](bool aan) {
        vak_->setVisible(aan);
        Q_EMIT gewisseld(aan);
    });
}

bool Aanuitgroep::isaan() const {
    return aan_->isChecked();
}

void Aanuitgroep::zetaan(bool aan) {
    (aan ? aan_ : uit_)->setChecked(true);
}

} // namespace lumetra
