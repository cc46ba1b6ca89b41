#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// The seam between the launcher and its network module. The module only
// moves bytes: a datagram to a game server and what comes back, a GET and
// its body. What is asked, how often, how long to wait and what an answer or
// a failure means is decided on the launcher's side (query/, update/).
//
// Plain C++ classes with callbacks: no meta-object of ours exists in both the
// launcher and the module. Every callback comes from the event loop, never
// from inside a call to the transport, and none comes from an object that
// has been destroyed; a callback may destroy the object it comes from.
namespace corvane {

// A conversation with one game server over UDP: its name is looked up, a
// socket is opened for it alone, and only what that server sends is handed
// back.
class DatagramChannel {
public:
    enum class Error {
        HostNotFound, // the lookup found no address for the name
        NoSocket, // no socket could be opened
    };

    struct Events {
        // The server's address is known and the socket open: send() may be
        // called. `address` is the address in numbers ("127.0.0.1", "::1").
        std::function<void(const QString &address)> opened;
        // A datagram from the server's address and port; anything from
        // anyone else is dropped.
        std::function<void(const QByteArray &datagram)> received;
        // The lookup or the socket failed; nothing follows. `reason` is the
        // system's text.
        std::function<void(Error error, const QString &reason)> failed;
    };

    virtual ~DatagramChannel() = default;

    // Sends one datagram to the server, once opened(); the system's reason
    // when it did not go out whole.
    virtual std::optional<QString> send(const QByteArray &datagram) = 0;
};

// One socket for datagrams to many game servers at once, each named by its
// IPv4 address in numbers and its port, with whatever comes back from anyone
// and who sent it. A list of thousands of servers is asked through one of
// these: a socket, a notifier and a queued start for every server would
// hold up the event loop. Nothing is looked up.
class DatagramPort {
public:
    struct Events {
        // The socket is open: send() may be called.
        std::function<void()> opened;
        // A datagram from anyone, with the sender's address in numbers and port.
        std::function<void(const QByteArray &datagram, const QString &address, quint16 port)>
            received;
        // No socket could be opened (NoSocket); nothing follows.
        std::function<void(DatagramChannel::Error error, const QString &reason)> failed;
    };

    virtual ~DatagramPort() = default;

    // Sends one datagram to the IPv4 address in numbers at this port, once
    // opened(); the system's reason when it did not go out whole.
    virtual std::optional<QString> send(
        const QString &address, quint16 port, const QByteArray &datagram) = 0;
};

// Datagrams to any port of one address, a broadcast address above all, with
// whatever comes back from anyone: the search of the local network, where
// the servers that answer are not known beforehand. The address is in
// numbers; nothing is looked up.
class BroadcastChannel {
public:
    // As a port's; failed() also says HostNotFound for an address that is
    // not IPv4 in numbers.
    using Events = DatagramPort::Events;

    virtual ~BroadcastChannel() = default;

    // Sends one datagram to the address at this port, once opened(); the
    // system's reason when it did not go out whole.
    virtual std::optional<QString> send(quint16 port, const QByteArray &datagram) = 0;
};

// One GET as the launcher asks for it. A limit of zero is no limit.
struct HttpGet {
    QUrl url;
    QList<std::pair<QByteArray, QByteArray>> headers; // beside the client's own
    std::chrono::milliseconds stallTimeout { 0 }; // this long without data fails it
    std::chrono::milliseconds totalTimeout { 0 }; // the whole GET, from the start
    // From rateGrace on, fewer bytes than this per second since the start
    // fail it.
    qint64 minBytesPerSecond = 0;
    std::chrono::milliseconds rateGrace { 0 };
    qint64 maxBodyBytes = 0; // a longer body, announced or received, fails it
};

// Why a GET gave no body.
struct HttpError {
    enum class Kind {
        Status, // the server answered with a status outside 2xx
        TooLarge, // the body is longer than maxBodyBytes
        Stalled, // no data for stallTimeout
        TimedOut, // not done within totalTimeout
        TooSlow, // slower than minBytesPerSecond after rateGrace
        BadAnswer, // the body comes in a coding that was not asked for
        Network, // no connection, a broken one, or another failure below HTTP
    };

    Kind kind = Kind::Network;
    int status = 0; // Status
    QString reasonPhrase; // Status: as the server sent it
    QUrl redirectTarget; // Status: where a redirect leads, which is not followed
    QString reason; // Network: the system's text; BadAnswer: what is wrong, in English
};

class HttpTransfer {
public:
    // Stops the transfer; nothing more is reported.
    virtual ~HttpTransfer() = default;
};

// GETs whole bodies of http and https addresses into memory over HTTP/1.1.
// The cookies servers set are kept as long as the session lives and sent
// back with its later requests. No redirect is followed and no credentials
// are sent (a user name in the URL is dropped). A GET goes through the proxy
// the system is set up for, as a browser's would, except to a loopback
// address, which is always asked directly. A body ends where its
// Content-Length or its chunks say; one shorter than its Content-Length, or
// in a coding that was not asked for, fails it.
class HttpSession {
public:
    struct Events {
        std::function<void(const QByteArray &body)> finished;
        std::function<void(const HttpError &error)> failed;
    };

    // Destroyed after its transfers.
    virtual ~HttpSession() = default;

    // Exactly one of the two events follows, unless the transfer is
    // destroyed first.
    virtual std::unique_ptr<HttpTransfer> get(const HttpGet &request, Events events) = 0;
};

// What the network module makes.
class NetworkTransport {
public:
    // Bumped whenever anything in this file changes, so that a module left
    // over from another version is refused instead of called.
    static constexpr int kInterfaceVersion = 6;

    virtual ~NetworkTransport() = default;

    // host is a name or an address in numbers, an IPv6 one without brackets.
    virtual std::unique_ptr<DatagramChannel> openDatagramChannel(
        const QString &host, quint16 port, DatagramChannel::Events events) = 0;
    virtual std::unique_ptr<HttpSession> openHttpSession() = 0;
    // address is in numbers ("255.255.255.255", "127.0.0.1").
    virtual std::unique_ptr<BroadcastChannel> openBroadcastChannel(
        const QString &address, BroadcastChannel::Events events) = 0;
    // nullptr when the transport has none: a channel per server then.
    virtual std::unique_ptr<DatagramPort> openDatagramPort(DatagramPort::Events events) = 0;
};

// The module's one exported function: NetworkTransport
// *corvane_network_module(int interfaceVersion), which gives nullptr when
// asked for another version. (Its file name is the build's:
// network_access/network_loader.h.)
inline constexpr char kNetworkModuleEntry[] = "corvane_network_module";

} // namespace corvane
