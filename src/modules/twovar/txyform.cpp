/*
 * The main window of the two-variable module: a 3-D pane and a level-line map side by side, with a
 * toolbar that shows or hides them, sets the 3-D switches, zooms the map and turns tracing on and
 * off. doc_ and pad_ refer to the caller's own document and path, so a definition accepted in the
 * dialog replaces them for the caller as well. Two sample grids are kept: raster_ for the 3-D
 * pane, rebuilt by nieuwraster, and kaartraster_ for the map, resampled only when the map's window
 * changes or nieuwraster resets it. Each pane paints a background picture with a separate overlay
 * (the trace point) on top, which is set by tekentrace.
 */
#include "modules/twovar/txyform.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QToolBar>

#include <algorithm>
#include <cmath>

#include "engine/numbertext.h"
#include "modules/frame/modulebeeld.h"
#include "modules/twovar/tdefxy2form.h"
#include "modules/twovar/xytekenen.h"
#include "platform/canvas.h"

namespace lumetra {

namespace {

// Passed to the frame as its help context; it matches the dialog's.
constexpr int HELP_XY = 600;

// The toolbar switches of the 3-D view and the document fields they set.
struct Schakelaar {
    const char* naam;
    // A pointer to a member of txyobject. It lets this one table drive the buttons in bouw,
    // prepareform and zetschakelaar.
    bool txyobject::*veld;
};
// Each name serves as the button text, the tooltip and the object name, and knop finds the button
// by that name, so every lookup must use exactly this spelling, "Y= Constant" included.
constexpr Schakelaar SCHAKELAARS[] = {{"X = Constant", &txyobject::xconstant},
                                      {"Y= Constant", &txyobject::yconstant},
                                      {"Assen", &txyobject::assen},
                                      {"Gevuld", &txyobject::gevuld}};

// The axes that "Originele assen" restores: names x and y, with the document's x and y ranges and
// their typed texts.
t_assen kaartassen(const txyobject& d) {
    t_assen a;
    a.xnaam = "x";
    a.ynaam = "y";
    a.xmin = d.xmin, a.xmax = d.xmax, a.ymin = d.ymin, a.ymax = d.ymax;
    a.xmintekst = d.xmintekst, a.xmaxtekst = d.xmaxtekst;
    a.ymintekst = d.ymintekst, a.ymaxtekst = d.ymaxtekst;
    return a;
}

// The map's window is the document's x and y range.
Venster documentkaart(const txyobject& d) {
    Venster v;
    v.xmin = d.xmin, v.xmax = d.xmax, v.ymin = d.ymin, v.ymax = d.ymax;
    return v;
}

// An exact comparison, so any change of the window, however small, causes a resample in
// kaartraster.
bool zelfde(const Venster& a, const Venster& b) {
    return a.xmin == b.xmin && a.xmax == b.xmax && a.ymin == b.ymin && a.ymax == b.ymax;
}

} // namespace

// ---- the 3-D pane --------------------------------------------------------------------

Xyvlak::Xyvlak(QWidget* parent) : QWidget(parent) {
    // paintEvent fills the whole rectangle (with the image or with white), so Qt need not clear it
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(120, 120);
}

void Xyvlak::zettekenaar(std::function<void(QPainter&, QSize)> t) {
    tekenaar_ = std::move(t);
    herteken();
}

void Xyvlak::zetbovenop(std::function<void(QPainter&)> t) {
    bovenop_ = std::move(t);
    update();
}

// Renders the background image at the widget's current size. An empty size leaves a null image,
// and paintEvent then paints white instead. The painter is closed before update, when its block
// ends.
void Xyvlak::herteken() {
    if (size().isEmpty()) {
        achtergrond_ = QImage();
    } else {
        achtergrond_ = offscreenBitmap(size());
        if (tekenaar_) {
            QPainter p(&achtergrond_);
            p.setFont(font());
            tekenaar_(p, size());
        }
    }
    update();
}

void Xyvlak::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (achtergrond_.isNull())
        p.fillRect(rect(), Qt::white);
    else
        p.drawImage(0, 0, achtergrond_);
    // The overlay is painted last, over the background.
    if (bovenop_) bovenop_(p);
}

// The background is sized to the widget, so a resize renders it again.
void Xyvlak::resizeEvent(QResizeEvent*) {
    herteken();
}

void Xyvlak::mousePressEvent(QMouseEvent* e) {
    // Only the left button reports a click.
    if (e->button() == Qt::LeftButton) Q_EMIT geklikt(e->position().toPoint());
}

