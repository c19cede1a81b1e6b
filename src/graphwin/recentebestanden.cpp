/*
 * Keeps the list of recently opened files under one settings key, in the given QSettings or, when
 * none is given, in a default-constructed QSettings. lijst cleans the stored list: it drops paths
 * that are no longer files, duplicates and entries past MAX_RECENTE_BESTANDEN, and saves it back
 * only when that changed something. voegtoe stores the absolute path in front and trims the oldest
 * entries.
 */
#include "graphwin/recentebestanden.h"

#include <QFileInfo>
#include <QSettings>

namespace lumetra {

namespace {

const QString SLEUTEL = QStringLiteral("grafiekvenster/recentebestanden");

} // namespace

Recentebestanden::Recentebestanden(QSettings* instellingen) : instellingen_(instellingen) {}

QStringList Recentebestanden::gelezen() const {
    if (instellingen_) return instellingen_->value(SLEUTEL).toStringList();
    return QSettings().value(SLEUTEL).toStringList();
}

void Recentebestanden::bewaar(const QStringList& lijst) {
    if (instellingen_) {
        instellingen_->setValue(SLEUTEL, lijst);
        return;
    }
    QSettings().setValue(SLEUTEL, lijst);
}

QStringList Recentebestanden::lijst() {
    const QStringList opgeslagen = gelezen();
    QStringList bestaand;
    for (const QString& pad : opgeslagen)
        if (bestaand.size() < MAX_RECENTE_BESTANDEN && QFileInfo(pad).isFile() &&
            !bestaand.contains(pad))
            bestaand << pad;
    // The settings are written only when cleaning changed the list.
    if (bestaand != opgeslagen) bewaar(bestaand);
    return bestaand;
}

void Recentebestanden::voegtoe(const QString& pad) {
    if (pad.isEmpty()) return;
    // Storing the absolute path makes different spellings of one file a single entry. removeAll
    // then moves an existing entry to the front instead of duplicating it. The file's existence is
    // checked only by lijst.
    const QString volledig = QFileInfo(pad).absoluteFilePath();
    QStringList l = gelezen();
    l.removeAll(volledig);
    l.prepend(volledig);
    while (l.size() > MAX_RECENTE_BESTANDEN)
        l.removeLast();
    bewaar(l);
}

} // namespace lumetra
