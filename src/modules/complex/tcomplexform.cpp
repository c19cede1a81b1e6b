/*
 * The window of the complex-functions module: a formula strip, two Complexpaneel widgets that show
 * the domain and range pictures held in vlakken_, and a bottom row with the join box, the sample
 * slider and the trace fields. voegtoe draws each figure the user makes as a tactie and appends it
 * to acties_. tekenassen clears both planes and replays acties_, so resizing, zooming, the slider
 * and the join box rebuild the same figures. The panels forward mouse events to domain and range
 * handlers, which keep the drag state, pending zoom boxes and trace crosses for each plane, and
 * bovenop draws these over the picture. doc_ refers to the caller's document pointer; the
 * definition dialog, Nieuw and Openen replace it, and prepareform follows each of them.
 */
#include "modules/complex/tcomplexform.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSlider>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

#include "editor/tformule.h"
#include "engine/numbertext.h"
#include "modules/complex/complexbestanden.h"
#include "modules/complex/tdefcomplexform.h"
#include "modules/diffeq/dvbestandkeuze.h"
#include "modules/frame/leesformule.h"
#include "modules/frame/modulevenster.h"
#include "plot/grafiek.h"

namespace lumetra {

namespace {

// Passed to TshoweditForm as this window's help number.
constexpr int HELP_COMPLEX = 1200;
// Half the size of the trace cross, in pixels.
constexpr int KRUIS = 10;

QRect geordend(QPoint a, QPoint b) {
    return QRect(a, b).normalized();
}

// Both sides must exceed MIN_ZOOMVAK, so a click or a thin drag never leaves a zoom box.
bool groot(QPoint a, QPoint b) {
    return std::abs(a.x() - b.x()) > MIN_ZOOMVAK && std::abs(a.y() - b.y()) > MIN_ZOOMVAK;
}

// Lines that invert what is under them.
void inverteer(QPainter& p) {
    // A white pen XORed with the pixel below inverts it, so the overlays show on the white
    // background and on coloured lines alike.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setPen(QPen(Qt::white, 0));
    p.setBrush(Qt::NoBrush);
}

QString getal(extended v) {
    return QString::fromStdString(getaltekst7(-1, v));
}

} // namespace

// ---- Complexpaneel -------------------------------------------------------------

Complexpaneel::Complexpaneel(QWidget* parent) : QWidget(parent) {
    // Move events then arrive without a pressed button, which trace needs.
    setMouseTracking(true);
    setMinimumSize(200, 200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// beeld points into the window's vlakken_ and is not owned here; the overlay is painted over it.
void Complexpaneel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (beeld) p.drawImage(0, 0, *beeld);
    if (bovenop) bovenop(p);
}

void Complexpaneel::mousePressEvent(QMouseEvent* e) {
    if (druk) druk(e);
}
void Complexpaneel::mouseMoveEvent(QMouseEvent* e) {
    if (beweeg) beweeg(e);
}
void Complexpaneel::mouseReleaseEvent(QMouseEvent* e) {
    if (los) los(e);
}
// A panel outside a Tcomplexform gets nothing redrawn.
void Complexpaneel::resizeEvent(QResizeEvent*) {
    // The window redraws both planes at their new size.
    if (auto* w = qobject_cast<Tcomplexform*>(window())) w->tekenassen();
}

// ---- Tcomplexform ----------------------------------------------------------------

Tcomplexform::Tcomplexform(std::unique_ptr<tcomplexobject>& doc, QString& pad, const QString& map,
                           const tinstelobject& profiel, QWidget* parent)
    : TshoweditForm(QStringLiteral("Complexe functies"), HELP_COMPLEX, &profiel, parent), doc_(doc),
      pad_(pad), map_(map) {
    // An empty caller pointer gets the first document, f(z) = z², so doc_ always holds a document
    // from here on.
    if (!doc_) doc_ = tcomplexobject::eerste();
    maakknoppen();
    voegslotknoppentoe();
    // The panels and the formula strip must exist before prepareform shows the function and
    // tekenassen draws into the panels.
    maakpaneel();
    resize(1100, 680);
    prepareform();
}

// With the callbacks cleared, events that reach the panels while they are torn down no longer call
// back into this window.
Tcomplexform::~Tcomplexform() {
    for (Complexpaneel* p : panelen_)
        p->druk = p->beweeg = p->los = nullptr, p->bovenop = nullptr;
}

void Tcomplexform::maakknoppen() {
    QMenu* bestand = menuBar()->addMenu(QStringLiteral("&Bestand"));
    // The object name is the text without '&': "Ops&laan als" becomes "Opslaan als".
    auto item = [this, bestand](const QString& tekst, auto doe) {
        QAction* a = bestand->addAction(tekst);
        a->setObjectName(QString(tekst).remove(QLatin1Char('&')));
        connect(a, &QAction::triggered, this, doe);
    };
    item(QStringLiteral("Nieuw"), [this] { nieuw(); });
    item(QStringLiteral("&Openen"), [this] { openen(); });
    item(QStringLiteral("&Opslaan"), [this] { opslaan(false); });
    item(QStringLiteral("Ops&laan als"), [this] { opslaan(true); });
    bestand->addSeparator();
    item(QStringLiteral("Hoofdmenu"), [this] { close(); });

    voegknoptoe(QStringLiteral("f(z)"), QStringLiteral("Functie en assen"), QStringLiteral("f(z)"),
                [this] { definieer(); });
    knoppenbalk()->addSeparator();
    voegknoptoe(QStringLiteral("Rooster"), QStringLiteral("Rechthoekig rooster afbeelden"),
                QStringLiteral("Rooster"), [this] { rooster(); });
    voegknoptoe(QStringLiteral("Polar grid"), QStringLiteral("Poolrooster afbeelden"),
                QStringLiteral("Polar grid"), [this] { polairtekenen(); });
    knoppenbalk()->addSeparator();
    gereedschappen_ = new QActionGroup(this);
    // At most one tool is checked, and clicking the checked tool again leaves none.
    gereedschappen_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    auto gereedschap = [this](const QString& tekst, const QString& hint, Gereedschap g) {
        // The trigger does nothing; the toggled handler below sets the tool.
        QAction* a = voegknoptoe(tekst, hint, tekst, [] {});
        a->setCheckable(true);
        gereedschappen_->addAction(a);
        connect(a, &QAction::toggled, this, [this, g](bool aan) {
            // When one tool replaces another, the old tool's toggled(false) may come after the new
            // one's toggled(true), so the old tool clears gereedschap_ only while it is still the
            // current one.
            if (aan)
                gereedschap_ = g;
            else if (gereedschap_ == g)
                gereedschap_ = GEEN;
        });
    };
    gereedschap(QStringLiteral("Lijn"), QStringLiteral("Lijn tekenen"), LIJN);
    gereedschap(QStringLiteral("Rechthoek"), QStringLiteral("Rechthoek tekenen"), RECHTHOEK);
    gereedschap(QStringLiteral("Cirkel"), QStringLiteral("Cirkel of ellips tekenen"), CIRKEL);
    gereedschap(QStringLiteral("Volgen"), QStringLiteral("Uit de vrije hand tekenen"), VOLGEN);
    gereedschap(QStringLiteral("Handmatig zoomen"), QStringLiteral("Rechthoek om in te zoomen"),
                ZOOMEN);
    traceknop_ = voegknoptoe(QStringLiteral("Trace"), QStringLiteral("Functiewaarde bij de muis"),
                             QStringLiteral("Trace"), [] {});
    traceknop_->setCheckable(true);
    connect(traceknop_, &QAction::toggled, this, [this](bool aan) { trace_ = aan; });
    knoppenbalk()->addSeparator();
    voegknoptoe(QStringLiteral("Schoon"), QStringLiteral("Alle figuren wissen"),
                QStringLiteral("Schoon"), [this] { schoon(); });
    voegknoptoe(QStringLiteral("Assen vierkant"), QStringLiteral("Gelijke eenheden op de assen"),
                QStringLiteral("Assen vierkant"), [this] { maakvierkant(); });
    voegknoptoe(QStringLiteral("Origineel"), QStringLiteral("Bereiken van het document"),
                QStringLiteral("Origineel"), [this] { origineel(); });
    knoppenbalk()->addSeparator();
}

void Tcomplexform::maakpaneel() {
    auto* midden = new QWidget(this);
    auto* laag = new QVBoxLayout(midden);
    auto* formulerij = new QHBoxLayout;
    formulerij->addWidget(new QLabel(QStringLiteral("f(z) = "), midden));
    voorschrift_ = leesformule(midden);
    formulerij->addWidget(leesformulestrook(voorschrift_, midden), 1);
    laag->addLayout(formulerij);

    auto* vlakrij = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        panelen_[i] = new Complexpaneel(midden);
        panelen_[i]->setObjectName(i == DOMEIN ? QStringLiteral("domein")
                                               : QStringLiteral("bereik"));
        panelen_[i]->beeld = &vlakken_[i].beeld;
        panelen_[i]->bovenop = [this, i](QPainter& p) { bovenop(i, p); };
        vlakrij->addWidget(panelen_[i], 1);
    }
    panelen_[DOMEIN]->druk = [this](QMouseEvent* e) { domeindruk(e); };
    panelen_[DOMEIN]->beweeg = [this](QMouseEvent* e) { domeinbeweeg(e); };
    panelen_[DOMEIN]->los = [this](QMouseEvent* e) { domeinlos(e); };
    panelen_[BEREIK]->druk = [this](QMouseEvent* e) { bereikdruk(e); };
    panelen_[BEREIK]->beweeg = [this](QMouseEvent* e) { bereikbeweeg(e); };
    panelen_[BEREIK]->los = [this](QMouseEvent* e) { bereiklos(e); };
    laag->addLayout(vlakrij, 1);

    auto* onder = new QHBoxLayout;
    verbinden_ = new QCheckBox(QStringLiteral("Punten verbinden"), midden);
    verbinden_->setChecked(true);
    connect(verbinden_, &QCheckBox::toggled, this, [this] { tekenassen(); });
    onder->addWidget(verbinden_);
    onder->addSpacing(12);
    onder->addWidget(new QLabel(QStringLiteral("Aantal punten voor berekening"), midden));
    schuif_ = new QSlider(Qt::Horizontal, midden);
    schuif_->setObjectName(QStringLiteral("punten"));
    schuif_->setRange(MIN_PUNTFACTOR, MAX_PUNTFACTOR);
    schuif_->setValue(MIN_PUNTFACTOR);
    schuif_->setPageStep(1);
    schuif_->setTickPosition(QSlider::TicksBelow);
    schuif_->setFixedWidth(140);
    onder->addWidget(schuif_);
    onder->addSpacing(12);
    auto vak = [this, midden, onder](const QString& label) {
        onder->addWidget(new QLabel(label, midden));
        auto* v = new QLineEdit(midden);
        v->setFixedWidth(90);
        connect(v, &QLineEdit::textEdited, this, [this] { leestrace(); });
        onder->addWidget(v);
        return v;
    };
    xvak_ = vak(QStringLiteral("x ="));
    yvak_ = vak(QStringLiteral("y ="));
    auto uitkomst = [midden, onder](const QString& label) {
        onder->addWidget(new QLabel(label, midden));
        auto* l = new QLabel(QStringLiteral("...."), midden);
        l->setMinimumWidth(90);
        onder->addWidget(l);
        return l;
    };
    ulabel_ = uitkomst(QStringLiteral("u ="));
    vlabel_ = uitkomst(QStringLiteral("v ="));
    onder->addStretch(1);
    laag->addLayout(onder);
    setCentralWidget(midden);
}

void Tcomplexform::kiesgereedschap(Gereedschap g) {
    for (QAction* a : gereedschappen_->actions())
        a->setChecked(false);
    // Indexed by the tool's value, so the order must follow the enum. A negative value or a
    // nullptr entry checks no button, and gereedschap_ is still set below.
    const char* namen[] = {"Handmatig zoomen", "Lijn", "Rechthoek", "Cirkel", nullptr, "Volgen"};
    if (g >= 0 && namen[g])
        if (QAction* a = knop(QString::fromLatin1(namen[g]))) a->setChecked(true);
    gereedschap_ = g;
}

void Tcomplexform::zettrace(bool aan) {
    traceknop_->setChecked(aan);
}

int Tcomplexform::factor() const {
    return schuif_->value();
}

// Cycles through 15 palette entries: counter 17 gives entry 2. Only lines, rectangles and ellipses
// advance the counter, so every segment of one freehand drag shares a colour.
BgrColor Tcomplexform::volgendekleur() const {
    return kleurenpalet[static_cast<std::size_t>(kleurteller_ % 15)];
}

// Resets both windows to the document's ranges and shows a copy of the function, so doc_->functie
// must be set.
void Tcomplexform::prepareform() {
    vensters_[DOMEIN] = documentvenster(doc_->domein);
    vensters_[BEREIK] = documentvenster(doc_->bereik);
    voorschrift_->toonfunctie(std::make_unique<tfunctie>(*doc_->functie));
    zetbestand(pad_);
    tekenassen();
}

void Tcomplexform::tekenassen() {
    // The guard covers calls that come before maakpaneel has made the panels.
    if (!panelen_[DOMEIN]) return;
    // Drags and zoom boxes are dropped because the pixel mapping changes and their pixels would
    // mean other values.
    sleept_ = {};
    zoomvakken_ = {};
    tekenvlak(vlakken_[DOMEIN], panelen_[DOMEIN]->size(), doc_->domein, vensters_[DOMEIN],
              QStringLiteral("Domein"), false);
    tekenvlak(vlakken_[BEREIK], panelen_[BEREIK]->size(), doc_->bereik, vensters_[BEREIK],
              QStringLiteral("Bereik"), true);
    // Every kept figure is sampled again with the current slider position and join setting.
    Complexafbeelder a(*doc_, vlakken_[DOMEIN], vlakken_[BEREIK], factor(),
                       verbinden_->isChecked());
    for (const tactie& t : acties_)
        a.teken(t);
    beeldveranderd();
}

void Tcomplexform::beeldveranderd() {
    for (Complexpaneel* p : panelen_)
        p->update();
}

// Only the new figure is drawn over the current pictures; it is then stored so the next tekenassen
// replays it.
void Tcomplexform::voegtoe(const tactie& a) {
    Complexafbeelder(*doc_, vlakken_[DOMEIN], vlakken_[BEREIK], factor(), verbinden_->isChecked())
        .teken(a);
    acties_.push_back(a);
    beeldveranderd();
}

void Tcomplexform::rooster() {
    tactie a;
    a.soort = Actiesoort::Rooster;
    voegtoe(a);
}

void Tcomplexform::polairtekenen() {
    tactie a;
    a.soort = Actiesoort::Polair;
    voegtoe(a);
}

void Tcomplexform::schoon() {
    acties_.clear();
    tekenassen();
}

// r corrects for pixels that are not square, and s is the number of pixels per x unit. The y range
// becomes r·height/s units long. For a 400×300 panel over x from -4 to 4, s is 50 and, with r = 1,
// y runs from -3 to 3 about its old midpoint. When ymin is 0 it stays 0 and only ymax moves. A
// window with xmax ≤ xmin is skipped.
void Tcomplexform::maakvierkant() {
    const extended r = static_cast<extended>(logicalDpiX()) / std::max(1, logicalDpiY());
    for (int i = 0; i < 2; ++i) {
        Venster& v = vensters_[i];
        const QSize maat = panelen_[i]->size();
        const extended s = maat.width() / (v.xmax - v.xmin);
        if (!(s > 0) || !std::isfinite(s)) continue;
        if (v.ymin != 0) {
            const extended midden = (v.ymin + v.ymax) / 2;
            const extended half = r / 2 * maat.height() / s;
            v.ymin = midden - half;
            v.ymax = midden + half;
        } else {
            v.ymax = r * maat.height() / s;
        }
    }
    tekenassen();
}

void Tcomplexform::origineel() {
    vensters_[DOMEIN] = documentvenster(doc_->domein);
    vensters_[BEREIK] = documentvenster(doc_->bereik);
    tekenassen();
}

// The domain cross is always placed. The range cross and the u, v values appear only for a finite
// defined image, otherwise "...".
void Tcomplexform::tekenpunten(extended x, extended y) {
    const Complexuitkomst u = doc_->waarde({x, y});
    const bool goed = u.ok && std::isfinite(u.w.re) && std::isfinite(u.w.im);
    ulabel_->setText(goed ? getal(u.w.re) : QStringLiteral("..."));
    vlabel_->setText(goed ? getal(u.w.im) : QStringLiteral("..."));
    kruisen_[DOMEIN] = vlakken_[DOMEIN].pixel({x, y});
    kruisen_[BEREIK].reset();
    if (goed) kruisen_[BEREIK] = vlakken_[BEREIK].pixel(u.w);
    beeldveranderd();
}

// Nothing changes until both fields parse as numbers.
void Tcomplexform::leestrace() {
    extended x, y;
    if (leesbereikgetal(xvak_->text().toStdString(), x) &&
        leesbereikgetal(yvak_->text().toStdString(), y))
        tekenpunten(x, y);
}

// Any press uses up a pending zoom box. A press strictly inside it zooms to the box: the top-left
// corner gives xmin and ymax, the bottom-right gives xmax and ymin. A press elsewhere only removes
// the box.
void Tcomplexform::inzoomen(int vlak, QPoint p) {
    const std::optional<QRect> vak = zoomvakken_[vlak];
    zoomvakken_[vlak].reset();
    if (vak && p.x() > vak->left() && p.x() < vak->right() && p.y() > vak->top() &&
        p.y() < vak->bottom()) {
        const Complexvlak& v = vlakken_[vlak];
        const complexgetal linksboven = v.waarde(vak->topLeft());
        const complexgetal rechtsonder = v.waarde(vak->bottomRight());
        Venster& w = vensters_[vlak];
        w.xmin = linksboven.re;
        w.xmax = rechtsonder.re;
        w.ymin = rechtsonder.im;
        w.ymax = linksboven.im;
        tekenassen();
        return;
    }
    beeldveranderd();
}

// Escape drops drags and pending zoom boxes without drawing anything.
void Tcomplexform::einde() {
    sleept_ = {};
    zoomvakken_ = {};
    beeldveranderd();
}

void Tcomplexform::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        einde();
        return;
    }
    TshoweditForm::keyPressEvent(e);
}

