#include "plot/grfbestand.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/textcodec.h"

namespace lumetra {

namespace {

GrfGeladen mislukt(QString melding, bool nietgevonden = false) {
    GrfGeladen g;
    g.melding = std::move(melding);
    g.nietgevonden = nietgevonden;
    return g;
}

} // namespace

GrfGeladen laadgrf(const QString& pad, const AsInstellingen& instellingen,
                   const DownloadOpties& download) {
    if (pad.isEmpty()) return {};

    QByteArray bytes;
    QString volledigpad, naam;
    if (isurl(pad)) {
        DownloadResultaat d = downloaden(pad, download);
        if (!d.ok) return mislukt(d.melding, true);
        bytes = std::move(d.bytes);
        naam = webadres(pad).fileName();
    } else {
        const QFileInfo info(pad);
        if (!info.exists())
            return mislukt(QStringLiteral("Het bestand %1 bestaat niet.").arg(pad), true);
        QFile bestand(pad);
        if (!info.isFile() || !bestand.open(QIODevice::ReadOnly))
            return mislukt(QStringLiteral("Kan het bestand %1 niet openen.").arg(pad));
        // One byte beyond the cap tells a file that is too large, also when
        // its size was not known beforehand.
        bytes = bestand.read(MAX_GRF_BESTAND + 1);
        if (bestand.error() != QFileDevice::NoError)
            return mislukt(QStringLiteral("Kan het bestand %1 niet lezen.").arg(pad));
        if (bytes.size() > MAX_GRF_BESTAND)
            return mislukt(
                QStringLiteral("Het bestand %1 is te groot voor een grafiekbestand.").arg(pad));
        volledigpad = info.absoluteFilePath();
        naam = info.fileName();
    }

    GrfGelezen gelezen = leesgrf(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), instellingen);
    if (!gelezen.ok()) return mislukt(fromCp1252(gelezen.melding));
    GrfGeladen g;
    g.document = std::move(gelezen.document);
    g.document->bestandspad = volledigpad.toStdString();
    g.document->bestandsnaam = naam.toStdString();
    return g;
}

QString metgrfextensie(const QString& pad) {
    if (pad.isEmpty() || QFileInfo(pad).fileName().contains(QLatin1Char('.'))) return pad;
    return pad + QStringLiteral(".grf");
}

QString bewaargrf(tfunctielijst& doc, const QString& pad) {
    const QString fout = QStringLiteral("Het bestand %1 kon niet worden opgeslagen.").arg(pad);
    const std::string bytes = schrijfgrf(doc);
    QSaveFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly)) return fout;
    const auto lengte = static_cast<qint64>(bytes.size());
    if (bestand.write(bytes.data(), lengte) != lengte) {
        bestand.cancelWriting();
        return fout;
    }
    if (!bestand.commit()) return fout;
    const QFileInfo info(pad);
    doc.bestandspad = info.absoluteFilePath().toStdString();
    doc.bestandsnaam = info.fileName().toStdString();
    return {};
}

} // namespace lumetra
