#pragma once

#include "platform/desktop.h"

#ifdef Q_OS_WIN
struct _SHELLEXECUTEINFOW;
#endif

namespace corvane {

// The real desktop: Qt message boxes, and the shell (Windows) or a detached
// process (elsewhere) for starting programs and opening web pages.
class WidgetDesktop : public Desktop {
public:
    void showMessage(QObject *owner, const QString &text, const QString &title,
                     MessageIcon icon) override;
    Answer ask(QObject *owner, const Question &question) override;
    void startProgram(QObject *owner, const QString &program, const QString &parameters) override;
    void printToTerminal(const QString &text) override;
    void openUrl(const QString &url) override;
    QString chooseFile(QObject *owner, FileChoice choice, const QString &title,
                       const QString &start, const QString &filters) override;
    QString launcherFolder() const override;
    QString applicationTitle() const override;

#ifdef Q_OS_WIN
protected:
    // The one call into the shell, for tests to see what it is handed.
    virtual bool shellExecute(_SHELLEXECUTEINFOW &info);
#endif
};

} // namespace corvane
