#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>

class QNetworkReply;

namespace corvane {

// One GET in flight. Exactly one of finished() and failed() follows, never
// before get() has returned, unless abort() comes first; the object deletes
// itself once it has reported.
class HttpRequest : public QObject {
    Q_OBJECT

public:
    ~HttpRequest() override;

    const QUrl &url() const { return url_; }
    // Stops the transfer; no signal follows.
    void abort();

Q_SIGNALS:
    void finished(const QByteArray &body);
    void failed(const QString &errorText);

private:
    friend class HttpClient;
    HttpRequest(QNetworkReply *reply, std::chrono::milliseconds stallTimeout, qint64 maxBodyBytes,
        QObject *parent);

    void checkHeaders();
    bool readBody();
    void complete();
    void fail(const QString &reason);
    QString tooLargeText() const;
    void stop();

    QPointer<QNetworkReply> reply_;
    QUrl url_;
    QByteArray body_;
    QTimer stallTimer_;
    std::chrono::milliseconds stallTimeout_;
    qint64 maxBodyBytes_;
    bool done_ = false;
};

// GETs whole responses into memory over HTTP/1.1, keeping the cookies the
// servers set for as long as the client lives. Redirects, credentials and
// proxies are refused so that the update goes only where it was told to.
class HttpClient : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kStallTimeout = std::chrono::seconds(30);
    static constexpr qint64 kMaxBodyBytes = 16 * 1024 * 1024;

    explicit HttpClient(QObject *parent = nullptr);
    ~HttpClient() override;

    // The request belongs to the client; connect to it before returning to
    // the event loop.
    HttpRequest *get(const QUrl &url);

    void setStallTimeout(std::chrono::milliseconds timeout) { stallTimeout_ = timeout; }
    void setMaxBodyBytes(qint64 bytes) { maxBodyBytes_ = bytes; }

    static QString userAgent();

private:
    QNetworkAccessManager manager_;
    std::chrono::milliseconds stallTimeout_ = kStallTimeout;
    qint64 maxBodyBytes_ = kMaxBodyBytes;
};

} // namespace corvane
