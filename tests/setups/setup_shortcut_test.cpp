// Starting a setup from the desktop: the applications menu entry on Linux
// and the shortcut on Windows run the launcher with --create=NAME.

#include "setups/setup_shortcut.h"

#include "support/game_folder.h"
#include "support/named_cases.h"
#include "support/scoped_environment.h"
#include "support/test_text.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>
#endif

namespace corvane {
namespace {

using test::PrintTo;
using test::str;

// One program path and setup name, with the full Exec value expected for them.
struct ExecCase {
    const char *name;
    QString program;
    QString setup;
    QString exec; // as it stands in the file
};

class DesktopEntryExecTest : public ::testing::TestWithParam<ExecCase> {};

// Quoting by the desktop entry format: inside quotes a backslash escapes
// " ` $ \, "%" is doubled, and then the value's own escape doubles every
// backslash once more.
TEST_P(DesktopEntryExecTest, QuotesAsTheEntryFormatWants)
{
    const ExecCase &c = GetParam();
    // createSetupArguments turns the name into the launcher's arguments, and desktopEntryExec
    // joins them after the program under the quoting rule described above.
    EXPECT_EQ(str(desktopEntryExec(c.program, createSetupArguments(c.setup))), str(c.exec));
}

// Traced: in QuoteDollarBacktick, each of " $ ` gets one backslash inside quotes, and the value's
// own escape doubles it, giving \\" in the file. In Backslash, a\b becomes a\\b and then a\\\\b.
// Percent needs no quotes and only doubles the sign. Empty leaves --create= with nothing after it.
INSTANTIATE_TEST_SUITE_P(Names, DesktopEntryExecTest, ::testing::Values(
    ExecCase{"Plain", QStringLiteral("/usr/bin/corvane"), QStringLiteral("Versus"),
             QStringLiteral("/usr/bin/corvane --create=Versus")},
    ExecCase{"Blank", QStringLiteral("/usr/bin/corvane"), QStringLiteral("Versus night"),
             QStringLiteral("/usr/bin/corvane \"--create=Versus night\"")},
    ExecCase{"ProgramWithBlank", QStringLiteral("/home/p/My Games/Corvane"), QStringLiteral("Вечер"),
             QStringLiteral("\"/home/p/My Games/Corvane\" --create=Вечер")},
    ExecCase{"QuoteDollarBacktick", QStringLiteral("/c"), QStringLiteral("a\"b$c`d"),
             QStringLiteral("/c \"--create=a\\\\\"b\\\\$c\\\\`d\"")},
    ExecCase{"Backslash", QStringLiteral("/c"), QStringLiteral("a\\b"),
             QStringLiteral("/c \"--create=a\\\\\\\\b\"")},
    ExecCase{"Percent", QStringLiteral("/c"), QStringLiteral("100%"),
             QStringLiteral("/c --create=100%%")},
    ExecCase{"Empty", QStringLiteral("/c"), QString(), QStringLiteral("/c --create=")},
    // A name that Qt would read as its option stays the value of --create.
    ExecCase{"LikeAnOption", QStringLiteral("/c"), QStringLiteral("-reverse"),
             QStringLiteral("/c --create=-reverse")}),
    test::caseName);

// An argument and the exact quoted text expected for it.
struct WindowsCase {
    const char *name;
    QString argument;
    QString quoted;
};

class WindowsArgumentTest : public ::testing::TestWithParam<WindowsCase> {};

TEST_P(WindowsArgumentTest, SplitsBackIntoTheSameArgument)
{
    const WindowsCase &c = GetParam();
    // Quotes are added only when needed: Plain comes back bare.
    const QString quoted = windowsArgument(c.argument);
    EXPECT_EQ(str(quoted), str(c.quoted));
#ifdef Q_OS_WIN
    // Only on Windows: the quoted text is split again behind a program and "--create". A count of
    // 3 shows no blank or quote broke it apart, and the third word must equal the original
    // argument.
    const QString line = QStringLiteral("Corvane.exe --create ") + quoted;
    int count = 0;
    LPWSTR *words = ::CommandLineToArgvW(reinterpret_cast<LPCWSTR>(line.utf16()), &count);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(str(QString::fromWCharArray(words[2])), str(c.argument));
    ::LocalFree(words);
#endif
}

// Backslashes are doubled only before a quote or before the closing quote. a\"b becomes three
// backslashes and then the escaped quote, and "my dir\" gets its last backslash doubled so the
// closing quote still ends the argument. a\b c keeps its single backslash. Empty becomes "" so it
// still counts as one argument.
INSTANTIATE_TEST_SUITE_P(Names, WindowsArgumentTest, ::testing::Values(
    WindowsCase{"Plain", QStringLiteral("Versus"), QStringLiteral("Versus")},
    WindowsCase{"Blank", QStringLiteral("Versus night"), QStringLiteral("\"Versus night\"")},
    WindowsCase{"Quote", QStringLiteral("a\"b"), QStringLiteral("\"a\\\"b\"")},
    WindowsCase{"BackslashesBeforeAQuote", QStringLiteral("a\\\"b"), QStringLiteral("\"a\\\\\\\"b\"")},
    WindowsCase{"BackslashAtTheEnd", QStringLiteral("my dir\\"), QStringLiteral("\"my dir\\\\\"")},
    WindowsCase{"BackslashInside", QStringLiteral("a\\b c"), QStringLiteral("\"a\\b c\"")},
    WindowsCase{"Empty", QString(), QStringLiteral("\"\"")}),
    test::caseName);

#ifndef Q_OS_WIN
TEST(ApplicationsMenu, OneEntryPerSetupInTheDataFolderAndTakenOutAgain)
{
    QTemporaryDir data;
    test::ScopedEnvironment environment;
    // Pointing XDG_DATA_HOME at a temporary folder makes the entries land under its applications
    // folder.
    environment.set("XDG_DATA_HOME", data.path().toUtf8());

    const QString path = addSetupToApplicationsMenu(
        QStringLiteral("Versus night"), QStringLiteral("/opt/corvane/Corvane"),
        createSetupArguments(QStringLiteral("Versus night")));
    // A second setup gives a second entry, so removal can be shown to take only its own entry.
    const QString other = addSetupToApplicationsMenu(
        QStringLiteral("Versus"), QStringLiteral("/opt/corvane/Corvane"),
        createSetupArguments(QStringLiteral("Versus")));
    EXPECT_EQ(QFileInfo(path).absolutePath(), data.path() + QStringLiteral("/applications"));
    EXPECT_NE(path, other);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Splitting on line breaks checks whole lines. The first line must be the group header, and
    // the other lines may come in any order.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    EXPECT_EQ(str(lines.first()), "[Desktop Entry]");
    EXPECT_TRUE(lines.contains(QStringLiteral("Type=Application")));
    // The menu shows the setup name with the program name in brackets. Exec quotes the argument
    // with a blank exactly as the Blank case above.
    EXPECT_TRUE(lines.contains(QStringLiteral("Name=Versus night (Corvane)")));
    EXPECT_TRUE(lines.contains(
        QStringLiteral("Exec=/opt/corvane/Corvane \"--create=Versus night\"")));

    // Removal is by setup name and deletes that one file only.
    removeSetupFromApplicationsMenu(QStringLiteral("Versus night"));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QFile::exists(other));
}

struct LinkedEntryCase {
    const char *name;
    bool pointsAtAFile; // else at nothing
};

class LinkedEntryTest : public ::testing::TestWithParam<LinkedEntryCase> {};

// A symbolic link in the entry's place is replaced by the entry; the file it
// points at (or the name, when it points at nothing) is never written.
TEST_P(LinkedEntryTest, ReplacesTheLinkNeverItsTarget)
{
    const LinkedEntryCase &c = GetParam();
    QTemporaryDir data;
    QTemporaryDir elsewhere;
    test::ScopedEnvironment environment;
    environment.set("XDG_DATA_HOME", data.path().toUtf8());
    const QString name = QStringLiteral("Versus");
    // The path comes from setupDesktopEntryName, the same name the add call uses, so the link sits
    // exactly where the entry goes.
    const QString entry = data.filePath(QStringLiteral("applications/") + setupDesktopEntryName(name));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(entry).path()));
    const QString target = elsewhere.filePath(QStringLiteral("mine.txt"));
    if (c.pointsAtAFile) {
        QFile mine(target);
        ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
        mine.write("my own words\n");
    }
    // entry becomes a symbolic link to target. In ToNothing, target was never made, so the link
    // dangles.
    ASSERT_TRUE(QFile::link(target, entry));

    const QString program = QStringLiteral("/opt/corvane/Corvane");
    const QStringList arguments = createSetupArguments(name);
    // The returned path is the entry itself, not where the link pointed.
    EXPECT_EQ(str(addSetupToApplicationsMenu(name, program, arguments)), str(entry));

    const QFileInfo written(entry);
    EXPECT_FALSE(written.isSymLink());
    EXPECT_TRUE(written.isFile());
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file holds exactly the text setupDesktopEntry gives for the same name, program and
    // arguments.
    EXPECT_EQ(file.readAll(), setupDesktopEntry(name, program, arguments));
    if (c.pointsAtAFile) {
        QFile mine(target);
        ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
        EXPECT_EQ(mine.readAll(), "my own words\n");
    }
    // The other folder is unchanged. In ToNothing it stays empty, so even the dangling name was
    // not created.
    EXPECT_EQ(test::entriesOf(elsewhere.path()),
              c.pointsAtAFile ? QStringList({QStringLiteral("mine.txt")}) : QStringList());
}

