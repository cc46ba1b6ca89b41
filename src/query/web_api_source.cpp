#include "query/web_api_source.h"

#include "common/secret_text.h"
#include "common/server_address.h"
#include "common/text_excerpt.h"
#include "transport/network_transport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>

namespace corvane {

QUrl serverListUrl(const QUrl &base, const QString &key, const QByteArray &filter, int limit)
{
    QUrl url = base;
    QString path = url.path();
    while (path.endsWith(u'/'))
        path.chop(1);
    url.setPath(path + QLatin1String(kGetServerListPath));
    // Encoded here, so that the filter's backslashes go out as %5C; joined,
    // not arg()ed, since the encoded texts hold "%" themselves.
    url.setQuery(QLatin1String("key=") + QLatin1String(QUrl::toPercentEncoding(key))
            + QLatin1String("&filter=")
            + QLatin1String(QUrl::toPercentEncoding(QString::fromLatin1(filter)))
            + QLatin1String("&limit=") + QString::number(limit),
        QUrl::StrictMode);
    return url;
}

WebApiServers readServerList(QByteArrayView json, int limit)
{
    WebApiServers read;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError) {
        read.error = QStringLiteral("Not JSON: %1 at %2").arg(error.errorString()).arg(error.offset);
        return read;
    }
    const QJsonValue response = document.object().value(QStringLiteral("response"));
    if (!response.isObject()) {
        read.error = QStringLiteral("No \"response\" object");
        return read;
    }
    // A list with no server at all has no "servers".
    const QJsonValue servers = response.toObject().value(QStringLiteral("servers"));
    if (servers.isUndefined())
        return read;
    if (!servers.isArray()) {
        read.error = QStringLiteral("\"servers\" is not a list");
        return read;
    }
    QSet<QString> seen;
    for (const QJsonValue &server : servers.toArray()) {
        const QString address = server.toObject().value(QStringLiteral("addr")).toString();
        // Only a plain address is ever asked or offered.
        if (!isServerAddress(address) || seen.contains(address))
            continue;
        if (read.addresses.size() >= limit) {
            read.cut = true;
            break;
        }
        seen.insert(address);
        read.addresses.append(address);
    }
    return read;
}

WebApiSource::WebApiSource(NetworkTransport &transport, QObject *parent)
    : ServerSource(parent), transport_(transport)
{
}

WebApiSource::~WebApiSource()
{
    transfer_.reset();
}

void WebApiSource::start()
{
    begin();
    const quint64 run = ++run_;
    if (!session_)
        session_ = transport_.openHttpSession();
    HttpGet get;
    get.url = serverListUrl(base_, key_, filter_, maxServers());
    get.stallTimeout = std::chrono::seconds(15);
    get.totalTimeout = std::chrono::seconds(60);
    get.maxBodyBytes = kMaxBodyBytes;
    HttpSession::Events events;
    events.finished = [this, run](const QByteArray &body) {
        if (run == run_)
            finishedBody(body);
    };
    events.failed = [this, run](const HttpError &error) {
        if (run != run_)
            return;
        QString reason;
        switch (error.kind) {
        case HttpError::Kind::Status:
            // The server's own words, quoted: hidden before they are cut, so
            // that no part of the key is left in what is shown.
            reason = QStringLiteral("HTTP %1 %2")
                         .arg(error.status)
                         .arg(excerpt(withoutKey(error.reasonPhrase), kQuotedText));
            break;
        case HttpError::Kind::TooLarge:
            reason = QStringLiteral("The answer is larger than %1 bytes").arg(kMaxBodyBytes);
            break;
        case HttpError::Kind::Stalled:
        case HttpError::Kind::TimedOut:
        case HttpError::Kind::TooSlow:
            reason = QStringLiteral("No whole answer in time");
            break;
        case HttpError::Kind::BadAnswer:
        case HttpError::Kind::Network:
            reason = error.reason;
            break;
        }
        const bool broken = error.kind == HttpError::Kind::TooLarge
            || error.kind == HttpError::Kind::BadAnswer;
        end(broken ? SourceEnd::Kind::Broken : SourceEnd::Kind::Failed, withoutKey(reason));
    };
    transfer_ = session_->get(get, std::move(events));
}

void WebApiSource::halt()
{
    ++run_;
    transfer_.reset();
}

void WebApiSource::finishedBody(const QByteArray &body)
{
    const WebApiServers read = readServerList(body, maxServers());
    if (!read.error.isEmpty()) {
        end(SourceEnd::Kind::Broken, withoutKey(read.error));
        return;
    }
    const quint64 run = run_;
    const bool room = offer(read.addresses);
    if (run != run_)
        return;
    end(read.cut || !room ? SourceEnd::Kind::Cut : SourceEnd::Kind::Complete);
}

// The system's texts may quote the request, and a server may echo it; the
// key never leaves in one, however it is written there.
QString WebApiSource::withoutKey(const QString &text) const
{
    return hideSecret(text, key_);
}

} // namespace corvane
