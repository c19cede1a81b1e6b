// The mouse in the graph window's paint box: zoom rectangles, dragging the
// graph, text boxes and their menu; a press picks the graph to trace and a
// move takes the trace along.
#include <QColorDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMenu>

#include "engine/codepage.h"
#include "engine/programmastaat.h"
#include "graphwin/ttekengrafiekform.h"
#include "graphwin/venstermodel.h"
#include "platform/colors.h"
#include "platform/textcodec.h"

namespace lumetra {

namespace {

// Turns a pixel coordinate into an axis value through the picture's mapping. On a logarithmic axis
// the mapping works in natural-log units, so the result is exp of the mapped value; for example, a
// mapped value of 0 gives 1.
extended waardeop(const schermafbeelding& a, int pixel, bool horizontaal, bool log) {
    const extended w = horizontaal ? a.xwaarde(pixel) : a.ywaarde(pixel);
    return log ? std::exp(w) : w;
}

} // namespace

// Returns the index of the text box whose frame contains p, or -1 if there is none. The search
// runs from the last box to the first, so when frames overlap, the box added last wins. The
// const_cast only lets this const method reach document(); nothing is written.
int Ttekengrafiekform::textboxop(QPoint p) const {
    const auto& boxen = const_cast<Ttekengrafiekform*>(this)->document().textboxen;
    for (int i = int(boxen.size()) - 1; i >= 0; --i) {
        const auto& k = boxen[std::size_t(i)].kader;
        // A QRect built from two corner points includes both corners, so a press on the right or
        // bottom edge still hits the box.
        if (QRect(QPoint(k.left, k.top), QPoint(k.right, k.bottom)).contains(p)) return i;
    }
    return -1;
}

// The cases are tried in a fixed order, and each one ends the press: a pending zoom rectangle,
// drag mode, a text box, a right press on empty space, and finally picking a graph to trace.
void Ttekengrafiekform::gedrukt(QPoint p, Qt::MouseButton knop, Qt::KeyboardModifiers toetsen) {
    if (animatie_->loopt()) return;
    // Ctrl with the left button is the right button of a one-button mouse.
    const bool rechts =
        knop == Qt::RightButton || (knop == Qt::LeftButton && (toetsen & Qt::ControlModifier));
    // druk_ is the origin that both the zoom rectangle in bewogen and the pan in losgelaten
    // measure from.
    druk_ = p;
    laatsteklik_ = p;
    const QRect zoom = vlak_->zoomrechthoek();
    // While a zoom rectangle is pending, a left press inside it zooms to it. Any other press only
    // discards the rectangle.
    if (zoom.isValid()) {
        if (zoom.normalized().contains(p) && !rechts)
            zoomnaar(zoom.normalized());
        else
            vlak_->zetzoomrechthoek({});
        return;
    }
    // knop is checked for null before isChecked is called. The pan itself is applied only in
    // losgelaten, so the picture does not move during the drag.
    if (this->knop(KNOP_SLEPEN) && this->knop(KNOP_SLEPEN)->isChecked() && !rechts) {
        slepenbezig_ = true;
        vlak_->setCursor(Qt::ClosedHandCursor);
        return;
    }
    const int box = textboxop(p);
    // A right press opens the box menu at the screen position. A left press starts dragging the
    // box, which bewogen moves and losgelaten settles.
    if (box >= 0) {
        if (rechts)
            textboxmenu(box, vlak_->mapToGlobal(p));
        else
            textboxsleep_ = box;
        return;
    }
    if (rechts) {
        // If the dialog is cancelled or the text is empty, no box is added.
        bool ok = false;
        const QString t =
            QInputDialog::getText(this, QStringLiteral("Tekstinvoer"), QStringLiteral("Geef tekst"),
                                  QLineEdit::Normal, QString(), &ok);
        if (ok && !t.isEmpty()) tekstop(p, t);
        return;
    }
    // A press picks the graph nearest to it for the trace.
    const schermafbeelding& a = vlak_->resultaat().stelsel.afbeelding;
    const Venster& v = venster();
    // Mouse position is converted to axis values for the search. If a graph is found, the trace
    // follows it and the document item takes that family member's parameter values.
    if (auto g = dichtstbijzijnde(document(), waardeop(a, p.x(), true, v.xlog),
                                  waardeop(a, p.y(), false, v.ylog), v.ylog)) {
        trace_.kies(*g);
        document().item(g->index).ZetParameterwaarden(g->lid);
    }
    // Set even when no graph was found, so any left drag from here draws a zoom rectangle.
    rechthoekbezig_ = true;
}

void Ttekengrafiekform::bewogen(QPoint p, Qt::MouseButtons knoppen) {
    if (animatie_->loopt()) return;
    if (knoppen & Qt::LeftButton) {
        if (rechthoekbezig_) {
            // While the drag does not count as a zoom rectangle, an empty rectangle is set, which
            // clears what was shown.
            vlak_->zetzoomrechthoek(iszoomrechthoek(druk_, p) ? QRect(druk_, p) : QRect());
        } else if (textboxsleep_ >= 0) {
            verplaatstextbox(textboxsleep_, p);
        }
        return;
    }
    // Priority order: a text box under the mouse first, then drag mode, then the plain arrow.
    vlak_->setCursor(textboxop(p) >= 0                                     ? Qt::PointingHandCursor
                     : knop(KNOP_SLEPEN) && knop(KNOP_SLEPEN)->isChecked() ? Qt::OpenHandCursor
                                                                           : Qt::ArrowCursor);
    // The trace is only repainted when it reports that it changed.
    if (trace_.muis(p, document(), tracebeeld())) vernieuwtrace();
}

void Ttekengrafiekform::losgelaten(QPoint p, Qt::MouseButton) {
    if (slepenbezig_) {
        slepenbezig_ = false;
        vlak_->setCursor(Qt::OpenHandCursor);
        // The ranges move with the mouse: what was under it stays under it.
        const schermafbeelding& a = vlak_->resultaat().stelsel.afbeelding;
        Venster v = venster();
        // The value under the press minus the value under the release. Linear example: press at x
        // = 3, release at x = 5 gives dx = -2, so the range 0..10 becomes -2..8 and the release
        // pixel now shows 3.
        const extended dx = a.xwaarde(druk_.x()) - a.xwaarde(p.x());
        const extended dy = a.ywaarde(druk_.y()) - a.ywaarde(p.y());
        // The mapping is in log units here, so a shift becomes a factor. For example, dx = ln 2
        // turns the range 1..100 into 2..200.
        if (v.xlog) {
            v.xmin *= std::exp(dx);
            v.xmax *= std::exp(dx);
        } else {
            v.xmin += dx;
            v.xmax += dx;
        }
        if (v.ylog) {
            v.ymin *= std::exp(dy);
            v.ymax *= std::exp(dy);
        } else {
            v.ymin += dy;
            v.ymax += dy;
        }
        // exp can overflow to infinity; in that case the old window is kept.
        if (std::isfinite(v.xmin) && std::isfinite(v.xmax) && std::isfinite(v.ymin) &&
            std::isfinite(v.ymax))
            zetvenster(v);
        return;
    }
    if (textboxsleep_ >= 0) {
        verplaatstextbox(textboxsleep_, p);
        textboxsleep_ = -1;
        herteken();
        return;
    }
    // Only the drawing stops; the rectangle stays in the paint box for the next press to use or
    // discard.
    rechthoekbezig_ = false;
}

// ---- text boxes ----

void Ttekengrafiekform::tekstop(QPoint p, const QString& t) {
    ttextbox box;
    // Each line of the input becomes one entry, stored in code page 1252.
    for (const QString& regel : t.split(QLatin1Char('\n')))
        box.regels.push_back(utf8ToCp1252(regel.toStdString()));
    // A new box is pinned to the screen at the pixel that was pressed.
    box.opscherm = true;
    box.schermx = p.x();
    box.schermy = p.y();
    document().textboxen.push_back(box);
    document().gewijzigd = true;
    herteken();
}

// Moves box i by the step since druk_ and then advances druk_, so repeated calls add only each new
// step. An index out of range is ignored.
void Ttekengrafiekform::verplaatstextbox(int i, QPoint p) {
    auto& boxen = document().textboxen;
    if (i < 0 || i >= int(boxen.size())) return;
    ttextbox& box = boxen[std::size_t(i)];
    const QPoint d = p - druk_;
    druk_ = p;
    const auto& k = box.kader;
    // The anchor moves with the box.
    const Tekstboxpunt a0 = ankerpunt(box);
    const QPoint anker(a0.x + d.x(), a0.y + d.y());
    // A screen-pinned anchor is clamped to pixel 0 or more. An axis-pinned anchor is stored as
    // axis values through the mapping.
    if (box.opscherm) {
        box.schermx = std::max(0, anker.x());
        box.schermy = std::max(0, anker.y());
    } else {
        const schermafbeelding& a = vlak_->resultaat().stelsel.afbeelding;
        box.ankerx = a.xwaarde(anker.x());
        box.ankery = a.ywaarde(anker.y());
    }
    // The frame moves by the same step, so the hit test in textboxop follows the box before the
    // next redraw.
    box.kader = {k.left + d.x(), k.top + d.y(), k.right + d.x(), k.bottom + d.y()};
    document().gewijzigd = true;
    herteken();
}

// Expects i to be an index from textboxop. The menu runs modally and applies one choice. Any
// chosen action, even a cancelled dialog, marks the document changed and redraws.
void Ttekengrafiekform::textboxmenu(int i, QPoint globaal) {
    auto& boxen = document().textboxen;
    ttextbox& box = boxen[std::size_t(i)];
    QMenu menu(this);
    QAction* edit = menu.addAction(QStringLiteral("Edit tekst"));
    QAction* font = menu.addAction(QStringLiteral("Font"));
    QMenu* uitlijnen = menu.addMenu(QStringLiteral("Uitlijnen"));
    QAction* uit[3] = {uitlijnen->addAction(QStringLiteral("Links")),
                       uitlijnen->addAction(QStringLiteral("Midden")),
                       uitlijnen->addAction(QStringLiteral("Rechts"))};
    for (int u = 0; u < 3; ++u) {
        uit[u]->setCheckable(true);
        // Alignment 0, 1 and 2 matches Links, Midden and Rechts, which is also how the last branch
        // below sets it.
        uit[u]->setChecked(box.uitlijning == u);
    }
    QAction* kleur = menu.addAction(QStringLiteral("Kleur"));
    QMenu* rand = menu.addMenu(QStringLiteral("Rand"));
    QAction* randkleur = rand->addAction(QStringLiteral("Kleur rand"));
    QAction* randdikte = rand->addAction(QStringLiteral("Dikte rand"));
    QAction* kader = menu.addAction(QStringLiteral("Kader"));
    kader->setCheckable(true);
    kader->setChecked(!box.kaderloos);
    QMenu* positie = menu.addMenu(QStringLiteral("Positie"));
    QAction* opassen = positie->addAction(QStringLiteral("Op assenstelsel"));
    QAction* opscherm = positie->addAction(QStringLiteral("Op scherm"));
    opassen->setCheckable(true);
    opscherm->setCheckable(true);
    opassen->setChecked(!box.opscherm);
    opscherm->setChecked(box.opscherm);
    QAction* weg = menu.addAction(QStringLiteral("Verwijderen"));

    QAction* gekozen = menu.exec(globaal);
    if (!gekozen) return;
    if (gekozen == edit) {
        QStringList regels;
        // The lines are converted to Unicode for the dialog and back to code page 1252. Cancelling
        // keeps the old lines.
        for (const std::string& r : box.regels)
            regels << fromCp1252(r);
        bool ok = false;
        const QString t =
            QInputDialog::getMultiLineText(this, QStringLiteral("Tekstinvoer"),
                                           QStringLiteral("Geef tekst"), regels.join('\n'), &ok);
        if (ok) {
            box.regels.clear();
            for (const QString& r : t.split('\n'))
                box.regels.push_back(utf8ToCp1252(r.toStdString()));
        }
    } else if (gekozen == font) {
        QFont f(QString::fromStdString(box.lettertype.naam));
        // The stored height is negative pixels, so its absolute value is used, with a minimum of
        // 6.
        f.setPixelSize(std::max(6, std::abs(box.lettertype.hoogte)));
        f.setBold(box.lettertype.stijl & STIJL_VET);
        f.setItalic(box.lettertype.stijl & STIJL_CURSIEF);
        bool ok = false;
        const QFont nieuw = QFontDialog::getFont(&ok, f, this, QStringLiteral("Font"));
        if (ok) {
            box.lettertype.naam = nieuw.family().toStdString();
            // When the font has no pixel size, it is converted from points. For example, 12 pt at
            // 96 dpi gives 16 px, stored as -16.
            box.lettertype.hoogte =
                -std::max(6, nieuw.pixelSize() > 0 ? nieuw.pixelSize()
                                                   : int(nieuw.pointSizeF() * logicalDpiY() / 72));
            box.lettertype.stijl = (nieuw.bold() ? STIJL_VET : 0) |
                                   (nieuw.italic() ? STIJL_CURSIEF : 0) |
                                   (nieuw.underline() ? STIJL_ONDERSTREEPT : 0) |
                                   (nieuw.strikeOut() ? STIJL_DOORGESTREEPT : 0);
        }
    } else if (gekozen == kleur || gekozen == randkleur) {
        // The reference selects which colour the dialog changes. Cancelling returns an invalid
        // colour and leaves it unchanged.
        BgrColor& doel = gekozen == kleur ? box.lettertype.kleur : box.kaderkleur;
        const QColor c = QColorDialog::getColor(toQColor(doel), this);
        if (c.isValid()) doel = bgrFromRgb(c.red(), c.green(), c.blue());
    } else if (gekozen == randdikte) {
        bool ok = false;
        const int d = QInputDialog::getInt(this, QStringLiteral("Breedte rand"),
                                           QStringLiteral("Geef breedte rand tekstbox"),
                                           box.kaderdikte, 0, MAX_KADERDIKTE, 1, &ok);
        if (ok) box.kaderdikte = d;
    } else if (gekozen == kader) {
        box.kaderloos = !box.kaderloos;
    } else if (gekozen == opassen || gekozen == opscherm) {
        const bool scherm = gekozen == opscherm;
        // Both the screen position and the axis position are recomputed from the current anchor,
        // so the box does not jump when its mode changes.
        if (scherm != box.opscherm) {
            // The box stays where it is on the screen.
            const Tekstboxpunt a0 = ankerpunt(box);
            const QPoint anker(a0.x, a0.y);
            const schermafbeelding& a = vlak_->resultaat().stelsel.afbeelding;
            box.opscherm = scherm;
            box.schermx = anker.x();
            box.schermy = anker.y();
            box.ankerx = a.xwaarde(anker.x());
            box.ankery = a.ywaarde(anker.y());
        }
    } else if (gekozen == weg) {
        // After the erase, box refers to a removed element and is not touched again.
        boxen.erase(boxen.begin() + i);
    } else {
        for (int u = 0; u < 3; ++u)
            if (gekozen == uit[u]) box.uitlijning = u;
    }
    document().gewijzigd = true;
    herteken();
}

} // namespace lumetra