INSTANTIATE_TEST_SUITE_P(Links, LinkedEntryTest, ::testing::Values(
    LinkedEntryCase{"ToAFile", true},
    LinkedEntryCase{"ToNothing", false}),
    test::caseName);
#endif

#ifdef Q_OS_WIN
// Read back through the shell's own interface, as Explorer reads it.
TEST(WindowsShortcut, TargetAndArgumentsReadBackThroughIShellLink)
{
    QTemporaryDir folder;
    const QString link = folder.filePath(QStringLiteral("Versus night - Corvane.lnk"));
    const QString program = QDir::toNativeSeparators(folder.filePath(QStringLiteral("Corvane.exe")));
    // An empty file is made at the program path so that a file exists where the shortcut points.
    QFile(program).open(QIODevice::WriteOnly);
    // A non-ASCII name with quotes checks that the arguments survive the shortcut's own storage
    // and Windows quoting.
    const QString name = QStringLiteral("Вечер \"сражений\"");
    writeWindowsShortcut(link, program, createSetupArguments(name), QStringLiteral("Versus"));
    ASSERT_TRUE(QFile::exists(link));

    // CoUninitialize runs only when CoInitializeEx succeeded, which includes S_FALSE for a thread
    // already initialised, so the two calls stay paired.
    const HRESULT com = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IShellLinkW *shell = nullptr;
    ASSERT_TRUE(SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                             IID_IShellLinkW, reinterpret_cast<void **>(&shell))));
    IPersistFile *file = nullptr;
    ASSERT_TRUE(SUCCEEDED(shell->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&file))));
    const QString nativeLink = QDir::toNativeSeparators(link);
    // IPersistFile loads the .lnk read-only, the same way the shell opens a shortcut.
    ASSERT_TRUE(SUCCEEDED(file->Load(reinterpret_cast<LPCWSTR>(nativeLink.utf16()), STGM_READ)));
    wchar_t path[MAX_PATH] = {};
    ASSERT_TRUE(SUCCEEDED(shell->GetPath(path, MAX_PATH, nullptr, 0)));
    wchar_t arguments[1024] = {};
    ASSERT_TRUE(SUCCEEDED(shell->GetArguments(arguments, 1024)));
    file->Release();
    shell->Release();
    if (SUCCEEDED(com))
        ::CoUninitialize();

    EXPECT_EQ(QFileInfo(QString::fromWCharArray(path)).fileName(), QStringLiteral("Corvane.exe"));
    // A program word is put in front because CommandLineToArgvW takes its first word as the
    // program by its own rules. Words from 1 on are then compared one by one with
    // createSetupArguments.
    const QString line = QStringLiteral("Corvane.exe ") + QString::fromWCharArray(arguments);
    int count = 0;
    LPWSTR *words = ::CommandLineToArgvW(reinterpret_cast<LPCWSTR>(line.utf16()), &count);
    QStringList split;
    for (int i = 1; i < count; ++i)
        split.append(QString::fromWCharArray(words[i]));
    ::LocalFree(words);
    EXPECT_EQ(test::strs(split), test::strs(createSetupArguments(name)));
}
#endif

} // namespace
} // namespace corvane
