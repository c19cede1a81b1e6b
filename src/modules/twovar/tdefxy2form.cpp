/*
 * Builds and runs the definition dialog of the two-variable module, and the small widget that
 * pictures the viewing direction. The dialog works on its own copy of the document in doc_.
 * toondocument fills every field from that copy. sluiten checks the fields in a fixed order and
 * only then writes them back and compiles, and okclick accepts only when sluiten succeeds. The
 * dialog's file menu (nieuw, openen, opslaan) replaces or saves doc_ and pad_ and then redisplays;
 * opslaan runs sluiten first, so only a checked document is saved.
 */
#include "modules/twovar/tdefxy2form.h"

#include <QAction>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

#include "editor/tformule.h"
#include "editor/tnumberedit.h"
#include "graphwin/getalvakken.h"
#include "modules/diffeq/dvbestandkeuze.h"
#include "modules/twovar/xybestanden.h"
#include "modules/twovar/xyoppervlak.h"
#include "platform/melding.h"
#include "platform/textcodec.h"

namespace lumetra {

namespace {

// Passed to the base dialog as its help context.
constexpr int HELP_XY = 600;
// Smallest gap allowed between the start and end of the x or y range; sluiten rejects anything
// narrower.
constexpr extended KLEINSTE_BREEDTE = 1e-10L;
// Largest absolute angle, in degrees, accepted for phi and teta.
constexpr extended GROOTSTE_HOEK = 360;

// The fixed title, followed by " | " and the bare file name (no folder) once a file is set; with
// an empty pad it is just the title.
QString titel(const QString& pad) {
    const QString t = QStringLiteral("Functies van twee variabelen");
    return pad.isEmpty() ? t : t + QStringLiteral(" | ") + QFileInfo(pad).fileName();
}

// Shows the stored text when there is any, so an entered expression is kept as it was typed; the
// bare number is shown only when no text was stored.
void zetvak(tnumberedit* vak, const std::string& tekst, extended waarde) {
    if (tekst.empty())
        vak->zetwaarde(waarde);
    else
        vak->zetinvoer(fromCp1252(tekst));
}

// The inverse of zetvak: keeps the trimmed text (as Cp1252 bytes) and the parsed value side by
// side in the document.
void neemvak(const tnumberedit* vak, std::string& tekst, extended& waarde) {
    tekst = toCp1252(vak->text().trimmed());
    waarde = vak->value();
}

} // namespace

// Built once on first use and shared by openen and opslaan.
const Dvbestandsoort& xysoort() {
    static const Dvbestandsoort s{QStringLiteral("3D functies (*.xy)|*.xy"), QStringLiteral("xy"),
                                  QStringLiteral("Openen functie van twee variabelen"),
                                  QStringLiteral("Opslaan functie van twee variabelen")};
    return s;
}

// ---- the viewing direction ---------------------------------------------------------

Xyrichting::Xyrichting(QWidget* parent) : QWidget(parent) {
    setMinimumSize(160, 120);
}

void Xyrichting::zethoeken(extended phi, extended teta) {
    phi_ = phi;
    teta_ = teta;
    update();
}

void Xyrichting::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const Xyprojectie pr(phi_, teta_);
    // The picture is drawn about the middle; a unit is half the height
    // upwards and, scaled to the screen's shape, less sideways.
    const double sy = height() / 2.0;
    const QScreen* s = screen();
    const double vorm = s && s->size().height() > 0
                            ? static_cast<double>(s->size().width()) / s->size().height()
                            : 4.0 / 3.0;
    // The horizontal unit follows the screen's shape. For example, on a 1920 x 1080 screen vorm is
    // about 1.78, so sx is about 1.05 sy; the 4:3 fallback gives about 0.78 sy.
    const double sx = vorm / 1.7 * sy;
    const QPointF m(width() / 2.0, height() / 2.0);
    // Projects a world point with the projection's w (across) and v (up). v is subtracted because
    // screen y grows downwards.
    auto pixel = [&](extended x, extended y, extended z) {
        return QPointF(m.x() + static_cast<double>(pr.w(x, y, z)) * sx,
                       m.y() - static_cast<double>(pr.v(x, y, z)) * sy);
    };
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    // The unit square of the base plane z = 0.
    const QPointF vierkant[] = {pixel(0, 0, 0), pixel(1, 0, 0), pixel(1, 1, 0), pixel(0, 1, 0)};
    p.drawPolygon(vierkant, 4);
    struct As {
        extended x, y, z;
        const char* naam;
    };
    // For each axis, the negative half is drawn thin and the positive half thick, with its name
    // just past the positive end.
    for (const As& a : {As{1, 0, 0, "x"}, As{0, 1, 0, "y"}, As{0, 0, 1, "z"}}) {
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(m, pixel(-a.x, -a.y, -a.z));
        p.setPen(QPen(Qt::black, 3));
        const QPointF eind = pixel(a.x, a.y, a.z);
        p.drawLine(m, eind);
        p.drawText(eind + QPointF(4, 0), QString::fromLatin1(a.naam));
    }
    const auto r = pr.richting();
    p.setPen(QPen(Qt::red, 3));
    p.drawLine(m, pixel(r[0], r[1], r[2]));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    // Shrunk by one pixel so the right and bottom border lines fall inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---- the dialog --------------------------------------------------------------------

Tdefxy2form::Tdefxy2form(const txyobject& doc, const QString& pad, const QString& map,
                         const tinstelobject& profiel, const QString& laatste, QWidget* parent)
    : Tdefdvbasis(profiel, laatste, HELP_XY, parent), doc_(std::make_unique<txyobject>(doc)),
      pad_(pad), map_(map) {
    // Looks up the leaving menu item by its text with the '&' removed. Choosing it marks
    // hoofdmenu_, which lets the caller tell leaving apart from a plain cancel; if no item is
    // found, nothing is connected.
    if (QAction* a = menuitem(QString(laatste).remove(QLatin1Char('&'))))
        connect(a, &QAction::triggered, this, [this] { hoofdmenu_ = true; });

    formule_ =
        maakformule(QStringLiteral("formule"), [](tfunctie& f) { return geldigxyvoorschrift(f); });
    auto* formulerij = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("f(x,y) ="), this);
    QFont letter = label->font();
    letter.setPixelSize(17);
    label->setFont(letter);
    formulerij->addWidget(label, 0, Qt::AlignVCenter);
    formulerij->addWidget(formule_, 0, Qt::AlignVCenter);
    formulerij->addStretch(1);
    hoofd()->addLayout(formulerij);
    hoofd()->addWidget(maaktoetsenrij());
    bouwtoetsen(QStringLiteral("x"), QStringLiteral("y"));

