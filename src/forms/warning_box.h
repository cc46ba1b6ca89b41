#pragma once

#include <QString>

class QObject;

namespace corvane {

class Desktop;

// The launcher's own warning about something the player can put right: the
// text, the title "Ошибка" in the interface language, the warning icon and OK.
void showWarning(Desktop &desktop, QObject *owner, const QString &text);

} // namespace corvane
