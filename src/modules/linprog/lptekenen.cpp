#include "modules/linprog/lptekenen.h"

#include <QPolygonF>

#include <cmath>

#include "platform/canvas.h"
#include "platform/colors.h"
#include "plot/assentekenen.h"

namespace lumetra {

namespace {

QString getal(extended v) {
    return QString::number(static_cast<double>(std::fabs(v) < 1e-9L ? 0 : v), 'g', 5);
}

// A text in a small white box that keeps it readable over lines and grid,
// moved inside the picture where it would stick out.
void tekenlabel(QPainter& p, QSize maat, QRectF vak, const QString& tekst, QRgb kleur) {
    vak.moveLeft(std::min(vak.left(), maat.width() - vak.width() - 2));
    vak.moveTop(std::max(vak.top(), 2.0));
    p.setPen(QPen(QColor(kleur), 1));
    p.setBrush(Qt::white);
    p.drawRect(vak);
    p.drawText(vak, Qt::AlignCenter, tekst);
}

} // namespace

schermafbeelding tekenlpvlak(QPainter& p, QSize maat, const Lpvlak& v, const std::string& xnaam,
                             const std::string& ynaam) {
    schermafbeelding a;
    {
        Canvas c(p);
        c.setBrush({bgr::white, BrushStyle::Solid});
        c.fillRect(0, 0, maat.width(), maat.height());
        c.setPen({bgr::black, 1, PenStyle::Solid});
        t_assen assen;
        assen.xnaam = xnaam;
        assen.ynaam = ynaam;
        // A little room left of and below the axes, so the region's edges
        // on them stay visible.
        Venster w{-0.08L * v.xmax, v.xmax, -0.08L * v.ymax, v.ymax};
        a = tekenassen(assen, c, maat.width(), maat.height(), w).afbeelding;
    }
    auto punt = [&a](const Lppunt& q) {
        return QPointF(static_cast<double>(a.kolom(q.x)), static_cast<double>(a.rij(q.y)));
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    if (v.gebied.size() >= 3) {
        QPolygonF gebied;
        for (const Lppunt& q : v.gebied)
            gebied << punt(q);
        p.setPen(Qt::NoPen);
        QColor vul(LP_GEBIEDKLEUR);
        vul.setAlpha(200);
        p.setBrush(vul);
        p.drawPolygon(gebied);
    }
    QFont letter = p.font();
    letter.setPointSize(10);
    letter.setBold(true);
    p.setFont(letter);
    const QFontMetrics fm(letter);
    for (const Lplijn& l : v.lijnen) {
        p.setPen(QPen(QColor(LP_LIJNKLEUR), 2));
        p.drawLine(punt(l.van), punt(l.tot));
        // The number at the end of the line furthest from the origin's
        // corner, in a small box that keeps it readable over the grid.
        const QPointF eind = punt(l.van).y() < punt(l.tot).y() ? punt(l.van) : punt(l.tot);
        const QString tekst = QString::number(l.nummer);
        QRectF vak(0, 0, fm.horizontalAdvance(tekst) + 6, fm.height() + 2);
        vak.moveCenter(eind + QPointF(10, 10));
        tekenlabel(p, maat, vak, tekst, LP_LIJNKLEUR);
    }
    if (v.niveaulijn) {
        p.setPen(QPen(QColor(LP_NIVEAUKLEUR), 2, Qt::DashLine));
        p.drawLine(punt(v.niveaulijn->van), punt(v.niveaulijn->tot));
    }
    const QPointF o = punt(v.optimum);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(LP_OPTIMUMKLEUR));
    p.drawEllipse(o, 6, 6);
    const QString coord = QStringLiteral("(%1; %2)").arg(getal(v.optimum.x), getal(v.optimum.y));
    QRectF vak(0, 0, fm.horizontalAdvance(coord) + 8, fm.height() + 2);
    vak.moveBottomLeft(o + QPointF(8, -8));
    tekenlabel(p, maat, vak, coord, LP_OPTIMUMKLEUR);
    p.restore();
    return a;
}

QImage lpvlakbeeld(QSize maat, const Lpvlak& v, const std::string& xnaam,
                   const std::string& ynaam) {
    QImage beeld(maat, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    tekenlpvlak(p, maat, v, xnaam, ynaam);
    return beeld;
}

} // namespace lumetra
