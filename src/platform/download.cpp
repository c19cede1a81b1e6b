/*
 * Downloads a web document synchronously: a QNetworkAccessManager request runs inside a local
 * QEventLoop, which the reply's finished signal ends. A single-shot timer and two size checks can
 * abort the reply: one check on the announced Content-Length, one on the bytes read so far.
 * Whichever reason comes first is kept. Afterwards that reason, or the network error, becomes one
 * Dutch sentence, and bytes are returned only on success.
 */
#include "platform/download.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

namespace lumetra {

namespace {

// Beyond this many redirects Qt reports TooManyRedirectsError, which reden words as an unusable
// address.
constexpr int MAX_DOORVERWIJZINGEN = 10;

bool begintMet(QStringView pad, QStringView voorvoegsel) {
    return pad.startsWith(voorvoegsel, Qt::CaseInsensitive);
}

// Whole megabytes, rounded down: the default cap shows as "32 MB", 1.5 MB as "1 MB", and anything
// below 1 MB as a byte count.
QString grootte(qint64 bytes) {
    constexpr qint64 mb = 1024 * 1024;
    if (bytes >= mb) return QString::number(bytes / mb) + QStringLiteral(" MB");
    return QString::number(bytes) + QStringLiteral(" bytes");
}

QString reden(QNetworkReply& reply) {
    // An HTTP status of 400 or more is reported as a server code before the reply's error code is
    // looked at.
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() >= 400)
        return QStringLiteral("de server antwoordt met foutcode %1").arg(status.toInt());
    switch (reply.error()) {
    case QNetworkReply::HostNotFoundError: return QStringLiteral("de server is niet gevonden");
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("de server weigert de verbinding");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("de server verbrak de verbinding");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("de beveiligde verbinding is mislukt");
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("de server verwijst niet naar een bruikbaar adres");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return QStringLiteral("de proxyserver is niet bereikbaar");
    // Any other error is shown by its numeric QNetworkReply code.
    default: return QStringLiteral("netwerkfout %1").arg(static_cast<int>(reply.error()));
    }
}

} // namespace

bool isurl(QStringView pad) {
    for (QStringView schema : {QStringView(u"http:"), QStringView(u"https:")}) {
        if (!begintMet(pad, schema)) continue;
        const QStringView rest = pad.mid(schema.size());
        return rest.startsWith(u"//") || rest.startsWith(u"\\\\");
    }
    return false;
}

QUrl webadres(const QString& pad) {
    if (!isurl(pad)) return {};
    QString adres = pad;
    adres.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QUrl(adres, QUrl::TolerantMode);
}

DownloadResultaat downloaden(const QString& adres, const DownloadOpties& opties) {
    DownloadResultaat res;
    const QUrl url = webadres(adres);
    // An address without a host is refused before any network object is made.
    if (!url.isValid() || url.host().isEmpty()) {
        res.melding = QStringLiteral("Geen geldig webadres: ") + adres;
        return res;
    }

    // The proxies of the user's system, as a browser would use them.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setMaximumRedirectsAllowed(MAX_DOORVERWIJZINGEN);
    // NoLessSafeRedirectPolicy follows redirects except from https to http, which end as
    // InsecureRedirectError.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Lumetra"));

    // Freed before the manager that made it, whichever way the function ends.
    const std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    // afgebroken keeps the first reason for stopping; abort() finishes the reply, so the loop
    // still quits through the finished connection.
    enum class Afbreken { niet, tijd, grootte } afgebroken = Afbreken::niet;

    auto breekAf = [&](Afbreken waarom) {
        // Later calls are ignored, so a timeout after a size abort still reports the size.
        if (afgebroken != Afbreken::niet) return;
        afgebroken = waarom;
        reply->abort();
    };
    // Every connection has &loop as its context, so each is dropped when the loop is destroyed and
    // no lambda outlives the locals it captures.
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] { breekAf(Afbreken::tijd); });
    // A server that announces too much is stopped before it sends it.
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
        const QVariant lengte = reply->header(QNetworkRequest::ContentLengthHeader);
        // With the default cap, a Content-Length of 40 MB aborts before the body arrives; without
        // the header, only readyRead guards the size.
        if (lengte.isValid() && lengte.toLongLong() > opties.maxBytes) breekAf(Afbreken::grootte);
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        if (afgebroken != Afbreken::niet) return;
        // Only as much as the cap allows, plus one byte that proves the excess.
        res.bytes += reply->read(opties.maxBytes + 1 - res.bytes.size());
        if (res.bytes.size() > opties.maxBytes) breekAf(Afbreken::grootte);
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);

    deadline.start(opties.timeoutMs);
    // No loop is run for a reply that has already finished; ExcludeUserInputEvents keeps clicks
    // and keys from reaching the program's windows while it waits.
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    deadline.stop();

    // Bytes still buffered when the reply finished were not taken by readyRead; they are read here
    // under the same cap.
    if (afgebroken == Afbreken::niet && reply->error() == QNetworkReply::NoError) {
        res.bytes += reply->read(opties.maxBytes + 1 - res.bytes.size());
        if (res.bytes.size() > opties.maxBytes) afgebroken = Afbreken::grootte;
    }

    switch (afgebroken) {
    case Afbreken::tijd:
        res.melding =
            QStringLiteral("Het downloaden van %1 duurde te lang en is afgebroken.").arg(adres);
        break;
    case Afbreken::grootte:
        res.melding =
            QStringLiteral("Het bestand op %1 is te groot (meer dan %2) en is niet geladen.")
                .arg(adres, grootte(opties.maxBytes));
        break;
    case Afbreken::niet:
        // With no abort, a reply error becomes the message through reden.
        if (reply->error() != QNetworkReply::NoError)
            res.melding = QStringLiteral("Kan %1 niet downloaden: %2.").arg(adres, reden(*reply));
        else
            res.ok = true;
        break;
    }
    // A failure never returns partial bytes.
    if (!res.ok) res.bytes.clear();
    return res;
}

} // namespace lumetra
