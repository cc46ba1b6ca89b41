// The real Corvane.exe, copied into a game folder and started from another
// folder, reads and writes only the files beside itself.

#include "support/game_folder.h"
#include "support/test_text.h"

#include "platform/ini_file.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <qt_windows.h>

#include <algorithm>

namespace corvane {
namespace {

using namespace test;

struct ProcessWindows {
    HWND main = nullptr;     // the main window, known by its fixed client size
    QStringList others;      // any other window shown, a box for instance
};

// The shown top-level windows of a process.
ProcessWindows shownWindows(DWORD process)
{
    struct Search {
        DWORD process;
        ProcessWindows found;
    } search{process, {}};
    ::EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto &s = *reinterpret_cast<Search *>(parameter);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(window, &owner);
            if (owner != s.process || !::IsWindowVisible(window))
                return TRUE;
            RECT client = {};
            ::GetClientRect(window, &client);
            wchar_t title[256] = {};
            ::GetWindowTextW(window, title, int(std::size(title)));
            if (client.right == 467 && client.bottom == 437)
                s.found.main = window;
            else
                s.found.others.append(QStringLiteral("\"%1\" %2x%3").arg(QString::fromWCharArray(title))
                                          .arg(client.right).arg(client.bottom));
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

TEST(RealLauncher, ReadsAndWritesBesideItselfWhateverTheWorkingDirectory)
{
    GameFolder game(false);
    writeSmallCatalogue(game);
    game.makeRussian();
    game.write(QStringLiteral("left4dead2/steam.inf"),
               "a=1\r\nb=2\r\nc=3\r\nd=4\r\ne=5\r\nProtocolVersion=2.2\r\nPatchVersion=2.2.4.1\r\n");
    game.write(QStringLiteral("launcher_config/config.ini"), "[save]\r\nport=28000\r\n");
    game.write(QStringLiteral("launcher_config/server.txt"), "Home=10.0.0.1:27015\r\n");
    const QString launcher = game.file(QStringLiteral("Corvane.exe"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CORVANE_LAUNCHER_EXE), launcher));

    // Nothing here: a file looked up in the working directory is missing and
    // shows an error box, a file written there shows up.
    GameFolder elsewhere;
    ASSERT_NE(QDir::currentPath(), game.path());

    QProcess process;
    process.setProgram(launcher);
    process.setArguments({QStringLiteral("-platform"), QStringLiteral("windows")});
    process.setWorkingDirectory(elsewhere.path());
    process.start();
    ASSERT_TRUE(process.waitForStarted(30000)) << process.errorString().toStdString();
    const auto stop = qScopeGuard([&process] {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    });

    // Its main window comes once it has read its files, which under Wine on a
    // busy machine takes a while: the test waits for the window itself.
    ProcessWindows windows;
    QDeadlineTimer deadline(120000);
    while (!windows.main && !deadline.hasExpired() && process.state() == QProcess::Running) {
        process.waitForFinished(100); // returns at once if it ends
        windows = shownWindows(DWORD(process.processId()));
    }
    ASSERT_NE(windows.main, nullptr) << "no main window; shown: " << windows.others.join(u", ").toStdString()
                                     << "; " << (process.state() == QProcess::Running ? "still running" : "ended");
    // A box would come up during the start-up, before the launcher first
    // waits for the player; the system tells when it does.
    const HANDLE handle = ::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, DWORD(process.processId()));
    ASSERT_NE(handle, nullptr);
    const DWORD idle = ::WaitForInputIdle(handle, DWORD(std::max<qint64>(deadline.remainingTime(), 1)));
    ::CloseHandle(handle);
    EXPECT_EQ(idle, 0u) << "the launcher never waited for the player";
    windows = shownWindows(DWORD(process.processId()));
    EXPECT_TRUE(windows.others.isEmpty()) << windows.others.join(u", ").toStdString();

    // Closed like the player closes it: the settings and the server list are saved.
    ::PostMessageW(windows.main, WM_CLOSE, 0, 0);
    ASSERT_TRUE(process.waitForFinished(30000)) << "did not close";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);

    const IniFile settings(game.file(QStringLiteral("launcher_config/config.ini")));
    EXPECT_EQ(str(settings.readString(QStringLiteral("save"), QStringLiteral("port"), {})), "28000");
    EXPECT_EQ(str(settings.readString(QStringLiteral("config"), QStringLiteral("Concol"), {})), "0");
    EXPECT_EQ(str(game.read(QStringLiteral("launcher_config/server.txt"))), "Home=10.0.0.1:27015\r\n");
    EXPECT_TRUE(entriesOf(elsewhere.path()).isEmpty()) << entriesOf(elsewhere.path()).join(u", ").toStdString();
}

} // namespace
} // namespace corvane
