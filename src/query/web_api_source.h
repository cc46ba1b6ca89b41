#pragma once

#include "query/server_source.h"

#include <QByteArrayView>
#include <QUrl>

#include <memory>

namespace corvane {

class HttpSession;
class HttpTransfer;
class NetworkTransport;

inline constexpr char kGetServerListPath[] = "/IGameServersService/GetServerList/v1/";

// The GetServerList request: the base URL ("https://api.steampowered.com")
// with the method's path, the key, the filter ("\appid\550...") and the limit.
QUrl serverListUrl(const QUrl &base, const QString &key, const QByteArray &filter, int limit);

// The addresses of a GetServerList answer ({"response":{"servers":[{"addr":
// "1.2.3.4:27015", ...}]}}), at most `limit` of them, each once; nullopt
// with what is wrong, in English, when the answer is no such JSON.
struct WebApiServers {
    QStringList addresses;
    bool cut = false; // more than limit
    QString error; // empty when read
};
WebApiServers readServerList(QByteArrayView json, int limit);

// Steam's Web API as a source: one GET with the player's key, bounded in
// size and time. The key goes to the configured host only and appears in no
// text this class gives.
class WebApiSource : public ServerSource {
    Q_OBJECT

public:
    static constexpr qint64 kMaxBodyBytes = 16 * 1024 * 1024;

    WebApiSource(NetworkTransport &transport, QObject *parent = nullptr);
    ~WebApiSource() override;

    void setBase(const QUrl &base) { base_ = base; }
    void setKey(const QString &key) { key_ = key; }
    void setFilter(const QByteArray &filter) { filter_ = filter; }

    void start() override;

protected:
    void halt() override;

private:
    void finishedBody(const QByteArray &body);
    QString withoutKey(const QString &text) const;

    NetworkTransport &transport_;
    std::unique_ptr<HttpSession> session_;
    std::unique_ptr<HttpTransfer> transfer_;
    QUrl base_;
    QString key_;
    QByteArray filter_;
    quint64 run_ = 0;
};

} // namespace corvane
