#include "network/udp_socket.h"

#include <QNetworkProxy>
#include <QObject>

namespace corvane {

QUdpSocket *bindUdpSocket(const QHostAddress &any, QString *reason)
{
    auto *socket = new QUdpSocket;
    socket->setProxy(QNetworkProxy::NoProxy);
    if (socket->bind(any, 0))
        return socket;
    *reason = socket->errorString();
    delete socket;
    return nullptr;
}

void closeUdpSocket(QUdpSocket *&socket, QObject &context)
{
    if (!socket)
        return;
    QObject::disconnect(socket, nullptr, &context, nullptr);
    socket->close();
    socket->deleteLater();
    socket = nullptr;
}

} // namespace corvane
