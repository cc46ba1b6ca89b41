#pragma once

#include "support/fake_a2s_server.h"

#include <QObject>
#include <QStringList>
#include <QThread>

#include <memory>
#include <vector>

namespace corvane::bench {

// Fake game servers on loopback that answer from a thread of their own, as
// remote ones would, so that the event loop measured is the asking side's
// alone. Every silentEvery-th server (0: none) never answers.
class ServerFarm {
public:
    ServerFarm(int count, test::FakeA2sServer::Behaviour behaviour, int silentEvery);
    ~ServerFarm();
    ServerFarm(const ServerFarm &) = delete;
    ServerFarm &operator=(const ServerFarm &) = delete;

    const QStringList &addresses() const { return addresses_; }

private:
    QThread thread_;
    QObject context_;
    std::vector<std::unique_ptr<test::FakeA2sServer>> servers_;
    QStringList addresses_;
};

} // namespace corvane::bench
