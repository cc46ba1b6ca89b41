#include "support/recording_desktop.h"

namespace corvane::test {

RecordingDesktop::RecordingDesktop(QString launcherFolder) : folder(std::move(launcherFolder)) {}

void RecordingDesktop::showMessage(QObject *owner, const QString &text, const QString &title,
                                   MessageIcon icon)
{
    messages.push_back({text, title, icon, owner});
    if (onMessage)
        onMessage(messages.back());
}

Answer RecordingDesktop::ask(QObject *owner, const Question &question)
{
    questions.push_back({question, owner});
    return onQuestion ? onQuestion(questions.back()) : Answer::Cancel;
}

void RecordingDesktop::startProgram(QObject *owner, const QString &program, const QString &parameters)
{
    if (onStart)
        onStart(program, parameters);
    started.push_back({program, parameters, owner});
}

void RecordingDesktop::openUrl(const QString &url)
{
    openedUrls.append(url);
}

QString RecordingDesktop::chooseFile(QObject *, FileChoice choice, const QString &title,
                                     const QString &start, const QString &filters)
{
    fileRequests.push_back({choice, title, start, filters});
    return onChooseFile ? onChooseFile(fileRequests.back()) : QString();
}

std::vector<RecordedMessage> RecordingDesktop::errors() const
{
    std::vector<RecordedMessage> result;
    for (const RecordedMessage &message : messages)
        if (message.icon == MessageIcon::Error)
            result.push_back(message);
    return result;
}

QStringList RecordingDesktop::messageTexts() const
{
    QStringList texts;
    for (const RecordedMessage &message : messages)
        texts.append(message.text);
    return texts;
}

QStringList RecordingDesktop::errorTexts() const
{
    QStringList texts;
    for (const RecordedMessage &message : errors())
        texts.append(message.text);
    return texts;
}

} // namespace corvane::test
