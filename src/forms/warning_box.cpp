#include "forms/warning_box.h"

#include "platform/desktop.h"

namespace corvane {

void showWarning(Desktop &desktop, QObject *owner, const QString &text, bool english)
{
    desktop.showMessage(owner, text, english ? QStringLiteral("Error") : QStringLiteral("Ошибка"),
        MessageIcon::Warning);
}

} // namespace corvane
