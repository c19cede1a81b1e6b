#pragma once
// Reading pictures of formulas: where the ink is, how dark, how red. The
// pictures are drawn at a device pixel ratio of 1 unless a test says
// otherwise, so a pixel of the image is a pixel of the layout.
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "editor/editnode.h"

namespace lumetra::test {

inline QFont formulaFont(int points) {
    QFont f = QGuiApplication::font();
    f.setPointSize(points);
    return f;
}

inline bool isInk(const QImage& im, int x, int y) {
    return (im.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
}
inline bool isDark(const QImage& im, int x, int y) {
    return qGray(im.pixel(x, y)) < 100;
}
inline bool isLight(const QImage& im, int x, int y) {
    return qGray(im.pixel(x, y)) > 200;
}
inline bool isRed(const QImage& im, int x, int y) {
    QColor c(im.pixel(x, y));
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

inline QRect rectOf(const Kader& k) {
    return QRect(QPoint(k.left, k.top), QPoint(k.right - 1, k.bottom - 1));
}

// The smallest rectangle around the pixels in an area that pass a test.
template <class Pred> QRect boxWhere(const QImage& im, QRect area, Pred pred) {
    area &= im.rect();
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (pred(im, x, y)) box |= QRect(x, y, 1, 1);
    return box;
}
inline QRect inkBox(const QImage& im, QRect area) {
    return boxWhere(im, area, isInk);
}
inline QRect inkBox(const QImage& im) {
    return inkBox(im, im.rect());
}

template <class Pred> int countWhere(const QImage& im, QRect area, Pred pred) {
    area &= im.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += pred(im, x, y) ? 1 : 0;
    return n;
}

// The longest run of pixels passing a test along one row of an area.
struct Run {
    int left = 0, length = 0;
    int right() const { return left + length - 1; }
};
template <class Pred> Run longestRun(const QImage& im, int y, int from, int to, Pred pred) {
    Run best, cur;
    for (int x = std::max(from, 0); x <= std::min(to, im.width() - 1); ++x) {
        if (pred(im, x, y)) {
            if (cur.length == 0) cur.left = x;
            ++cur.length;
            if (cur.length > best.length) best = cur;
        } else {
            cur.length = 0;
        }
    }
    return best;
}

// The row of an area with the longest run, and that run.
template <class Pred> std::pair<int, Run> longestRow(const QImage& im, QRect area, Pred pred) {
    std::pair<int, Run> best{-1, {}};
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), im.height() - 1); ++y) {
        Run r = longestRun(im, y, area.left(), area.right(), pred);
        if (r.length > best.second.length) best = {y, r};
    }
    return best;
}

// The first node of a kind in a depth-first walk.
inline teditnode* find(teditnode* n, std::uint8_t soort) {
    if (!n) return nullptr;
    if (n->soort == soort) return n;
    for (int i = 0; i < n->count(); ++i)
        if (teditnode* f = find(n->kind(i), soort)) return f;
    return nullptr;
}

} // namespace lumetra::test
