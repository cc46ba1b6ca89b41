#pragma once

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <memory>

class QObject;

namespace corvane {

// What the module's UDP sockets share: a channel's socket to one server and
// the port's socket to many.

// A socket bound to any local port of `any`'s kind, to reach servers directly:
// no proxy carries a query, and asking the system's proxy settings for every
// socket costs more than the query. Null, with the reason, if it cannot bind.
QUdpSocket *bindUdpSocket(const QHostAddress &any, QString *reason);

// Closes the socket and lets it go once its own readyRead has returned: its
// owner may end inside it.
void closeUdpSocket(QUdpSocket *&socket, QObject &context);

// Hands each waiting datagram to `take`, until none is left, the socket is
// closed or `life` (the owner's) has ended inside `take`.
template <typename Take>
void takeDatagrams(QUdpSocket *const &socket, const std::shared_ptr<int> &life, Take take)
{
    const std::weak_ptr<int> alive = life;
    while (socket && socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket->receiveDatagram();
        if (!datagram.isValid())
            break;
        take(datagram);
        if (alive.expired())
            return;
    }
}

} // namespace corvane
