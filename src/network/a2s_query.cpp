#include "network/a2s_query.h"

#include "query/a2s_info.h"
#include "common/server_address.h"

#include <QHostInfo>
#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QUdpSocket>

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
    case SplitAnswerAssembler::Refusal::MismatchedTotal:
    case SplitAnswerAssembler::Refusal::ConflictingPart:
        break;
    }
    return QStringLiteral("its parts do not fit together");
}

} // namespace

A2sQuery::A2sQuery(QObject *parent) : QObject(parent)
{
    attemptTimer_.setSingleShot(true);
    connect(&attemptTimer_, &QTimer::timeout, this, &A2sQuery::attemptTimedOut);
}

A2sQuery::~A2sQuery()
{
    stop();
}

void A2sQuery::query(const QString &address)
{
    stop();
    active_ = true;
    addressText_ = address.trimmed();
    const quint64 run = run_;
    // Even a failure is reported later, so that the caller never gets a
    // signal from inside its own call.
    QMetaObject::invokeMethod(
        this,
        [this, run] {
            if (run == run_)
                resolve();
        },
        Qt::QueuedConnection);
}

void A2sQuery::cancel()
{
    stop();
}

void A2sQuery::resolve()
{
    const auto address = parseServerAddress(addressText_);
    if (!address) {
        fail(Failure::NotAnAddress,
            QStringLiteral("\"%1\" is not a server address").arg(addressText_));
        return;
    }
    host_ = address->host;
    port_ = address->port;
    QHostAddress literal;
    if (literal.setAddress(host_)) {
        startWith(literal);
        return;
    }
    const quint64 run = run_;
    lookupId_ = QHostInfo::lookupHost(host_, this, [this, run](const QHostInfo &hostInfo) {
        if (run != run_)
            return;
        lookupId_ = -1;
        lookedUp(hostInfo);
    });
}

void A2sQuery::lookedUp(const QHostInfo &hostInfo)
{
    const QList<QHostAddress> addresses = hostInfo.addresses();
    if (hostInfo.error() != QHostInfo::NoError || addresses.isEmpty()) {
        fail(Failure::HostNotFound,
            QStringLiteral("Cannot find the server \"%1\": %2").arg(host_, hostInfo.errorString()));
        return;
    }
    // Game servers are reached over IPv4 far more often; "localhost" must not
    // end up on ::1 while the server listens on 127.0.0.1 only.
    for (const QHostAddress &address : addresses) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol) {
            startWith(address);
            return;
        }
    }
    startWith(addresses.first());
}

void A2sQuery::startWith(const QHostAddress &address)
{
    target_ = address;
    socket_ = new QUdpSocket(this);
    // A query goes straight to the server: no proxy carries it, and asking
    // the system's proxy settings for every socket costs more than the query.
    socket_->setProxy(QNetworkProxy::NoProxy);
    const bool ipv6 = address.protocol() == QAbstractSocket::IPv6Protocol;
    if (!socket_->bind(ipv6 ? QHostAddress::AnyIPv6 : QHostAddress::AnyIPv4, 0)) {
        fail(Failure::NetworkError,
            QStringLiteral("Cannot open a network socket: %1").arg(socket_->errorString()));
        return;
    }
    connect(socket_, &QUdpSocket::readyRead, this, &A2sQuery::readDatagrams);
    attempt_ = 1;
    challengeRounds_ = 0;
    challenge_.clear();
    parts_.clear();
    sawPart_ = false;
    send();
}

void A2sQuery::send()
{
    const QByteArray datagram = request(challenge_);
    if (socket_->writeDatagram(datagram, target_, port_) != datagram.size()) {
        fail(Failure::NetworkError,
            QStringLiteral("Cannot send to %1: %2").arg(serverText(), socket_->errorString()));
        return;
    }
    sentAt_.start();
    attemptTimer_.start(timeout_);
}

void A2sQuery::attemptTimedOut()
{
    if (attempt_ < kAttempts) {
        ++attempt_;
        send();
        return;
    }
    if (sawPart_)
        fail(Failure::IncompleteAnswer,
            QStringLiteral("The answer from %1 arrived incomplete").arg(serverText()));
    else
        fail(Failure::NoAnswer, QStringLiteral("No answer from %1").arg(serverText()));
}

void A2sQuery::readDatagrams()
{
    while (socket_ && socket_->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket_->receiveDatagram();
        if (!datagram.isValid())
            break;
        // Anyone can send to our port; only the server asked may answer.
        if (datagram.senderPort() != port_ || !datagram.senderAddress().isEqual(target_))
            continue;
        handle(datagram.data());
    }
}

void A2sQuery::handle(const QByteArray &datagram)
{
    const SplitAnswerAssembler::Outcome outcome = parts_.add(datagram);
    switch (outcome.state) {
    case SplitAnswerAssembler::Outcome::State::Pending:
        sawPart_ = true;
        return;
    case SplitAnswerAssembler::Outcome::State::Refused:
        fail(Failure::UnreadableAnswer,
            QStringLiteral("The answer from %1 cannot be read: %2")
                .arg(serverText(), refusalText(outcome.refusal)));
        return;
    case SplitAnswerAssembler::Outcome::State::Whole:
        break;
    }
    if (const auto challenge = parseChallengeAnswer(outcome.answer)) {
        if (challengeRounds_ >= kMaxChallenges) {
            fail(Failure::EndlessChallenges,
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
        fail(Failure::UnreadableAnswer,
            QStringLiteral("The answer from %1 cannot be read").arg(serverText()));
}

void A2sQuery::fail(Failure failure, const QString &reason)
{
    stop();
    Q_EMIT noAnswer(reason, failure);
}

void A2sQuery::stop()
{
    ++run_;
    active_ = false;
    attemptTimer_.stop();
    if (lookupId_ >= 0) {
        QHostInfo::abortHostLookup(lookupId_);
        lookupId_ = -1;
    }
    if (socket_) {
        socket_->disconnect(this);
        socket_->close();
        // stop() may run inside the socket's own readyRead.
        socket_->deleteLater();
        socket_ = nullptr;
    }
}

QString A2sQuery::serverText() const
{
    if (target_.protocol() == QAbstractSocket::IPv6Protocol)
        return QStringLiteral("[%1]:%2").arg(target_.toString()).arg(port_);
    return QStringLiteral("%1:%2").arg(target_.toString()).arg(port_);
}

} // namespace corvane
