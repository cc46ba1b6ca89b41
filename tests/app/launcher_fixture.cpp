#include "launcher_fixture.h"

#include "app/widget_desktop.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace corvane::test {

void StartingDesktop::startProgram(const QString &program, const QString &parameters)
{
    RecordingDesktop::startProgram(program, parameters);
    // The base records the start, then a fresh WidgetDesktop runs it for real.
    WidgetDesktop().startProgram(program, parameters);
}

void installStandInGame(const GameFolder &folder)
{
    QFile::copy(QStringLiteral(CORVANE_STAND_IN_GAME), folder.file(QStringLiteral("left4dead2.exe")));
}

QStringList recordedArguments(const GameFolder &folder)
{
    const QString file = folder.file(QStringLiteral("game_arguments.txt"));
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        QFile in(file);
        if (in.exists() && in.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = in.readAll();
            // A trailing newline marks the file as complete; a partly written file is read again
            // on the next pass.
            if (bytes.endsWith('\n')) {
                in.remove();
                return QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts);
            }
        }
        QThread::msleep(20);
    }
    return {QStringLiteral("<the game never wrote its arguments>")};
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
