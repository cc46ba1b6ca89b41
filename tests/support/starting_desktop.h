#pragma once

#include "app/widget_desktop.h"
#include "support/game_folder.h"
#include "support/recording_desktop.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStringList>
#include <QThread>

// For test programs that link the app: the real desktop's program start
// beside the recording fake, and what the stand-in game recorded.
namespace corvane::test {

// Records messages like the fake, but really starts programs.
class StartingDesktop : public RecordingDesktop {
public:
    using RecordingDesktop::RecordingDesktop;
    void startProgram(const QString &program, const QString &parameters) override
    {
        RecordingDesktop::startProgram(program, parameters);
        WidgetDesktop().startProgram(program, parameters);
    }
};

// What the stand-in game wrote into the folder it ran in: its arguments, one
// per line; waits for it.
inline QStringList recordedArguments(const GameFolder &folder)
{
    const QString file = folder.file(QStringLiteral("game_arguments.txt"));
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        QFile in(file);
        if (in.exists() && in.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = in.readAll();
            if (bytes.endsWith('\n'))
                return QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts);
        }
        QThread::msleep(20);
    }
    return {QStringLiteral("<the game never wrote its arguments>")};
}

} // namespace corvane::test
