#include "update/http_client.h"

#include "common/text_excerpt.h"
#include "transport/network_transport.h"
#include "update/update_messages.h"

namespace corvane {

namespace {

// What the system or the server says goes into one sentence of ours.
constexpr ShownLength kReasonText{1, 200, true};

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

QString reasonText(const HttpError &error, const HttpGet &request)
{
    switch (error.kind) {
    case HttpError::Kind::Status: {
        const QString phrase = excerpt(error.reasonPhrase.trimmed(), kQuotedText);
        QString text = phrase.isEmpty() ? QStringLiteral("HTTP %1").arg(error.status)
                                        : QStringLiteral("HTTP %1 %2").arg(error.status).arg(phrase);
        // Naming the target tells the player why a moved file is not fetched.
        if (!error.redirectTarget.isEmpty())
            text += QStringLiteral(" (redirect to \"%1\" not followed)")
                        .arg(excerpt(error.redirectTarget.toString(), kQuotedText));
        return text;
    }
    case HttpError::Kind::TooLarge:
        return QStringLiteral("response is larger than %1").arg(sizeText(request.maxBodyBytes));
    case HttpError::Kind::Stalled:
        return QStringLiteral("timed out after %1 s without data")
            .arg(secondsText(request.stallTimeout));
    case HttpError::Kind::TimedOut:
        return QStringLiteral("not done after %1 s").arg(secondsText(request.totalTimeout));
    case HttpError::Kind::TooSlow:
        return QStringLiteral("slower than %1/s after the first %2 s")
            .arg(sizeText(request.minBytesPerSecond), secondsText(request.rateGrace));
    case HttpError::Kind::BadAnswer:
        return QStringLiteral("the server's answer is broken: %1")
            .arg(excerpt(error.reason, kReasonText));
    case HttpError::Kind::Network:
        break;
    }
    return excerpt(error.reason, kReasonText);
}

} // namespace

// Credentials in the address are neither sent nor shown.
HttpRequest::HttpRequest(QUrl url, QObject *parent)
    : QObject(parent), url_(url.adjusted(QUrl::RemoveUserInfo))
{
}

HttpRequest::~HttpRequest() = default;

void HttpRequest::abort()
{
    // The transfer goes with the request, later: abort() may come from a
    // slot of the request's own report.
    done_ = true;
    deleteLater();
}

HttpClient::HttpClient(NetworkTransport &transport, QObject *parent)
    : QObject(parent), session_(transport.openHttpSession())
{
}

HttpClient::~HttpClient()
{
    // The requests' transfers go before the session they belong to.
    qDeleteAll(findChildren<HttpRequest *>(QString(), Qt::FindDirectChildrenOnly));
}

HttpRequest *HttpClient::get(const QUrl &url)
{
    auto *request = new HttpRequest(url, this);
    HttpGet get;
    get.url = url;
    get.headers = { { "Accept", "text/html, */*" }, { "User-Agent", userAgent().toUtf8() } };
    get.stallTimeout = stallTimeout_;
    get.totalTimeout = totalTimeout_;
    get.minBytesPerSecond = minBytesPerSecond_;
    get.rateGrace = rateGrace_;
    get.maxBodyBytes = maxBodyBytes_;
    HttpSession::Events events;
    events.finished = [request](const QByteArray &body) {
        if (request->done_)
            return;
        request->done_ = true;
        request->deleteLater();
        Q_EMIT request->finished(body);
    };
    events.failed = [request, get](const HttpError &error) {
        if (request->done_)
            return;
        request->done_ = true;
        request->deleteLater();
        Q_EMIT request->failed(QStringLiteral("Request to \"%1\" failed: %2")
                                   .arg(request->url_.toString(), reasonText(error, get)));
    };
    request->transfer_ = session_->get(get, std::move(events));
    return request;
}

QString HttpClient::userAgent()
{
    return QStringLiteral("Corvane/%1 (mutation update)").arg(programVersion());
}

} // namespace corvane
