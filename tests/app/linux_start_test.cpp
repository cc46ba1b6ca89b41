// On Linux a game folder without the configured executable (the native game)
// is started through Steam, and a launcher installed as a program finds the
// game through Steam's library lists. Fake steam and flatpak programs record
// what they were started with; the real Steam is never reached.

#include "support/launcher_fixture.h"
#include "support/starting_desktop.h"

#ifdef Q_OS_LINUX

#include "support/fake_steam.h"
#include "support/test_text.h"

#include "app/command_line.h"
#include "common/base_folder.h"
#include "platform/ini_file.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

using namespace corvane;
using namespace corvane::test;

namespace {

// The prefix every start through Steam carries before the game's own arguments.
const QStringList kAppLaunch{QStringLiteral("-applaunch"), QStringLiteral("550")};

class SteamStartTest : public LauncherTest {
protected:
    // close=1 makes the launcher hide itself after a successful start, which the tests observe
    // through isVisible.
    void SetUp() override
    {
        folder.writeUtf8(QStringLiteral("launcher_config/config.ini"),
                         QStringLiteral("[config]\r\nclose=1\r\n"));
    }

    // The launcher with the real program start; its window shown, so the
    // automatic exit can be seen.
    TForm1 &startReal()
    {
        launcher = std::make_unique<Launcher>(realDesktop);
        form = &launcher->mainWindow();
        form->show();
        return *form;
    }

    // The connect tab's address field; the tests open the tab first.
    QLineEdit *typedAddress() const { return child<QLineEdit>(form, "Edit7"); }

    // The fake home whose steam and flatpak programs record their arguments to files.
    FakeSteamHome home;
    StartingDesktop realDesktop{folder.folder()};
};

TEST_F(SteamStartTest, CreateServerAndConnectGoThroughSteamWithTheSameArguments)
{
    home.installSteam();
    TForm1 &window = startReal();
    // A password with a space must arrive as one argument after +sv_password, not split in two.
    child<QLineEdit>(&window, "Edit3")->setText(QStringLiteral("two words"));
    click(child(&window, "Button1"));
    EXPECT_EQ(recordedLines(home.recordFile(QStringLiteral("steam"))),
              kAppLaunch + QStringList({QStringLiteral("+map"), QStringLiteral("coop_map1"),
                                        QStringLiteral("+mp_gamemode"), QStringLiteral("coop"),
                                        QStringLiteral("+port"), QStringLiteral("27015"),
                                        QStringLiteral("+maxplayers"), QStringLiteral("32"),
                                        QStringLiteral("+sv_password"), QStringLiteral("two words")}));
    EXPECT_TRUE(realDesktop.errorTexts().isEmpty()) << str(realDesktop.errorTexts().join(u'\n'));
    // Steam took the start: the automatic exit follows.
    EXPECT_FALSE(window.isVisible());

    // The record is removed so that the second start's lines are read on their own.
    QFile::remove(home.recordFile(QStringLiteral("steam")));
    // Shown again because the first start's automatic exit hid the window.
    window.show();
    openTab(&window, "TabSheet2");
    // The connect password is passed as +password ahead of +connect.
    child<QLineEdit>(&window, "Edit6")->setText(QStringLiteral("pass word"));
    typedAddress()->setText(QStringLiteral("127.0.0.1:27015"));
    click(child(&window, "Button4"));
    EXPECT_EQ(recordedLines(home.recordFile(QStringLiteral("steam"))),
              kAppLaunch + QStringList({QStringLiteral("+password"), QStringLiteral("pass word"),
                                        QStringLiteral("+connect"), QStringLiteral("127.0.0.1:27015")}));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(SteamStartTest, TheFlatpakSteamWhenThereIsNoSteamCommand)
{
    home.installFlatpakSteam();
    TForm1 &window = startReal();
    openTab(&window, "TabSheet2");
    typedAddress()->setText(QStringLiteral("127.0.0.1:27015"));
    // The handler is called directly instead of through a click; the flatpak route must produce
    // "run com.valvesoftware.Steam" followed by the usual Steam arguments.
    window.Button4Click();
    EXPECT_EQ(recordedLines(home.recordFile(QStringLiteral("flatpak"))),
              QStringList({QStringLiteral("run"), QStringLiteral("com.valvesoftware.Steam")}) + kAppLaunch
                  + QStringList({QStringLiteral("+connect"), QStringLiteral("127.0.0.1:27015")}));
}

TEST_F(SteamStartTest, NeitherTheGameNorSteamIsAnErrorAndTheLauncherStays)
{
    // Only the Flatpak app's folder is made; neither fake steam nor fake flatpak is installed, so
    // no route can start the game.
    QDir().mkpath(home.file(QStringLiteral(".local/share/flatpak/app/com.valvesoftware.Steam")));
    TForm1 &window = startReal();
    openTab(&window, "TabSheet2");
    typedAddress()->setText(QStringLiteral("127.0.0.1:27015"));
    click(child(&window, "Button4"));
    ASSERT_EQ(realDesktop.errorTexts().size(), 1);
    const QString text = realDesktop.errorTexts().constFirst();
    // The error must name the missing executable in quotes as well as both routes it tried.
    EXPECT_TRUE(text.contains(QStringLiteral("\"%1\"").arg(folder.file(QStringLiteral("left4dead2.exe")))))
        << str(text);
    EXPECT_TRUE(text.contains(QStringLiteral("steam"))) << str(text);
    EXPECT_TRUE(text.contains(QStringLiteral("com.valvesoftware.Steam"))) << str(text);
    // A failed start leaves the window open.
    EXPECT_TRUE(window.isVisible());
}

// The stand-in game (or a Windows game folder) is started as it is: Steam is
// only for a game folder without the executable.
TEST_F(SteamStartTest, AnExistingExecutableIsStartedDirectly)
{
    home.installSteam();
    folder.makeDir(QStringLiteral("bin"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CORVANE_STAND_IN_GAME), folder.file(QStringLiteral("bin/l4d2"))));
    folder.writeUtf8(QStringLiteral("launcher_config/config.ini"),
                     QStringLiteral("[config]\r\ngameexe=bin/l4d2\r\n"));
    TForm1 &window = startReal();
    openTab(&window, "TabSheet2");
    typedAddress()->setText(QStringLiteral("127.0.0.1:27015"));
    window.Button4Click();
    EXPECT_EQ(recordedArguments(folder),
              QStringList({QStringLiteral("+connect"), QStringLiteral("127.0.0.1:27015")}));
    // The fake steam never ran, so it never wrote a record.
    EXPECT_FALSE(QFile::exists(home.recordFile(QStringLiteral("steam"))));
}

// A launcher installed as a program: <prefix>/lib/corvane/Corvane with the
// delivered files in <prefix>/share/corvane/launcher_config/.
class InstalledLauncherTest : public ::testing::Test {
protected:
    // The delivered files are copied into <prefix>/share/corvane from a folder that is not
    // entered, and lib/corvane is left empty as the executable's folder.
    InstalledLauncherTest()
    {
        GameFolder delivered(false);
        writeSmallCatalogue(delivered);
        copyTree(delivered.file(QStringLiteral("launcher_config")),
                 prefix.file(QStringLiteral("share/corvane/launcher_config")));
        prefix.makeDir(QStringLiteral("lib/corvane"));
        home.installSteam();
    }

