/*
 * Decides where the settings file is read from and saved to, and reads and saves it with Qt.
 * instellingenplek chooses between the start parameter, a file beside the program and the user's
 * configuration folder. leesprofielenbestand turns a file into a list, or into the built-in
 * profile plus a message. bewaarprofielen writes through QSaveFile.
 */
#include "shell/instellingenbestand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace lumetra {

namespace {

const QString BESTANDSNAAM = QStringLiteral("lumetra.ini");

QString gebruikersbestand(const QString& configmap) {
    return QDir(configmap).filePath(QStringLiteral("lumetra/") + BESTANDSNAAM);
}

} // namespace

bool isWebadres(const QString& s) {
    const QString t = s.toLower();
    for (const char* begin : {"http://", "https://", "http:\\\\", "https:\\\\"})
        if (t.startsWith(QLatin1String(begin))) return true;
    return false;
}

Instellingenplek instellingenplek(const QString& parameter, const QString& programmamap,
                                  const QString& configmap) {
    const QString eigen = gebruikersbestand(configmap);
    if (!parameter.isEmpty()) {
        if (isWebadres(parameter)) {
            QString adres = parameter;
            // Backslashes become slashes so the address is usable; saving goes to the user's own
            // file because a web address cannot be written.
            adres.replace(QLatin1Char('\\'), QLatin1Char('/'));
            return {adres, eigen};
        }
        // A relative parameter is resolved against the current folder, and that one file is both
        // read and saved.
        const QString pad = QFileInfo(parameter).absoluteFilePath();
        return {pad, pad};
    }
    const QString naastProgramma = QDir(programmamap).filePath(BESTANDSNAAM);
    // Only an existing file beside the program counts; otherwise the user's file is used even
    // before it exists.
    if (QFileInfo(naastProgramma).isFile()) return {naastProgramma, naastProgramma};
    return {eigen, eigen};
}

Instellingenplek instellingenplek(const QString& parameter) {
    return instellingenplek(
        parameter, QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

Profielenlezing leesprofielenbestand(const QString& pad) {
    QFile f(pad);
    const QString naam = QDir::toNativeSeparators(pad);
    if (!f.exists())
        return {tinstellijst::ingebouwd(),
                QStringLiteral("Het bestand %1 bestaat niet.").arg(naam)};
    if (!f.open(QIODevice::ReadOnly))
        return {tinstellijst::ingebouwd(),
                QStringLiteral("Het bestand %1 kan niet worden gelezen.").arg(naam)};
    // Asking for one byte past the limit tells a file of exactly 16 MiB (accepted) from one of 16
    // MiB + 1 (refused) without reading further.
    const QByteArray bytes = f.read(maxinstellingenbestand + 1);
    if (bytes.size() > maxinstellingenbestand)
        return {
            tinstellijst::ingebouwd(),
            QStringLiteral("Het bestand %1 is te groot voor een instellingenbestand.").arg(naam)};
    // Checked before parsing, so a read cut short by an error is not taken as a settings file.
    if (f.error() != QFileDevice::NoError)
        return {tinstellijst::ingebouwd(),
                QStringLiteral("Het bestand %1 kan niet worden gelezen.").arg(naam)};
    return {
        leesprofielen(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))),
        QString()};
}

QString bewaarprofielen(tinstellijst& lijst, const QString& pad) {
    // Hashing before serialising makes the list in memory match what the file gets.
    lijst.wachtwoord.vervangOud();
    const std::string bytes = schrijfprofielen(lijst);
    const QString fout = QStringLiteral("Het instellingenbestand %1 kon niet worden bewaard.")
                             .arg(QDir::toNativeSeparators(pad));

    const QFileInfo info(pad);
    // On a first save this creates the "lumetra" folder in the configuration folder.
    if (!QDir().mkpath(info.absolutePath())) return fout;
    QSaveFile f(pad);
    if (!f.open(QIODevice::WriteOnly)) return fout;
    if (f.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
        static_cast<qint64>(bytes.size())) {
        // A short write is cancelled so the old file stays as it was.
        f.cancelWriting();
        return fout;
    }
    // Only commit replaces the old file; when it fails, the old file remains.
    if (!f.commit()) return fout;
    return QString();
}

} // namespace lumetra
