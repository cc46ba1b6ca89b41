#include "network/http_client.h"

#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace corvane {

namespace {

QString secondsText(std::chrono::milliseconds duration)
{
    return QString::number(double(duration.count()) / 1000.0);
}

QString sizeText(qint64 bytes)
{
    constexpr qint64 kib = 1024;
    constexpr qint64 mib = 1024 * kib;
    if (bytes > 0 && bytes % mib == 0)
        return QStringLiteral("%1 MiB").arg(bytes / mib);
    if (bytes > 0 && bytes % kib == 0)
        return QStringLiteral("%1 KiB").arg(bytes / kib);
    return QStringLiteral("%1 bytes").arg(bytes);
}

QString statusText(const QNetworkReply &reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString phrase
        = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed();
    QString text = phrase.isEmpty() ? QStringLiteral("HTTP %1").arg(status)
                                    : QStringLiteral("HTTP %1 %2").arg(status).arg(phrase);
    // Naming the target tells the player why a moved file is not fetched.
    const QUrl target = reply.attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (status >= 300 && status < 400 && !target.isEmpty())
        text += QStringLiteral(" (redirect to \"%1\" not followed)").arg(target.toString());
    return text;
}

bool hasFailureStatus(const QNetworkReply &reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() && (status.toInt() < 200 || status.toInt() > 299);
}

} // namespace

HttpRequest::HttpRequest(QNetworkReply *reply, std::chrono::milliseconds stallTimeout,
    qint64 maxBodyBytes, QObject *parent)
    : QObject(parent), reply_(reply), url_(reply->url()), stallTimeout_(stallTimeout),
      maxBodyBytes_(maxBodyBytes)
{
    stallTimer_.setSingleShot(true);
    stallTimer_.setInterval(stallTimeout_);
    connect(&stallTimer_, &QTimer::timeout, this, [this] {
        fail(QStringLiteral("timed out after %1 s without data").arg(secondsText(stallTimeout_)));
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, &HttpRequest::checkHeaders);
    connect(reply, &QNetworkReply::readyRead, this, [this] {
        stallTimer_.start();
        readBody();
    });
    connect(reply, &QNetworkReply::finished, this, &HttpRequest::complete);
    stallTimer_.start();
}

HttpRequest::~HttpRequest()
{
    stop();
}

void HttpRequest::abort()
{
    done_ = true;
    stop();
    deleteLater();
}

void HttpRequest::checkHeaders()
{
    if (done_)
        return;
    stallTimer_.start();
    if (hasFailureStatus(*reply_)) {
        fail(statusText(*reply_));
        return;
    }
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > maxBodyBytes_)
        fail(tooLargeText());
}

bool HttpRequest::readBody()
{
    if (done_)
        return false;
    body_ += reply_->readAll();
    if (body_.size() > maxBodyBytes_) {
        fail(tooLargeText());
        return false;
    }
    return true;
}

void HttpRequest::complete()
{
    if (done_ || !readBody())
        return;
    if (hasFailureStatus(*reply_)) {
        fail(statusText(*reply_));
        return;
    }
    if (reply_->error() != QNetworkReply::NoError) {
        fail(reply_->errorString());
        return;
    }
    done_ = true;
    stop();
    Q_EMIT finished(body_);
    deleteLater();
}

QString HttpRequest::tooLargeText() const
{
    return QStringLiteral("response is larger than %1").arg(sizeText(maxBodyBytes_));
}

void HttpRequest::fail(const QString &reason)
{
    if (done_)
        return;
    done_ = true;
    stop();
    Q_EMIT failed(QStringLiteral("Request to \"%1\" failed: %2").arg(url_.toString(), reason));
    deleteLater();
}

void HttpRequest::stop()
{
    stallTimer_.stop();
    if (!reply_)
        return;
    QNetworkReply *reply = reply_;
    reply_ = nullptr;
    reply->disconnect(this);
    // Deleting the reply drops its connection. abort() would too, but it
    // clashes with an error report Qt may already have queued for the reply.
    reply->deleteLater();
}

HttpClient::HttpClient(QObject *parent) : QObject(parent)
{
    manager_.setCookieJar(new QNetworkCookieJar(&manager_));
    manager_.setProxy(QNetworkProxy::NoProxy);
    manager_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

HttpClient::~HttpClient()
{
    // The replies live in the manager, which goes before the QObject children.
    qDeleteAll(findChildren<HttpRequest *>(QString(), Qt::FindDirectChildrenOnly));
}

HttpRequest *HttpClient::get(const QUrl &url)
{
    // Credentials written into the address would be answered to a challenge;
    // without them a 401 is an ordinary failure.
    QNetworkRequest request(url.adjusted(QUrl::RemoveUserInfo));
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("Accept", "text/html, */*");
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    return new HttpRequest(manager_.get(request), stallTimeout_, maxBodyBytes_, this);
}

QString HttpClient::userAgent()
{
    return QStringLiteral("Corvane/" CORVANE_VERSION " (mutation update)");
}

} // namespace corvane
