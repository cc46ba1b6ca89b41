#include "network_access/unavailable_network.h"

#include "transport/network_transport.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace corvane {

namespace {

// Calls `fail` from the event loop, unless the object that holds the flag is
// gone by then. The call is not bound to that object, so the callback may
// destroy it.
void failSoon(const std::shared_ptr<bool> &alive, std::function<void()> fail)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [alive, fail = std::move(fail)] {
            if (*alive)
                fail();
        },
        Qt::QueuedConnection);
}

class Gone {
public:
    Gone() = default;
    Gone(const Gone &) = delete;
    Gone &operator=(const Gone &) = delete;
    ~Gone() { *alive_ = false; }
    const std::shared_ptr<bool> &alive() const { return alive_; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class NoChannel : public DatagramChannel {
public:
    NoChannel(Events events, const QString &reason) : reason_(reason)
    {
        failSoon(gone_.alive(), [failed = std::move(events.failed), reason] {
            if (failed)
                failed(Error::NoSocket, reason);
        });
    }
    std::optional<QString> send(const QByteArray &) override { return reason_; }

private:
    QString reason_;
    Gone gone_;
};

class NoBroadcast : public BroadcastChannel {
public:
    NoBroadcast(Events events, const QString &reason) : reason_(reason)
    {
        failSoon(gone_.alive(), [failed = std::move(events.failed), reason] {
            if (failed)
                failed(DatagramChannel::Error::NoSocket, reason);
        });
    }
    std::optional<QString> send(quint16, const QByteArray &) override { return reason_; }

private:
    QString reason_;
    Gone gone_;
};

class NoTransfer : public HttpTransfer {
public:
    NoTransfer(HttpSession::Events events, const QString &reason)
    {
        failSoon(gone_.alive(), [failed = std::move(events.failed), reason] {
            HttpError error;
            error.kind = HttpError::Kind::Network;
            error.reason = reason;
            if (failed)
                failed(error);
        });
    }

private:
    Gone gone_;
};

class NoSession : public HttpSession {
public:
    explicit NoSession(const QString &reason) : reason_(reason) { }
    std::unique_ptr<HttpTransfer> get(const HttpGet &, Events events) override
    {
        return std::make_unique<NoTransfer>(std::move(events), reason_);
    }

private:
    QString reason_;
};

class UnavailableNetwork : public NetworkTransport {
public:
    explicit UnavailableNetwork(const QString &reason) : reason_(reason) { }

    std::unique_ptr<DatagramChannel> openDatagramChannel(
        const QString &, quint16, DatagramChannel::Events events) override
    {
        return std::make_unique<NoChannel>(std::move(events), reason_);
    }
    std::unique_ptr<HttpSession> openHttpSession() override
    {
        return std::make_unique<NoSession>(reason_);
    }
    std::unique_ptr<BroadcastChannel> openBroadcastChannel(
        const QString &, BroadcastChannel::Events events) override
    {
        return std::make_unique<NoBroadcast>(std::move(events), reason_);
    }
    // None: the queries then open a channel each, which fails as above.
    std::unique_ptr<DatagramPort> openDatagramPort(DatagramPort::Events) override { return nullptr; }

private:
    QString reason_;
};

} // namespace

std::unique_ptr<NetworkTransport> unavailableNetwork(const QString &reason)
{
    return std::make_unique<UnavailableNetwork>(reason);
}

} // namespace corvane
