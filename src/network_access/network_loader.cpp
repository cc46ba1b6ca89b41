#include "network_access/network_module.h"

#include "common/failure.h"
#include "common/interface_text.h"
#include "common/base_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace corvane {

namespace {

NetworkModule *linkedModule = nullptr;
NetworkModule *loadedModule = nullptr;

using Entry = NetworkModule *(int interfaceVersion);

Failure loadFailure(const QString &fileName, const QString &reason, bool english)
{
    return Failure(pickText(english, "Не удалось загрузить сетевой модуль \"%1\". %2",
                                     "Cannot load the network module \"%1\". %2")
                       .arg(QDir::toNativeSeparators(fileName), reason));
}

} // namespace

NetworkModule &loadNetworkModule(const QString &path, bool english)
{
    // The library stays loaded after `library` goes: objects it made may live
    // until the program ends.
    QLibrary library(path);
    if (!library.load())
        throw loadFailure(path, library.errorString(), english);
    auto *entry = reinterpret_cast<Entry *>(library.resolve(kNetworkModuleEntry));
    if (!entry)
        throw loadFailure(library.fileName(), library.errorString(), english);
    NetworkModule *module = entry(NetworkModule::kInterfaceVersion);
    if (!module)
        throw loadFailure(library.fileName(),
            pickText(english, "Он от другой версии Corvane.",
                              "It belongs to another version of Corvane."),
            english);
    module->useBaseFolder(baseFolder());
    return *module;
}

NetworkModule &networkModule(bool english)
{
    if (linkedModule)
        return *linkedModule;
    if (!loadedModule) {
        // Beside the executable, and nowhere else: a module from the search
        // path or the working folder could be anyone's.
        const QString path = QCoreApplication::applicationDirPath() + u'/'
            + QLatin1String(kNetworkModuleName);
        loadedModule = &loadNetworkModule(path, english);
    }
    loadedModule->useBaseFolder(baseFolder());
    return *loadedModule;
}

void useLinkedNetworkModule(NetworkModule *module)
{
    linkedModule = module;
}

} // namespace corvane