    auto* midden = new QHBoxLayout;
    QGroupBox* bereik = maakbereik(QStringLiteral("Bereik"), nullptr);
    // The cast relies on the range box having a QGridLayout; the z row is added to that same grid
    // as row 2.
    auto* g = static_cast<QGridLayout*>(bereik->layout());
    auto getalvak = [this](const char* naam, QWidget* ouder) {
        auto* vak = new tnumberedit(ouder);
        vak->setObjectName(QString::fromLatin1(naam));
        vak->setIncrement(0.1L);
        return vak;
    };
    // All six boxes step by 0.1 with their arrows.
    for (int i = 0; i < 4; ++i) {
        bereikvak(i)->setTospin(true);
        bereikvak(i)->setIncrement(0.1L);
    }
    zmin_ = getalvak("zmin", bereik);
    zmax_ = getalvak("zmax", bereik);
    g->addWidget(new QLabel(QStringLiteral("z-as van")), 2, 0);
    g->addWidget(zmin_, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("tot")), 2, 2);
    g->addWidget(zmax_, 2, 3);
    midden->addWidget(bereik, 1);

    auto* aantallen = new QGroupBox(QStringLiteral("Aantal stappen"), this);
    auto* a = new QGridLayout(aantallen);
    auto teller = [aantallen](const char* naam) {
        auto* s = new QSpinBox(aantallen);
        s->setObjectName(QString::fromLatin1(naam));
        // The spin boxes clamp the step and level counts to MIN_XYSTAPPEN..MAX_XYSTAPPEN, so no
        // separate check is needed in sluiten.
        s->setRange(MIN_XYSTAPPEN, MAX_XYSTAPPEN);
        return s;
    };
    xstappen_ = teller("xstappen");
    ystappen_ = teller("ystappen");
    niveaus_ = teller("niveaulijnen");
    a->addWidget(new QLabel(QStringLiteral("x")), 0, 0);
    a->addWidget(xstappen_, 0, 1);
    a->addWidget(new QLabel(QStringLiteral("y")), 1, 0);
    a->addWidget(ystappen_, 1, 1);
    a->addWidget(new QLabel(QStringLiteral("Aantal niveaulijnen")), 2, 0);
    a->addWidget(niveaus_, 2, 1);
    midden->addWidget(aantallen);

    auto* kijk = new QGroupBox(QStringLiteral("Kijkrichting"), this);
    auto* k = new QGridLayout(kijk);
    phi_ = getalvak("phi", kijk);
    teta_ = getalvak("teta", kijk);
    // The angles step by whole degrees rather than the 0.1 that getalvak sets.
    phi_->setIncrement(1);
    teta_->setIncrement(1);
    k->addWidget(new QLabel(QStringLiteral("Hoek met de x-as")), 0, 0);
    k->addWidget(phi_, 0, 1);
    k->addWidget(new QLabel(QStringLiteral("Hoek met de z-as")), 1, 0);
    k->addWidget(teta_, 1, 1);
    richting_ = new Xyrichting(kijk);
    richting_->setObjectName(QStringLiteral("richting"));
    k->addWidget(richting_, 2, 0, 1, 2);
    midden->addWidget(kijk, 1);
    hoofd()->addLayout(midden, 1);
    hoofd()->addWidget(maakknoppen());

    connect(phi_, &tnumberedit::gewijzigd, this, &Tdefxy2form::hoekengewijzigd);
    connect(teta_, &tnumberedit::gewijzigd, this, &Tdefxy2form::hoekengewijzigd);
    // Runs last, once every field exists; it also calls hoekengewijzigd, so the picture starts at
    // the document's angles.
    toondocument();
    formule_->setFocus();
}

