#include "network/http_session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkCookieJar>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace corvane {

namespace {

using namespace std::chrono_literals;

HttpError failure(HttpError::Kind kind, const QString &reason = {})
{
    HttpError error;
    error.kind = kind;
    error.reason = reason;
    return error;
}

bool isLoopbackHost(const QString &host)
{
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0
        || host.endsWith(u".localhost", Qt::CaseInsensitive))
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// The proxy the system names for an address, as a browser would take it;
// none for a loopback address, which no proxy could reach as meant.
class SystemProxyButLoopback final : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        if (isLoopbackHost(query.peerHostName()))
            return { QNetworkProxy(QNetworkProxy::NoProxy) };
        return systemProxyForQuery(query);
    }
};

std::optional<int> failureStatus(const QNetworkReply &reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299))
        return status.toInt();
    return std::nullopt;
}

HttpError statusError(const QNetworkReply &reply, int status)
{
    HttpError error = failure(HttpError::Kind::Status);
    error.status = status;
    error.reasonPhrase = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    if (status >= 300 && status < 400)
        error.redirectTarget = reply.attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    return error;
}

// Qt hands a body in a coding it does not know on as it came, and no coding
// is asked for (the body is wanted as stored): such a body is not the file.
std::optional<QString> codingNotAskedFor(const QNetworkReply &reply)
{
    const auto unknown = [&reply](const QByteArray &header, QByteArrayView known) {
        for (const QByteArray &coding : reply.rawHeader(header).split(',')) {
            const QByteArray name = coding.trimmed().toLower();
            if (!name.isEmpty() && name != "identity" && name != known)
                return std::optional<QByteArray>(coding.trimmed());
        }
        return std::optional<QByteArray>();
    };
    if (const std::optional<QByteArray> coding = unknown("Content-Encoding", "identity"))
        return QStringLiteral("its Content-Encoding \"%1\" was not asked for")
            .arg(QString::fromLatin1(*coding));
    if (const std::optional<QByteArray> coding = unknown("Transfer-Encoding", "chunked"))
        return QStringLiteral("its Transfer-Encoding \"%1\" is unknown")
            .arg(QString::fromLatin1(*coding));
    return std::nullopt;
}

// One reply read into memory. It reports once, through the events, and then
// only waits to be destroyed.
class QtHttpTransfer final : public HttpTransfer {
public:
    QtHttpTransfer(QNetworkAccessManager &manager, const HttpGet &get, HttpSession::Events events)
        : get_(get), events_(std::make_shared<const HttpSession::Events>(std::move(events)))
    {
        // Credentials written into the address would be answered to a
        // challenge; without them a 401 is an ordinary failure.
        const QUrl url = get.url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveFragment);
        // Qt's client also reads local files and resources; a GET here is for
        // a web server only.
        const QString scheme = url.scheme().toLower();
        if (scheme != u"http" && scheme != u"https") {
            QTimer::singleShot(0, &context_, [this, scheme = url.scheme()] {
                fail(failure(HttpError::Kind::Network,
                    QStringLiteral("Protocol \"%1\" is unknown").arg(scheme)));
            });
            return;
        }

        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        for (const auto &[name, value] : get.headers)
            request.setRawHeader(name, value);
        // Asked for as stored: Qt would otherwise ask for gzip and inflate the
        // body itself.
        request.setRawHeader("Accept-Encoding", "identity");
        // Qt restarts it with every byte and aborts the reply when it runs out.
        if (get.stallTimeout > 0ms)
            request.setTransferTimeout(int(get.stallTimeout.count()));

        clock_.start();
        reply_ = manager.get(request);
        QObject::connect(
            reply_, &QNetworkReply::metaDataChanged, &context_, [this] { readHead(); });
        QObject::connect(reply_, &QNetworkReply::readyRead, &context_, [this] { readBody(); });
        QObject::connect(reply_, &QNetworkReply::finished, &context_, [this] { complete(); });

