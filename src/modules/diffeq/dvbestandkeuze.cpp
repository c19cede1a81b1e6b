/*
 * Holds the dialog data of the three modules' files as function-local statics, built on first use,
 * along with the non-template steps of opening and saving. The save flow chooses a target, writes
 * through the caller's function and reports the outcome.
 */
#include "modules/diffeq/dvbestandkeuze.h"

#include "platform/filechooser.h"
#include "platform/melding.h"

namespace lumetra {

const Dvbestandsoort& dvgsoort() {
    static const Dvbestandsoort s{QStringLiteral("Differentiaalvergelijking (*.dvg)|*.dvg"),
                                  QStringLiteral("dvg"),
                                  QStringLiteral("Openen differentiaalvergelijking"),
                                  QStringLiteral("Opslaan differentiaal vergelijking")};
    return s;
}

const Dvbestandsoort& sdesoort() {
    // Empty captions leave the dialogs their usual titles.
    static const Dvbestandsoort s{
        QStringLiteral("Simultane differentiaalvergelijkingen (*.sde)|*.sde"),
        QStringLiteral("sde"),
        {},
        {}};
    return s;
}

const Dvbestandsoort& tweedesoort() {
    // The filter lists both cases of the extension.
    static const Dvbestandsoort s{
        QStringLiteral("Tweede orde differentiaalvergelijking (*.2DE)|*.2DE; *.2de"),
        QStringLiteral("2de"),
        {},
        {}};
    return s;
}

QString kiesopenbestand(QWidget* ouder, const Dvbestandsoort& soort, const QString& start) {
    return chooseOpenFile(ouder, start, soort.filter, soort.extensie, soort.opentitel);
}

void meldweigering(const QString& melding) {
    lumetra::melding(melding, MELDING_FOUT);
}

bool bewaarbestand(QWidget* ouder, const Dvbestandsoort& soort, const QString& map, bool als,
                   QString& pad, const std::function<QString(const QString&)>& schrijf) {
    // Works on a copy, so pad changes only after a successful write; a cancelled dialog or a
    // failed write leaves it untouched.
    QString doel = pad;
    if (als || doel.isEmpty())
        doel = chooseSaveFile(ouder, doel.isEmpty() ? map : doel, soort.filter, soort.extensie,
                              soort.bewaartitel);
    if (doel.isEmpty()) return false;
    if (const QString fout = schrijf(doel); !fout.isEmpty()) {
        melding(fout, MELDING_FOUT);
        return false;
    }
    melding(QStringLiteral("Het bestand %1 is op schijf bewaard").arg(doel), MELDING_INFORMATIE);
    pad = doel;
    return true;
}

} // namespace lumetra
