#pragma once

#include <QString>

#include <memory>

namespace corvane {

class InfoQuery;
class ManyServersQuery;
class PlayersQuery;
class UpdateClient;

// What the network module makes. The launcher does not link Qt Network: the
// module, and Qt Network with it, is loaded when something first goes online,
// so starting the launcher never pays for it.
class NetworkModule {
public:
    // Bumped whenever this interface changes, so that a module left over from
    // another version is refused instead of called.
    static constexpr int kInterfaceVersion = 2;

    virtual ~NetworkModule() = default;

    // The module has a file layer of its own: this is where it resolves the
    // launcher's files (the update stores there). The loader hands it the
    // launcher's folder whenever it hands out the module.
    virtual void useBaseFolder(const QString &folder) = 0;

    virtual std::unique_ptr<InfoQuery> infoQuery() = 0;
    virtual std::unique_ptr<PlayersQuery> playersQuery() = 0;
    virtual std::unique_ptr<ManyServersQuery> manyServersQuery() = 0;
    virtual std::unique_ptr<UpdateClient> updateClient() = 0;
};

// The module, loaded from the launcher's own folder on first use; throws a
// Failure with the error box's text, in the interface's language, when it is
// missing or does not fit.
NetworkModule &networkModule();

// Uses a module linked into the program instead of loading the file (test
// programs, benchmarks); nullptr goes back to loading.
void useLinkedNetworkModule(NetworkModule *module);

// Loads the module at path (without the platform's prefix and suffix), as
// networkModule() does with the one in the launcher's folder.
NetworkModule &loadNetworkModule(const QString &path);

// The module's file name without prefix and suffix, and its one exported
// function: NetworkModule *corvane_network_module(int interfaceVersion), which
// returns nullptr when asked for another interface version.
inline constexpr char kNetworkModuleName[] = "corvane_network";
inline constexpr char kNetworkModuleEntry[] = "corvane_network_module";

} // namespace corvane
