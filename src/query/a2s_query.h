#pragma once

#include "query/a2s_split.h"
#include "query/query_failure.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>

namespace corvane {

class DatagramChannel;
class NetworkTransport;

// One question at a time to one game server: the challenge rounds, a retry,
// the time-outs and the reassembly of split answers. The transport only
// carries the datagrams; what is asked and how the answer reads is the
// subclass's part.
//
// After query() exactly one report follows, the subclass's answer signal or
// noAnswer(), never before query() has returned, unless cancel() or the next
// query() comes first: from then on the earlier query reports nothing.
class A2sQuery : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kDefaultTimeout = kDefaultQueryTimeout;
    static constexpr int kAttempts = 2; // the first request and one retry
    static constexpr int kMaxChallenges = 3; // challenge rounds before giving up

    ~A2sQuery() override;

    // address as parseServerAddress() reads it.
    void query(const QString &address);
    void cancel();
    bool isActive() const { return active_; }

    // How long each attempt waits for an answer.
    void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
    std::chrono::milliseconds timeout() const { return timeout_; }

Q_SIGNALS:
    // reason is a short English text for logs and tooltips.
    void noAnswer(const QString &reason, corvane::QueryFailure failure);

protected:
    A2sQuery(NetworkTransport &transport, QObject *parent);

    // The datagram that asks; challenge is empty until the server sent one.
    virtual QByteArray request(const QByteArray &challenge) const = 0;
    // Reads a whole answer that is no challenge. When it is one of its kind,
    // calls finish() and then emits the answer; otherwise returns false.
    virtual bool deliver(const QByteArray &answer, int pingMs) = 0;
    // Ends the query, so that nothing else of it is reported.
    void finish() { stop(); }

private:
    void opened(const QString &address);
    void send();
    void attemptTimedOut();
    void handle(const QByteArray &datagram);
    void fail(QueryFailure failure, const QString &reason);
    void stop();
    QString serverText() const;

    NetworkTransport &transport_;
    std::unique_ptr<DatagramChannel> channel_; // one per query, so late answers land nowhere
    QString host_;
    quint16 port_ = 0;
    QString target_; // the address the name led to, in numbers
    QTimer attemptTimer_;
    QElapsedTimer sentAt_;
    QByteArray challenge_;
    SplitAnswerAssembler parts_;
    std::chrono::milliseconds timeout_ = kDefaultTimeout;
    int attempt_ = 0;
    int challengeRounds_ = 0;
    quint64 run_ = 0; // bumped by every stop, so deferred steps can tell they are stale
    bool active_ = false;
    bool sawPart_ = false; // a split answer began to arrive
};

} // namespace corvane
