// demo_update_server <folder> <port>: serves the files of one folder over
// HTTP on 127.0.0.1 until killed. Port 0 picks a free port; the line printed
// once listening names the address either way.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <cstdio>

namespace {

constexpr qsizetype kMaxHeadBytes = 64 * 1024;

QByteArray response(int status, const QByteArray &reason, const QByteArray &body)
{
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason
        + "\r\n"
          "Content-Type: text/plain\r\n"
          "Content-Length: "
        + QByteArray::number(body.size())
        + "\r\n"
          "Connection: close\r\n\r\n"
        + body;
}

// Only a plain file name directly in the folder is served, so no request can
// reach a file outside it.
QString servedFile(const QDir &folder, const QByteArray &target)
{
    if (!target.startsWith('/'))
        return {};
    QByteArray path = target.mid(1);
    const qsizetype query = path.indexOf('?');
    if (query >= 0)
        path.truncate(query);
    const QString name = QUrl::fromPercentEncoding(path);
    if (name.isEmpty() || name.startsWith(u'.') || name.contains(u'/') || name.contains(u'\\')
        || name.contains(QChar(u'\0')))
        return {};
    const QFileInfo info(folder.filePath(name));
    return info.isFile() ? info.filePath() : QString();
}

QByteArray answer(const QDir &folder, const QByteArray &head)
{
    const QList<QByteArray> words = head.left(head.indexOf("\r\n")).split(' ');
    if (words.size() != 3 || !words.at(2).startsWith("HTTP/"))
        return response(400, "Bad Request", "Bad request\n");
    if (words.at(0) != "GET")
        return response(405, "Method Not Allowed", "Only GET is served\n");
    const QString fileName = servedFile(folder, words.at(1));
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly))
        return response(404, "Not Found", "Not found\n");
    return response(200, "OK", file.readAll());
}

void serve(const QDir &folder, QTcpSocket *socket)
{
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    if (!head.contains("\r\n\r\n") && head.size() < kMaxHeadBytes) {
        socket->setProperty("head", head);
        return;
    }
    QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    const QByteArray reply = head.contains("\r\n\r\n")
        ? answer(folder, head)
        : response(431, "Request Header Fields Too Large", "Too large\n");
    socket->write(reply);
    socket->disconnectFromHost();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    bool portOk = false;
    const uint port = arguments.value(2).toUInt(&portOk);
    if (arguments.size() != 3 || !portOk || port > 65535) {
        std::fprintf(stderr, "usage: demo_update_server <folder> <port>\n");
        return 2;
    }
    const QDir folder(arguments.at(1));
    if (!folder.exists()) {
        std::fprintf(stderr, "no folder %s\n", qPrintable(folder.absolutePath()));
        return 2;
    }

    QTcpServer server;
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                [&folder, socket] { serve(folder, socket); });
        }
    });
    if (!server.listen(QHostAddress::LocalHost, quint16(port))) {
        std::fprintf(
            stderr, "cannot listen on 127.0.0.1:%u: %s\n", port, qPrintable(server.errorString()));
        return 1;
    }
    std::printf("Serving %s on http://127.0.0.1:%u\n", qPrintable(folder.absolutePath()),
        unsigned(server.serverPort()));
    std::fflush(stdout);
    return app.exec();
}