Tdefxy2form::~Tdefxy2form() = default;

void Tdefxy2form::toondocument() {
    setWindowTitle(titel(pad_));
    const txyobject& d = *doc_;
    // The editor gets its own copy of the function, so editing it leaves doc_ alone until sluiten
    // succeeds.
    formule_->toonfunctie(std::make_unique<tfunctie>(*d.functie));
    zetvak(bereikvak(0), d.xmintekst, d.xmin);
    zetvak(bereikvak(1), d.xmaxtekst, d.xmax);
    zetvak(bereikvak(2), d.ymintekst, d.ymin);
    zetvak(bereikvak(3), d.ymaxtekst, d.ymax);
    zetvak(zmin_, d.zmintekst, d.zmin);
    zetvak(zmax_, d.zmaxtekst, d.zmax);
    zetvak(phi_, d.phitekst, d.phi);
    zetvak(teta_, d.tetatekst, d.teta);
    xstappen_->setValue(d.xstappen);
    ystappen_->setValue(d.ystappen);
    niveaus_->setValue(d.niveaulijnen);
    hoekengewijzigd();
}

void Tdefxy2form::hoekengewijzigd() {
    // Only when both boxes hold valid numbers; otherwise the picture keeps the last valid angles.
    if (phi_->correct() && teta_->correct()) richting_->zethoeken(phi_->value(), teta_->value());
}

