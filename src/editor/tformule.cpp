/*
 * Implements the formula control, a widget that owns one tfunctie and edits its tree through a
 * FormuleModel. That model holds the address of the function's tree pointer. Every entry that may
 * edit (keys, clipboard, commands, undo, a new function) ends in naBewerking. naBewerking lays the
 * tree out again, compares its serialized form with the last one stored, and only on a difference
 * judges the formula anew and emits gewijzigd. Painting first lays the tree out again if the model
 * asked for it, then draws into the offscreen image beeld_ and puts the caret over it. A timer
 * toggles the caret only while the control has focus and is editable.
 */
#include "editor/tformule.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "editor/nodepainter.h"
#include "editor/nodestream.h"
#include "platform/canvas.h"
#include "platform/textcodec.h"

namespace lumetra {

namespace {

constexpr int KNIPPERTIJD = 500; // ms between caret blinks
// Formula parts on the clipboard keep their structure in this form; other
// programs get the linear text.
const char* const KNIPSEL_MIME = "application/x-lumetra-formuledeel";
const QColor CURSORKLEUR(0, 0, 255);

} // namespace

Tformule::Tformule(QWidget* parent)
    : QWidget(parent), functie_(std::make_unique<tfunctie>()), metrics_(font()) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    knippertimer_.setInterval(KNIPPERTIJD);
    connect(&knippertimer_, &QTimer::timeout, this, &Tformule::wisselcursor);
    nieuwModel();
    // A new control is read-only until setKanchange(true) is called.
    model_->state().kanchange = false;
    resize(20, 25);
    herindelen();
    // The empty tree's stored form is the baseline, so the first naBewerking emits gewijzigd only
    // if the tree really differs from it.
    laatsteStand_ = stand();
}

Tformule::~Tformule() = default;

void Tformule::nieuwModel() {
    // The edit flag lives in the model's state, so it is carried over from the old model; the very
    // first model starts not editable.
    const bool kan = model_ ? model_->state().kanchange : false;
    // The model keeps the address of functie_'s tree pointer, so a new model is needed each time
    // functie_ is replaced.
    model_ = std::make_unique<FormuleModel>(&functie_->boom);
    model_->state().kanchange = kan;
    model_->rechtsNaarLinks = metrics_.rechtsNaarLinks;
}

void Tformule::setKanchange(bool on) {
    model_->state().kanchange = on;
    // Switching editing off stops the blink and hides the caret; switching it on starts the blink
    // only if the control already has focus.
    if (!on) {
        knippertimer_.stop();
        cursorzichtbaar_ = false;
    } else if (hasFocus()) {
        knippertimer_.start();
    }
    update();
}

void Tformule::setLabels(const std::string& boven, const std::string& onder) {
    metrics_.bovenlabel = boven;
    metrics_.onderlabel = onder;
    herindelen();
}

void Tformule::setRechtsNaarLinks(bool on) {
    metrics_.rechtsNaarLinks = on;
    model_->rechtsNaarLinks = on;
    herindelen();
}

void Tformule::setOncorrect(std::function<bool(const tfunctie&)> judge) {
    oncorrect_ = std::move(judge);
    // The new judge is applied at once; with no judge the formula counts as correct.
    correct_ = oncorrect_ ? oncorrect_(*functie_) : true;
    update();
}

// The serialized bytes of the tree, compared in naBewerking to tell whether an edit changed
// anything.
std::string Tformule::stand() const {
    BinaryWriter w;
    schrijfknoop(functie_->boom.get(), w);
    return w.take();
}

void Tformule::naBewerking() {
    // The layout and the repaint happen after every action, even one that leaves the stored form
    // equal, so caret moves still show.
    herindelen();
    std::string nu = stand();
    if (nu != laatsteStand_) {
        laatsteStand_ = std::move(nu);
        correct_ = oncorrect_ ? oncorrect_(*functie_) : true;
        Q_EMIT gewijzigd();
    }
    update();
}

void Tformule::toonfunctie(std::unique_ptr<tfunctie> f) {
    // A null function is ignored and the current one stays.
    if (!f) return;
    functie_ = std::move(f);
    nieuwModel();
    naBewerking();
}

void Tformule::zettekst(const tfunctie& model, std::string_view text) {
    auto f = std::make_unique<tfunctie>(model);
    // The text becomes one text box at index 0 of the copied tree's root, before any children the
    // copy already had.
    f->boom->voegin(0, maakknoop(TEKSTVAK, std::string(text)));
    toonfunctie(std::move(f));
}

void Tformule::typtekst(std::string_view text) {
    model_->typtekst(text);
    naBewerking();
}

void Tformule::opdracht(int code) {
    model_->opdracht(code);
    naBewerking();
}

