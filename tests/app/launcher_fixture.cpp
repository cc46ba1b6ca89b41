#include "launcher_fixture.h"

#include <QComboBox>

namespace corvane::test {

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
