/*
 * Builds the slider bar: an aqua left panel with the parameter list or name and the value box, a
 * ruler drawn into beeld_, and an aqua right panel with Origineel, Automaat and the speed slider.
 * All value and range logic lives in model_. Each user action (typing, dragging on the ruler, the
 * buttons, the timer) calls the model, and then na or getypt updates the box, redraws the ruler
 * and emits waardeGewijzigd. The ruler is a plain widget: the event filter paints beeld_ into it
 * and sends its mouse events to the model. maakschuifbalken builds one bar per slider parameter
 * name of a document.
 */
#include "graphwin/tframe1.h"

#include <algorithm>
#include <optional>

#include "plot/functielijst.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <array>

#include "platform/canvas.h"
#include "platform/colors.h"
#include "platform/textcodec.h"

namespace lumetra {

namespace {

// HOOGTE is the bar's fixed height, LINKSBREEDTE the left panel's usual width, and RECHTSBREEDTE
// the right panel's fixed width.
constexpr int HOOGTE = 40;
constexpr int LINKSBREEDTE = 204;
constexpr int RECHTSBREEDTE = 128;
// Below this a ruler has no room for its labels; the window gives way
// elsewhere (the list dock, the picture) before the ruler does.
constexpr int MINLINEAAL = 110;
// The left panel gives up its spare width before the ruler gets less.
constexpr int RUIMLINEAAL = 200;

// Without autoFillBackground the palette's Window colour would not be painted behind the widget.
void kleur(QWidget* w, BgrColor c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, toQColor(c));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The panels beside the ruler are aqua like the ruler itself.
QFrame* aquapaneel(QWidget* ouder, const char* naam, int breedte) {
    auto* paneel = new QFrame(ouder);
    paneel->setObjectName(naam);
    kleur(paneel, bgr::aqua);
    paneel->setFixedWidth(breedte);
    return paneel;
}

// The drag cursors are drawn here rather than loaded: black on a white
// rim, so that they show on the aqua ruler and on dark screens alike.
QPixmap leegcursorbeeld() {
    // Every cursor is 32x32 on a transparent ground, with its hotspot at the centre (16,16).
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    return pm;
}

// A closed hand: the range moves with the mouse.
QCursor maakGrijphand() {
    QPixmap pm = leegcursorbeeld();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    // The palm and four fingers of 4.25 px each start at x 8 and end at 25, matching the palm's
    // width of 17. simplified merges them into one outline, and the lines drawn after it mark the
    // gaps between the fingers.
    hand.addRoundedRect(QRectF(8, 13, 17, 13), 4, 4);
    for (int i = 0; i < 4; ++i)
        hand.addRoundedRect(QRectF(8 + i * 4.25, 9, 4.25, 7), 2, 2);
    hand.addRoundedRect(QRectF(4, 15, 6, 5), 2, 2); // thumb
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(hand.simplified());
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(8 + i * 4.25, 10), QPointF(8 + i * 4.25, 15));
    return QCursor(pm, 16, 16);
}

// A double arrow with a bar at the end that stays: links moves the left end
// of the range (the bar stands right), otherwise the right end.
QCursor maakRekpijl(bool links) {
    QPixmap pm = leegcursorbeeld();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // spiegel mirrors x about 16. With links the head is at x 3 and the bar at 27; otherwise the
    // head is at 29 and the bar at 5.
    auto spiegel = [links](qreal x) { return links ? x : 32 - x; };
    // Each shape is drawn twice, first wide in white and then thin in black on top, which gives
    // the white rim.
    for (const auto& [kleur, dikte] : {std::pair{Qt::white, 4.0}, std::pair{Qt::black, 1.6}}) {
        p.setPen(QPen(kleur, dikte, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(kleur);
        p.drawLine(QPointF(spiegel(5), 16), QPointF(spiegel(25), 16));
        p.drawLine(QPointF(spiegel(27), 8), QPointF(spiegel(27), 24));
        const std::array<QPointF, 3> punt{QPointF(spiegel(3), 16), QPointF(spiegel(10), 11),
                                          QPointF(spiegel(10), 21)};
        p.drawPolygon(punt.data(), static_cast<int>(punt.size()));
    }
    return QCursor(pm, 16, 16);
}

// The ruler of a model laid out for the canvas' size.
void tekenlineaal(Canvas& c, const Schuifmodel& m) {
    // The model's layout gives the sizes. The base line lies at lijnhoogte, with 5 px ticks up and
    // down at both ends.
    const int w = m.breedte, h = m.hoogte, lh = m.lijnhoogte;
    c.setBrush({bgr::aqua, BrushStyle::Solid});
    c.fillRect(0, 0, w, h);
    c.setPen({});
    c.line(0, lh, w, lh);
    c.line(0, lh - 5, 0, lh + 5);
    c.line(w - 1, lh - 5, w - 1, lh + 5);

    // The marker is a yellow triangle 20 px wide that points down onto the line at markerx, with a
    // 5 px band along its top.
    const int x = m.markerx(w);
    c.setBrushColor(bgr::yellow);
    const std::array<QPoint, 3> driehoek{QPoint(x - 10, lh - 10), QPoint(x + 10, lh - 10),
                                         QPoint(x, lh)};
    c.polygon(driehoek);
    c.rectangle(x - 10, lh - 10, x + 10, lh - 5);

    c.setBrushColor(bgr::aqua);
    // Each label starts at labelvan 5 px below the line, with a 5 px tick at its pixel.
    for (const tstreep& s : m.strepen) {
        c.textOut(s.labelvan, lh + 5, s.label);
        c.line(s.pixel, lh, s.pixel, lh + 5);
    }
}

} // namespace

TFrame1::TFrame1(QWidget* parent)
    : QFrame(parent), grijphand_(maakGrijphand()), reklinks_(maakRekpijl(true)),
      rekrechts_(maakRekpijl(false)) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    kleur(this, bgr::white);
    setFixedHeight(HOOGTE);

    // The frame's bevel already keeps the panels off the edge.
    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(0);
    rij->addWidget(maakLinks());
    // The ruler widget's painting, resizing and mouse go through eventFilter, and tracking lets
    // the cursor change without a button held.
    lineaal_ = new QWidget(this);
    lineaal_->setObjectName("lineaal");
    lineaal_->setMouseTracking(true);
    lineaal_->setAttribute(Qt::WA_OpaquePaintEvent);
    lineaal_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    lineaal_->setMinimumWidth(MINLINEAAL);
    lineaal_->installEventFilter(this);
    rij->addWidget(lineaal_, 1);
    rij->addWidget(maakRechts());

    // The timer must exist before snelheidGewijzigd, which sets its interval; the panels must
    // exist before waardebox_ and paslinksaan are used.
    timer_ = new QTimer(this);
    timer_->setObjectName("automaattimer");
    connect(timer_, &QTimer::timeout, this, &TFrame1::timerstap);
    snelheidGewijzigd(model_.snelheid);
    waardebox_->setText(fromCp1252(model_.tekst));
    paslinksaan();
}

TFrame1::~TFrame1() = default;

QWidget* TFrame1::maakLinks() {
    QFrame* paneel = aquapaneel(this, "linkerpaneel", LINKSBREEDTE);
    links_ = paneel;
    auto* rij = new QHBoxLayout(paneel);
    rij->setContentsMargins(4, 2, 4, 2);
    rij->setSpacing(4);

    lijst_ = new QComboBox(paneel);
    lijst_->setObjectName("parameterlijst");
    // The combo box and name label start hidden; zetparameters shows at most one of them.
    lijst_->setFixedWidth(84);
    lijst_->hide();
    naamlabel_ = new QLabel(paneel);
    naamlabel_->setObjectName("naam");
    naamlabel_->hide();
    auto* is = new QLabel("=", paneel);
    waardebox_ = new QLineEdit(paneel);
    waardebox_->setObjectName("waarde");
    // At least room for a value such as "-1000.000" and the box's frame.
    waardebox_->setMinimumWidth(
        waardebox_->fontMetrics().horizontalAdvance(QStringLiteral("-00000.000")) + 14);
    rij->addWidget(lijst_);
    rij->addWidget(naamlabel_);
    rij->addWidget(is);
    rij->addWidget(waardebox_, 1);

    connect(lijst_, &QComboBox::currentIndexChanged, this, &TFrame1::kies);
    // textEdited fires only on the user's typing, not on the setText in na, so showing the model's
    // text never loops back into getypt.
    connect(waardebox_, &QLineEdit::textEdited, this, &TFrame1::getypt);
    return paneel;
}

void TFrame1::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    paslinksaan();
}

