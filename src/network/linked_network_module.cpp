#include "network/linked_network_module.h"

#include "common/base_folder.h"
#include "network/http_client.h"
#include "network/multi_server_query.h"
#include "network/mutation_update.h"
#include "network/player_query.h"
#include "network/server_query.h"
#include "query/info_query.h"
#include "query/players_query.h"

namespace corvane {

namespace {

// ServerQuery and PlayerQuery share their engine (A2sQuery), so they cannot
// also be the interfaces; these pass the calls and the reports through.
template<typename Interface, typename Query>
class PassedQuery final : public Interface {
public:
    PassedQuery()
    {
        QObject::connect(&query_, &Query::answered, this, &Interface::answered);
        QObject::connect(&query_, &Query::noAnswer, this, &Interface::noAnswer);
    }

    void query(const QString &address) override { query_.query(address); }
    void cancel() override { query_.cancel(); }
    bool isActive() const override { return query_.isActive(); }
    void setTimeout(std::chrono::milliseconds timeout) override { query_.setTimeout(timeout); }

private:
    Query query_;
};

class LinkedUpdateClient final : public UpdateClient {
public:
    std::unique_ptr<UpdateRun> mutationUpdate(const QString &baseUrl, bool english) override
    {
        return std::make_unique<MutationUpdate>(client_, baseUrl, english);
    }

private:
    HttpClient client_;
};

class LinkedNetworkModule final : public NetworkModule {
public:
    void useBaseFolder(const QString &folder) override { setBaseFolder(folder); }
    std::unique_ptr<InfoQuery> infoQuery() override
    {
        return std::make_unique<PassedQuery<InfoQuery, ServerQuery>>();
    }
    std::unique_ptr<PlayersQuery> playersQuery() override
    {
        return std::make_unique<PassedQuery<PlayersQuery, PlayerQuery>>();
    }
    std::unique_ptr<ManyServersQuery> manyServersQuery() override
    {
        return std::make_unique<MultiServerQuery>();
    }
    std::unique_ptr<UpdateClient> updateClient() override
    {
        return std::make_unique<LinkedUpdateClient>();
    }
};

} // namespace

NetworkModule &linkedNetworkModule()
{
    static LinkedNetworkModule module;
    return module;
}

} // namespace corvane
