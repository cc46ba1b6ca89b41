#include "platform/handler_guard.h"

#include "common/error_box.h"

namespace corvane {

void showErrorBox(Desktop &desktop, QObject *owner, const QString &text)
{
    try {
        desktop.showMessage(owner, errorBoxText(text), desktop.applicationTitle(),
                            MessageIcon::Error);
    } catch (...) {
        // Nothing is left to report to; the program goes on.
    }
}

} // namespace corvane
