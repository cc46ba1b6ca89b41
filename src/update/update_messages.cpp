#include "update/update_messages.h"

#include "common/list_file.h"
#include "common/text_excerpt.h"

namespace corvane {

QString programVersion()
{
    return QStringLiteral(CORVANE_VERSION);
}

QString announcedVersion(const QString &note)
{
    return splitEntries(note).value(0).trimmed();
}

std::optional<UpdateMessage> newVersionMessage(const QString &note, bool english)
{
    const QString version = announcedVersion(note);
    if (version.isEmpty() || version == programVersion())
        return std::nullopt;
    const QString text = english
        ? QStringLiteral("The new version is found out: (%1). "
                         "It is recommended to update the program!")
        : QStringLiteral("Обнаружена новая версия (%1). Рекомендуется обновить программу!");
    // A downloaded note may be anything; the box shows only its beginning.
    return UpdateMessage { text.arg(excerpt(note)), QStringLiteral("Corvane update") };
}

UpdateMessage mutationCountMessage(qsizetype oldCount, qsizetype newCount, bool english)
{
    if (oldCount == newCount) {
        const QString text = english
            ? QStringLiteral("New mutations aren`t present. Files have been updated")
            : QStringLiteral("Новых мутаций нет. Файлы были обновлены");
        return { text, QStringLiteral("Corvane") };
    }
    if (newCount < oldCount) {
        const QString removed = QString::number(oldCount - newCount);
        if (english)
            return { QStringLiteral("Mutations removed: %1").arg(removed), QStringLiteral("Info") };
        return { QStringLiteral("Удалено мутаций: %1").arg(removed), QStringLiteral("Corvane") };
    }
    const QString added = QString::number(newCount - oldCount);
    if (english)
        return { QStringLiteral("It has been added %1 Mutations").arg(added),
            QStringLiteral("Info") };
    return { QStringLiteral("Было добавлено %1 мутаций(я)").arg(added), QStringLiteral("Corvane") };
}

} // namespace corvane
