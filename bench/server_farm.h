#pragma once

#include "support/fake_a2s_server.h"

#include <QByteArray>
#include <QStringList>

#include <thread>
#include <vector>

namespace corvane::bench {

// Fake game servers on loopback that answer from a thread of their own, as
// remote ones would, so that the event loop measured is the asking side's
// alone. Every silentEvery-th server (0: none) never answers. The thread
// waits on epoll: remote servers cost the asking machine nothing, and a
// poll over thousands of sockets at every datagram would take a core.
class ServerFarm {
public:
    ServerFarm(int count, test::FakeA2sServer::Behaviour behaviour, int silentEvery);
    ~ServerFarm();
    ServerFarm(const ServerFarm &) = delete;
    ServerFarm &operator=(const ServerFarm &) = delete;

    const QStringList &addresses() const { return addresses_; }

private:
    void serve();
    void answer(int socket);

    test::FakeA2sServer::Behaviour behaviour_;
    QByteArray challenge_;
    QByteArray challengeAnswer_;
    QByteArray infoAnswer_;
    QByteArray playerAnswer_;
    std::vector<int> sockets_; // silent ones too: their ports must stay taken
    int epoll_ = -1;
    int stop_ = -1; // an eventfd that ends the thread
    std::thread thread_;
    QStringList addresses_;
};

} // namespace corvane::bench
