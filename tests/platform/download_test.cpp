// Downloads against a small HTTP responder on the loopback interface: the
// whole resource, server errors, redirects, the size cap (announced and not
// announced) and the time limit.
#include "platform/download.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace lumetra {
namespace {

// Answers each request with the bytes its handler returns for the path; a
// handler returning an empty array leaves the connection open and silent.
class Responder {
  public:
    using Handler = std::function<QByteArray(const QByteArray& path)>;

    // Listens on a free loopback port, and each accepted socket gets its own readyRead hookup so
    // that answer() can collect that socket's request over several reads.
    explicit Responder(Handler handler) : handler_(std::move(handler)) {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection())
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { answer(s); });
        });
    }

    QString url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
    }

  private:
    // Appends the new bytes to this socket's buffer and waits until the blank line that ends the
    // headers has arrived. The path is the second space-separated word of the request line.
    // Closing after the write marks the end of the body for handlers that send no Content-Length.
    void answer(QTcpSocket* s) {
        QByteArray& request = requests_[s];
        request += s->readAll();
        const qsizetype end = request.indexOf("\r\n\r\n");
        if (end < 0) return;
        const QByteArray path = request.split(' ').value(1);
        request.clear();
        const QByteArray response = handler_(path);
        if (response.isEmpty()) return;
        s->write(response);
        s->disconnectFromHost();
    }

    QTcpServer server_;
    Handler handler_;
    std::map<QTcpSocket*, QByteArray> requests_;
};

// Builds a 200 response that closes the connection. When withLength is false, the body's end is
// known only when the server disconnects, which is how the unannounced size case is reached.
QByteArray ok(const QByteArray& body, bool withLength = true) {
    QByteArray r = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
    if (withLength) r += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return r + "\r\n" + body;
}

TEST(Isurl, RecognisesOnlyWebSchemesWithTwoSlashes) {
    struct Case {
        const char* pad;
        bool url;
    } cases[] = {
        {"http://example.org/a.grf", true},
        {"HTTPS://example.org/a.grf", true},
        {"hTtP:\\\\server\\map\\a.grf", true},
        {"https:/example.org", false},
        {"ftp://example.org/a.grf", false},
        {"httpx://example.org", false},
        {"C:\\grafieken\\a.grf", false},
        {"/home/leerling/http://a.grf", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isurl(QString::fromLatin1(c.pad)), c.url) << c.pad;
}

TEST(Isurl, WebAddressTurnsBackslashesIntoSlashes) {
    EXPECT_EQ(webadres(QStringLiteral("HTTP:\\\\server\\map\\a.grf")).toString(),
              QStringLiteral("http://server/map/a.grf"));
    EXPECT_FALSE(webadres(QStringLiteral("map\\a.grf")).isValid());
}

TEST(Downloaden, FetchesTheWholeResourceAndFollowsRedirects) {
    // 200000 bytes whose pattern runs through every byte value, because 7 and 256 share no factor;
    // this is large enough to arrive in several reads and to show any truncation.
    QByteArray body;
    for (int i = 0; i < 200000; ++i)
        body += static_cast<char>(i * 7);
    Responder server([&](const QByteArray& path) -> QByteArray {
        if (path == "/old")
            return "HTTP/1.1 302 Found\r\nLocation: /doc.grf\r\nContent-Length: 0\r\n"
                   "Connection: close\r\n\r\n";
        return ok(body);
    });
    // The redirect path must give the same bytes as the direct one, so the client has to follow
    // the Location header.
    for (const char* path : {"/doc.grf", "/old"}) {
        DownloadResultaat r = downloaden(server.url(QString::fromLatin1(path)));
        EXPECT_TRUE(r.ok) << path << ": " << r.melding.toStdString();
        EXPECT_EQ(r.bytes, body) << path;
    }
}

TEST(Downloaden, FailuresGiveOneDutchMessageAndNoBytes) {
    Responder server([](const QByteArray& path) -> QByteArray {
        if (path == "/missing")
            return "HTTP/1.1 404 Not Found\r\nContent-Length: 5\r\nConnection: close\r\n\r\nweg!!";
        if (path == "/big") return ok(QByteArray(5000, 'x'));
        if (path == "/big-unannounced") return ok(QByteArray(5000, 'x'), false);
        return {}; // "/silent": never answers
    });
    // With a 1000-byte cap, the 5000-byte bodies are too big whether or not the size is announced,
    // and the 500 ms limit makes the silent path fail quickly.
    DownloadOpties opties;
    opties.maxBytes = 1000;
    opties.timeoutMs = 500;

    struct Case {
        const char* path;
        const char* inMessage;
    } cases[] = {
        {"/missing", "foutcode 404"},
        {"/big", "te groot"},
        {"/big-unannounced", "te groot"},
        {"/silent", "duurde te lang"},
    };
    for (const Case& c : cases) {
        DownloadResultaat r = downloaden(server.url(QString::fromLatin1(c.path)), opties);
        EXPECT_FALSE(r.ok) << c.path;
        EXPECT_TRUE(r.bytes.isEmpty()) << c.path;
        EXPECT_TRUE(r.melding.contains(QString::fromLatin1(c.inMessage)))
            << c.path << ": " << r.melding.toStdString();
    }
}

TEST(Downloaden, RefusesWhatIsNoWebAddressAndAClosedPort) {
    // A Windows path is not a web address and is refused before any connection is tried.
    DownloadResultaat geen = downloaden(QStringLiteral("C:\\a.grf"));
    EXPECT_FALSE(geen.ok);
    EXPECT_TRUE(geen.melding.startsWith(QStringLiteral("Geen geldig webadres")));

    // Binding a server and then destroying it gives a port that was just free and now has no
    // listener, so the connection is refused.
    quint16 port;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        port = probe.serverPort();
    }
    DownloadResultaat dicht = downloaden(QStringLiteral("http://127.0.0.1:%1/a.grf").arg(port));
    EXPECT_FALSE(dicht.ok);
    EXPECT_TRUE(dicht.melding.startsWith(QStringLiteral("Kan "))) << dicht.melding.toStdString();
}

} // namespace
} // namespace lumetra
