#include "network_access/network_loader.h"

#include "common/failure.h"
#include "transport/network_transport.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace corvane {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(NetworkModule)
};

QString moduleFile;
NetworkTransport *loadedTransport = nullptr;

using Entry = NetworkTransport *(int interfaceVersion);

Failure loadFailure(const QString &fileName, const QString &reason)
{
    return Failure(Texts::tr("Не удалось загрузить сетевой модуль \"%1\". %2")
                       .arg(QDir::toNativeSeparators(fileName), reason));
}

} // namespace

NetworkTransport &loadNetworkModule(const QString &path)
{
    // The library stays loaded after `library` goes: objects it made may live
    // until the program ends.
    QLibrary library(path);
    if (!library.load())
        throw loadFailure(path, library.errorString());
    auto *entry = reinterpret_cast<Entry *>(library.resolve(kNetworkModuleEntry));
    if (!entry)
        throw loadFailure(library.fileName(), library.errorString());
    NetworkTransport *transport = entry(NetworkTransport::kInterfaceVersion);
    if (!transport)
        throw loadFailure(library.fileName(), Texts::tr("Он от другой версии Corvane."));
    return *transport;
}

NetworkTransport &networkTransport()
{
    if (!loadedTransport) {
        // Beside the executable, and nowhere else: a module from the search
        // path or the working folder could be anyone's.
        const QString path = !moduleFile.isEmpty()
            ? moduleFile
            : QCoreApplication::applicationDirPath() + u'/' + QLatin1String(kNetworkModuleName);
        loadedTransport = &loadNetworkModule(path);
    }
    return *loadedTransport;
}

void useNetworkModuleFile(const QString &path)
{
    moduleFile = path;
    loadedTransport = nullptr;
}

} // namespace corvane