void Tformule::ongedaanmaken() {
    model_->ongedaanmaken();
    naBewerking();
}

void Tformule::indexweergave(const IndexMarker& a, const IndexMarker& b) {
    functie_->boom = indexkopie(functie_->boom.get(), a, b);
    // The model is told, because the pointer it watches now holds a different tree.
    model_->boomVervangen();
    naBewerking();
}

bool Tformule::isleeg() const {
    // Empty means the linear text has no characters, or only spaces.
    return functie_->LinearText().find_first_not_of(' ') == std::string::npos;
}

void Tformule::herindelen() {
    // The metrics are measured again in the control's font before each layout.
    QtEditMetrics fresh(font());
    fresh.bovenlabel = metrics_.bovenlabel;
    fresh.onderlabel = metrics_.onderlabel;
    fresh.rechtsNaarLinks = metrics_.rechtsNaarLinks;
    metrics_ = fresh;
    teditnode* root = functie_->boom.get();
    indelenboom(root, &metrics_, metrics_.pointSize());
    // The pending remeasure request is satisfied by this layout, so paintEvent will not lay out
    // again.
    model_->state().hermeten = false;
    // The control is the formula plus a margin of 8 pixels across and 6 down; a 100×20 tree gives
    // a 108×26 control.
    const QSize nieuw(root->breedte + 8, root->hoogte + 6);
    if (nieuw != size()) {
        const QRect oud = geometry();
        setFixedSize(nieuw);
        // Right to left the formula grows to the left: its right edge stays.
        if (metrics_.rechtsNaarLinks) move(oud.right() + 1 - nieuw.width(), oud.top());
        Q_EMIT afmetingenGewijzigd();
    }
}

void Tformule::tekenBeeld() {
    const qreal dpr = devicePixelRatioF();
    const QSize maat = size();
    // The image is only made again when its pixel size or ratio no longer fits; a 108×26 control
    // at ratio 2 needs a 216×52 image.
    if (beeld_.size() != maat * dpr || beeld_.devicePixelRatio() != dpr) {
        beeld_ = offscreenBitmap(maat, dpr, fromQColor(palette().color(QPalette::Base)));
    }
    const BgrColor achtergrond = fromQColor(palette().color(QPalette::Base));
    QPainter p(&beeld_);
    Canvas c(p);
    const int w = maat.width(), h = maat.height();
    c.setBrushColor(achtergrond);
    c.setBrushStyle(BrushStyle::Solid);
    // A correct formula gets a background-filled rectangle, its left and top edges in bordercolor
    // (or invisible) and its right and bottom edges in gray; a wrong one gets a red outline.
    if (correct_) {
        c.setPenColor(border ? bordercolor : achtergrond);
        c.rectangle(0, 0, w, h);
        c.moveTo(0, h);
        c.lineTo(0, 0);
        c.lineTo(w - 1, 0);
        c.setPenColor(bgr::gray);
        c.lineTo(w - 1, h - 1);
        c.lineTo(0, h - 1);
    } else {
        c.setPenColor(bgr::red);
        c.rectangle(0, 0, w, h);
    }
    c.setPenColor(bgr::black);
    DrawContext context;
    context.background = achtergrond;
    context.fontFamily = metrics_.family();
    context.bold = metrics_.bold();
    context.italic = metrics_.italic();
    tekenknoop(c, functie_->boom.get(), context);
    // Records whether anything is marked; tekenCursor hides the caret while a selection is shown.
    model_->state().gemarkeerd = context.gemarkeerd || heeftmarkering(functie_->boom.get());
}

void Tformule::tekenCursor(QPainter& p) {
    teditnode* x = cursorknoop(functie_->boom.get());
    if (!x || model_->state().gemarkeerd) return;
    const Kader& k = x->kader;
    const bool rtl = metrics_.rechtsNaarLinks;
    p.setPen(QPen(CURSORKLEUR, 1));
    if (x->isTekstvak()) {
        // In a text box the caret sits after the width of the text before cursorpos, measured from
        // the left edge, or from the right edge right to left; cursorpos 2 in "abc" puts it the
        // width of "ab" in.
        const int a = x->cursorpos > 0
                          ? tekstbreedte(x, std::string_view(x->tekst).substr(
                                                0, static_cast<std::size_t>(x->cursorpos)))
                          : 0;
        const int cx = rtl ? k.right - a : k.left + a;
        p.drawLine(cx, k.bottom - 2, cx, k.bottom - x->hoogte);
    } else {
        // For other boxes ervoor picks the left side, and right to left flips it: ervoor with rtl
        // false gives the left edge, ervoor with rtl true gives the right edge.
        const bool links = x->ervoor != rtl;
        const int cx = links ? k.left : k.right;
        p.drawLine(cx, k.bottom, cx, k.top);
    }
    // The box that holds the caret is underlined.
    p.drawLine(k.left, k.bottom, k.right, k.bottom);
}

