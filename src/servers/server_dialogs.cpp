#include "servers/server_dialogs.h"

#include "platform/handler_guard.h"
#include "servers/server_list.h"

namespace corvane {

void saveAfterEdit(Desktop &desktop, ServerList &servers, QObject *owner)
{
    if (!servers.inSyncWithFile())
        return;
    guarded(desktop, owner, [&] { servers.save(); });
}

} // namespace corvane