// ---- the mouse in the domain plane ----

void Tcomplexform::domeindruk(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    // A pending zoom box takes the press before any tool: in this plane it zooms or is cancelled,
    // in the range plane it is cancelled.
    if (zoomvakken_[DOMEIN]) {
        inzoomen(DOMEIN, p);
        return;
    }
    if (zoomvakken_[BEREIK]) {
        zoomvakken_[BEREIK].reset();
        beeldveranderd();
        return;
    }
    if (e->button() != Qt::LeftButton) return;
    // The tool is fixed for the whole drag, even if another is chosen meanwhile.
    modus_ = gereedschap_;
    if (modus_ == GEEN) return;
    sleept_[DOMEIN] = true;
    begin_[DOMEIN] = huidig_[DOMEIN] = p;
}

void Tcomplexform::domeinbeweeg(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    // Trace follows the mouse also without a drag. setText does not emit textEdited, so leestrace
    // is not called a second time.
    if (trace_) {
        const complexgetal z = vlakken_[DOMEIN].waarde(p);
        xvak_->setText(getal(z.re));
        yvak_->setText(getal(z.im));
        tekenpunten(z.re, z.im);
    }
    if (!sleept_[DOMEIN]) return;
    // Freehand drawing adds a short line from the previous mouse position to this one at each
    // move, each drawn and kept at once, all in one colour.
    if (modus_ == VOLGEN) {
        const complexgetal a = vlakken_[DOMEIN].waarde(huidig_[DOMEIN]);
        const complexgetal b = vlakken_[DOMEIN].waarde(p);
        voegtoe({Actiesoort::Lijn, a.re, a.im, b.re, b.im, volgendekleur()});
    }
    huidig_[DOMEIN] = p;
    panelen_[DOMEIN]->update();
}

