/*
 * Runs one A2S question. query() parses the address and opens a datagram channel through the
 * transport, and opened() resets the per-target state and sends the first request. handle() turns
 * each datagram into a whole answer, a challenge to answer with a new request, or a failure, while
 * attemptTimedOut() retries once before failing. Every ending goes through stop(), which drops the
 * channel and the timer and bumps run_, so deferred steps and late datagrams of an earlier query
 * report nothing.
 */
#include "query/a2s_query.h"

#include "common/server_address.h"
#include "query/a2s_info.h"
#include "transport/network_transport.h"

namespace corvane {

namespace {

QString refusalText(SplitAnswerAssembler::Refusal refusal)
{
    switch (refusal) {
    case SplitAnswerAssembler::Refusal::Compressed:
        return QStringLiteral("it is compressed");
    case SplitAnswerAssembler::Refusal::TooManyParts:
        return QStringLiteral("it has too many parts");
    case SplitAnswerAssembler::Refusal::TooLarge:
        return QStringLiteral("it is too large");
    case SplitAnswerAssembler::Refusal::Malformed:
    // These refusals, all about parts that do not fit together, share the text below.
    case SplitAnswerAssembler::Refusal::MismatchedTotal:
    case SplitAnswerAssembler::Refusal::ConflictingPart:
        break;
    }
    return QStringLiteral("its parts do not fit together");
}

} // namespace

A2sQuery::A2sQuery(NetworkTransport &transport, QObject *parent)
    : QObject(parent), transport_(transport)
{
    // The timer is single-shot: each send() arms one wait, and its timeout either sends again or
    // fails.
    attemptTimer_.setSingleShot(true);
    connect(&attemptTimer_, &QTimer::timeout, this, &A2sQuery::attemptTimedOut);
}

A2sQuery::~A2sQuery()
{
    // Drops the channel, whose events capture this, before the object goes away.
    stop();
}

void A2sQuery::query(const QString &address)
{
    // Ends any earlier query first, so that query reports nothing from here on.
    stop();
    active_ = true;
    const std::optional<ServerAddress> parsed = parseServerAddress(address);
    if (!parsed) {
        // Reported later, so that the caller never gets a signal from inside
        // its own call.
        const quint64 run = run_;
        QMetaObject::invokeMethod(
            this,
            [this, run, address] {
                // A cancel() or a new query() made before this runs has bumped run_, so the stale
                // report is dropped.
                if (run == run_)
                    fail(QueryFailure::NotAnAddress,
                         QStringLiteral("\"%1\" is not a server address").arg(address));
            },
            Qt::QueuedConnection);
        return;
    }
    host_ = parsed->host;
    port_ = parsed->port;
    DatagramChannel::Events events;
    events.opened = [this](const QString &target) { opened(target); };
    events.received = [this](const QByteArray &datagram) { handle(datagram); };
    events.failed = [this](DatagramChannel::Error error, const QString &reason) {
        if (error == DatagramChannel::Error::HostNotFound)
            fail(QueryFailure::HostNotFound,
                 QStringLiteral("Cannot find the server \"%1\": %2").arg(host_, reason));
        else
            fail(QueryFailure::NetworkError,
                 QStringLiteral("Cannot open a network socket: %1").arg(reason));
    };
    // The channel reports back through the events: opened() with the address the host led to, then
    // each datagram, or a failure.
    channel_ = transport_.openDatagramChannel(host_, port_, std::move(events));
}

void A2sQuery::cancel()
{
    stop();
}

void A2sQuery::opened(const QString &address)
{
    target_ = address;
    attempt_ = 1;
    // A new target starts with no challenge and no parts, so nothing from an earlier exchange
    // carries over.
    challengeRounds_ = 0;
    challenge_.clear();
    parts_.clear();
    sawPart_ = false;
    send();
}

void A2sQuery::send()
{
    if (const std::optional<QString> reason = channel_->send(request(challenge_))) {
        fail(QueryFailure::NetworkError,
             QStringLiteral("Cannot send to %1: %2").arg(serverText(), *reason));
        return;
    }
    // The timer restarts on every send, so the ping is measured from the latest request, including
    // one sent after a challenge round.
    sentAt_.start();
    attemptTimer_.start(timeout_);
}

void A2sQuery::attemptTimedOut()
{
    // With kAttempts at 2, the first timeout sends the request once more and the second ends the
    // query.
    if (attempt_ < kAttempts) {
        ++attempt_;
        send();
        return;
    }
    // Pieces of a split answer that never completed are reported differently from silence.
    if (sawPart_)
        fail(QueryFailure::IncompleteAnswer,
             QStringLiteral("The answer from %1 arrived incomplete").arg(serverText()));
    else
        fail(QueryFailure::NoAnswer, QStringLiteral("No answer from %1").arg(serverText()));
}

void A2sQuery::handle(const QByteArray &datagram)
{
    const SplitAnswerAssembler::Outcome outcome = parts_.add(datagram);
    switch (outcome.state) {
    case SplitAnswerAssembler::Outcome::State::Pending:
        sawPart_ = true;
        return;
    case SplitAnswerAssembler::Outcome::State::Refused:
        fail(QueryFailure::UnreadableAnswer,
             QStringLiteral("The answer from %1 cannot be read: %2")
                 .arg(serverText(), refusalText(outcome.refusal)));
        return;
    case SplitAnswerAssembler::Outcome::State::Whole:
        break;
    }
    if (const auto challenge = parseChallengeAnswer(outcome.answer)) {
        // With kMaxChallenges at 3, three challenges are answered and a fourth ends the query.
        if (challengeRounds_ >= kMaxChallenges) {
            fail(QueryFailure::EndlessChallenges,
                 QStringLiteral("%1 keeps asking for a new challenge").arg(serverText()));
            return;
        }
        ++challengeRounds_;
        challenge_ = *challenge;
        // The server is there; the new request gets its own attempts.
        attempt_ = 1;
        send();
        return;
    }
    if (!deliver(outcome.answer, int(sentAt_.elapsed())))
        fail(QueryFailure::UnreadableAnswer,
             QStringLiteral("The answer from %1 cannot be read").arg(serverText()));
}

void A2sQuery::fail(QueryFailure failure, const QString &reason)
{
    // Stops before emitting, so a slot may call query() again from the signal without this stop
    // ending the new query.
    stop();
    Q_EMIT noAnswer(reason, failure);
}

void A2sQuery::stop()
{
    ++run_;
    active_ = false;
    attemptTimer_.stop();
    // May run inside the channel's own report; the transport allows it.
    channel_.reset();
}

QString A2sQuery::serverText() const
{
    if (target_.contains(u':'))
        return QStringLiteral("[%1]:%2").arg(target_).arg(port_);
    return QStringLiteral("%1:%2").arg(target_).arg(port_);
}

} // namespace corvane
