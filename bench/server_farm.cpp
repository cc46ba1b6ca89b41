/*
 * Runs loopback UDP game servers that one background thread answers. The constructor encodes each
 * reply once from a FakeA2sServer's defaults. It then binds count sockets on ports the kernel
 * picks and adds all but the silent ones to epoll, next to a stop eventfd. Last, it starts
 * serve(). serve() waits on epoll and hands each readable socket to answer(), which drains it. A
 * write to the eventfd makes serve() return, so the destructor can join the thread before it
 * closes the descriptors.
 */
#include "server_farm.h"

#include "query/a2s_info.h"
#include "query/a2s_player.h"
#include "query/a2s_request.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace corvane::bench {

using test::FakeA2sServer;

ServerFarm::ServerFarm(int count, FakeA2sServer::Behaviour behaviour, int silentEvery)
    : behaviour_(behaviour)
{
    // What every server says: the stand-in server's defaults.
    FakeA2sServer stand_in(behaviour);
    challenge_ = stand_in.challenge();
    challengeAnswer_ = encodeChallengeAnswer(challenge_);
    infoAnswer_ = encodeInfoAnswer(stand_in.info().toServerInfo());
    playerAnswer_ = encodePlayerAnswer(stand_in.players());

    epoll_ = epoll_create1(EPOLL_CLOEXEC);
    stop_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (epoll_ < 0 || stop_ < 0)
        throw std::runtime_error("server farm: no epoll");
    epoll_event event {};
    event.events = EPOLLIN;
    event.data.fd = stop_;
    epoll_ctl(epoll_, EPOLL_CTL_ADD, stop_, &event);

    for (int i = 0; i < count; ++i) {
        const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Binding to port 0 lets the kernel choose the port, and getsockname then reads that
        // chosen port back into address.
        socklen_t size = sizeof address;
        if (socket < 0 || ::bind(socket, reinterpret_cast<sockaddr *>(&address), size) != 0
            || ::getsockname(socket, reinterpret_cast<sockaddr *>(&address), &size) != 0)
            throw std::runtime_error("server farm: no socket");
        sockets_.push_back(socket);
        addresses_.append(QStringLiteral("127.0.0.1:%1").arg(ntohs(address.sin_port)));
        // With silentEvery 20, indexes 19, 39, 59 and so on are silent: one server in twenty,
        // starting with the 20th.
        const bool silent = silentEvery > 0 && i % silentEvery == silentEvery - 1;
        // Silent sockets stay bound and listed in addresses_, but epoll never reports them, so
        // their datagrams are never read or answered.
        if (silent || behaviour == FakeA2sServer::Behaviour::Silent)
            continue;
        event.data.fd = socket;
        epoll_ctl(epoll_, EPOLL_CTL_ADD, socket, &event);
    }
    // The thread reads the replies, behaviour_ and the epoll set without locking, so it is started
    // only once all of them are ready.
    thread_ = std::thread([this] { serve(); });
}

ServerFarm::~ServerFarm()
{
    const quint64 one = 1;
    // This wakes epoll_wait. The join has to finish before the sockets close, because the thread
    // may still be reading them.
    [[maybe_unused]] const auto written = ::write(stop_, &one, sizeof one);
    thread_.join();
    for (const int socket : sockets_)
        ::close(socket);
    ::close(stop_);
    ::close(epoll_);
}

void ServerFarm::serve()
{
    epoll_event events[256];
    for (;;) {
        const int ready = epoll_wait(epoll_, events, 256, -1);
        for (int i = 0; i < ready; ++i) {
            // The stop event ends the thread at once, even if other sockets in the same batch
            // still hold unanswered datagrams.
            if (events[i].data.fd == stop_)
                return;
            answer(events[i].data.fd);
        }
    }
}

void ServerFarm::answer(int socket)
{
    char datagram[1400];
    sockaddr_in from {};
    // Reads until recvfrom fails, which on a nonblocking socket happens once its queue is empty.
    // Datagrams that do not parse as a request are dropped.
    for (;;) {
        socklen_t size = sizeof from;
        const ssize_t length = ::recvfrom(
            socket, datagram, sizeof datagram, 0, reinterpret_cast<sockaddr *>(&from), &size);
        if (length < 0)
            return;
        const std::optional<A2sRequest> request
            = parseRequest(QByteArrayView(datagram, qsizetype(length)));
        if (!request)
            continue;
        // Under ChallengeThenAnswer, any request without the exact challenge bytes gets the
        // challenge answer instead of data.
        const bool challenged = behaviour_ == FakeA2sServer::Behaviour::ChallengeThenAnswer
            && request->challenge != challenge_;
        const QByteArray &reply = challenged ? challengeAnswer_
            : request->kind == A2sRequest::Kind::Info ? infoAnswer_
                                                      : playerAnswer_;
        ::sendto(socket, reply.constData(), std::size_t(reply.size()), 0,
            reinterpret_cast<const sockaddr *>(&from), size);
    }
}

} // namespace corvane::bench
