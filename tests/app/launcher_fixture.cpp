#include "launcher_fixture.h"

#include <QComboBox>

namespace corvane::test {

void writeSmallCatalogue(const GameFolder &folder)
{
    const QStringList stems = {QStringLiteral("coop"), QStringLiteral("vs"), QStringLiteral("sv"),
                               QStringLiteral("real"), QStringLiteral("sbor")};
    for (const QString &stem : stems) {
        folder.writeUtf8(QStringLiteral("launcher_config/map_%1_ori.txt").arg(stem),
                         QStringLiteral("%1_map1\r\n%1_map2\r\n").arg(stem));
        folder.write(QStringLiteral("launcher_config/map_%1.txt").arg(stem),
                     QStringLiteral("\uFEFFКарта %1 1\r\nКарта %1 2\r\n").arg(stem).toUtf8());
        folder.writeUtf8(QStringLiteral("launcher_config/map_%1_eng.txt").arg(stem),
                         QStringLiteral("Map %1 1\r\nMap %1 2\r\n").arg(stem));
    }
    folder.write(QStringLiteral("launcher_config/mutations.txt"),
                 QStringLiteral("\uFEFFМутация 1=Описание 1\r\nМутация 2=Описание 2\r\n").toUtf8());
    folder.writeUtf8(QStringLiteral("launcher_config/mutations_eng.txt"),
                     QStringLiteral("Mutation 1=Description 1\r\nMutation 2=Description 2\r\n"));
    folder.writeUtf8(QStringLiteral("launcher_config/mut_index.txt"),
                     QStringLiteral("mutation1\r\nmutation2\r\n"));
    folder.writeUtf8(QStringLiteral("launcher_config/mutations_mod.txt"),
                     QStringLiteral("Mod 1=Mod description 1\r\n"));
    folder.writeUtf8(QStringLiteral("launcher_config/mut_index_mod.txt"),
                     QStringLiteral("modmutation1\r\n"));
    folder.writeUtf8(QStringLiteral("launcher_config/server.txt"), QString());
}

QStringList LauncherTest::items(const QComboBox *list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result.append(list->itemText(i));
    return result;
}

void LauncherTest::pick(QComboBox *list, int index)
{
    list->setCurrentIndex(index);
    Q_EMIT list->activated(index);
}

QStringList LauncherTest::messageTexts() const
{
    QStringList texts;
    for (const RecordedMessage &message : desktop.messages)
        texts.append(message.text);
    return texts;
}

} // namespace corvane::test
