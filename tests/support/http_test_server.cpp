#include "support/http_test_server.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

namespace corvane::test {

HttpAnswer HttpAnswer::ok(QByteArray body)
{
    HttpAnswer answer;
    answer.body = std::move(body);
    return answer;
}

HttpAnswer HttpAnswer::error(int status, QByteArray reason)
{
    HttpAnswer answer;
    answer.status = status;
    answer.reason = std::move(reason);
    answer.body = "<html><body>" + answer.reason + "</body></html>";
    return answer;
}

HttpAnswer HttpAnswer::redirect(int status, QByteArray reason, QByteArray location)
{
    return error(status, std::move(reason)).withHeader("Location", std::move(location));
}

HttpAnswer HttpAnswer::resetInBody(QByteArray body, qsizetype sentBytes)
{
    HttpAnswer answer = ok(std::move(body));
    answer.ending = Ending::ResetInBody;
    answer.sentBytes = sentBytes;
    return answer;
}

HttpAnswer HttpAnswer::heldInBody(QByteArray body, qsizetype sentBytes, int closeAfterMs)
{
    HttpAnswer answer = resetInBody(std::move(body), sentBytes);
    answer.ending = Ending::HeldInBody;
    answer.closeAfterMs = closeAfterMs;
    return answer;
}

HttpAnswer HttpAnswer::neverAnswer()
{
    HttpAnswer answer;
    answer.ending = Ending::NeverAnswer;
    return answer;
}

HttpAnswer HttpAnswer::trickle(QByteArray body, int trickleMs)
{
    HttpAnswer answer = ok(std::move(body));
    answer.ending = Ending::Trickle;
    answer.trickleMs = trickleMs;
    return answer;
}

HttpAnswer HttpAnswer::withoutLength() const
{
    HttpAnswer answer = *this;
    answer.sendLength = false;
    return answer;
}

HttpAnswer HttpAnswer::withHeader(QByteArray name, QByteArray value) const
{
    HttpAnswer answer = *this;
    answer.headers.append({ std::move(name), std::move(value) });
    return answer;
}

QByteArray RecordedRequest::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool RecordedRequest::hasHeader(const QByteArray &name) const
{
    for (const auto &entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

HttpTestServer::HttpTestServer()
{
    connect(&server_, &QTcpServer::newConnection, this, &HttpTestServer::accept);
    if (!server_.listen(QHostAddress::LocalHost, 0))
        ADD_FAILURE() << "cannot listen: " << server_.errorString().toStdString();
}

HttpTestServer::~HttpTestServer()
{
    server_.close();
    for (const QPointer<QTcpSocket> &socket : std::as_const(sockets_)) {
        if (socket)
            socket->abort();
    }
}

QUrl HttpTestServer::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()));
}

QUrl HttpTestServer::url(const QByteArray &path) const
{
    return QUrl(baseUrl().toString() + QString::fromUtf8(path));
}

void HttpTestServer::setAnswer(const QByteArray &path, const HttpAnswer &answer)
{
    answers_.insert(path, answer);
}

QList<QByteArray> HttpTestServer::requestedPaths() const
{
    QList<QByteArray> paths;
    for (const RecordedRequest &request : requests_)
        paths.append(request.path);
    return paths;
}

void HttpTestServer::accept()
{
    while (QTcpSocket *socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        sockets_.append(socket);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            pending_.remove(socket);
            socket->deleteLater();
        });
    }
}

void HttpTestServer::readRequest(QTcpSocket *socket)
{
    QByteArray &received = pending_[socket];
    received += socket->readAll();
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;

    const QList<QByteArray> lines = received.left(headEnd).split('\n');
    pending_.remove(socket);
    socket->disconnect(this, nullptr);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);

    RecordedRequest request;
    const QList<QByteArray> words = lines.value(0).trimmed().split(' ');
    request.method = words.value(0);
    request.path = words.value(1);
    request.version = words.value(2);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.append({ line.left(colon).trimmed(), line.mid(colon + 1).trimmed() });
    }
    requests_.append(request);
    Q_EMIT requestReceived(request);

    send(socket, answers_.value(request.path, HttpAnswer::error(404, "Not Found")));
}

void HttpTestServer::send(QTcpSocket *socket, const HttpAnswer &answer)
{
    if (answer.ending == HttpAnswer::Ending::NeverAnswer)
        return;

    QByteArray head
        = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + answer.reason + "\r\n";
    for (const auto &[name, value] : answer.headers)
        head += name + ": " + value + "\r\n";
    if (answer.sendLength)
        head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    const bool held = answer.ending == HttpAnswer::Ending::HeldInBody;
    head += held ? "\r\n" : "Connection: close\r\n\r\n";

    if (answer.ending == HttpAnswer::Ending::Complete) {
        socket->write(head + answer.body);
        socket->disconnectFromHost();
        return;
    }

    if (answer.ending == HttpAnswer::Ending::Trickle) {
        socket->write(head);
        auto *timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket,
            [socket, timer, body = answer.body, sent = qsizetype(0)]() mutable {
                if (sent < body.size()) {
                    socket->write(body.mid(sent++, 1));
                    return;
                }
                timer->stop();
                socket->disconnectFromHost();
            });
        timer->start(answer.trickleMs);
        return;
    }

    if (held) {
        socket->write(head + answer.body.left(answer.sentBytes));
        if (answer.closeAfterMs > 0)
            QTimer::singleShot(
                answer.closeAfterMs, socket, [socket] { socket->disconnectFromHost(); });
        return;
    }

    // The part of the body must be on the wire before the connection drops,
    // and abort() would discard what is still buffered.
    socket->write(head + answer.body.left(answer.sentBytes));
    const auto abortWhenSent = [socket] {
        if (socket->bytesToWrite() == 0)
            socket->abort();
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, abortWhenSent);
    socket->flush();
    abortWhenSent();
}

} // namespace corvane::test
