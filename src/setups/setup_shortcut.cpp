#include "setups/setup_shortcut.h"

#include "common/failure.h"
#include "common/safe_write.h"
#include "common/text_excerpt.h"

#include <algorithm>

#include <QCryptographicHash>
#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>
#endif

namespace corvane {

namespace {

// The characters after which an Exec argument must be quoted.
bool needsQuotes(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    if (argument.isEmpty())
        return true;
    return std::any_of(argument.begin(), argument.end(),
                       [](QChar c) { return reserved.contains(c); });
}

QString execArgument(const QString &argument)
{
    QString quoted;
    if (!needsQuotes(argument)) {
        quoted = argument;
    } else {
        quoted = QStringLiteral("\"");
        for (const QChar c : argument) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                quoted += u'\\';
            quoted += c;
        }
        quoted += u'"';
    }
    return quoted.replace(QStringLiteral("%"), QStringLiteral("%%"));
}

// A string value of a desktop entry: a backslash is written doubled.
QString entryString(QString value)
{
    return value.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
}

QString nameHash(const QString &setupName)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(setupName.toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
}

QString applicationsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
}

// A symbolic link where the entry or the shortcut goes is taken away first:
// writing would go through it (a safe write replaces the file it points at),
// and that file is not ours. A Windows shortcut file is no such link.
void removeLinkAt(const QString &path)
{
    if (QFileInfo(path).isSymbolicLink() && !QFile::remove(path))
        throw Failure(cannotCreateText(path, QStringLiteral("Is a symbolic link that cannot be removed")));
}

} // namespace

QStringList createSetupArguments(const QString &setupName)
{
    // One argument: a name like "-reverse" standing alone could be read as
    // an option by whatever reads the line before the launcher.
    return {QStringLiteral("--create=") + setupName};
}

QString desktopEntryExec(const QString &program, const QStringList &arguments)
{
    QStringList parts{execArgument(program)};
    for (const QString &argument : arguments)
        parts.append(execArgument(argument));
    return entryString(parts.join(u' '));
}

QByteArray setupDesktopEntry(const QString &setupName, const QString &program,
                             const QStringList &arguments)
{
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=%1 (Corvane)\n"
                                        "Comment=Left 4 Dead 2\n"
                                        "Exec=%2\n"
                                        "Icon=corvane\n"
                                        "Terminal=false\n"
                                        "Categories=Game;ActionGame;\n")
                             .arg(entryString(setupName), desktopEntryExec(program, arguments));
    return text.toUtf8();
}

QString setupDesktopEntryName(const QString &setupName)
{
    return QStringLiteral("corvane-setup-%1.desktop").arg(nameHash(setupName));
}

QString addSetupToApplicationsMenu(const QString &setupName, const QString &program,
                                   const QStringList &arguments)
{
    const QString folder = applicationsFolder();
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(setupDesktopEntryName(setupName));
    removeLinkAt(path);
    writeFileBytes(path, setupDesktopEntry(setupName, program, arguments));
    return QDir::toNativeSeparators(path);
}

void removeSetupFromApplicationsMenu(const QString &setupName)
{
    QFile::remove(QDir(applicationsFolder()).filePath(setupDesktopEntryName(setupName)));
}

bool isSetupInApplicationsMenu(const QString &setupName)
{
    return QFile::exists(QDir(applicationsFolder()).filePath(setupDesktopEntryName(setupName)));
}

QString windowsArgument(const QString &argument)
{
    if (!argument.isEmpty() && !argument.contains(u' ') && !argument.contains(u'\t')
        && !argument.contains(u'"'))
        return argument;
    QString quoted = QStringLiteral("\"");
    int backslashes = 0;
    for (const QChar c : argument) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count double only before a quote, the escaped one
        // included.
        quoted += QString(c == u'"' ? backslashes * 2 + 1 : backslashes, u'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted += QString(backslashes * 2, u'\\');
    quoted += u'"';
    return quoted;
}

#ifdef Q_OS_WIN
namespace {

// COM for this thread while a shortcut is written; Qt has it set up already
// on the windows' thread, which the call then only counts.
class ComScope {
public:
    ComScope() : result_(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComScope()
    {
        if (SUCCEEDED(result_))
            ::CoUninitialize();
    }

private:
    HRESULT result_;
};

template <typename T>
struct ComPointer {
    T *p = nullptr;
    ~ComPointer()
    {
        if (p)
            p->Release();
    }
};

LPCWSTR wide(const QString &text)
{
    return reinterpret_cast<LPCWSTR>(text.utf16());
}

} // namespace

void writeWindowsShortcut(const QString &linkPath, const QString &program,
                          const QStringList &arguments, const QString &description)
{
    removeLinkAt(linkPath);
    ComScope com;
    QStringList quoted;
    for (const QString &argument : arguments)
        quoted.append(windowsArgument(argument));
    const QString nativeProgram = QDir::toNativeSeparators(program);
    const QString folder = QDir::toNativeSeparators(QFileInfo(program).absolutePath());
    const QString nativeLink = QDir::toNativeSeparators(linkPath);
    const QString joined = quoted.join(u' ');
    ComPointer<IShellLinkW> link;
    ComPointer<IPersistFile> file;
    HRESULT result = ::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                        IID_IShellLinkW, reinterpret_cast<void **>(&link.p));
    if (SUCCEEDED(result))
        result = link.p->SetPath(wide(nativeProgram));
    if (SUCCEEDED(result))
        result = link.p->SetArguments(wide(joined));
    if (SUCCEEDED(result))
        result = link.p->SetWorkingDirectory(wide(folder));
    if (SUCCEEDED(result))
        result = link.p->SetDescription(wide(cutAtCharacter(description, MAX_PATH - 1)));
    if (SUCCEEDED(result))
        result = link.p->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&file.p));
    if (SUCCEEDED(result))
        result = file.p->Save(wide(nativeLink), TRUE);
    if (FAILED(result))
        throw Failure(cannotCreateText(linkPath, qt_error_string(int(result))));
}

QString setupShortcutPath(const QString &setupName)
{
    // A name's characters that a file name cannot hold become "_".
    QString fileName = setupName;
    for (QChar &c : fileName)
        if (QStringLiteral("\\/:*?\"<>|").contains(c))
            c = u'_';
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation))
        .filePath(QStringLiteral("%1 - Corvane.lnk").arg(fileName));
}
#endif

} // namespace corvane