    // The game in the second of two Steam libraries, as a Russian installation.
    QString installGame()
    {
        const QString steam = home.file(QStringLiteral(".local/share/Steam"));
        const QString library = home.file(QStringLiteral("games/SteamLibrary"));
        const QString game = home.makeLibraryWithGame(library);
        // Two libraries: the first lists only a different app, and app 550 is in the second, so
        // the search has to read past the first entry.
        home.writeFile(QStringLiteral(".local/share/Steam/steamapps/libraryfolders.vdf"),
                       "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + steam.toUtf8()
                           + "\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"1\"\n\t\t}\n\t}\n"
                             "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" + library.toUtf8()
                           + "\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"550\"\t\t\"1\"\n\t\t}\n\t}\n}\n");
        writeGame(game);
        return game;
    }

    static void writeGame(const QString &game)
    {
        // The left4dead2_russian folder makes the interface Russian; steam.inf supplies the
        // version, and custom.bsp is the one map.
        QDir(game).mkpath(QStringLiteral("left4dead2_russian"));
        QDir(game).mkpath(QStringLiteral("left4dead2/maps"));
        QFile version(game + QStringLiteral("/left4dead2/steam.inf"));
        if (version.open(QIODevice::WriteOnly))
            version.write("a=1\r\nb=2\r\nc=3\r\nd=4\r\ne=5\r\nProtocolVersion=2.2\r\nPatchVersion=2.2.4.1\r\n");
        QFile map(game + QStringLiteral("/left4dead2/maps/custom.bsp"));
        // An empty file is enough for a map; only failing to create it is reported.
        if (!map.open(QIODevice::WriteOnly))
            ADD_FAILURE() << "cannot write the map";
    }

    void start(const CommandLine &commandLine = {})
    {
        launcher = std::make_unique<Launcher>(desktop, commandLine);
        form = &launcher->mainWindow();
    }

