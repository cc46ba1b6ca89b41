#include "forms/failed_save.h"

#include "forms/error_box.h"

#include <QCoreApplication>

namespace corvane {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FailedSave)
};

Question saveFailedQuestion(const QString &title)
{
    return {Texts::tr("Не удалось сохранить настройки и список серверов. Повторить попытку или "
                      "закрыть без сохранения? То, что уже записано на диск, останется как есть."),
            title, Texts::tr("Повторить"), Texts::tr("Закрыть без сохранения"), Texts::tr("Отмена")};
}

} // namespace

bool saveBeforeClosing(Desktop &desktop, QObject *owner, const std::function<void()> &save)
{
    while (!guarded(desktop, owner, save)) {
        const Answer answer = desktop.ask(owner, saveFailedQuestion(desktop.applicationTitle()));
        if (answer == Answer::Second)
            return true;
        if (answer == Answer::Cancel)
            return false;
    }
    return true;
}

} // namespace corvane
