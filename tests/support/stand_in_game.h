#pragma once

// For test programs that link the whole launcher (corvane_app): the stand-in
// game really started, and the arguments it was given read back.

#include "app/widget_desktop.h"
#include "support/game_folder.h"
#include "support/recording_desktop.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStringList>
#include <QThread>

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

// Puts the stand-in game in the folder as left4dead2.exe.
inline void installStandInGame(const GameFolder &folder)
{
    QFile::copy(
        QStringLiteral(CORVANE_STAND_IN_GAME), folder.file(QStringLiteral("left4dead2.exe")));
}

// The arguments the stand-in game wrote, one per line, when it ran; waits
// for them. The file is removed, so the next start writes a new one.
inline QStringList recordedArguments(const GameFolder &folder)
{
    const QString file = folder.file(QStringLiteral("game_arguments.txt"));
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        QFile in(file);
        if (in.exists() && in.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = in.readAll();
            if (bytes.endsWith('\n')) {
                in.remove();
                return QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts);
            }
        }
        QThread::msleep(20);
    }
    return { QStringLiteral("<the game never wrote its arguments>") };
}

} // namespace corvane::test