// ---- the window ----------------------------------------------------------------------

Txyform::Txyform(std::unique_ptr<txyobject>& doc, QString& pad, const QString& map,
                 const tinstelobject& profiel, QWidget* parent)
    : TshoweditForm(QStringLiteral("Functies van twee variabelen"), HELP_XY, &profiel, parent),
      doc_(doc), pad_(pad), map_(map), profiel_(profiel) {
    // Widgets and actions come first, then the 3-D grid from the document, then the caption with
    // the file name.
    bouw();
    nieuwraster();
    zetbestand(pad_);
    resize(1100, 650);
}

Txyform::~Txyform() = default;

void Txyform::bouw() {
    auto maak = [this](const QString& tekst, const QString& hint, const QString& naam,
                       std::function<void(QAction*)> doe, bool schakelaar = false) {
        // The action passes itself (found again by name) to doe, so each handler can read the
        // action's checked state.
        QAction* a = voegknoptoe(tekst, hint, naam, [this, doe, naam] { doe(knop(naam)); });
        a->setCheckable(schakelaar);
        return a;
    };
    maak(QStringLiteral("voorschrift"), QStringLiteral("Wijzig formule"),
         QStringLiteral("voorschrift"), [this](QAction*) { definieer(); });
    // Both panes start shown, with their buttons checked.
    maak(
        QStringLiteral("3-D"), QStringLiteral("3-D beeld tonen"), QStringLiteral("3-D"),
        [this](QAction* a) { toon3d(a->isChecked()); }, true)
        ->setChecked(true);
    maak(
        QStringLiteral("Niveaulijnen"), QStringLiteral("Niveaulijnen tonen"),
        QStringLiteral("Niveaulijnen"), [this](QAction* a) { toonniveaus(a->isChecked()); }, true)
        ->setChecked(true);
    knoppenbalk()->addSeparator();
    // One checkable button per switch; clicking it writes the document field through
    // zetschakelaar.
    for (const Schakelaar& s : SCHAKELAARS) {
        const QString t = QString::fromLatin1(s.naam);
        maak(
            t, t, t, [this, veld = s.veld](QAction* a) { zetschakelaar(veld, a->isChecked()); },
            true);
    }
    knoppenbalk()->addSeparator();
    maak(QStringLiteral("Inzoomen"), QStringLiteral("Inzoomen"), QStringLiteral("Inzoomen"),
         [this](QAction*) { kaart_->inzoomen(); });
    maak(QStringLiteral("Uitzoomen"), QStringLiteral("Uitzoomen"), QStringLiteral("Uitzoomen"),
         [this](QAction*) { kaart_->uitzoomen(); });
    maak(QStringLiteral("Originele assen"), QStringLiteral("Originele assen"),
         QStringLiteral("Originele assen"),
         [this](QAction*) { kaart_->origineel(kaartassen(*doc_)); });
    maak(QStringLiteral("Vierkant"), QStringLiteral("Orthonormaal"), QStringLiteral("Vierkant"),
         [this](QAction*) { kaart_->vierkant(); });
    maak(
        QStringLiteral("Trace grafiek"), QStringLiteral("Trace grafiek"),
        QStringLiteral("Trace grafiek"), [this](QAction* a) { zettrace(a->isChecked()); }, true);
    voegslotknoppentoe();

    midden_ = new QWidget(this);
    auto* rij = new QHBoxLayout(midden_);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(2);
    links_ = new QWidget(midden_);
    auto* g = new QGridLayout(links_);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(2);
    vlak3d_ = new Xyvlak(links_);
    vlak3d_->setObjectName(QStringLiteral("vlak3d"));
    phibalk_ = new QSlider(Qt::Horizontal, links_);
    phibalk_->setObjectName(QStringLiteral("phi"));
    phibalk_->setRange(-90, 90);
    phibalk_->setToolTip(QStringLiteral("Hoek met de x-as"));
    tetabalk_ = new QSlider(Qt::Vertical, links_);
    tetabalk_->setObjectName(QStringLiteral("teta"));
    tetabalk_->setRange(0, 180);
    tetabalk_->setInvertedAppearance(true);
    tetabalk_->setToolTip(QStringLiteral("Hoek met de z-as"));
    g->addWidget(vlak3d_, 0, 0);
    g->addWidget(tetabalk_, 0, 1);
    g->addWidget(phibalk_, 1, 0);
    kaart_ = new Modulebeeld(midden_);
    kaart_->setObjectName(QStringLiteral("niveaukaart"));
    rij->addWidget(links_, 1);
    rij->addWidget(kaart_, 1);
    setCentralWidget(midden_);

    // The 3-D drawer keeps the returned view box in beeldvak_, which klik3d and the trace use to
    // map between pixels and the view.
    vlak3d_->zettekenaar(
        [this](QPainter& p, QSize maat) { beeldvak_ = tekenxy3d(p, maat, *doc_, raster_); });
    kaart_->zetvenster(documentkaart(*doc_));
    // The map drawer samples through kaartraster, so repainting with an unchanged window reuses
    // the cached grid.
    kaart_->zettekenaar([this](QPainter& p, QSize maat, const Venster& v) {
        return tekenniveaukaart(p, maat, *doc_, kaartraster(v));
    });
    connect(phibalk_, &QSlider::valueChanged, this, &Txyform::hoekgewijzigd);
    connect(tetabalk_, &QSlider::valueChanged, this, &Txyform::hoekgewijzigd);
    connect(vlak3d_, &Xyvlak::geklikt, this, &Txyform::klik3d);
    connect(kaart_, &Modulebeeld::geklikt, this, [this](QPoint p, Qt::MouseButton knop) {
        if (knop == Qt::LeftButton) klikkaart(p);
    });
    // A new map window (after a zoom, for instance) sets the trace overlays again.
    connect(kaart_, &Modulebeeld::venstergewijzigd, this, [this] { tekentrace(); });
    werkknoppen();
}