void Tcomplexform::domeinlos(QMouseEvent* e) {
    if (!sleept_[DOMEIN]) return;
    sleept_[DOMEIN] = false;
    const QPoint p = e->position().toPoint();
    const complexgetal a = vlakken_[DOMEIN].waarde(begin_[DOMEIN]);
    const complexgetal b = vlakken_[DOMEIN].waarde(p);
    const tactie figuur{Actiesoort::Lijn, a.re, a.im, b.re, b.im, volgendekleur()};
    switch (modus_) {
    case LIJN:
    case RECHTHOEK:
    case CIRKEL: {
        tactie t = figuur;
        // Ellipses use the dragged box's corners as their bounding box.
        t.soort = modus_ == LIJN        ? Actiesoort::Lijn
                  : modus_ == RECHTHOEK ? Actiesoort::Rechthoek
                                        : Actiesoort::Ellips;
        voegtoe(t);
        ++kleurteller_;
        break;
    }
    case ZOOMEN:
        // The box only waits here; the next press inside it zooms.
        if (groot(begin_[DOMEIN], p)) zoomvakken_[DOMEIN] = geordend(begin_[DOMEIN], p);
        break;
    default: break;
    }
    beeldveranderd();
}

// ---- the mouse in the range plane ----

void Tcomplexform::bereikdruk(QMouseEvent* e) {
    // The range plane has no tools: every left drag there proposes a zoom box. A pending box in
    // the domain is cancelled first.
    const QPoint p = e->position().toPoint();
    zoomvakken_[DOMEIN].reset();
    if (zoomvakken_[BEREIK]) {
        inzoomen(BEREIK, p);
        return;
    }
    if (e->button() != Qt::LeftButton) return;
    sleept_[BEREIK] = true;
    begin_[BEREIK] = huidig_[BEREIK] = p;
    beeldveranderd();
}

