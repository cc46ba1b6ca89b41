#pragma once

#include "platform/desktop.h"

namespace corvane {

// The real desktop: Qt message boxes, and the shell (Windows) or a detached
// process (elsewhere) for starting programs and opening web pages.
class WidgetDesktop : public Desktop {
public:
    void showMessage(QObject *owner, const QString &text, const QString &title,
                     MessageIcon icon) override;
    Answer ask(QObject *owner, const Question &question) override;
    void startProgram(const QString &program, const QString &parameters) override;
    void openUrl(const QString &url) override;
    QString launcherFolder() const override;
    QString applicationTitle() const override;
};

} // namespace corvane
