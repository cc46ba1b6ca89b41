// The game is started through the shell, on behalf of the main window: the
// shell gets the main window's own window, shows no box of its own, and the
// game gets the parameter string exactly; a refused start is reported with
// the system's reason.

#include "support/launcher_fixture.h"
#include "support/starting_desktop.h"
#include "support/test_text.h"

#include "app/widget_desktop.h"
#include "servers/add_server_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <qt_windows.h>
#include <shellapi.h>

#include <vector>

namespace corvane {
namespace {

using namespace test;

struct HandedToShell {
    HWND owner;
    ULONG mask;
    QString file;
    QString parameters;
    QString directory;
    int show;
};

// The real desktop's start, with what it hands the shell kept.
class WatchedShell : public WidgetDesktop {
public:
    std::vector<HandedToShell> handed;

protected:
    bool shellExecute(SHELLEXECUTEINFOW &info) override
    {
        handed.push_back({info.hwnd, info.fMask, QString::fromWCharArray(info.lpFile),
                          QString::fromWCharArray(info.lpParameters),
                          QString::fromWCharArray(info.lpDirectory), info.nShow});
        return WidgetDesktop::shellExecute(info);
    }
};

// Boxes recorded as the fake does; programs really started, watched.
class ShellDesktop : public RecordingDesktop {
public:
    using RecordingDesktop::RecordingDesktop;
    void startProgram(QObject *owner, const QString &program, const QString &parameters) override
    {
        RecordingDesktop::startProgram(owner, program, parameters);
        shell.startProgram(owner, program, parameters);
    }

    WatchedShell shell;
};

// What Windows says about an error, without Qt, its "%1" left in.
QString systemMessage(DWORD error)
{
    wchar_t *text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    const QString message = QString::fromWCharArray(text, int(length)).trimmed();
    ::LocalFree(text);
    return message;
}

class ShellStart : public ::testing::Test {
protected:
    ShellStart()
    {
        writeSmallCatalogue(folder);
        folder.makeDir(QStringLiteral("left4dead2"));
    }

    void installGame()
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(CORVANE_STAND_IN_GAME), folder.file(QStringLiteral("left4dead2.exe"))));
    }

    GameFolder folder;
    ShellDesktop desktop{folder.folder()};
};

// Runs on Qt's Windows platform, where the windows are the system's own.
class NativeWindow : public ShellStart {};

HWND systemWindow(QWidget &widget)
{
    return reinterpret_cast<HWND>(widget.winId());
}

// Whether the system keeps `front` above `back` among the top-level windows.
bool inFrontOf(HWND front, HWND back)
{
    for (HWND below = ::GetWindow(front, GW_HWNDNEXT); below; below = ::GetWindow(below, GW_HWNDNEXT)) {
        if (below == back)
            return true;
    }
    return false;
}

TEST_F(NativeWindow, TheGameStartsOnBehalfOfTheMainWindowWithTheExactParameterString)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("windows"));
    installGame();
    Launcher launcher(desktop);
    TForm1 &form = launcher.mainWindow();
    // The system shows a window before show() returns, and that is all the
    // shell's start needs of it. Whether it has been painted yet depends on
    // what else is on the display and how busy the machine is, so nothing
    // here waits for that.
    form.show();
    ASSERT_TRUE(::IsWindowVisible(systemWindow(form)));
    // Another of the launcher's windows in front does not take the start over.
    TForm3 &dialog = launcher.addServerDialog();
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(::IsWindowVisible(systemWindow(dialog)));
    ASSERT_TRUE(inFrontOf(systemWindow(dialog), systemWindow(form)));

    child<QLineEdit>(&form, "Edit3")->setText(QStringLiteral("two words"));
    click(child(&form, "Button1"));

    ASSERT_TRUE(desktop.errors().empty()) << desktop.errors().front().text.toStdString();
    ASSERT_EQ(desktop.started.size(), 1u);
    const QString parameters = desktop.started[0].parameters;
    EXPECT_TRUE(parameters.contains(QStringLiteral(" +sv_password \"two words\""))) << parameters.toStdString();
    ASSERT_EQ(desktop.shell.handed.size(), 1u);
    const HandedToShell &handed = desktop.shell.handed[0];
    EXPECT_NE(handed.owner, nullptr);
    EXPECT_EQ(handed.owner, reinterpret_cast<HWND>(form.winId()));
    EXPECT_NE(handed.owner, reinterpret_cast<HWND>(dialog.winId()));
    EXPECT_EQ(handed.mask & (SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC), ULONG(SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC));
    EXPECT_EQ(handed.file, nativePath(folder.file(QStringLiteral("left4dead2.exe"))));
    EXPECT_EQ(handed.directory, nativePath(folder.path()));
    EXPECT_EQ(handed.show, SW_RESTORE);
    EXPECT_EQ(handed.parameters, parameters);

    // The game's command line: its own name in quotes, one blank, and the
    // parameter string exactly as built.
    const QString commandLine = recordedText(folder).chopped(1);
    const QString program = u'"' + handed.file + QStringLiteral("\" ");
    EXPECT_TRUE(commandLine.startsWith(program, Qt::CaseInsensitive)) << commandLine.toStdString();
    EXPECT_EQ(commandLine.sliced(std::min(program.size(), commandLine.size())).toStdString(),
              parameters.toStdString());
}

// Offscreen, a window id is no window of the system's: the shell gets none.
TEST_F(ShellStart, OffscreenTheShellGetsNoOwnerWindow)
{
    installGame();
    Launcher launcher(desktop);
    launcher.mainWindow().show();
    click(child(&launcher.mainWindow(), "Button1"));
    ASSERT_EQ(desktop.shell.handed.size(), 1u);
    EXPECT_EQ(desktop.shell.handed[0].owner, nullptr);
    EXPECT_FALSE(recordedText(folder).isEmpty());
}

TEST_F(ShellStart, ARefusedStartNamesTheProgramAndTheSystemsReason)
{
    struct Case {
        const char *name;
        QByteArray game; // empty: no file
        DWORD error;
    };
    const Case cases[] = {
        {"missing", {}, ERROR_FILE_NOT_FOUND},
        {"no program", "just text", ERROR_BAD_EXE_FORMAT},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString game = folder.file(QStringLiteral("left4dead2.exe"));
        QFile::remove(game);
        if (!c.game.isEmpty())
            folder.write(QStringLiteral("left4dead2.exe"), c.game);
        desktop.messages.clear();
        Launcher launcher(desktop);
        TForm1 &form = launcher.mainWindow();
        form.show();
        openTab(&form, "TabSheet3");
        child<QCheckBox>(&form, "CheckBox3")->setChecked(true); // no automatic exit after a failure
        openTab(&form, "TabSheet1");
        click(child(&form, "Button1"));

        ASSERT_EQ(desktop.errors().size(), 1u);
        EXPECT_EQ(str(desktop.errors().front().text),
                  str(QStringLiteral("Cannot start \"%1\". %2")
                          .arg(nativePath(game),
                               sentence(systemMessage(c.error).replace(QStringLiteral("%1"), nativePath(game))))));
        EXPECT_TRUE(form.isVisible());
    }
}

} // namespace
} // namespace corvane
