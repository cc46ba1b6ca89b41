#pragma once

#include "platform/handler_guard.h"

#include <QObject>

namespace corvane {

// Connects an event to a handler that runs through the error-box guard.
template <typename Sender, typename Signal, typename Handler>
void connectHandler(Desktop &desktop, QObject *owner, Sender *sender, Signal signal,
                    Handler handler)
{
    QObject::connect(sender, signal, owner,
                     [&desktop, owner, handler] { guarded(desktop, owner, handler); });
}

} // namespace corvane