void Tformule::paintEvent(QPaintEvent*) {
    // Edits made through the model may request a fresh layout, which must precede drawing so that
    // sizes and frames are current.
    if (model_->state().hermeten) herindelen();
    tekenBeeld();
    QPainter p(this);
    p.drawImage(0, 0, beeld_);
    if (cursorzichtbaar_ && kanchange()) tekenCursor(p);
    Q_EMIT geschilderd();
}

void Tformule::wisselcursor() {
    if (!kanchange()) return;
    cursorzichtbaar_ = !cursorzichtbaar_;
    update();
}

void Tformule::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    // Tab and the dialog keys move on through the dialog.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape ||
        key == Qt::Key_Return || key == Qt::Key_Enter || !kanchange()) {
        QWidget::keyPressEvent(e);
        return;
    }
    // Copying and cutting put the structured form and the Cp1252 text on the clipboard together;
    // an empty result leaves the clipboard as it was.
    if (e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Cut)) {
        const bool knippen = e->matches(QKeySequence::Cut);
        FormuleModel::Knipsel k = knippen ? model_->knip() : model_->kopieer();
        if (!k.knopen.empty()) {
            auto* data = new QMimeData;
            data->setData(KNIPSEL_MIME, QByteArray::fromStdString(k.knopen));
            data->setText(fromCp1252(k.tekst));
            QGuiApplication::clipboard()->setMimeData(data);
        }
        // Cutting edits the tree, so the usual after-edit step runs for both.
        naBewerking();
        e->accept();
        return;
    }
    if (e->matches(QKeySequence::Paste)) {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (data) {
            // Text from other programs has no structured form, so the model receives an empty
            // structure string and only the text.
            model_->plak(data->data(KNIPSEL_MIME).toStdString(), toCp1252(data->text()));
        }
        naBewerking();
        e->accept();
        return;
    }
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    // Ctrl combinations map to model codes, with Ctrl+9 and Ctrl+( both giving '9'. Other Ctrl
    // keys are swallowed and do nothing.
    if (ctrl) {
        int code = 0;
        switch (key) {
        case Qt::Key_9:
        case Qt::Key_ParenLeft: code = '9'; break;
        case Qt::Key_B: code = 'B'; break;
        case Qt::Key_P: code = 'P'; break;
        case Qt::Key_W: code = 'W'; break;
        case Qt::Key_Z: code = 'Z'; break;
        case Qt::Key_Backslash: code = '\\'; break;
        default: break;
        }
        if (code) model_->ctrlToets(code);
        naBewerking();
        e->accept();
        return;
    }
    // The caret is hidden while keys are handled and returns at the next blink.
    cursorzichtbaar_ = false;
    switch (key) {
    case Qt::Key_Left: model_->toets(Toets::Links, shift); break;
    case Qt::Key_Right: model_->toets(Toets::Rechts, shift); break;
    case Qt::Key_Up: model_->toets(Toets::Omhoog, false); break;
    case Qt::Key_Down: model_->toets(Toets::Omlaag, false); break;
    case Qt::Key_Home: model_->toets(Toets::Home, false); break;
    case Qt::Key_End: model_->toets(Toets::End, false); break;
    case Qt::Key_Delete: model_->toets(Toets::Delete, false); break;
    case Qt::Key_Backspace: model_->teken(8); break;
    default:
        // Typed text is turned into Cp1252 bytes; bytes below 32 are dropped except 30.
        for (char ch : toCp1252(e->text())) {
            const auto c = static_cast<unsigned char>(ch);
            if (c >= 32 || c == 30) model_->teken(c);
        }
        break;
    }
    naBewerking();
    e->accept();
}

void Tformule::mousePressEvent(QMouseEvent* e) {
    // Focus is taken even when the formula is read-only, so read-only controls can still get
    // keyboard focus.
    setFocus(Qt::MouseFocusReason);
    if (!kanchange() || e->button() != Qt::LeftButton) return;
    drukpunt_ = e->position().toPoint();
    teditnode* root = functie_->boom.get();
    // A press clears the old caret path and selection, then aanwijzen places the caret at the
    // pressed point and a drag may begin.
    wispad(root);
    model_->state().gemarkeerd = false;
    model_->state().selectie = {};
    aanwijzen(root, drukpunt_.x(), drukpunt_.y());
    slepen_ = true;
    // An impossible last point ensures the first move is never mistaken for a repeat.
    laatstepunt_ = QPoint(-1, -1);
    update();
}