        if (get.totalTimeout > 0ms) {
            totalTimer_.setSingleShot(true);
            QObject::connect(&totalTimer_, &QTimer::timeout, &context_,
                [this] { fail(failure(HttpError::Kind::TimedOut)); });
            totalTimer_.start(get.totalTimeout);
        }
        if (get.minBytesPerSecond > 0) {
            QObject::connect(&rateTimer_, &QTimer::timeout, &context_, [this] { checkRate(); });
            rateTimer_.start(std::clamp<std::chrono::milliseconds>(get.rateGrace / 4, 10ms, 1s));
        }
    }

    ~QtHttpTransfer() override { stop(); }

private:
    // The status and the headers: a failure, or a body that will not fit,
    // ends the transfer before its body comes.
    void readHead()
    {
        if (done_ || !reply_)
            return;
        if (const std::optional<int> status = failureStatus(*reply_)) {
            fail(statusError(*reply_, *status));
            return;
        }
        if (const std::optional<QString> coding = codingNotAskedFor(*reply_)) {
            fail(failure(HttpError::Kind::BadAnswer, *coding));
            return;
        }
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        if (get_.maxBodyBytes > 0 && length.isValid() && length.toLongLong() > get_.maxBodyBytes)
            fail(failure(HttpError::Kind::TooLarge));
    }

    // Takes what has come; false once the body is over the limit.
    bool readBody()
    {
        if (done_ || !reply_)
            return false;
        body_ += reply_->readAll();
        if (get_.maxBodyBytes > 0 && body_.size() > get_.maxBodyBytes) {
            fail(failure(HttpError::Kind::TooLarge));
            return false;
        }
        return true;
    }

    void checkRate()
    {
        const qint64 elapsed = clock_.elapsed();
        if (elapsed >= get_.rateGrace.count()
            && body_.size() * 1000 < get_.minBytesPerSecond * elapsed)
            fail(failure(HttpError::Kind::TooSlow));
    }

    void complete()
    {
        if (done_ || !readBody())
            return;
        if (const std::optional<int> status = failureStatus(*reply_)) {
            fail(statusError(*reply_, *status));
            return;
        }
        switch (reply_->error()) {
        case QNetworkReply::NoError:
            break;
        // Our own limits abort a reply only once disconnected from it: one
        // cancelled here ran out of Qt's transfer time-out.
        case QNetworkReply::OperationCanceledError:
            fail(failure(HttpError::Kind::Stalled));
            return;
        default:
            fail(failure(HttpError::Kind::Network, reply_->errorString()));
            return;
        }
        // Qt at times ends a reply whose connection closed before all the
        // announced bytes came as if it were whole; it fails as when Qt sees it.
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && body_.size() < length.toLongLong()) {
            fail(failure(HttpError::Kind::Network,
                QCoreApplication::translate("QHttp", "Connection closed")));
            return;
        }
        done_ = true;
        const QByteArray body = std::move(body_);
        const auto events = events_;
        stop();
        events->finished(body);
    }

    void fail(const HttpError &error)
    {
        if (done_)
            return;
        done_ = true;
        const auto events = events_;
        stop();
        events->failed(error);
    }

    void stop()
    {
        totalTimer_.stop();
        rateTimer_.stop();
        if (!reply_)
            return;
        QNetworkReply *reply = reply_;
        reply_ = nullptr;
        QObject::disconnect(reply, nullptr, &context_, nullptr);
        // It may be inside one of its signals right now.
        reply->abort();
        reply->deleteLater();
    }

    HttpGet get_;
    std::shared_ptr<const HttpSession::Events> events_;
    QPointer<QNetworkReply> reply_; // gone with the session's manager at the latest
    QByteArray body_;
    bool done_ = false;
    QElapsedTimer clock_;
    QTimer totalTimer_;
    QTimer rateTimer_;
    QObject context_; // the connections end with the transfer
};

} // namespace

QtHttpSession::QtHttpSession()
{
    manager_.setCookieJar(new QNetworkCookieJar(&manager_));
    manager_.setProxyFactory(new SystemProxyButLoopback);
    manager_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

std::unique_ptr<HttpTransfer> QtHttpSession::get(const HttpGet &request, Events events)
{
    return std::make_unique<QtHttpTransfer>(manager_, request, std::move(events));
}

} // namespace corvane
