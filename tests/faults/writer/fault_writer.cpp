// Saves one file over and over, alternating between its two versions, and
// reports each save on stdout, so that a test can kill it in the middle of one.
// Usage: fault_writer servers|settings|download <game folder>

#include "writer/write_contents.h"

#include "common/failure.h"
#include "common/list_file.h"
#include "common/safe_write.h"
#include "platform/ini_file.h"
#include "servers/server_list.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

using namespace corvane;
using namespace corvane::test::writes;

namespace {

void report(const char *what, int save)
{
    std::printf("%s %d\n", what, save);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3 || !QDir::setCurrent(arguments[2]))
        return 2;
    Kind kind = Kind::Download;
    for (Kind candidate : { Kind::ServerList, Kind::Settings, Kind::Download })
        if (kindName(candidate) == arguments[1])
            kind = candidate;

    // Made once, so that the loop spends its time saving.
    QStringList entries[2];
    QString values[2];
    QByteArray bodies[2];
    for (int version : { 0, 1 }) {
        if (kind == Kind::ServerList)
            entries[version] = serverEntries(version);
        else if (kind == Kind::Settings)
            values[version] = settingsValue(version);
        else
            bodies[version] = downloadBytes(version);
    }
    ServerList servers;
    const IniFile settings(QStringLiteral("launcher_config\\config.ini"));

    try {
        for (int save = 0;; ++save) {
            const int version = (save + 1) % 2;
            report("saving", save);
            switch (kind) {
            case Kind::ServerList:
                servers.clear();
                for (const QString &entry : entries[version])
                    servers.append(entry);
                servers.save();
                break;
            case Kind::Settings:
                settings.writeString(
                    QStringLiteral("config"), QStringLiteral("ap"), values[version]);
                break;
            case Kind::Download:
                writeFileBytes(
                    QStringLiteral("launcher_config\\mutations_eng.txt"), bodies[version]);
                break;
            }
            report("saved", save);
        }
    } catch (const Failure &failure) {
        std::printf("failed %s\n", failure.what());
        return 1;
    }
}