void Tformule::mouseMoveEvent(QMouseEvent* e) {
    const QPoint punt = e->position().toPoint();
    if (!slepen_ || punt == laatstepunt_) return;
    laatstepunt_ = punt;
    const QRect r = QRect(drukpunt_, punt).normalized();
    // A press that wanders a few pixels is still a click.
    if (std::abs(punt.x() - drukpunt_.x()) <= 3 && std::abs(punt.y() - drukpunt_.y()) <= 3) return;
    teditnode* root = functie_->boom.get();
    EditState& st = model_->state();
    wismarkering(root);
    selecteerkader(st, root, Kader{r.left(), r.top(), r.right(), r.bottom()});
    // Direction 1 means the drag went to the right of the press point, 0 otherwise.
    st.selectie.richting = punt.x() > drukpunt_.x() ? 1 : 0;
    // The root itself is never counted as selected, only boxes inside it.
    root->geselecteerd = false;
    st.gemarkeerd = heeftmarkering(root);
    // Painting happens at once so the selection follows the mouse without waiting for the event
    // loop.
    repaint();
}

void Tformule::mouseReleaseEvent(QMouseEvent*) {
    slepen_ = false;
}

void Tformule::mouseDoubleClickEvent(QMouseEvent*) {
    Q_EMIT dubbelklik();
}

void Tformule::focusInEvent(QFocusEvent* e) {
    slepen_ = false;
    // The blink starts only for an editable formula; read-only ones never show a caret.
    if (kanchange()) knippertimer_.start();
    QWidget::focusInEvent(e);
}

void Tformule::focusOutEvent(QFocusEvent* e) {
    knippertimer_.stop();
    cursorzichtbaar_ = false;
    slepen_ = false;
    update();
    QWidget::focusOutEvent(e);
}

void Tformule::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) {
        // A new font changes every text width, so the tree is laid out again.
        herindelen();
        update();
    }
    QWidget::changeEvent(e);
}

bool Tformule::focusNextPrevChild(bool next) {
    return QWidget::focusNextPrevChild(next);
}

QImage Tformule::afbeelden(BgrColor colour, int k) {
    herindelen();
    teditnode* root = functie_->boom.get();
    const BgrColor achtergrond = fromQColor(palette().color(QPalette::Base));
    const qreal dpr = devicePixelRatioF();
    DrawContext context;
    context.background = achtergrond;
    context.fontFamily = metrics_.family();
    // Without the name the picture is the tree with 6 pixels of margin across and down, drawn at
    // its own layout positions.
    if (!naamtonen) {
        QImage img = offscreenBitmap(QSize(root->breedte + 6, root->hoogte + 6), dpr, achtergrond);
        QPainter p(&img);
        Canvas c(p);
        tekenknoop(c, root, context);
        return img;
    }
    // For naam "f", k -1 gives "f: " and k 0 gives "f_1: ".
    const std::string label =
        functie_->naam + (k < 0 ? std::string(": ") : "_" + std::to_string(k + 1) + ": ");
    QImage img;
    {
        // A 1×1 image serves only to measure the label's width in the control's font.
        QImage meet(1, 1, QImage::Format_RGB32);
        QPainter mp(&meet);
        Canvas mc(mp);
        mc.setFontName(metrics_.family());
        mc.setFontSize(metrics_.pointSize());
        const int lw = mc.textWidth(std::string_view(label)) + 2;
        img = offscreenBitmap(QSize(root->breedte + lw, root->hoogte), dpr, achtergrond);
        QPainter p(&img);
        Canvas c(p);
        // The tree is shifted right by the label width for drawing and shifted back, so its stored
        // positions stay as the layout left them.
        verschuif(root, lw, 0);
        tekenknoop(c, root, context);
        verschuif(root, -lw, 0);
        c.setBrushColor(bgr::white);
        c.setBrushStyle(BrushStyle::Solid);
        // The label strip is painted white before the label is written at (2, 2) in the given
        // colour.
        c.fillRect(0, 0, lw, root->hoogte);
        c.setFontName(metrics_.family());
        c.setFontSize(metrics_.pointSize());
        c.setFontColor(colour);
        c.setBrushStyle(BrushStyle::Clear);
        c.textOut(2, 2, std::string_view(label));
    }
    return img;
}

int Tformule::afbeeldbreedte() {
    herindelen();
    if (!naamtonen) return functie_->boom->breedte + 6;
    QImage meet(1, 1, QImage::Format_RGB32);
    QPainter mp(&meet);
    Canvas mc(mp);
    mc.setFontName(metrics_.family());
    mc.setFontSize(metrics_.pointSize());
    // With naamtonen the width is measured from the name and ":" plus the tree's width and 2
    // pixels.
    return mc.textWidth(std::string_view(functie_->naam + ":")) + functie_->boom->breedte + 2;
}

int Tformule::afbeeldhoogte() {
    herindelen();
    return functie_->boom->hoogte + 6;
}

} // namespace lumetra
