#pragma once

#include "query/a2s_info.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

class QHostInfo;
class QUdpSocket;

namespace corvane {

// Asks one game server at a time for its ServerInfo over UDP. After query()
// exactly one of answered() and noAnswer() follows, never before query() has
// returned, unless cancel() or the next query() comes first: from then on
// the earlier query reports nothing.
class ServerQuery : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kDefaultTimeout { 1500 };
    static constexpr int kAttempts = 2; // the first request and one retry
    static constexpr int kMaxChallenges = 3; // challenge rounds before giving up

    explicit ServerQuery(QObject *parent = nullptr);
    ~ServerQuery() override;

    // address is "host[:port]", as parseServerAddress() reads it.
    void query(const QString &address);
    void cancel();
    bool isActive() const { return active_; }

    // How long each attempt waits for an answer.
    void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
    std::chrono::milliseconds timeout() const { return timeout_; }

Q_SIGNALS:
    void answered(const corvane::ServerInfo &info, int pingMs);
    void noAnswer(const QString &reason);

private:
    void resolve();
    void lookedUp(const QHostInfo &hostInfo);
    void startWith(const QHostAddress &address);
    void send();
    void attemptTimedOut();
    void readDatagrams();
    void handle(const QByteArray &packet);
    void succeed(const ServerInfo &info, int pingMs);
    void fail(const QString &reason);
    void stop();
    QString serverText() const;

    QString addressText_;
    QString host_;
    quint16 port_ = 0;
    QHostAddress target_;
    QUdpSocket *socket_ = nullptr; // one per query, so late answers land nowhere
    QTimer attemptTimer_;
    QElapsedTimer sentAt_;
    QByteArray challenge_;
    std::chrono::milliseconds timeout_ = kDefaultTimeout;
    int attempt_ = 0;
    int challengeRounds_ = 0;
    int lookupId_ = -1;
    quint64 run_ = 0; // bumped by every stop, so deferred steps can tell they are stale
    bool active_ = false;
};

} // namespace corvane
