#include "update/update_messages.h"

#include "common/list_file.h"
#include "common/text_excerpt.h"

#include <QCoreApplication>

namespace corvane {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(UpdateMessages)
};

} // namespace

QString programVersion()
{
    return QStringLiteral(CORVANE_VERSION);
}

QString announcedVersion(const QString &note)
{
    return splitEntries(note).value(0).trimmed();
}

std::optional<UpdateMessage> newVersionMessage(const QString &note)
{
    const QString version = announcedVersion(note);
    if (version.isEmpty() || version == programVersion())
        return std::nullopt;
    const QString text
        = Texts::tr("Обнаружена новая версия (%1). Рекомендуется обновить программу!");
    // A downloaded note may be anything; the box shows only its beginning.
    return UpdateMessage { text.arg(excerpt(note)), QStringLiteral("Corvane update") };
}

UpdateMessage mutationCountMessage(qsizetype oldCount, qsizetype newCount)
{
    if (oldCount == newCount)
        return { Texts::tr("Новых мутаций нет. Файлы были обновлены"), QStringLiteral("Corvane") };
    // The title of a changed count is the translation's own ("Info" in English).
    const QString title = Texts::tr("Corvane", "title of a changed mutation count");
    if (newCount < oldCount)
        return { Texts::tr("Удалено мутаций: %n", nullptr, int(oldCount - newCount)), title };
    return { Texts::tr("Было добавлено %n мутаций(я)", nullptr, int(newCount - oldCount)), title };
}

} // namespace corvane
