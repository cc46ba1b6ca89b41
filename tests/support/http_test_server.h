#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>

// Callers wait for the server's answers with waitUntil.
#include "support/wait.h"

class QTcpSocket;

namespace corvane::test {

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// What the server sends for one path. Every answer but a held one closes
// the connection.
struct HttpAnswer {
    enum class Ending {
        Complete, // the whole body, then the connection is closed
        ResetInBody, // Content-Length of the whole body, only sentBytes of it, then abort
        // Content-Length of the whole body and only sentBytes of it, on a
        // connection kept alive; closed after closeAfterMs unless that is 0
        HeldInBody,
        NeverAnswer, // the request is read and the connection left open
        Trickle, // the whole body one byte per trickleMs, then the connection is closed
    };

    int status = 200;
    QByteArray reason = "OK";
    HttpHeaders headers;
    QByteArray body;
    Ending ending = Ending::Complete;
    qsizetype sentBytes = 0;
    int trickleMs = 0;
    int closeAfterMs = 0;
    // Without a Content-Length the body ends where the connection does.
    bool sendLength = true;

    static HttpAnswer ok(QByteArray body);
    static HttpAnswer error(int status, QByteArray reason);
    static HttpAnswer redirect(int status, QByteArray reason, QByteArray location);
    static HttpAnswer resetInBody(QByteArray body, qsizetype sentBytes);
    static HttpAnswer heldInBody(QByteArray body, qsizetype sentBytes, int closeAfterMs = 0);
    static HttpAnswer neverAnswer();
    static HttpAnswer trickle(QByteArray body, int trickleMs);

    HttpAnswer withHeader(QByteArray name, QByteArray value) const;
    HttpAnswer withCookie(QByteArray setCookie) const
    {
        return withHeader("Set-Cookie", setCookie);
    }
    HttpAnswer withoutLength() const;
};

struct RecordedRequest {
    QByteArray method;
    QByteArray path;
    QByteArray version; // "HTTP/1.1"
    HttpHeaders headers;

    // The first header of that name, names compared case-insensitively.
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
};

// A scripted HTTP server on 127.0.0.1 for the life of the object, one request
// per connection. Paths without an answer get a 404.
class HttpTestServer : public QObject {
    Q_OBJECT

public:
    HttpTestServer();
    ~HttpTestServer() override;

    QUrl baseUrl() const; // "http://127.0.0.1:<port>", no trailing slash
    QUrl url(const QByteArray &path) const;

    void setAnswer(const QByteArray &path, const HttpAnswer &answer);

    const QList<RecordedRequest> &requests() const { return requests_; }
    QList<QByteArray> requestedPaths() const;

Q_SIGNALS:
    void requestReceived(const corvane::test::RecordedRequest &request);

private:
    void accept();
    void readRequest(QTcpSocket *socket);
    void send(QTcpSocket *socket, const HttpAnswer &answer);

    QTcpServer server_;
    QHash<QByteArray, HttpAnswer> answers_;
    QList<RecordedRequest> requests_;
    QHash<QTcpSocket *, QByteArray> pending_;
    QList<QPointer<QTcpSocket>> sockets_;
};

} // namespace corvane::test
