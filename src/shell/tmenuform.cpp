/*
 * Draws and drives the start menu window. vulmenu rebuilds menu_ from the model and the profile
 * names, and indelen turns the window size into the rectangles of the entries, rows, buttons and
 * title. paintEvent draws only from those rectangles. Hovering an entry highlights it through
 * startplay and stopplay, which run the animation timer and, for a caption holding "..", the
 * pop-up list of subchoices. A press and release over the same target reach kies. Every close,
 * whether from a choice, a button, Escape or the close button, passes through probeersluiten,
 * where sluitvraag decides to stop, leave with a module, or stay at another level.
 */
#include "shell/tmenuform.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "platform/colors.h"
#include "platform/huiskleuren.h"
#include "platform/melding.h"
#include "shell/menuplaatjes.h"
#include "shell/programma.h"

namespace lumetra {

namespace {

// The margin on either side of a caption in its box, for a window w wide.
int tekstinspring(int w) {
    // At least 5 pixels. For a 1024-wide window, 1024 / 40 = 25.6, which truncates to 25.
    return std::max(5, int(w / 40.0));
}

// The time between animation pictures, which gives about 6.7 pictures a second.
constexpr int ANIMATIE_MS = 150;
// The floor of the caption size search in indelen. Captions that still do not fit at this size are
// drawn at it anyway.
constexpr int KLEINSTE_LETTER = 6;

QString menutitel(std::int32_t niveau, const tmenu& menu) {
    // The title and profile levels show the program's name instead of the menu's own title.
    if (niveau == NIVEAU_TITEL || niveau == NIVEAU_PROFIELEN) return QStringLiteral("Lumetra");
    return menu.titel;
}

} // namespace

Tmenuform::Tmenuform(Programma& programma, std::int32_t niveau, std::int32_t startniveau,
                     Modulebestaat modulebestaat, QWidget* parent)
    : QDialog(parent), programma_(programma), modulebestaat_(std::move(modulebestaat)),
      niveau_(niveau), startniveau_(startniveau), terugniveau_(niveau) {
    setWindowTitle(QStringLiteral("Lumetra"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setMouseTracking(true);
    setMinimumSize(640, 440);
    // The design size, shrunk per dimension to 90% of the screen's free area. An area of 1280x720
    // gives 1152x648, so the window becomes 1024x648.
    QSize grootte(1024, 700);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        grootte = grootte.boundedTo(s->availableSize() * 0.9);
    resize(grootte);

    // A child of the window, hidden until startplay fills it. NoFocus keeps the keys with the
    // dialog.
    popup_ = new QListWidget(this);
    popup_->hide();
    popup_->setMouseTracking(true);
    popup_->setFocusPolicy(Qt::NoFocus);
    popup_->setStyleSheet(
        QStringLiteral("QListWidget { border: 2px solid #f2871e; background: white; }"
                       "QListWidget::item:selected { background: #cee4f8; color: black; }"));
    // itemEntered needs the mouse tracking set above. Hovering moves the selection, so the hovered
    // row is the one shown selected.
    connect(popup_, &QListWidget::itemEntered, popup_,
            [this](QListWidgetItem* item) { popup_->setCurrentItem(item); });
    // An item carries its module number as UserRole data. Clicking it closes the window exactly as
    // choosing a main entry does.
    connect(popup_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        menukeuze_ = item->data(Qt::UserRole).toInt();
        popup_->hide();
        probeersluiten();
    });

    animatie_.setInterval(ANIMATIE_MS);
    connect(&animatie_, &QTimer::timeout, this, &Tmenuform::volgendbeeld);
    // This comes last because vulmenu calls stopplay, which uses popup_ and animatie_.
    vulmenu();
}

void Tmenuform::vulmenu() {
    // The highlight is dropped first, because spelend_ indexes the menu about to be replaced.
    // menukeuze_ -2 means no choice yet.
    stopplay();
    menukeuze_ = -2;
    std::vector<std::string> namen;
    for (const tinstelobject& p : programma_.profielen.profielen)
        namen.push_back(p.naam);
    menu_ = lumetra::vulmenu(niveau_, programma_.profiel(), namen, startniveau_, modulebestaat_);
    indelen();
    update();
}

void Tmenuform::zetniveau(std::int32_t niveau) {
    niveau_ = niveau;
    vulmenu();
}

// ---- layout ----

void Tmenuform::indelen() {
    // Before the first show the size can be zero. paintEvent lays the window out again once the
    // background size no longer matches.
    const int w = width(), h = height();
    if (w <= 0 || h <= 0) return;
    if (achtergrond_.size() != size()) achtergrond_ = menuachtergrond(size());
    // u is a twentieth of the width, and s is the scale against a 1024-wide design. At w = 1024, u
    // = 51.2 and s = 1.
    const double u = w / 20.0;
    const double s = w / 1024.0;
    const int midden = w / 2;

    // The small buttons along the bottom, from right to left.
    const int knopbreedte = int(std::lround(5 * u / 4));
    // At least 40 pixels. At w = 1024 this is round(66.56) = 67, and a button is round(64) = 64
    // wide.
    const int knophoogte = std::max(40, int(std::lround(u * 1.3)));
    int rechts = w - int(u);
    // Buttons missing from menu_.knoppen keep an empty rectangle, which raak and paintEvent skip.
    knoppen_.fill(QRect());
    // Laying out from button 5 downward puts Stop rightmost and leaves no gap for missing buttons.
    // At w = 1024, button 5 spans 909..972 and the next right edge is 973 - 76 = 897.
    for (int k = 5; k >= 1; --k) {
        if (!menu_.knoppen.test(std::size_t(k))) continue;
        knoppen_[std::size_t(k)] =
            QRect(rechts - knopbreedte, h - knophoogte - 12, knopbreedte, knophoogte);
        rechts -= knopbreedte + int(u / 4);
    }

    // The title at the top, never left of the logo.
    const QRect logo = logorechthoek(size());
    // At h = 700 this is the larger of the logo bottom plus 8 and round(119.0) = 119.
    const int titelhoogte = std::max(logo.bottom() + 8, int(std::lround(h * 0.17)));
    titelvlak_ = QRect(0, 0, w, titelhoogte);

    // Four rows for the entries, evenly between the title and the buttons.
    const int boven = titelhoogte;
    const int onder = h - knophoogte - 24;
    // The row centres sit 0.75, 1.75, 2.75 and 3.75 spacings below the title. At h = 700 with
    // 67-pixel buttons, the spacing is (609 - 119) / 4.5 = 108.9, the row height is 78, and the
    // centres fall at 200, 309, 418 and 527.
    const double afstand = (onder - boven) / 4.5;
    rijhoogte_ = std::clamp(int(afstand * 0.72), 24, 90);
    for (int r = 0; r < 4; ++r)
        rijmidden_[std::size_t(r)] = int(boven + afstand * (r + 0.75));

    vlakken_.fill(QRect());
    // Entries 0..3 fill the left column and 4..7 the right, with row i % 4. The gap between the
    // columns holds the stars and the animation. At w = 1024 the columns span 102..461 and
    // 563..921, and hidden entries keep an empty rectangle.
    for (std::size_t i = 0; i < aantalmenukeuzes; ++i) {
        const tmenukeuze& k = menu_.keuzes[i];
        if (!k.zichtbaar) continue;
        const int rij = int(i % 4);
        rijen_[i] = rij;
        const bool links = i < 4;
        const int x0 = links ? int(2 * u) : int(midden + u + 1);
        const int x1 = links ? int(midden - u) : int(w - 2 * u);
        vlakken_[i] = QRect(x0, rijmidden_[std::size_t(rij)] - rijhoogte_ / 2, x1 - x0, rijhoogte_);
    }

    // The largest caption size at which every caption fits its box.
    letter_ = std::max(KLEINSTE_LETTER, int(std::lround(14 * s)));
    QFont f = font();
    f.setBold(true);
    // The search steps down from 14 * s points and stops at the first size where every caption
    // fits. It is measured in bold, the widest way the captions are drawn.
    for (; letter_ > KLEINSTE_LETTER; --letter_) {
        f.setPointSize(letter_);
        const QFontMetrics fm(f);
        bool past = true;
        // Measured against the box less the margins the caption is drawn in.
        for (std::size_t i = 0; i < aantalmenukeuzes && past; ++i)
            if (vlakken_[i].isValid())
                past = fm.horizontalAdvance(menu_.keuzes[i].opschrift) <=
                       vlakken_[i].width() - 2 * tekstinspring(w);
        if (past) break;
    }
}

QRect Tmenuform::keuzevlak(int i) const {
    // Out-of-range indices give an empty rectangle instead of reading past the arrays.
    return i >= 0 && i < int(aantalmenukeuzes) ? vlakken_[std::size_t(i)] : QRect();
}

QRect Tmenuform::knopvlak(int k) const {
    return k >= 1 && k <= 5 ? knoppen_[std::size_t(k)] : QRect();
}

QRect Tmenuform::animatievlak(int i) const {
    // The square is bounded by a tenth of the width less 6 and by 1.3 row heights, with a floor of
    // 24. At w = 1024 with a row height of 78 it is min(96, 101) = 96.
    const int grootte = std::max(24, std::min(int(width() / 10.0) - 6, int(rijhoogte_ * 1.3)));
    // rijen_ is set only for entries indelen laid out, so i must be one of those.
    const QPoint c(width() / 2, rijmidden_[std::size_t(rijen_[std::size_t(i)])]);
    return QRect(c.x() - grootte / 2, c.y() - grootte / 2, grootte, grootte);
}

void Tmenuform::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    indelen();
    // Restarting the highlight moves its pop-up to the new layout. It also restarts the animation
    // at picture 0.
    if (spelend_ >= 0) startplay(spelend_);
}

// ---- drawing ----

void Tmenuform::paintEvent(QPaintEvent*) {
    // This covers a paint that arrives before any resize has laid out the window.
    if (achtergrond_.size() != size()) indelen();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(0, 0, achtergrond_);

    const double s = width() / 1024.0;
    const QRect logo = logorechthoek(size());
    const QString titel = menutitel(niveau_, menu_);
    QFont f = font();
    f.setBold(true);
    const bool groot = niveau_ == NIVEAU_TITEL || niveau_ == NIVEAU_PROFIELEN;
    // Title and profile pages use 52 points and the others 35, scaled by width, with a floor of
    // 10.
    f.setPointSize(std::max(10, int(std::lround((groot ? 52 : 35) * s))));
    p.setFont(f);
    p.setPen(toQColor(huiskleur::donkerblauw));
    const int titelbreedte = QFontMetrics(f).horizontalAdvance(titel);
    // The title is centred but never starts closer than 16 pixels to the logo's right edge.
    int tx = std::max((width() - titelbreedte) / 2, logo.right() + 16);
    const QRect titelrect(tx, 0, titelbreedte + 4, titelvlak_.height());
    if (niveau_ == NIVEAU_TITEL) {
        // The title screen has the whole window for its name.
        p.drawText(QRect(0, 0, width(), height() * 2 / 3), Qt::AlignCenter, titel);
        QFont ondertitel = font();
        ondertitel.setPointSize(std::max(9, int(std::lround(16 * s))));
        p.setFont(ondertitel);
        p.drawText(
            QRect(0, height() / 2, width(), height() / 6), Qt::AlignCenter,
            QStringLiteral("Wiskunde zoals op papier\nKlik of druk op een toets om te beginnen"));
    } else {
        p.drawText(titelrect, Qt::AlignVCenter | Qt::AlignLeft, titel);
    }

    // A star stands only in rows holding a laid-out entry. The highlighted entry's row gets the
    // white star.
    for (std::size_t r = 0; r < 4 && niveau_ != NIVEAU_TITEL; ++r) {
        bool bezet = false;
        for (std::size_t i = 0; i < aantalmenukeuzes; ++i)
            bezet = bezet || (vlakken_[i].isValid() && rijen_[i] == int(r));
        if (!bezet) continue;
        const bool wit = spelend_ >= 0 && rijen_[std::size_t(spelend_)] == int(r);
        tekenstar(p, QPoint(width() / 2, rijmidden_[r]), std::max(8, rijhoogte_ / 3), wit);
    }
    for (int i = 0; i < int(aantalmenukeuzes); ++i)
        if (vlakken_[std::size_t(i)].isValid()) tekenkeuze(p, i);
    // The animation is drawn only when the entry names its pictures. Picture beeld_ is taken at
    // the square's size.
    if (spelend_ >= 0 && !menu_.keuzes[std::size_t(spelend_)].plaatjes.isEmpty()) {
        const QRect a = animatievlak(spelend_);
        p.drawImage(a.topLeft(),
                    menuanimatie(menu_.keuzes[std::size_t(spelend_)].plaatjes.toStdString(), beeld_,
                                 a.width()));
    }
    // The buttons are drawn last, so nothing covers them.
    for (int k = 1; k <= 5; ++k)
        if (knoppen_[std::size_t(k)].isValid()) tekenknop(p, k);
}

void Tmenuform::tekenkeuze(QPainter& p, int i) const {
    const tmenukeuze& k = menu_.keuzes[std::size_t(i)];
    const QRect r = vlakken_[std::size_t(i)];
    p.setPen(QPen(toQColor(huiskleur::oranje), 2));
    // The highlighted entry is filled white; the others are light blue.
    p.setBrush(k.speelt ? QColor(Qt::white) : toQColor(huiskleur::lichtblauw));
    p.drawRoundedRect(r, 10, 10);
    QFont f = font();
    f.setPointSize(letter_);
    const QScreen* scherm = screen();
    // Captions are bold unless the screen is 800 pixels wide or less. Plain text is narrower than
    // the bold size indelen measured with.
    f.setBold(!scherm || scherm->size().width() > 800);
    p.setFont(f);
    p.setPen(Qt::black);
    const int inspring = tekstinspring(width());
    const QRect tekst = r.adjusted(inspring, 0, -inspring, 0);
    // Left-column captions align toward the middle; right-column captions align left.
    p.drawText(tekst, Qt::AlignVCenter | (i < 4 ? Qt::AlignRight : Qt::AlignLeft), k.opschrift);
}

void Tmenuform::tekenknop(QPainter& p, int k) const {
    // Both tables are indexed by button number, with index 0 unused. Button 4 has no picture name
    // because it draws a word instead.
    static const char* const namen[] = {"", "INFO", "VRAG", "PROFIEL", "", "STOPPEN"};
    static const char* const labels[] = {"", "Info", "Help", "Profiel", "Menu", "Stop"};
    const QRect r = knoppen_[std::size_t(k)];
    // The button looks pressed only while the left button is held down over it.
    const bool onder = ingedrukt_ == KNOPKEUZE + k;
    p.setPen(QPen(toQColor(huiskleur::oranje), onder ? 2 : 1));
    p.setBrush(QColor(255, 255, 255, onder ? 255 : 200));
    p.drawRoundedRect(r.adjusted(0, 0, -1, -1), 8, 8);
    QFont f = font();
    f.setPointSize(std::max(7, letter_ - 3));
    p.setFont(f);
    const QFontMetrics fm(f);
    const QRect label(r.left(), r.bottom() - fm.height() - 2, r.width(), fm.height());
    // The picture square fills the room above the label, limited by the button's width less 8,
    // with a floor of 8.
    const int zijde = std::max(8, std::min(r.width() - 8, label.top() - r.top() - 6));
    const QRect plaatje(r.center().x() - zijde / 2, r.top() + 4, zijde, zijde);
    if (k == KNOP_MENU) {
        // The word fills the place of a picture, as large as fits the
        // button's width, measured on the device it is drawn on.
        const QString woord = QStringLiteral("Hoofd");
        const QRect vak(r.left() + 3, plaatje.top(), r.width() - 6, plaatje.height());
        QFont hf = f;
        hf.setBold(true);
        // The size steps down from half the picture side and stops at 5 even if the word is still
        // too wide. It is measured on the painter's device so the metrics match the drawing.
        for (int pt = std::max(7, zijde / 2); pt > 4; --pt) {
            hf.setPointSize(pt);
            if (QFontMetrics(hf, p.device()).horizontalAdvance(woord) <= vak.width()) break;
        }
        p.setFont(hf);
        p.setPen(toQColor(huiskleur::donkerblauw));
        p.drawText(vak, Qt::AlignCenter | Qt::TextDontClip, woord);
        p.setFont(f);
    } else {
        p.drawImage(plaatje.topLeft(), knopplaatje(namen[k], zijde));
    }
    p.setPen(toQColor(huiskleur::donkerblauw));
    p.drawText(label, Qt::AlignCenter, QString::fromLatin1(labels[k]));
}

// ---- the mouse and the keys ----

int Tmenuform::raak(QPoint p) const {
    // Entries are tested before buttons, and the first hit wins.
    for (int i = 0; i < int(aantalmenukeuzes); ++i)
        if (vlakken_[std::size_t(i)].contains(p)) return i;
    for (int k = 1; k <= 5; ++k)
        if (knoppen_[std::size_t(k)].contains(p)) return KNOPKEUZE + k;
    return -1;
}

void Tmenuform::startplay(int i) {
    // Ending the previous highlight clears its speelt flag and hides its pop-up.
    stopplay();
    spelend_ = i;
    tmenukeuze& k = menu_.keuzes[std::size_t(i)];
    k.speelt = true;
    beeld_ = 0;
    // Only an entry whose caption contains ".." and has subchoices gets the list.
    if (k.opschrift.contains(QLatin1String("..")) && !k.sublijst.empty()) {
        popup_->clear();
        for (const tsubkeuze& s : k.sublijst) {
            auto* item = new QListWidgetItem(s.opschrift, popup_);
            item->setData(Qt::UserRole, s.modulenummer);
        }
        popup_->setCurrentRow(0);
        QFont f = font();
        f.setPointSize(std::max(8, letter_ - 2));
        popup_->setFont(f);
        const int regel = popup_->sizeHintForRow(0);
        // The height is every row plus the frame on both sides, so no scroll bar is needed.
        const int hoogte = regel * popup_->count() + 2 * popup_->frameWidth();
        const QRect r = vlakken_[std::size_t(i)];
        // Beside the entry on its outer side, narrower when the room there
        // asks for it. Where even the items' own width does not fit there,
        // under the entry (or over it, near the bottom), along its outer
        // edge. Never over the entry, and clear of the window's edge; always
        // touching the entry, so the mouse can go from one to the other.
        const int marge = std::max(4, width() / 100);
        const bool links = r.center().x() < width() / 2;
        const int nodig = popup_->sizeHintForColumn(0) + 24;
        const int ruimte = links ? r.left() - marge : width() - marge - (r.right() + 1);
        // The list is at least a sixth of the window wide. When it goes beside the entry it
        // shrinks to the room there, but never below its own items' width plus 24.
        int breedte = std::max(nodig, width() / 6);
        int x, y;
        if (ruimte >= nodig) {
            breedte = std::min(breedte, ruimte);
            x = links ? r.left() - breedte : r.right() + 1;
            // Beside the entry, the list starts 10 pixels above the entry's bottom edge.
            y = r.bottom() - 10;
        } else {
            x = links ? r.left() : r.right() - breedte;
            y = r.bottom() + 1 + hoogte <= height() - marge ? r.bottom() + 1 : r.top() - hoogte;
        }
        // std::max keeps the upper bound at or above the margin, so std::clamp keeps its lo <= hi
        // precondition even when the list is larger than the window.
        popup_->setGeometry(std::clamp(x, marge, std::max(marge, width() - breedte - marge)),
                            std::clamp(y, marge, std::max(marge, height() - hoogte - marge)),
                            breedte, hoogte);
        popup_->show();
        popup_->raise();
    }
    animatie_.start();
    update();
}

void Tmenuform::stopplay() {
    // Safe to call with no highlight. It always hides the pop-up and stops the timer.
    if (spelend_ >= 0) menu_.keuzes[std::size_t(spelend_)].speelt = false;
    spelend_ = -1;
    popup_->hide();
    animatie_.stop();
    update();
}

void Tmenuform::volgendbeeld() {
    // The picture number wraps to 0. Only the animation square is repainted.
    beeld_ = (beeld_ + 1) % MENUANIMATIEBEELDEN;
    if (spelend_ >= 0) update(animatievlak(spelend_));
}

void Tmenuform::mouseMoveEvent(QMouseEvent* e) {
    const int r = raak(e->position().toPoint());
    setCursor(r >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Hovering a button leaves the highlight alone. The check against the current entry keeps each
    // move from restarting the animation.
    if (r >= 0 && r < KNOPKEUZE) {
        if (r != spelend_) startplay(r);
    } else if (r < 0 && spelend_ >= 0 && !popup_->geometry().contains(e->position().toPoint())) {
        stopplay();
    }
}

void Tmenuform::leaveEvent(QEvent*) {
    setCursor(Qt::ArrowCursor);
    // Off the window the highlight ends, as it does between the entries;
    // into the entry's own pop-up list it stays.
    const bool inlijst =
        popup_->isVisible() && popup_->rect().contains(popup_->mapFromGlobal(QCursor::pos()));
    if (spelend_ >= 0 && !inlijst) stopplay();
}

void Tmenuform::mousePressEvent(QMouseEvent* e) {
    // A press of any other button records nothing.
    ingedrukt_ = e->button() == Qt::LeftButton ? raak(e->position().toPoint()) : -1;
    if (ingedrukt_ > KNOPKEUZE) update(knoppen_[std::size_t(ingedrukt_ - KNOPKEUZE)]);
}

void Tmenuform::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const int los = raak(e->position().toPoint());
    const int was = ingedrukt_;
    ingedrukt_ = -1;
    // Repaints the released button so it loses its pressed look.
    if (was > KNOPKEUZE) update(knoppen_[std::size_t(was - KNOPKEUZE)]);
    // A choice needs the button to go down and up over the same thing.
    if (los >= 0 && los == was)
        kies(los);
    else if (los < 0 && was < 0 && niveau_ == NIVEAU_TITEL)
        zetniveau(NIVEAU_HOOFDMENU);
}

void Tmenuform::kies(int raakwaarde) {
    // Entries are below KNOPKEUZE. The rest are KNOPKEUZE plus the button number.
    if (raakwaarde < KNOPKEUZE) {
        menukeuze_ = menu_.keuzes[std::size_t(raakwaarde)].modulenummer;
        popup_->hide();
        probeersluiten();
        return;
    }
    switch (raakwaarde - KNOPKEUZE) {
    case KNOP_INFO: Q_EMIT infoGevraagd(); break;
    case KNOP_HELP: Q_EMIT helpGevraagd(HELP_MENU); break;
    case KNOP_PROFIEL: profielbewerken(); break;
    case KNOP_MENU: zetniveau(NIVEAU_HOOFDMENU); break;
    case KNOP_STOP:
        menukeuze_ = -1;
        probeersluiten();
        break;
    default: break;
    }
}

void Tmenuform::profielbewerken() {
    Q_EMIT profielGevraagd();
    // The owner handles the signal while the window stays open. The menu is then rebuilt from the
    // profiles as they now are.
    vulmenu();
}

void Tmenuform::keyPressEvent(QKeyEvent* e) {
    // On the title page any key opens the main menu.
    if (niveau_ == NIVEAU_TITEL) {
        zetniveau(NIVEAU_HOOFDMENU);
        return;
    }
    if (niveau_ == NIVEAU_HOOFDMENU && e->key() == Qt::Key_P &&
        (e->modifiers() & Qt::ControlModifier)) {
        profielbewerken();
        return;
    }
    // Other keys go to QDialog, where Escape reaches reject.
    QDialog::keyPressEvent(e);
}

// ---- closing ----

void Tmenuform::reject() {
    // The close button and Escape follow the same decision as a choice, with menukeuze_ as it
    // stands.
    probeersluiten();
}

void Tmenuform::probeersluiten() {
    // The stop question is passed as a callback, so sluitvraag decides whether it is asked.
    const Sluitbesluit b =
        sluitvraag(menukeuze_, niveau_, startniveau_, programma_.profiel().stoppen, [this] {
            return melding(QStringLiteral("Wil je echt stoppen ?"), MELDING_INFORMATIE,
                           Knop::Ja | Knop::Nee) == MR_JA;
        });
    switch (b.actie) {
    case Sluitactie::Stoppen:
        menukeuze_ = -1;
        stopplay();
        QDialog::done(QDialog::Rejected);
        break;
    case Sluitactie::Module:
        // Remembering the level lets the owner show it again after the module closes.
        terugniveau_ = niveau_;
        stopplay();
        QDialog::done(QDialog::Accepted);
        break;
    case Sluitactie::Blijven:
        // Any profile chosen is selected before zetniveau rebuilds the menu, so the new profile's
        // menu is shown.
        if (b.profiel >= 0) programma_.kiesprofiel(std::size_t(b.profiel));
        zetniveau(b.niveau);
        break;
    }
}

} // namespace lumetra
