#include "support/launcher_fixture.h"

#include "app/widget_desktop.h"
#include "common/failure.h"
#include "platform/ini_file.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

using namespace corvane;
using namespace corvane::test;

namespace {

// Records messages like the fake, but really starts programs.
class StartingDesktop : public RecordingDesktop {
public:
    using RecordingDesktop::RecordingDesktop;
    void startProgram(const QString &program, const QString &parameters) override
    {
        RecordingDesktop::startProgram(program, parameters);
        WidgetDesktop().startProgram(program, parameters);
    }
};

// The stand-in game writes its arguments, one per line, when it runs.
QStringList recordedArguments(const GameFolder &folder)
{
    const QString file = folder.file(QStringLiteral("game_arguments.txt"));
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        QFile in(file);
        if (in.exists() && in.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = in.readAll();
            if (bytes.endsWith('\n'))
                return QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts);
        }
        QThread::msleep(20);
    }
    return {QStringLiteral("<the game never wrote its arguments>")};
}

class LaunchTest : public LauncherTest {
protected:
    void installGame()
    {
        QFile::copy(QStringLiteral(CORVANE_STAND_IN_GAME), folder.file(QStringLiteral("left4dead2.exe")));
    }
};

} // namespace

TEST_F(LaunchTest, CreateServerStartsTheGameWithTheChosenSettings)
{
    folder.makeRussian();
    folder.writeUtf8(QStringLiteral("launcher_config/config.ini"),
                     QStringLiteral("[config]\r\nConcol=1\r\nsv_lan=1\r\n[save]\r\nslo=1\r\n"));
    start();
    form->show();
    click(form->Button1);
    ASSERT_EQ(desktop.started.size(), 1u);
    EXPECT_EQ(desktop.started[0].program, QStringLiteral("left4dead2.exe"));
    EXPECT_EQ(desktop.started[0].parameters,
              QStringLiteral(" -console +map coop_map1 +mp_gamemode coop +port 27015"
                             " +z_difficulty Normal +maxplayers 32 +sv_lan 1"));
}

TEST_F(LaunchTest, MutationsModeUsesTheSelectedIndexLineAndRefusesOneThatIsNotAToken)
{
    folder.writeUtf8(QStringLiteral("launcher_config/mut_index.txt"),
                     QStringLiteral("mutation1\r\nmutation2 +exec evil\r\n"));
    start();
    form->show();
    pick(form->ComboBox5, 5);
    click(form->Button1);
    ASSERT_EQ(desktop.started.size(), 1u);
    EXPECT_TRUE(desktop.started[0].parameters.contains(QStringLiteral(" +mp_gamemode mutation1 +port")));

    pick(form->ComboBox1, 1);
    click(form->Button1);
    EXPECT_EQ(desktop.started.size(), 1u);
    ASSERT_EQ(desktop.errors().size(), 1u);
    EXPECT_TRUE(desktop.errors().front().text.contains(QStringLiteral("\"mutation2 +exec evil\"")));
}

TEST_F(LaunchTest, ConnectUsesTheTypedAddressElseTheTargetRow)
{
    folder.writeUtf8(QStringLiteral("launcher_config/server.txt"),
                     QStringLiteral("First=10.0.0.1:27015\r\nSecond=10.0.0.2:27016\r\n"));
    start();
    form->Edit6->setText(QStringLiteral("pass word"));
    form->Button4Click();
    form->ValueListEditor1->setCurrentIndex(form->ValueListEditor1->model()->index(1, 0));
    form->Button4Click();
    form->Edit7->setText(QStringLiteral("  "));
    form->Button4Click();
    ASSERT_EQ(desktop.started.size(), 3u);
    EXPECT_EQ(desktop.started[0].parameters, QStringLiteral(" +password pass word +connect 10.0.0.1:27015 "));
    EXPECT_EQ(desktop.started[1].parameters, QStringLiteral(" +password pass word +connect 10.0.0.2:27016 "));
    EXPECT_EQ(desktop.started[2].parameters, QStringLiteral(" +password pass word +connect    "));
}

TEST_F(LaunchTest, ExistingGameExeSettingIsStartedAndAMissingOneFallsBack)
{
    folder.writeUtf8(QStringLiteral("launcher_config/config.ini"),
                     QStringLiteral("[config]\r\ngameexe=other\\game.exe\r\n"));
    folder.write(QStringLiteral("other/game.exe"), "x");
    start();
    form->Button4Click();
    folder.remove(QStringLiteral("other/game.exe"));
    form->Button4Click();
    ASSERT_EQ(desktop.started.size(), 2u);
    EXPECT_EQ(desktop.started[0].program, QStringLiteral("other\\game.exe"));
    EXPECT_EQ(desktop.started[1].program, QStringLiteral("left4dead2.exe"));
}

TEST_F(LaunchTest, AutomaticExitClosesAndSavesButNotAfterAFailedStart)
{
    folder.writeUtf8(QStringLiteral("launcher_config/config.ini"),
                     QStringLiteral("[config]\r\nclose=1\r\n"));
    start();
    form->show();
    desktop.onStart = [](const QString &, const QString &) {
        throw Failure(QStringLiteral("Cannot start \"left4dead2.exe\". No such file or directory"));
    };
    click(form->Button1);
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(desktop.errors().size(), 1u);
    EXPECT_EQ(desktop.errors().front().text,
              QStringLiteral("Cannot start \"left4dead2.exe\". No such file or directory."));

    desktop.onStart = nullptr;
    form->Edit1->setText(QStringLiteral("27020"));
    click(form->Button1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(IniFile(QStringLiteral("launcher_config/config.ini"))
                  .readString(QStringLiteral("save"), QStringLiteral("port"), QString()),
              QStringLiteral("27020"));
}

TEST_F(LaunchTest, TheRealGameReceivesTheCreateServerArguments)
{
    installGame();
    StartingDesktop realDesktop(folder.folder());
    Launcher real(realDesktop);
    real.mainWindow().Edit3->setText(QStringLiteral("secret"));
    real.mainWindow().Button1Click();
    EXPECT_EQ(recordedArguments(folder),
              QStringList({QStringLiteral("+map"), QStringLiteral("coop_map1"),
                           QStringLiteral("+mp_gamemode"), QStringLiteral("coop"),
                           QStringLiteral("+port"), QStringLiteral("27015"),
                           QStringLiteral("+maxplayers"), QStringLiteral("32"),
                           QStringLiteral("+sv_password"), QStringLiteral("secret")}));
}

TEST_F(LaunchTest, TheRealGameReceivesTheConnectArguments)
{
    installGame();
    StartingDesktop realDesktop(folder.folder());
    Launcher real(realDesktop);
    real.mainWindow().Edit7->setText(QStringLiteral("127.0.0.1:27015"));
    real.mainWindow().CheckBox6->setChecked(true);
    real.mainWindow().Button4Click();
    EXPECT_EQ(recordedArguments(folder),
              QStringList({QStringLiteral("-novid"), QStringLiteral("+connect"),
                           QStringLiteral("127.0.0.1:27015")}));
}

TEST_F(LaunchTest, AMissingGameIsReportedWithItsPath)
{
    StartingDesktop realDesktop(folder.folder());
    Launcher real(realDesktop);
    real.mainWindow().show();
    clickOnTab(real.mainWindow().TabSheet2, real.mainWindow().Button4);
    ASSERT_EQ(realDesktop.errors().size(), 1u);
    EXPECT_EQ(realDesktop.errors().front().text,
              QStringLiteral("Cannot start \"%1/left4dead2.exe\". No such file or directory.")
                  .arg(folder.path()));
}
