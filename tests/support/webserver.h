#pragma once
// A web server on the loopback address for tests that load documents from a
// web address: it answers GET requests for the paths it was given, and 404
// for every other path. It runs in the test's own event loop, so the code
// under test must run that loop while it waits (downloads do).
#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

namespace lumetra::test {

class Webserver {
  public:
    Webserver() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] { beantwoord(); });
    }
    bool luistert() const { return server_.isListening(); }
    void zet(const QByteArray& pad, const QByteArray& inhoud) { paginas_[pad] = inhoud; }
    // "http://127.0.0.1:PORT" followed by the path.
    QString adres(const QString& pad) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(pad);
    }
    quint16 poort() const { return server_.serverPort(); }

  private:
    void beantwoord() {
        QTcpSocket* s = server_.nextPendingConnection();
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
            const QByteArray verzoek = s->readAll();
            const QList<QByteArray> regel = verzoek.left(verzoek.indexOf('\r')).split(' ');
            const QByteArray pad = regel.size() >= 2 ? regel[1] : QByteArray();
            const bool gevonden = regel.value(0) == "GET" && paginas_.contains(pad);
            const QByteArray inhoud = gevonden ? paginas_.value(pad) : QByteArray();
            s->write(gevonden ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n");
            s->write("Content-Length: " + QByteArray::number(inhoud.size()) +
                     "\r\nConnection: close\r\n\r\n" + inhoud);
            s->disconnectFromHost();
        });
    }

    QTcpServer server_;
    QMap<QByteArray, QByteArray> paginas_;
};

} // namespace lumetra::test