void TFrame1::paslinksaan() {
    if (!links_ || !links_->layout()) return;
    // Example with frameWidth 1: at width 600, vrij = 600-2-128-200 = 270, clamped to 204. At
    // width 450, vrij = 120, which is raised to inhoud. The upper bound max(inhoud, 204) keeps
    // std::clamp's lower bound no higher than its upper bound when the controls need more than
    // 204.
    const int inhoud = links_->layout()->minimumSize().width();
    const int vrij = width() - 2 * frameWidth() - RECHTSBREEDTE - RUIMLINEAAL;
    const int breedte = std::clamp(vrij, inhoud, std::max(inhoud, LINKSBREEDTE));
    if (breedte != links_->width()) links_->setFixedWidth(breedte);
    // Set here, the layout does not raise it to the panel's present width.
    setMinimumWidth(2 * frameWidth() + inhoud + MINLINEAAL + RECHTSBREEDTE);
}

QWidget* TFrame1::maakRechts() {
    QFrame* paneel = aquapaneel(this, "rechterpaneel", RECHTSBREEDTE);
    auto* rooster = new QGridLayout(paneel);
    rooster->setContentsMargins(2, 1, 2, 1);
    rooster->setSpacing(1);

    QFont klein = font();
    // 80% of the font, but at least 6 points; this also catches a pointSizeF of -1 when the font
    // is sized in pixels.
    klein.setPointSizeF(std::max<qreal>(6, klein.pointSizeF() * 0.8));
    origineel_ = new QPushButton("Origineel", paneel);
    origineel_->setObjectName("origineel");
    automaat_ = new QPushButton("Automaat", paneel);
    automaat_->setObjectName("automaat");
    automaat_->setCheckable(true);
    auto* snelheidlabel = new QLabel("Snelheid", paneel);
    snelheid_ = new QSlider(Qt::Horizontal, paneel);
    snelheid_->setObjectName("snelheid");
    snelheid_->setRange(0, MAX_SCHUIFSNELHEID);
    snelheid_->setPageStep(1);
    snelheid_->setValue(model_.snelheid);
    snelheid_->setToolTip("Snelheid");
    for (QWidget* w : {static_cast<QWidget*>(origineel_), static_cast<QWidget*>(automaat_),
                       static_cast<QWidget*>(snelheidlabel), static_cast<QWidget*>(snelheid_)}) {
        w->setFont(klein);
        // Two rows of 17 px fit inside the 40 px bar.
        w->setFixedHeight(17);
    }
    rooster->addWidget(origineel_, 0, 0);
    rooster->addWidget(automaat_, 0, 1);
    rooster->addWidget(snelheidlabel, 1, 0);
    rooster->addWidget(snelheid_, 1, 1);

    connect(origineel_, &QPushButton::clicked, this, &TFrame1::origineelKlik);
    connect(automaat_, &QPushButton::toggled, this, &TFrame1::automaatGeschakeld);
    connect(snelheid_, &QSlider::valueChanged, this, &TFrame1::snelheidGewijzigd);
    return paneel;
}

