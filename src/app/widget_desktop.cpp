#include "app/widget_desktop.h"

#include "forms/error_box.h"
#include "common/failure.h"
#include "common/list_file.h"
#include "common/safe_write.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QUrl>
#include <QWidget>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shellapi.h>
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
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok, parent);
    // A downloaded version note or a file name is shown as it is, not as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

Answer WidgetDesktop::ask(QObject *owner, const Question &question)
{
    QWidget *parent = qobject_cast<QWidget *>(owner);
    QMessageBox box(QMessageBox::Warning, question.title, question.text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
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

void WidgetDesktop::startProgram(const QString &program, const QString &parameters)
{
#ifdef Q_OS_WIN
    // The game runs in the launcher's folder, whatever the launcher was started from.
    QWidget *window = QApplication::activeWindow();
    const QString path = fullFileName(program);
    const QString folder = QDir::toNativeSeparators(baseFolder());
    const auto result = reinterpret_cast<INT_PTR>(::ShellExecuteW(
        window ? reinterpret_cast<HWND>(window->winId()) : nullptr, nullptr,
        reinterpret_cast<LPCWSTR>(path.utf16()), reinterpret_cast<LPCWSTR>(parameters.utf16()),
        reinterpret_cast<LPCWSTR>(folder.utf16()), SW_RESTORE));
    if (result <= 32)
        throw Failure(QStringLiteral("Cannot start \"%1\". %2")
                          .arg(fullFileName(program), qt_error_string(int(::GetLastError()))));
#else
    // A bare name means the file in the launcher's folder, never a program
    // found on the search path; the game runs in that folder too.
    const QString path = localFileName(program);
    QProcess process;
    process.setProgram(path);
    process.setArguments(QProcess::splitCommand(parameters));
    process.setWorkingDirectory(baseFolder());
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

void WidgetDesktop::openUrl(const QString &url)
{
#ifdef Q_OS_WIN
    ::ShellExecuteW(nullptr, L"open", reinterpret_cast<LPCWSTR>(url.utf16()), nullptr, nullptr,
                    SW_HIDE);
#else
    QDesktopServices::openUrl(QUrl(url));
#endif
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
