#pragma once

#include <QString>

class QObject;

namespace corvane {

enum class MessageIcon { Information, Warning, Error };

// A question with two answers and a way out: the third button, Escape and
// the close box all answer Cancel.
struct Question {
    QString text;
    QString title;
    QString first;  // the button answering First, the default one
    QString second; // the button answering Second
    QString cancel; // the button answering Cancel
};
enum class Answer { First, Second, Cancel };
enum class FileChoice { Open, Save };

// Everything the windows ask of the desktop. The real one shows widgets and
// starts processes; tests hand in a recording stand-in.
class Desktop {
public:
    virtual ~Desktop() = default;

    // A modal box with an OK button, owned by `owner` (a window, or null).
    virtual void showMessage(QObject *owner, const QString &text, const QString &title,
                             MessageIcon icon) = 0;

    // A modal box with the question and its three buttons, owned by `owner`.
    virtual Answer ask(QObject *owner, const Question &question) = 0;

    // Starts `program` (a relative name is in the launcher's folder) with the
    // parameter string, in the game's folder, without waiting for it, on
    // behalf of `owner` (the main window). Throws Failure when it cannot be
    // started. On Linux a program that is not there is the native game, which
    // Steam starts (steam -applaunch 550 and the parameters).
    virtual void startProgram(QObject *owner, const QString &program, const QString &parameters) = 0;

    // Writes the text, as a line, to the terminal the launcher was started
    // from (on Windows the console of the program that started it), or to
    // wherever its output was sent; nothing when there is none.
    virtual void printToTerminal(const QString &text) = 0;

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
