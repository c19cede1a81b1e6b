#include "shell/toepassen.h"

#include <QDir>
#include <QFileInfo>

#include "engine/codepage.h"

namespace lumetra {

ttoepassing toepassen(const tinstelobject& profiel, const Toepasomgeving& omgeving) {
    ttoepassing t;

    // Profiles made on Windows may write their folder with backslashes.
    QString plek = QString::fromStdString(cp1252ToUtf8(profiel.plekbestand)).trimmed();
    plek.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!plek.isEmpty())
        t.documentmap = QDir::cleanPath(QDir(omgeving.programmamap).absoluteFilePath(plek));
    else if (!omgeving.startdocument.isEmpty())
        t.documentmap = QFileInfo(omgeving.startdocument).absolutePath();
    else if (!omgeving.standaardmap.isEmpty())
        t.documentmap = omgeving.standaardmap;
    else
        t.documentmap = omgeving.programmamap;

    t.lijnpunt1 = {profiel.lijn_x1, profiel.lijn_y1};
    t.lijnpunt2 = {profiel.lijn_x2, profiel.lijn_y2};
    // Files from older versions often hold 2, 3, 2, 3, which the dialog
    // shows as one point twice.
    if (t.lijnpunt1 == t.lijnpunt2) {
        const tinstelobject standaard;
        t.lijnpunt1 = {standaard.lijn_x1, standaard.lijn_y1};
        t.lijnpunt2 = {standaard.lijn_x2, standaard.lijn_y2};
    }
    return t;
}

} // namespace lumetra