    FakeSteamHome home;
    GameFolder prefix; // entered: the working directory holds nothing of the launcher's
    // The trailing slash names the folder lib/corvane itself as the launcher's location.
    StartingDesktop desktop{prefix.file(QStringLiteral("lib/corvane/"))};
    std::unique_ptr<Launcher> launcher;
    TForm1 *form = nullptr;
};

TEST_F(InstalledLauncherTest, KeepsItsFilesInTheDataFolderAndFindsTheGameThroughSteam)
{
    const QString game = installGame();
    start();
    EXPECT_TRUE(desktop.errorTexts().isEmpty()) << str(desktop.errorTexts().join(u'\n'));
    // An installed launcher keeps its files under the home's .local/share/corvane, not beside its
    // executable.
    const QString data = home.file(QStringLiteral(".local/share/corvane"));
    EXPECT_EQ(str(baseFolder()), str(data));
    EXPECT_EQ(str(gameFolder()), str(game));

    // The language, the version and the maps come from the game's folder.
    EXPECT_FALSE(launcher->state().englishInterface);
    EXPECT_EQ(child<QLabel>(form, "Label11")->text(), QStringLiteral("2.2.4.1"));
    EXPECT_EQ(items(launcher->addMapDialog().ComboBox2), QStringList({QStringLiteral("custom")}));

    form->show();
    child<QLineEdit>(form, "Edit1")->setText(QStringLiteral("28001"));
    form->Button1Click();
    // Only the first four lines are compared: the Steam prefix, then the default coop map.
    EXPECT_EQ(recordedLines(home.recordFile(QStringLiteral("steam"))).mid(0, 4),
              kAppLaunch + QStringList({QStringLiteral("+map"), QStringLiteral("coop_map1")}));
    EXPECT_TRUE(form->close());
    EXPECT_EQ(IniFile(data + QStringLiteral("/launcher_config/config.ini"))
                  .readString(QStringLiteral("save"), QStringLiteral("port"), QString()),
              QStringLiteral("28001"));
    // The delivered config under share is left untouched; the port is saved only in the data
    // folder.
    EXPECT_FALSE(QFileInfo::exists(prefix.file(QStringLiteral("share/corvane/launcher_config/config.ini"))));
    // Nothing new appears in the prefix beyond the two folders made by the constructor.
    EXPECT_EQ(entriesOf(prefix.path()), QStringList({QStringLiteral("lib"), QStringLiteral("share")}));
}

TEST_F(InstalledLauncherTest, AGameNotFoundIsReportedWithWhereItLooked)
{
    // No game is installed, so the search through Steam's libraries finds nothing.
    start();
    ASSERT_EQ(desktop.errorTexts().size(), 1);
    const QString text = desktop.errorTexts().constFirst();
    EXPECT_TRUE(text.contains(home.file(QStringLiteral(".local/share/Steam/steamapps/libraryfolders.vdf"))))
        << str(text);
    // The message points to the vdf it read and to the --game-folder option as the way out.
    EXPECT_TRUE(text.contains(QStringLiteral("--game-folder"))) << str(text);
    // Without the game's language folder the interface speaks English, and so does the box.
    EXPECT_TRUE(launcher->state().englishInterface);
    EXPECT_TRUE(text.startsWith(QStringLiteral("The game's folder"))) << str(text);
    // The rest of the start-up went on.
    EXPECT_EQ(child<QComboBox>(form, "ComboBox2")->count(), 2);
}

TEST_F(InstalledLauncherTest, TheGameFolderOptionStandsInForTheSearch)
{
    installGame();
    // A second game folder that no Steam library lists, holding an extra map, named.bsp.
    GameFolder named(false);
    writeGame(named.path());
    named.write(QStringLiteral("left4dead2/maps/named.bsp"), "");
    // The option is given as a separate argument here and with "=" in the test below.
    start(parseCommandLine({QStringLiteral("Corvane"), QStringLiteral("--game-folder"), named.path()}));
    EXPECT_TRUE(desktop.errorTexts().isEmpty()) << str(desktop.errorTexts().join(u'\n'));
    EXPECT_EQ(str(gameFolder()), str(named.path()));
    QStringList maps = items(launcher->addMapDialog().ComboBox2);
    // Sorted because the list's order is not what is being checked; finding named.bsp shows the
    // named folder was used instead of the Steam library game, which has only custom.
    maps.sort();
    EXPECT_EQ(maps, QStringList({QStringLiteral("custom"), QStringLiteral("named")}));
}

TEST_F(InstalledLauncherTest, AGameFolderOptionNamingNoFolderIsReported)
{
    // The folder does not exist; the report must quote it exactly as given.
    start(parseCommandLine({QStringLiteral("Corvane"), QStringLiteral("--game-folder=/no/such/folder")}));
    ASSERT_EQ(desktop.errorTexts().size(), 1);
    EXPECT_TRUE(desktop.errorTexts().constFirst().contains(QStringLiteral("\"/no/such/folder\"")))
        << str(desktop.errorTexts().constFirst());
}

// A launcher in the game's folder is that folder's, whatever Steam's lists say.
TEST_F(SteamStartTest, ALauncherInTheGameFolderIgnoresSteamsLibraries)
{
    GameFolder other(false);
    // The vdf is written on one line with app 550 in the other folder, which would win if the
    // libraries were consulted.
    home.writeFile(QStringLiteral(".local/share/Steam/steamapps/libraryfolders.vdf"),
                   "\"libraryfolders\" { \"0\" { \"path\" \"" + other.path().toUtf8()
                       + "\" \"apps\" { \"550\" \"1\" } } }");
    home.makeLibraryWithGame(other.path());
    startReal();
    // Both the game folder and the base folder stay the launcher's own folder.
    EXPECT_EQ(str(gameFolder()), str(folder.path()));
    EXPECT_EQ(str(baseFolder()), str(folder.path()));
    EXPECT_TRUE(realDesktop.errorTexts().isEmpty());
}

} // namespace

#endif
