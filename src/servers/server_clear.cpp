#include "servers/server_clear.h"

#include "forms/warning_box.h"
#include "servers/server_list.h"

namespace corvane {

void clearServerList(Desktop &desktop, QObject *owner, ServerList &servers, bool english)
{
    if (!servers.inSyncWithFile()) {
        showWarning(desktop, owner,
                    english ? QStringLiteral("The server list could not be read at start, so it "
                                             "is not cleared: servers you have not seen would be "
                                             "lost!")
                            : QStringLiteral("Список серверов не удалось прочитать при запуске, "
                                             "поэтому он не очищается: пропали бы серверы, "
                                             "которых вы не видели!"),
                    english);
        return;
    }
    servers.clear();
    servers.save();
}

} // namespace corvane