// ---- the owner's side -------------------------------------------------------

void TFrame1::zetparameters(std::vector<std::pair<std::string, tparam>> lijst) {
    parameters_ = std::move(lijst);
    {
        // Signals are blocked so that clearing and filling the combo box do not call kies on a
        // half-filled list; kies is called once, at the end.
        const QSignalBlocker stil(lijst_);
        lijst_->clear();
        for (const auto& [naam, param] : parameters_)
            lijst_->addItem(fromCp1252(naam));
    }
    // The combo box shows for more than one name, the label for exactly one, and neither for none.
    lijst_->setVisible(parameters_.size() > 1);
    naamlabel_->setVisible(parameters_.size() == 1);
    naamlabel_->setText(parameters_.size() == 1 ? fromCp1252(parameters_[0].first) : QString());
    // Showing the combo box or the label changes the left panel's minimum width, so the panel is
    // fitted again.
    paslinksaan();
    if (!parameters_.empty()) {
        const QSignalBlocker stil(lijst_);
        lijst_->setCurrentIndex(0);
    }
    // With an empty list, kies(-1) returns at once, so no signal is sent.
    kies(parameters_.empty() ? -1 : 0);
}

void TFrame1::kies(int index) {
    // An index of -1 (as a cleared combo box gives) or one past the end is ignored.
    if (index < 0 || static_cast<std::size_t>(index) >= parameters_.size()) return;
    const auto& [naam, p] = parameters_[static_cast<std::size_t>(index)];
    naam_ = fromCp1252(naam);
    // bewaar is true, so p.begin becomes both the value and what "Origineel" returns to.
    zetbereik(true, p.begin, p.tot, p.van);
    Q_EMIT parameterGekozen(naam_);
}

