#include "servers/server_clear.h"

#include "forms/warning_box.h"
#include "servers/server_list.h"

#include <QCoreApplication>

namespace corvane {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ServerClear)
};

} // namespace

void clearServerList(Desktop &desktop, QObject *owner, ServerList &servers)
{
    if (!servers.inSyncWithFile()) {
        showWarning(desktop, owner,
                    Texts::tr("Список серверов не удалось прочитать при запуске, поэтому он не "
                              "очищается: пропали бы серверы, которых вы не видели!"));
        return;
    }
    servers.clear();
    servers.save();
}

} // namespace corvane
