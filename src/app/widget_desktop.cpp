#include "app/widget_desktop.h"

#include "forms/error_box.h"
#include "forms/plain_text.h"
#include "common/base_folder.h"
#include "common/failure.h"
#include "common/list_file.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include <cstdio>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shellapi.h>
#endif
#ifdef Q_OS_LINUX
#include "linux/steam_command.h"
#endif

namespace corvane {

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void WidgetDesktop::showMessage(QObject *owner, const QString &text, const QString &title,
                                MessageIcon icon)
{
    QWidget *parent = qobject_cast<QWidget *>(owner);
    QMessageBox box(boxIcon(icon), title, QString(), QMessageBox::Ok, parent);
    // A downloaded version note or a file name is shown as it is, not as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(messageBoxText(text, box.font(), box.screen()->availableGeometry()));
    box.exec();
}

Answer WidgetDesktop::ask(QObject *owner, const Question &question)
{
    QWidget *parent = qobject_cast<QWidget *>(owner);
    QMessageBox box(QMessageBox::Warning, question.title, QString(), QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(messageBoxText(question.text, box.font(), box.screen()->availableGeometry()));
    QAbstractButton *first = box.addButton(question.first, QMessageBox::AcceptRole);
    QAbstractButton *second = box.addButton(question.second, QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(question.cancel, QMessageBox::RejectRole);
    box.setDefaultButton(qobject_cast<QPushButton *>(first));
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == first)
        return Answer::First;
    if (box.clickedButton() == second)
        return Answer::Second;
    return Answer::Cancel;
}

#ifdef Q_OS_WIN
namespace {

// The main window's own window, when the platform gives it one: under Qt's
// offscreen platform a window id is no window of the system's.
HWND nativeWindow(QObject *owner)
{
    QWidget *widget = qobject_cast<QWidget *>(owner);
    if (!widget || QGuiApplication::platformName() != QLatin1String("windows"))
        return nullptr;
    return reinterpret_cast<HWND>(widget->window()->winId());
}

// Windows' reason for an error, in the player's language, naming the file
// where the text has a place for it ("%1 is not a valid Win32 application.").
// Qt's own error text asks for a text without such a place and gives
// "Unknown error" for these.
QString systemReason(DWORD error, const QString &path)
{
    wchar_t *text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    QString reason = QString::fromWCharArray(text, int(length)).trimmed();
    ::LocalFree(text);
    if (reason.isEmpty())
        return qt_error_string(int(error));
    return reason.replace(QStringLiteral("%1"), path);
}

} // namespace

bool WidgetDesktop::shellExecute(SHELLEXECUTEINFOW &info)
{
    return ::ShellExecuteExW(&info);
}
#endif

void WidgetDesktop::startProgram(QObject *owner, const QString &program, const QString &parameters)
{
#ifdef Q_OS_WIN
    // The game runs in the launcher's folder, whatever the launcher was
    // started from. The shell shows no box of its own and reports why a start
    // failed; ours names the program with the system's reason.
    const QString path = fullFileName(program);
    const QString folder = QDir::toNativeSeparators(gameFolder());
    SHELLEXECUTEINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    info.hwnd = nativeWindow(owner);
    info.lpFile = reinterpret_cast<LPCWSTR>(path.utf16());
    info.lpParameters = reinterpret_cast<LPCWSTR>(parameters.utf16());
    info.lpDirectory = reinterpret_cast<LPCWSTR>(folder.utf16());
    info.nShow = SW_RESTORE;
    if (!shellExecute(info)) {
        const DWORD error = ::GetLastError();
        throw Failure(QStringLiteral("Cannot start \"%1\". %2").arg(path, systemReason(error, path)));
    }
#else
    // Nothing here belongs to a window. A bare name means the file in the
    // launcher's folder, never a program found on the search path; the game
    // runs in the game's folder.
    Q_UNUSED(owner);
    const QString path = localFileName(program);
    QProcess process;
    process.setProgram(path);
    process.setArguments(QProcess::splitCommand(parameters));
#ifdef Q_OS_LINUX
    // The native game has no such file and runs inside Steam's runtime: Steam
    // starts it with the same parameters.
    if (!QFileInfo(path).isFile()) {
        const std::optional<SteamCommand> steam = findSteamCommand();
        if (!steam)
            throw Failure(steamNotFoundText(path));
        process.setProgram(steam->program);
        process.setArguments(steam->arguments + process.arguments());
    }
#endif
    process.setWorkingDirectory(gameFolder());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (!process.startDetached()) {
        QString reason = process.errorString();
        if (!QFileInfo::exists(path))
            reason = QStringLiteral("No such file or directory");
        else if (!QFileInfo(path).isExecutable())
            reason = QStringLiteral("Permission denied");
        throw Failure(QStringLiteral("Cannot start \"%1\". %2")
                          .arg(QDir::toNativeSeparators(path), reason));
    }
#endif
}

void WidgetDesktop::printToTerminal(const QString &text)
{
#ifdef Q_OS_WIN
    // A program with windows gets no console of its own: the text goes where
    // its output was sent (a pipe, a file), else to the console of the
    // program that started it, when that has one.
    HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
    bool attached = false;
    if (out == nullptr || out == INVALID_HANDLE_VALUE) {
        if (!::AttachConsole(ATTACH_PARENT_PROCESS))
            return;
        attached = true;
        out = ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
    }
    if (out != INVALID_HANDLE_VALUE) {
        DWORD mode = 0;
        DWORD written = 0;
        if (::GetConsoleMode(out, &mode)) {
            // The console takes UTF-16 whatever its code page. The shell that
            // started a program with windows has shown its prompt already, so
            // the text begins on a line of its own.
            QString lines = QString(text).replace(u'\n', QStringLiteral("\r\n")) + QStringLiteral("\r\n");
            if (attached)
                lines.prepend(QStringLiteral("\r\n"));
            ::WriteConsoleW(out, lines.utf16(), DWORD(lines.size()), &written, nullptr);
        } else {
            const QByteArray bytes = (text + u'\n').toUtf8();
            ::WriteFile(out, bytes.constData(), DWORD(bytes.size()), &written, nullptr);
        }
    }
    if (attached) {
        if (out != INVALID_HANDLE_VALUE)
            ::CloseHandle(out);
        ::FreeConsole();
    }
#else
    const QByteArray bytes = (text + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
#endif
}

void WidgetDesktop::openUrl(const QString &url)
{
#ifdef Q_OS_WIN
    // Shown: a browser that starts for this page would otherwise start hidden.
    ::ShellExecuteW(nullptr, L"open", reinterpret_cast<LPCWSTR>(url.utf16()), nullptr, nullptr,
                    SW_SHOWNORMAL);
#else
    QDesktopServices::openUrl(QUrl(url));
#endif
}

QString WidgetDesktop::chooseFile(QObject *owner, FileChoice choice, const QString &title,
                                  const QString &start, const QString &filters)
{
    QWidget *parent = qobject_cast<QWidget *>(owner);
    return choice == FileChoice::Open
               ? QFileDialog::getOpenFileName(parent, title, start, filters)
               : QFileDialog::getSaveFileName(parent, title, start, filters);
}

QString WidgetDesktop::launcherFolder() const
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + u'/');
}

QString WidgetDesktop::applicationTitle() const
{
    return corvane::applicationTitle(
        QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

} // namespace corvane