void TFrame1::zetbereik(bool bewaar, extended waarde, extended tot, extended van) {
    const extended vorige = model_.schuifwaarde;
    // Only when the model takes the new range are the box, the ruler and the owner updated.
    if (model_.zetbereik(bewaar, waarde, tot, van)) na(vorige);
}

void TFrame1::na(extended vorige) {
    const QString t = fromCp1252(model_.tekst);
    const bool tekstanders = waardebox_->text() != t;
    if (tekstanders) waardebox_->setText(t);
    schuifteken();
    // A new text with the same value still emits, as does a new value.
    if (tekstanders || model_.schuifwaarde != vorige)
        Q_EMIT waardeGewijzigd(naam_, model_.schuifwaarde);
}

void TFrame1::getypt(const QString& tekst) {
    // When the model refuses the typed text, the box keeps it but the value and the ruler stay as
    // they were.
    if (!model_.zetgetypt(toCp1252(tekst))) return;
    schuifteken();
    Q_EMIT waardeGewijzigd(naam_, model_.schuifwaarde);
}

// ---- buttons and the automatic run -------------------------------------------

bool TFrame1::automaatloopt() const {
    return automaat_->isChecked();
}

void TFrame1::origineelKlik() {
    const extended vorige = model_.schuifwaarde;
    model_.origineelterug();
    na(vorige);
}

void TFrame1::automaatGeschakeld(bool aan) {
    if (aan)
        timer_->start(schuifsnelheid(model_.snelheid).interval);
    else
        timer_->stop();
    schuifteken();
}

void TFrame1::snelheidGewijzigd(int s) {
    model_.zetsnelheid(s);
    // The interval is read from model_.snelheid after zetsnelheid, not from s. In the constructor
    // this only sets the interval, because the timer is not running yet.
    timer_->setInterval(schuifsnelheid(model_.snelheid).interval);
}

void TFrame1::timerstap() {
    const extended vorige = model_.schuifwaarde;
    model_.automaatstap();
    na(vorige);
}

// ---- the ruler -------------------------------------------------------------

void TFrame1::schuifteken() {
    const QSize maat = lineaal_->size();
    const qreal ratio = lineaal_->devicePixelRatioF();
    // The bitmap is rebuilt only when the size or the pixel ratio changes. It holds device pixels:
    // a 300x32 ruler at ratio 2.0 needs 600x64.
    if (beeld_.size() != maat * ratio || beeld_.devicePixelRatio() != ratio)
        beeld_ = offscreenBitmap(maat, ratio, bgr::aqua);
    // A ruler without a size is not drawn but is still asked to repaint.
    if (!maat.isEmpty()) {
        QPainter p(&beeld_);
        Canvas c(p);
        const QFont& f = lineaal_->font();
        // pointSize is -1 for a font set in pixels; 9 is used then.
        c.setFont({f.family(), f.pointSize() > 0 ? f.pointSize() : 9});
        // The model lays out the labels with widths measured by this canvas, and tekenlineaal then
        // draws that layout.
        model_.indelen(maat.width(), maat.height(),
                       [&c](std::string_view label) { return c.textWidth(label); });
        tekenlineaal(c, model_);
    }
    lineaal_->update();
}

