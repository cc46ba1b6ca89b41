#include "forms/failed_save.h"

#include "forms/error_box.h"

namespace corvane {

namespace {

Question saveFailedQuestion(bool english, const QString &title)
{
    if (english)
        return {QStringLiteral("Your settings and server list could not be saved. Try again, or close "
                               "without saving? What is already on disk stays as it is."),
                title, QStringLiteral("Try again"), QStringLiteral("Close without saving"),
                QStringLiteral("Cancel")};
    return {QStringLiteral("Не удалось сохранить настройки и список серверов. Повторить попытку "
                           "или закрыть без сохранения? То, что уже записано на диск, останется "
                           "как есть."),
            title, QStringLiteral("Повторить"), QStringLiteral("Закрыть без сохранения"),
            QStringLiteral("Отмена")};
}

} // namespace

bool saveBeforeClosing(Desktop &desktop, QObject *owner, bool english,
                       const std::function<void()> &save)
{
    while (!guarded(desktop, owner, save)) {
        const Answer answer =
            desktop.ask(owner, saveFailedQuestion(english, desktop.applicationTitle()));
        if (answer == Answer::Second)
            return true;
        if (answer == Answer::Cancel)
            return false;
    }
    return true;
}

} // namespace corvane
