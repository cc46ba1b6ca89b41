#pragma once

#include <QString>

class QObject;

namespace corvane {

enum class MessageIcon { Information, Warning, Error };

enum class FileChoice { Open, Save };

// Everything the windows ask of the desktop. The real one shows widgets and
// starts processes; tests hand in a recording stand-in.
class Desktop {
public:
    virtual ~Desktop() = default;

    // A modal box with an OK button, owned by `owner` (a window, or null).
    virtual void showMessage(QObject *owner, const QString &text, const QString &title,
                             MessageIcon icon) = 0;

    // Starts `program` with the parameter string, in the working directory,
    // without waiting for it. throws Failure when it cannot be started.
    virtual void startProgram(const QString &program, const QString &parameters) = 0;

    // Opens a web address in the desktop's browser; a failure is ignored.
    virtual void openUrl(const QString &url) = 0;

    // Asks the player for a file to open or to save, starting at `start` (a
    // folder, or a file name to suggest); `filters` as "Text files (*.txt)",
    // separated by ";;". Empty when the player cancels.
    virtual QString chooseFile(QObject *owner, FileChoice choice, const QString &title,
                               const QString &start, const QString &filters) = 0;

    // The folder of the launcher's own executable, ending with a separator.
    virtual QString launcherFolder() const = 0;

    // Caption of the error box: the executable's name up to its first dot.
    virtual QString applicationTitle() const = 0;
};

} // namespace corvane
