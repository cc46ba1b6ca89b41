#pragma once

#include "common/failure.h"
#include "platform/desktop.h"

#include <QString>

#include <exception>
#include <utility>

class QObject;

namespace corvane {

// The standard error box: the failure's text (with its full stop), the
// application title, the error icon and OK.
void showErrorBox(Desktop &desktop, QObject *owner, const QString &text);

// Every event handler runs through this, so that a failure ends the handler,
// is shown in the error box and never crosses the event loop. Returns whether
// the handler ran to its end.
template <typename Handler>
bool guarded(Desktop &desktop, QObject *owner, Handler &&handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const Failure &failure) {
        showErrorBox(desktop, owner, failure.text());
    } catch (const std::exception &error) {
        showErrorBox(desktop, owner, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        showErrorBox(desktop, owner, QStringLiteral("Unexpected error"));
    }
    return false;
}

} // namespace corvane
