#pragma once

#include "platform/desktop.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace corvane::test {

struct RecordedMessage {
    QString text;
    QString title;
    MessageIcon icon;
    QObject *owner;
};

struct RecordedQuestion {
    Question question;
    QObject *owner;
};

struct FileRequest {
    FileChoice choice;
    QString title;
    QString start;
    QString filters;
};

struct StartedProgram {
    QString program;
    QString parameters;
    QObject *owner;
};

// Records what the windows ask of the desktop instead of doing it.
class RecordingDesktop : public Desktop {
public:
    explicit RecordingDesktop(QString launcherFolder = QString());

    void showMessage(QObject *owner, const QString &text, const QString &title,
                     MessageIcon icon) override;
    Answer ask(QObject *owner, const Question &question) override;
    void startProgram(QObject *owner, const QString &program, const QString &parameters) override;
    void printToTerminal(const QString &text) override { printed.append(text); }
    void openUrl(const QString &url) override;
    // Answers with onChooseFile, or as a player who cancels.
    QString chooseFile(QObject *owner, FileChoice choice, const QString &title,
                       const QString &start, const QString &filters) override;
    QString launcherFolder() const override { return folder; }
    QString applicationTitle() const override { return title; }

    // Only the error boxes, in order.
    std::vector<RecordedMessage> errors() const;
    // The texts of every box, and of the error boxes only, in order.
    QStringList messageTexts() const;
    QStringList errorTexts() const;

    QString folder;
    QString title = QStringLiteral("Corvane");
    std::vector<RecordedMessage> messages;
    std::vector<RecordedQuestion> questions;
    std::vector<StartedProgram> started;
    QStringList printed; // what went to the terminal
    QStringList openedUrls;
    std::vector<FileRequest> fileRequests;
    std::function<QString(const FileRequest &)> onChooseFile;
    // Runs inside startProgram; may throw to stand in a refused start.
    std::function<void(const QString &program, const QString &parameters)> onStart;
    // Runs inside showMessage, for instance to act while a box would be open.
    std::function<void(const RecordedMessage &)> onMessage;
    // Answers a question; without it every question is answered Cancel.
    std::function<Answer(const RecordedQuestion &)> onQuestion;
};

} // namespace corvane::test