void Tcomplexform::bereikbeweeg(QMouseEvent* e) {
    if (!sleept_[BEREIK]) return;
    huidig_[BEREIK] = e->position().toPoint();
    panelen_[BEREIK]->update();
}

void Tcomplexform::bereiklos(QMouseEvent* e) {
    if (!sleept_[BEREIK]) return;
    sleept_[BEREIK] = false;
    const QPoint p = e->position().toPoint();
    if (groot(begin_[BEREIK], p)) zoomvakken_[BEREIK] = geordend(begin_[BEREIK], p);
    beeldveranderd();
}

void Tcomplexform::bovenop(int vlak, QPainter& p) {
    inverteer(p);
    if (sleept_[vlak]) {
        const QRect vak = geordend(begin_[vlak], huidig_[vlak]);
        // During a drag the line and circle tools preview their shape. Rectangles, zooms and every
        // range-plane drag preview a box, and freehand needs no preview because its segments are
        // already drawn.
        if (vlak == DOMEIN && modus_ == LIJN)
            p.drawLine(begin_[vlak], huidig_[vlak]);
        else if (vlak == DOMEIN && modus_ == CIRKEL)
            p.drawEllipse(vak);
        else if (vlak == BEREIK || modus_ == RECHTHOEK || modus_ == ZOOMEN)
            p.drawRect(vak);
    }
    if (zoomvakken_[vlak]) p.drawRect(*zoomvakken_[vlak]);
    if (kruisen_[vlak]) {
        const QPointF k = *kruisen_[vlak];
        p.drawLine(k - QPointF(KRUIS, 0), k + QPointF(KRUIS, 0));
        p.drawLine(k - QPointF(0, KRUIS), k + QPointF(0, KRUIS));
    }
}

