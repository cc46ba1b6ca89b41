#include "query/server_query.h"

#include "query/server_address.h"

#include <QHostInfo>
#include <QNetworkDatagram>
#include <QUdpSocket>

namespace corvane {

ServerQuery::ServerQuery(QObject *parent) : QObject(parent)
{
    attemptTimer_.setSingleShot(true);
    connect(&attemptTimer_, &QTimer::timeout, this, &ServerQuery::attemptTimedOut);
}

ServerQuery::~ServerQuery()
{
    stop();
}

void ServerQuery::query(const QString &address)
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

void ServerQuery::cancel()
{
    stop();
}

void ServerQuery::resolve()
{
    const auto address = parseServerAddress(addressText_);
    if (!address) {
        fail(QStringLiteral("\"%1\" is not a server address").arg(addressText_));
        return;
    }
    host_ = address->first;
    port_ = address->second;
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

void ServerQuery::lookedUp(const QHostInfo &hostInfo)
{
    const QList<QHostAddress> addresses = hostInfo.addresses();
    if (hostInfo.error() != QHostInfo::NoError || addresses.isEmpty()) {
        fail(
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

void ServerQuery::startWith(const QHostAddress &address)
{
    target_ = address;
    socket_ = new QUdpSocket(this);
    const bool ipv6 = address.protocol() == QAbstractSocket::IPv6Protocol;
    if (!socket_->bind(ipv6 ? QHostAddress::AnyIPv6 : QHostAddress::AnyIPv4, 0)) {
        fail(QStringLiteral("Cannot open a network socket: %1").arg(socket_->errorString()));
        return;
    }
    connect(socket_, &QUdpSocket::readyRead, this, &ServerQuery::readDatagrams);
    attempt_ = 1;
    challengeRounds_ = 0;
    challenge_.clear();
    send();
}

void ServerQuery::send()
{
    const QByteArray request = infoRequest(challenge_);
    if (socket_->writeDatagram(request, target_, port_) != request.size()) {
        fail(QStringLiteral("Cannot send to %1: %2").arg(serverText(), socket_->errorString()));
        return;
    }
    sentAt_.start();
    attemptTimer_.start(timeout_);
}

void ServerQuery::attemptTimedOut()
{
    if (attempt_ < kAttempts) {
        ++attempt_;
        send();
        return;
    }
    fail(QStringLiteral("No answer from %1").arg(serverText()));
}

void ServerQuery::readDatagrams()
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

void ServerQuery::handle(const QByteArray &packet)
{
    if (const auto challenge = parseChallengeAnswer(packet)) {
        if (challengeRounds_ >= kMaxChallenges) {
            fail(QStringLiteral("%1 keeps asking for a new challenge").arg(serverText()));
            return;
        }
        ++challengeRounds_;
        challenge_ = *challenge;
        // The server is there; the new request gets its own attempts.
        attempt_ = 1;
        send();
        return;
    }
    if (const auto info = parseInfoAnswer(packet)) {
        succeed(*info, int(sentAt_.elapsed()));
        return;
    }
    fail(QStringLiteral("The answer from %1 cannot be read").arg(serverText()));
}

void ServerQuery::succeed(const ServerInfo &info, int pingMs)
{
    stop();
    Q_EMIT answered(info, pingMs);
}

void ServerQuery::fail(const QString &reason)
{
    stop();
    Q_EMIT noAnswer(reason);
}

void ServerQuery::stop()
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

QString ServerQuery::serverText() const
{
    if (target_.protocol() == QAbstractSocket::IPv6Protocol)
        return QStringLiteral("[%1]:%2").arg(target_.toString()).arg(port_);
    return QStringLiteral("%1:%2").arg(target_.toString()).arg(port_);
}

} // namespace corvane