void TFrame1::toonCursor(Schuifcursor c) {
    switch (c) {
    case Schuifcursor::Hand: lineaal_->setCursor(Qt::PointingHandCursor); break;
    case Schuifcursor::Verschuiven: lineaal_->setCursor(grijphand_); break;
    case Schuifcursor::RekLinks: lineaal_->setCursor(reklinks_); break;
    case Schuifcursor::RekRechts: lineaal_->setCursor(rekrechts_); break;
    case Schuifcursor::Normaal: lineaal_->setCursor(Qt::ArrowCursor); break;
    }
}

void TFrame1::muisdruk(int x, int y, bool links) {
    // Any press on the ruler stops the automatic run; only the left button starts a drag in the
    // model.
    if (automaat_->isChecked()) automaat_->setChecked(false);
    if (links) model_.drukaf(x, y);
}

void TFrame1::muisbeweging(int x, int y, bool knop) {
    // With no left button held, a move changes only the cursor.
    if (!knop) {
        toonCursor(model_.cursorbij(x, y));
        return;
    }
    const extended vorige = model_.schuifwaarde;
    // sleep is true only when the drag changed the value or the range.
    if (model_.sleep(x)) na(vorige);
}

bool TFrame1::eventFilter(QObject* object, QEvent* event) {
    if (object != lineaal_) return QFrame::eventFilter(object, event);
    switch (event->type()) {
    case QEvent::Paint: {
        QPainter p(lineaal_);
        p.drawImage(0, 0, beeld_);
        // The event is consumed, so the widget's own paint does not run over the copy.
        return true;
    }
    // A resize redraws the bitmap and then goes on to the base filter rather than being consumed.
    case QEvent::Resize: schuifteken(); break;
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(event);
        const QPoint q = m->position().toPoint();
        muisdruk(q.x(), q.y(), m->button() == Qt::LeftButton);
        return true;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(event);
        const QPoint q = m->position().toPoint();
        muisbeweging(q.x(), q.y(), m->buttons() & Qt::LeftButton);
        return true;
    }
    case QEvent::MouseButtonRelease:
        // A release of any button ends the drag and restores the arrow cursor.
        model_.laatlos();
        toonCursor(Schuifcursor::Normaal);
        return true;
    default: break;
    }
    return QFrame::eventFilter(object, event);
}

void TFrame1::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    // A disabled bar must not go on driving its owner's graph.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) automaat_->setChecked(false);
    if (event->type() == QEvent::FontChange) {
        // Label widths change with the font, so the model's layout is dropped before the redraw.
        model_.vergeetindeling();
        schuifteken();
    }
}

std::vector<TFrame1*> maakschuifbalken(tfunctielijst& doc, QWidget* ouder) {
    // Only items with a slider parameter count; names are kept once, in the order they first
    // appear, with a linear search for duplicates.
    std::vector<std::string> namen;
    for (int i = 0; i < doc.aantal(); ++i) {
        titem& it = doc.item(i);
        if (!it.schuifparameter()) continue;
        for (const Parameter& p : it.parameters())
            if (std::find(namen.begin(), namen.end(), p.naam) == namen.end())
                namen.push_back(p.naam);
    }
    std::vector<TFrame1*> balken;
    for (const std::string& naam : namen) {
        const std::optional<tparam> p = doc.zoekparameter(naam);
        // A name the document cannot find gets no bar.
        if (!p) continue;
        auto* balk = new TFrame1(ouder);
        balk->zetparameters({{naam, *p}});
        // The bar starts at the parameter's current value, while "Origineel" keeps the begin value
        // set through kies, because bewaar is false here.
        balk->zetbereik(false, p->waarde, p->tot, p->van);
        balken.push_back(balk);
    }
    return balken;
}

} // namespace lumetra
