#include "server_farm.h"

namespace corvane::bench {

using test::FakeA2sServer;

ServerFarm::ServerFarm(int count, FakeA2sServer::Behaviour behaviour, int silentEvery)
{
    thread_.start();
    context_.moveToThread(&thread_);
    QMetaObject::invokeMethod(
        &context_,
        [&] {
            for (int i = 0; i < count; ++i) {
                const bool silent = silentEvery > 0 && i % silentEvery == silentEvery - 1;
                servers_.push_back(std::make_unique<FakeA2sServer>(
                    silent ? FakeA2sServer::Behaviour::Silent : behaviour));
                addresses_.append(QString::fromLatin1(servers_.back()->address()));
            }
        },
        Qt::BlockingQueuedConnection);
}

ServerFarm::~ServerFarm()
{
    QMetaObject::invokeMethod(
        &context_, [&] { servers_.clear(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

} // namespace corvane::bench