bool Tdefxy2form::sluiten() {
    // A copy of the edited formula, moved into the document only after every check has passed.
    auto f = std::make_unique<tfunctie>(formule_->functie());
    if (!geldigxyvoorschrift(*f)) {
        weigerformule(formule_);
        return false;
    }
    // The checks run in order: formula, x and y boxes, range widths, z and angle boxes, then the
    // angle bounds. The first failure stops sluiten and returns false.
    if (!getalvakkencorrect({{bereikvak(0), "Begin horizontale as niet correct"},
                             {bereikvak(1), "Eind horizontale as niet correct"},
                             {bereikvak(2), "Onderkant verticale as niet correct"},
                             {bereikvak(3), "Bovenkant verticale as niet correct"}}))
        return false;
    // Compares the absolute difference, so a reversed range passes. For example, 1 to 1 + 1E-11
    // warns and puts the focus on the first box.
    auto tesmal = [](tnumberedit* a, tnumberedit* b) {
        if (std::fabs(b->value() - a->value()) >= KLEINSTE_BREEDTE) return false;
        melding(QStringLiteral("Kies groter domein of bereik"), MELDING_WAARSCHUWING);
        a->setFocus();
        return true;
    };
    // The y range spans the level map as the x range does, so it is held
    // to the same width.
    if (tesmal(bereikvak(0), bereikvak(1)) || tesmal(bereikvak(2), bereikvak(3))) return false;
    if (!getalvakkencorrect({{zmin_, "Onderkant z-as niet correct"},
                             {zmax_, "Bovenkant z-as niet correct"},
                             {phi_, "Hoek met de x-as niet correct"},
                             {teta_, "Hoek met de z-as niet correct"}}))
        return false;
    // Rejects an absolute value over 360; exactly -360 and 360 are accepted.
    for (tnumberedit* hoek : {phi_, teta_})
        if (std::fabs(hoek->value()) > GROOTSTE_HOEK) {
            melding(QStringLiteral("Kies een hoek van -360 tot 360 graden"), MELDING_WAARSCHUWING);
            hoek->setFocus();
            return false;
        }
    // Written only after every check has passed, so a failed check leaves doc_ as it was.
    txyobject& d = *doc_;
    neemvak(bereikvak(0), d.xmintekst, d.xmin);
    neemvak(bereikvak(1), d.xmaxtekst, d.xmax);
    neemvak(bereikvak(2), d.ymintekst, d.ymin);
    neemvak(bereikvak(3), d.ymaxtekst, d.ymax);
    neemvak(zmin_, d.zmintekst, d.zmin);
    neemvak(zmax_, d.zmaxtekst, d.zmax);
    neemvak(phi_, d.phitekst, d.phi);
    neemvak(teta_, d.tetatekst, d.teta);
    d.xstappen = xstappen_->value();
    d.ystappen = ystappen_->value();
    d.niveaulijnen = niveaus_->value();
    d.functie = std::move(f);
    // The result of compiling decides whether the dialog may close or save.
    return d.compileer();
}

void Tdefxy2form::okclick() {
    if (!sluiten()) return;
    // Marks the document valid only after sluiten has succeeded.
    doc_->geldig = true;
    accept();
}

void Tdefxy2form::nieuw() {
    // Also clears the path, so the caption shows just the title and the next save asks for a name.
    doc_ = txyobject::leeg();
    pad_.clear();
    toondocument();
}

void Tdefxy2form::openen() {
    // Loads through laadxy into doc_, and redisplays only when the load succeeded.
    if (openbestand(this, xysoort(), map_, pad_, laadxy, doc_)) toondocument();
}

void Tdefxy2form::opslaan(bool als) {
    if (!sluiten()) return;
    // Asks for a file name when "save as" was chosen or no path exists yet. After saving, the
    // caption is refreshed to show the new path.
    if (bewaarbestand(this, xysoort(), map_, als || pad_.isEmpty(), pad_,
                      [this](const QString& pad) { return bewaarxy(*doc_, pad); }))
        toondocument();
}

} // namespace lumetra