// Resamples only when there is no cached window or the window differs. For example, a zoom changes
// v, so f is sampled again over the new ranges at doc_->niveauraster points per side, and
// kaartteller_ goes up by one.
const Niveauraster& Txyform::kaartraster(const Venster& v) {
    if (!kaartvenster_ || !zelfde(*kaartvenster_, v)) {
        kaartraster_ =
            bemonster(xyfunctie(*doc_), v.xmin, v.xmax, v.ymin, v.ymax, doc_->niveauraster);
        kaartvenster_ = v;
        ++kaartteller_;
    }
    return kaartraster_;
}

// Builds the 3-D grid from the document's step counts. It also clears the map's cached window, so
// the next map paint resamples even over the same window, because the function may have changed.
void Txyform::nieuwraster() {
    raster_ = maakxyraster(xyfunctie(*doc_), xydoos(*doc_), doc_->xstappen, doc_->ystappen);
    ++rasterteller_;
    kaartvenster_.reset();
}

void Txyform::prepareform() {
    const txyobject& d = *doc_;
    nieuwraster();
    {
        // The signals are blocked so that moving the sliders does not call hoekgewijzigd, which
        // would overwrite the document's angles with clamped, rounded ones. For example, phi 120
        // shows as 90 on the slider while the document keeps 120.
        const QSignalBlocker a(phibalk_), b(tetabalk_);
        phibalk_->setValue(static_cast<int>(std::lround(std::clamp<extended>(d.phi, -90, 90))));
        tetabalk_->setValue(static_cast<int>(std::lround(std::clamp<extended>(d.teta, 0, 180))));
    }
    // Sets each switch button from the document silently, without running zetschakelaar.
    for (const Schakelaar& s : SCHAKELAARS) {
        QAction* a = knop(QString::fromLatin1(s.naam));
        const QSignalBlocker stil(a);
        a->setChecked(d.*s.veld);
    }
    // A new document drops the trace point and both overlays.
    tracepunt_.reset();
    vlak3d_->zetbovenop({});
    kaart_->zetbovenop({});
    vlak3d_->herteken();
    kaart_->zetvenster(documentkaart(d));
    zetbestand(pad_);
}

bool Txyform::definieer(const QString& laatste) {
    Tdefxy2form dialoog(*doc_, pad_, map_, profiel_, laatste, this);
    const bool ok = dialoog.exec() == QDialog::Accepted;
    if (!ok) {
        // On cancel, the window closes only when the leaving menu item was chosen and the window
        // is on screen.
        if (dialoog.naarhoofdmenu() && isVisible()) close();
        return false;
    }
    // The accepted document and the path used by the dialog's file menu replace the caller's
    // through the references.
    doc_ = dialoog.neemdocument();
    pad_ = dialoog.pad();
    prepareform();
    return true;
}