// ---- the document ----

bool Tcomplexform::definieer() {
    // HOOFDMENU closes the whole window. On acceptance the dialog's document replaces doc_, a
    // non-empty path replaces pad_, the figures are cleared and leestrace recomputes u and v at
    // the trace fields under the new function.
    Tdefcomplexform dialoog(*doc_, map_, this);
    const int uitkomst = dialoog.exec();
    if (uitkomst == Tdefcomplexform::HOOFDMENU) {
        close();
        return false;
    }
    if (uitkomst != QDialog::Accepted) return false;
    doc_ = dialoog.neemdocument();
    if (!dialoog.pad().isEmpty()) pad_ = dialoog.pad();
    acties_.clear();
    prepareform();
    leestrace();
    return true;
}

void Tcomplexform::nieuw() {
    doc_ = std::make_unique<tcomplexobject>();
    pad_.clear();
    acties_.clear();
    prepareform();
}

void Tcomplexform::openen() {
    // Nothing changes unless a file was opened into doc_.
    if (!openbestand<tcomplexobject>(this, cmpsoort(), map_, pad_, laadcmp, doc_)) return;
    acties_.clear();
    prepareform();
}

void Tcomplexform::opslaan(bool als) {
    // The shown file name changes only when saving succeeds.
    if (bewaarbestand(this, cmpsoort(), map_, als, pad_,
                      [this](const QString& pad) { return bewaarcmp(*doc_, pad); }))
        zetbestand(pad_);
}

QImage Tcomplexform::afbeelding() const {
    const QImage& a = vlakken_[DOMEIN].beeld;
    const QImage& b = vlakken_[BEREIK].beeld;
    // The planes sit side by side. The picture is as high as the taller plane, with white under
    // the shorter one.
    QImage beeld(a.width() + b.width(), std::max(a.height(), b.height()), QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    p.drawImage(0, 0, a);
    p.drawImage(a.width(), 0, b);
    return beeld;
}

} // namespace lumetra
