#include "network/http_session.h"

#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

namespace corvane {

namespace {

bool hasFailureStatus(const QNetworkReply &reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() && (status.toInt() < 200 || status.toInt() > 299);
}

HttpError statusError(const QNetworkReply &reply)
{
    HttpError error;
    error.kind = HttpError::Kind::Status;
    error.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    error.reasonPhrase = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    if (error.status >= 300 && error.status < 400)
        error.redirectTarget = reply.attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    return error;
}

HttpError plainError(HttpError::Kind kind, const QString &reason = {})
{
    HttpError error;
    error.kind = kind;
    error.reason = reason;
    return error;
}

// One reply read into memory. It reports once, through the events, and then
// only waits to be destroyed.
class QtHttpTransfer final : public HttpTransfer {
public:
    QtHttpTransfer(QNetworkReply *reply, const HttpGet &request, HttpSession::Events events)
        : reply_(reply), maxBodyBytes_(request.maxBodyBytes),
          events_(std::make_shared<const HttpSession::Events>(std::move(events)))
    {
        stallTimer_.setSingleShot(true);
        stallTimer_.setInterval(request.stallTimeout);
        QObject::connect(&stallTimer_, &QTimer::timeout, &context_,
                         [this] { fail(plainError(HttpError::Kind::Stalled)); });
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &context_,
                         [this] { checkHeaders(); });
        QObject::connect(reply, &QNetworkReply::readyRead, &context_, [this] {
            stallTimer_.start();
            readBody();
        });
        QObject::connect(reply, &QNetworkReply::finished, &context_, [this] { complete(); });
        stallTimer_.start();
    }

    ~QtHttpTransfer() override { stop(); }

private:
    void checkHeaders()
    {
        if (done_ || !reply_)
            return;
        stallTimer_.start();
        if (hasFailureStatus(*reply_)) {
            fail(statusError(*reply_));
            return;
        }
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > maxBodyBytes_)
            fail(plainError(HttpError::Kind::TooLarge));
    }

    bool readBody()
    {
        if (done_ || !reply_)
            return false;
        body_ += reply_->readAll();
        if (body_.size() > maxBodyBytes_) {
            fail(plainError(HttpError::Kind::TooLarge));
            return false;
        }
        return true;
    }

    void complete()
    {
        if (done_ || !readBody())
            return;
        if (hasFailureStatus(*reply_)) {
            fail(statusError(*reply_));
            return;
        }
        if (reply_->error() != QNetworkReply::NoError) {
            fail(plainError(HttpError::Kind::Network, reply_->errorString()));
            return;
        }
        done_ = true;
        stop();
        const auto events = events_;
        const QByteArray body = std::move(body_);
        events->finished(body);
    }

    void fail(const HttpError &error)
    {
        if (done_)
            return;
        done_ = true;
        stop();
        const auto events = events_;
        events->failed(error);
    }

    void stop()
    {
        stallTimer_.stop();
        if (!reply_)
            return;
        QNetworkReply *reply = reply_;
        reply_ = nullptr;
        QObject::disconnect(reply, nullptr, &context_, nullptr);
        // Deleting the reply drops its connection. abort() would too, but it
        // clashes with an error report Qt may already have queued for the reply.
        reply->deleteLater();
    }

    QPointer<QNetworkReply> reply_; // gone with the session's manager at the latest
    QByteArray body_;
    qint64 maxBodyBytes_;
    std::shared_ptr<const HttpSession::Events> events_;
    bool done_ = false;
    QTimer stallTimer_;
    QObject context_; // the connections end with the transfer
};

} // namespace

QtHttpSession::QtHttpSession()
{
    manager_.setCookieJar(new QNetworkCookieJar(&manager_));
    manager_.setProxy(QNetworkProxy::NoProxy);
    manager_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

std::unique_ptr<HttpTransfer> QtHttpSession::get(const HttpGet &get, Events events)
{
    // Credentials written into the address would be answered to a challenge;
    // without them a 401 is an ordinary failure.
    QNetworkRequest request(get.url.adjusted(QUrl::RemoveUserInfo));
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto &[name, value] : get.headers)
        request.setRawHeader(name, value);
    return std::make_unique<QtHttpTransfer>(manager_.get(request), get, std::move(events));
}

} // namespace corvane