void Txyform::hoekgewijzigd() {
    txyobject& d = *doc_;
    // Slider values are whole degrees; their texts are updated too, so the document's typed text
    // matches the value.
    d.phi = phibalk_->value();
    d.teta = tetabalk_->value();
    d.phitekst = algemeengetal(d.phi);
    d.tetatekst = algemeengetal(d.teta);
    vlak3d_->herteken();
    tekentrace();
}

void Txyform::zetschakelaar(bool txyobject::*veld, bool aan) {
    (*doc_).*veld = aan;
    for (const Schakelaar& s : SCHAKELAARS)
        if (s.veld == veld) {
            QAction* a = knop(QString::fromLatin1(s.naam));
            const QSignalBlocker stil(a);
            a->setChecked(aan);
        }
    vlak3d_->herteken();
}

void Txyform::toon3d(bool aan) {
    // One pane always stays.
    if (!aan && kaart_->isHidden()) {
        knop(QStringLiteral("3-D"))->setChecked(true);
        return;
    }
    links_->setVisible(aan);
    knop(QStringLiteral("3-D"))->setChecked(aan);
    werkknoppen();
}

void Txyform::toonniveaus(bool aan) {
    if (!aan && links_->isHidden()) {
        knop(QStringLiteral("Niveaulijnen"))->setChecked(true);
        return;
    }
    kaart_->setVisible(aan);
    knop(QStringLiteral("Niveaulijnen"))->setChecked(aan);
    // Hiding the map also ends trace mode.
    if (!aan && trace_) zettrace(false);
    werkknoppen();
}

// The 3-D switches are enabled only while the 3-D pane shows; the zoom, axes and trace buttons
// only while the map shows.
void Txyform::werkknoppen() {
    const bool drie = !links_->isHidden();
    const bool niveaus = !kaart_->isHidden();
    for (const Schakelaar& s : SCHAKELAARS)
        knop(QString::fromLatin1(s.naam))->setEnabled(drie);
    for (const char* n : {"Inzoomen", "Uitzoomen", "Originele assen", "Vierkant", "Trace grafiek"})
        knop(QString::fromLatin1(n))->setEnabled(niveaus);
}

void Txyform::zettrace(bool aan) {
    trace_ = aan;
    {
        QAction* a = knop(QStringLiteral("Trace grafiek"));
        const QSignalBlocker stil(a);
        a->setChecked(aan);
    }
    // Turning tracing off clears the point and both overlays and redraws both panes. Turning it on
    // waits for a click.
    if (!aan) {
        tracepunt_.reset();
        vlak3d_->zetbovenop({});
        kaart_->zetbovenop({});
        vlak3d_->herteken();
        kaart_->herteken();
    }
}

void Txyform::klik3d(QPoint p) {
    // Needs tracing on, a 3-D picture already drawn (for beeldvak_), and a valid document.
    if (!trace_ || !beeldvak_ || !doc_->geldig) return;
    // Seen edge-on the base plane has no point under the mouse.
    const auto q = beeldvak_->projectie().basispunt(beeldvak_->wbij(p.x()), beeldvak_->vbij(p.y()));
    if (!q) return;
    tracepunt_ = q;
    tekentrace();
}

void Txyform::klikkaart(QPoint p) {
    if (!trace_ || !doc_->geldig) return;
    const schermafbeelding& a = kaart_->afbeelding();
    // The map's picture converts the clicked pixel to world x and y.
    tracepunt_ = Xypunt{a.xwaarde(p.x()), a.ywaarde(p.y())};
    tekentrace();
}

void Txyform::tekentrace() {
    if (!tracepunt_) return;
    const Xypunt t = *tracepunt_;
    // The overlays capture the point by value. The map overlay reads the map's current window at
    // each paint and passes its width.
    vlak3d_->zetbovenop([this, t](QPainter& p) {
        if (beeldvak_) tekentrace3d(p, *beeldvak_, *doc_, t.x, t.y);
    });
    kaart_->zetbovenop([this, t](QPainter& p) {
        const Venster& v = kaart_->venster();
        tekentraceniveau(p, kaart_->size(), kaart_->afbeelding(), *doc_, t.x, t.y, v.xmax - v.xmin);
    });
}

// The picture of whichever pane is shown; when both are shown, the middle widget holding both is
// grabbed.
QImage Txyform::afbeelding() const {
    if (links_->isHidden()) return kaart_->achtergrond();
    if (kaart_->isHidden()) return vlak3d_->achtergrond();
    return midden_->grab().toImage();
}

} // namespace lumetra
