/*
 * Gives menu entries keyboard accelerators by putting "&" before a letter of their captions.
 * metversnellers collects the letters the captions already claim, then walks them in order, giving
 * each caption without any "&" a free word-initial letter, else any free letter, so earlier
 * entries choose first. pasToe gathers one menu's non-separator entries, handles each sub-menu
 * separately, and writes back only the captions that changed.
 */
#include "platform/versnellers.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace lumetra {

namespace {

// The letter after a single "&" ("&&" is a literal ampersand), or none.
QChar eigenletter(const QString& s) {
    // Stopping one short of the end means a trailing "&" names no letter; skipping past "&&" keeps
    // "a && b" from claiming the space.
    for (qsizetype i = 0; i + 1 < s.size(); ++i) {
        if (s[i] != QLatin1Char('&')) continue;
        if (s[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return s[i + 1].toLower();
    }
    return {};
}

qsizetype vrijeletter(const QString& s, const QSet<QChar>& bezet) {
    auto vrij = [&](qsizetype i) { return s[i].isLetter() && !bezet.contains(s[i].toLower()); };
    for (qsizetype i = 0; i < s.size(); ++i)
        if ((i == 0 || s[i - 1].isSpace()) && vrij(i)) return i;
    for (qsizetype i = 0; i < s.size(); ++i)
        if (vrij(i)) return i;
    return -1;
}

void pasToe(const QList<QAction*>& acties) {
    QList<QAction*> gewone;
    QStringList opschriften;
    for (QAction* a : acties) {
        if (a->isSeparator()) continue;
        if (QMenu* sub = a->menu()) geefversnellers(sub);
        gewone << a;
        opschriften << a->text();
    }
    const QStringList nieuw = metversnellers(opschriften);
    for (qsizetype i = 0; i < gewone.size(); ++i)
        if (nieuw[i] != opschriften[i]) gewone[i]->setText(nieuw[i]);
}

} // namespace

QStringList metversnellers(const QStringList& opschriften) {
    QSet<QChar> bezet;
    for (const QString& s : opschriften)
        if (const QChar c = eigenletter(s); !c.isNull()) bezet.insert(c);
    QStringList uit;
    for (const QString& s : opschriften) {
        QString t = s;
        // Any "&" at all, even a literal "&&", leaves the caption unchanged.
        if (eigenletter(s).isNull() && !s.contains(QLatin1Char('&'))) {
            if (const qsizetype i = vrijeletter(s, bezet); i >= 0) {
                bezet.insert(s[i].toLower());
                t.insert(i, QLatin1Char('&'));
            }
        }
        uit << t;
    }
    return uit;
}

void geefversnellers(QMenu* menu) {
    if (menu) pasToe(menu->actions());
}

void geefversnellers(QMenuBar* balk) {
    if (balk) pasToe(balk->actions());
}

} // namespace lumetra
