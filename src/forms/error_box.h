#pragma once

#include "common/failure.h"
#include "platform/desktop.h"

#include <QObject>
#include <QString>

#include <exception>
#include <utility>

// What becomes of a failure that a window's handler does not catch: it ends
// the handler and is shown in the standard error box, and the program goes on
// with the next event.
namespace corvane {

// The error box adds a full stop unless the text already ends in one, or in
// anything that sorts at or below it (a blank, for instance).
QString errorBoxText(const QString &text);

// "CORVANE.EXE" -> "Corvane": the file name up to its first dot, all but its
// first character in lower case. The error box's caption.
QString applicationTitle(const QString &executableFileName);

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

// Connects an event to a handler that runs through the guard.
template <typename Sender, typename Signal, typename Handler>
void connectHandler(Desktop &desktop, QObject *owner, Sender *sender, Signal signal,
                    Handler handler)
{
    QObject::connect(sender, signal, owner,
                     [&desktop, owner, handler] { guarded(desktop, owner, handler); });
}

} // namespace corvane
