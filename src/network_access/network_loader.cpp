#include "network_access/network_module.h"

#include "common/failure.h"
#include "common/safe_write.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace corvane {

namespace {

NetworkModule *linkedModule = nullptr;
NetworkModule *loadedModule = nullptr;

using Entry = NetworkModule *(int interfaceVersion);

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(NetworkModule)
};

Failure loadFailure(const QString &fileName, const QString &reason)
{
    return Failure(Texts::tr("Не удалось загрузить сетевой модуль \"%1\". %2")
                       .arg(QDir::toNativeSeparators(fileName), reason));
}

} // namespace

NetworkModule &loadNetworkModule(const QString &path)
{
    // The library stays loaded after `library` goes: objects it made may live
    // until the program ends.
    QLibrary library(path);
    if (!library.load())
        throw loadFailure(path, library.errorString());
    auto *entry = reinterpret_cast<Entry *>(library.resolve(kNetworkModuleEntry));
    if (!entry)
        throw loadFailure(library.fileName(), library.errorString());
    NetworkModule *module = entry(NetworkModule::kInterfaceVersion);
    if (!module)
        throw loadFailure(library.fileName(), Texts::tr("Он от другой версии Corvane."));
    module->useBaseFolder(baseFolder());
    return *module;
}

NetworkModule &networkModule()
{
    if (linkedModule)
        return *linkedModule;
    if (!loadedModule) {
        // Beside the executable, and nowhere else: a module from the search
        // path or the working folder could be anyone's.
        const QString path = QCoreApplication::applicationDirPath() + u'/'
            + QLatin1String(kNetworkModuleName);
        loadedModule = &loadNetworkModule(path);
    }
    loadedModule->useBaseFolder(baseFolder());
    return *loadedModule;
}

void useLinkedNetworkModule(NetworkModule *module)
{
    linkedModule = module;
}

} // namespace corvane
