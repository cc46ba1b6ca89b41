/*
 * Drives the launcher's main window through its create and connect buttons and checks what that
 * would start: the program, its parameter string, and, when a value is refused, the warning or
 * error box shown instead. Most tests seed files under launcher_config before start() and read
 * what the fixture's desktop recorded in started, messages and errors. The tests that run the game
 * for real copy a program in as left4dead2.exe and build their own Launcher over a
 * StartingDesktop. They read the words the game received through recordedArguments. Fields on
 * other tabs are reached after openTab, and values are set before the press they affect.
 */
#include "support/launcher_fixture.h"
#include "support/starting_desktop.h"

#include "browser/browser_host.h"
#include "servers/play_history.h"
#include "common/failure.h"
#include "platform/ini_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace {

// The controls that start the game, on the create tab and the connect tab.
QPushButton *createButton(const QWidget *form) { return child<QPushButton>(form, "Button1"); }
QComboBox *modeList(const QWidget *form) { return child<QComboBox>(form, "ComboBox5"); }
QComboBox *mapList(const QWidget *form) { return child<QComboBox>(form, "ComboBox2"); }
QComboBox *mutationList(const QWidget *form) { return child<QComboBox>(form, "ComboBox1"); }
QLineEdit *portField(const QWidget *form) { return child<QLineEdit>(form, "Edit1"); }
QLineEdit *slotsField(const QWidget *form) { return child<QLineEdit>(form, "Edit2"); }
QLineEdit *serverPassword(const QWidget *form) { return child<QLineEdit>(form, "Edit3"); }
QPushButton *connectButton(const QWidget *form) { return child<QPushButton>(form, "Button4"); }
// The saved servers; with the Fast connection field empty, connect uses the grid's current row.
QTableView *serverGrid(const QWidget *form) { return child<QTableView>(form, "ValueListEditor1"); }
QLineEdit *typedAddress(const QWidget *form) { return child<QLineEdit>(form, "Edit7"); }
QLineEdit *joinPassword(const QWidget *form) { return child<QLineEdit>(form, "Edit6"); }

class LaunchTest : public LauncherTest {
protected:
    void installGame()
    {
        // Copies the program named by CORVANE_STAND_IN_GAME into the test folder as
        // left4dead2.exe, the program a default start uses. Each test calls it at most once.
        QFile::copy(QStringLiteral(CORVANE_STAND_IN_GAME), folder.file(QStringLiteral("left4dead2.exe")));
    }
};

} // namespace

TEST_F(LaunchTest, CreateServerStartsTheGameWithTheChosenSettings)
{
    // With the folder made Russian and these keys seeded, the expected string begins with -console
    // and ends with +sv_lan 1. The map, mode, port, difficulty and player count between them are
    // what the window shows by default.
    folder.makeRussian();
    folder.writeUtf8(QStringLiteral("launcher_config/config.ini"),
                     QStringLiteral("[config]\r\nConcol=1\r\nsv_lan=1\r\n[save]\r\nslo=1\r\n"));
    start();
    form->show();
    click(createButton(form));
    ASSERT_EQ(desktop.started.size(), 1u);
    // On behalf of the main window, whichever window is active.
    EXPECT_EQ(desktop.started[0].owner, form);
    EXPECT_EQ(desktop.started[0].program, QStringLiteral("left4dead2.exe"));
    EXPECT_EQ(desktop.started[0].parameters,
              QStringLiteral(" -console +map coop_map1 +mp_gamemode coop +port 27015"
                             " +z_difficulty Normal +maxplayers 32 +sv_lan 1"));
}

TEST_F(LaunchTest, MutationsModeUsesTheSelectedIndexLineAndRefusesOneThatIsNotAToken)
{
    // The first mutation line is one word; the second carries more words after the name.
    folder.writeUtf8(QStringLiteral("launcher_config/mut_index.txt"),
                     QStringLiteral("mutation1\r\nmutation2 +exec evil\r\n"));
    start();
    form->show();
    // Index 5 of the mode list is the mutations mode, whose value is the mut_index.txt line
    // matching the selected mutation.
    pick(modeList(form), 5);
    click(createButton(form));
    ASSERT_EQ(desktop.started.size(), 1u);
    EXPECT_TRUE(desktop.started[0].parameters.contains(QStringLiteral(" +mp_gamemode mutation1 +port")));

    pick(mutationList(form), 1);
    click(createButton(form));
    // The second line is refused: the count stays at 1, and the error box quotes the whole line.
    EXPECT_EQ(desktop.started.size(), 1u);
    ASSERT_EQ(desktop.errors().size(), 1u);
    EXPECT_TRUE(desktop.errors().front().text.contains(QStringLiteral("\"mutation2 +exec evil\"")));
}

// What the player typed is checked at the press: a warning names the field,
// and nothing starts; the neighbouring ordinary values still start the game.
TEST_F(LaunchTest, CreateServerWarnsAboutFieldsTheGameCouldNotTake)
{
    // Each row sets port, slots and password together and presses the button; a null warning means
    // the game must start without any message.
    const struct {
        const char *what;
        const char *port;
        const char *slots;
        const char *password;
        const char *warning; // Russian; none: the game starts
    } cases[] = {
        {"ordinary", "27015", "8", "secret", nullptr},
        {"empty port and slots", "", "", "", nullptr},
        {"password with blanks", "27015", "8", "a b", nullptr},
        {"port too high", "65536", "8", "", "Порт: допускаются только цифры, не больше 65535!"},
        {"port with a command", "27015 +exec evil.cfg", "8", "",
         "Порт: допускаются только цифры, не больше 65535!"},
        {"slots not digits", "27015", "8 -insecure", "", "Слоты: допускаются только цифры!"},
        {"password with a quote", "27015", "8", "a\" +rcon_password \"b",
         "Пароль: двойная кавычка (\") не допускается!"},
    };
    folder.makeRussian();
    start();
    form->show();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per row, so the counts below speak of this row's press alone.
        desktop.messages.clear();
        desktop.started.clear();
        portField(form)->setText(QString::fromUtf8(c.port));
        slotsField(form)->setText(QString::fromUtf8(c.slots));
        serverPassword(form)->setText(QString::fromUtf8(c.password));
        QTest::mouseClick(createButton(form), Qt::LeftButton);
        if (!c.warning) {
            EXPECT_TRUE(desktop.messages.empty());
            EXPECT_EQ(desktop.started.size(), 1u);
            continue;
        }
        EXPECT_TRUE(desktop.started.empty());
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].text, QString::fromUtf8(c.warning));
        EXPECT_EQ(desktop.messages[0].title, QStringLiteral("Ошибка"));
        EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Warning);
    }
}

// A map or a mutation without its line in the paired file would start the
// game with "+map " or "+mp_gamemode " and nothing after it.
TEST_F(LaunchTest, NothingStartsWhenTheSelectedMapOrMutationHasNoLine)
{
    folder.writeUtf8(QStringLiteral("launcher_config/map_coop_ori.txt"),
                     QStringLiteral("coop_map1\r\n"));
    folder.writeUtf8(QStringLiteral("launcher_config/mut_index.txt"), QStringLiteral("mutation1\r\n\r\n"));
    folder.writeUtf8(QStringLiteral("launcher_config/mutations_eng.txt"),
                     QStringLiteral("One=1\r\nTwo=2\r\nThree=3\r\n"));
    start();
    // What start-up says of the files' different lengths is tested elsewhere.
    desktop.messages.clear();
    pick(mapList(form), 1);
    // Emitting clicked() runs the button's handler while the window is not shown.
    Q_EMIT createButton(form)->clicked();
    pick(mapList(form), 0);
    pick(modeList(form), 5);
    for (int mutation : {1, 2}) {
        pick(mutationList(form), mutation);
        Q_EMIT createButton(form)->clicked();
    }
    pick(mutationList(form), 0);
    Q_EMIT createButton(form)->clicked();

    EXPECT_EQ(messageTexts(), withNativeConfigNames(QStringList({QStringLiteral("The file \"launcher_config/map_coop_ori.txt\" has no name "
                                          "for the selected map (line 2)!"),
                           QStringLiteral("The file \"launcher_config/mut_index.txt\" has no line for "
                                          "the selected mutation (line 2)!"),
                           QStringLiteral("The file \"launcher_config/mut_index.txt\" has no line for "
                                          "the selected mutation (line 3)!")})));
    for (const RecordedMessage &message : desktop.messages)
        EXPECT_EQ(message.icon, MessageIcon::Warning);
    // Only the last press, map 0 with mutation 0, had both lines and started the game; each
    // earlier press gave a warning.
    ASSERT_EQ(desktop.started.size(), 1u);
    EXPECT_TRUE(desktop.started[0].parameters.startsWith(
        QStringLiteral(" +map coop_map1 +mp_gamemode mutation1 +port")));
}

TEST_F(LaunchTest, AMapNameFromTheFileThatIsNotOneWordIsNamedInTheErrorBox)
{
    // The first map line, the one selected by default, has more words after the name.
    folder.writeUtf8(QStringLiteral("launcher_config/map_coop_ori.txt"),
                     QStringLiteral("coop_map1 +exec evil.cfg\r\ncoop_map2\r\n"));
    start();
    Q_EMIT createButton(form)->clicked();
    EXPECT_TRUE(desktop.started.empty());
    ASSERT_EQ(desktop.errors().size(), 1u);
    EXPECT_TRUE(desktop.errors()[0].text.startsWith(
        QStringLiteral("Invalid map value \"coop_map1 +exec evil.cfg\".")));
    EXPECT_EQ(desktop.errors()[0].title, QStringLiteral("Corvane"));
}

TEST_F(LaunchTest, ConnectRefusesASavedAddressThatIsNotOneAddressAndATypedQuote)
{
    // Row 0 holds an address followed by more words. Row 1 holds an IPv6 address in brackets, and
    // row 2 a host name with a port under a name ending in a colon.
    folder.writeUtf8(QStringLiteral("launcher_config/server.txt"),
                     QStringLiteral("Evil=127.0.0.1:27015 +exec evil.cfg\r\n"
                                    "Six=[2001:db8::1]:27015\r\n"
                                    "Server name:=game.example.org:27016\r\n"));
    start();
    form->show();
    openTab(form, "TabSheet2");
    // No address is typed, so the press takes the grid's current row, row 0 at start, and refuses
    // it in the error box.
    QTest::mouseClick(connectButton(form), Qt::LeftButton);
    EXPECT_TRUE(desktop.started.empty());
    ASSERT_EQ(desktop.errors().size(), 1u);
    EXPECT_EQ(desktop.errors()[0].text,
              QStringLiteral("Invalid server address \"127.0.0.1:27015 +exec evil.cfg\". Only a host "
                             "name, an IPv4 address or an IPv6 address in brackets is allowed, "
                             "optionally followed by \":\" and a port."));

    // The neighbours start; an entry named like the title is one like any other.
    QTableView *grid = serverGrid(form);
    for (int row : {1, 2}) {
        grid->setCurrentIndex(grid->model()->index(row, 0));
        QTest::mouseClick(connectButton(form), Qt::LeftButton);
    }
    ASSERT_EQ(desktop.started.size(), 2u);
    EXPECT_EQ(desktop.started[0].owner, form);
    // Connect parameters end in a blank after the address.
    EXPECT_EQ(desktop.started[0].parameters, QStringLiteral(" +connect [2001:db8::1]:27015 "));
    EXPECT_EQ(desktop.started[1].parameters, QStringLiteral(" +connect game.example.org:27016 "));

    desktop.messages.clear();
    // A typed address with a quote, then a typed password with one; each gives a warning and
    // starts nothing, so started stays at 2.
    typedAddress(form)->setText(QStringLiteral("127.0.0.4\" +exec \"evil"));
    QTest::mouseClick(connectButton(form), Qt::LeftButton);
    typedAddress(form)->setText(QStringLiteral("127.0.0.4"));
    joinPassword(form)->setText(QStringLiteral("pass\"word"));
    QTest::mouseClick(connectButton(form), Qt::LeftButton);
    // A typed address is the player's to put right: a warning, not the error box.
    EXPECT_EQ(messageTexts(),
              QStringList({QStringLiteral("Invalid server address \"127.0.0.4\" +exec \"evil\". Only a "
                                          "host name, an IPv4 address or an IPv6 address in brackets "
                                          "is allowed, optionally followed by \":\" and a port."),
                           QStringLiteral("Password: the double quote (\") is not allowed!")}));
    EXPECT_EQ(desktop.messages[0].title, QStringLiteral("Error"));
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(desktop.started.size(), 2u);
}

TEST_F(LaunchTest, ConnectUsesTheTypedAddressElseTheTargetRow)
{
    folder.writeUtf8(QStringLiteral("launcher_config/server.txt"),
                     QStringLiteral("First=127.0.0.11:27015\r\nSecond=127.0.0.12:27016\r\n"));
    start();
    openTab(form, "TabSheet2");
    joinPassword(form)->setText(QStringLiteral("pass word"));
    // Calls the slot directly. With nothing typed, the first press takes row 0, and the second,
    // after row 1 is made current, takes row 1.
    form->Button4Click();
    QTableView *grid = serverGrid(form);
    grid->setCurrentIndex(grid->model()->index(1, 0));
    form->Button4Click();
    typedAddress(form)->setText(QStringLiteral("  "));
    form->Button4Click();
    ASSERT_EQ(desktop.started.size(), 2u);
    // A password with a blank is passed in double quotes after +password, ahead of +connect.
    EXPECT_EQ(desktop.started[0].parameters, QStringLiteral(" +password \"pass word\" +connect 127.0.0.11:27015 "));
    EXPECT_EQ(desktop.started[1].parameters, QStringLiteral(" +password \"pass word\" +connect 127.0.0.12:27016 "));
    // Blanks typed alone still win over the list, and are no address at all.
    EXPECT_EQ(messageTexts(),
        QStringList({QStringLiteral("No server to connect to: type an address under \"Fast "
                                    "connection\" or pick a server with an address in the list!")}));
}

// Without an address the game would start and join nothing: an empty list and
// an empty Fast connection field start nothing and say why, in either language.
TEST_F(LaunchTest, ConnectWithNoAddressStartsNothingAndSaysWhy)
{
    // Two passes in one test, English then Russian, each with its own window.
    for (const bool english : {true, false}) {
        SCOPED_TRACE(english ? "English" : "Russian");
        folder.remove(QStringLiteral("left4dead2_russian"));
        if (!english)
            folder.makeRussian();
        desktop.messages.clear();
        start();
        form->show();
        openTab(form, "TabSheet2");
        QTest::mouseClick(connectButton(form), Qt::LeftButton);
        EXPECT_TRUE(desktop.started.empty());
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Warning);
        EXPECT_EQ(desktop.messages[0].text,
            english ? QStringLiteral("No server to connect to: type an address under \"Fast "
                                     "connection\" or pick a server with an address in the list!")
                    : QStringLiteral("Не указан сервер: введите адрес в поле \"Быстрое "
                                     "соединение\" или выберите в списке сервер с адресом!"));
        // Dropping the launcher makes the next pass start from a new window.
        launcher.reset();
    }
}

// Values read from our own files lose the blanks a hand edit leaves around
// them, as the game's own splitting would drop them: they start the game.
TEST_F(LaunchTest, BlanksAroundValuesFromTheFilesAreDropped)
{
    folder.writeUtf8(QStringLiteral("launcher_config/server.txt"),
                     QStringLiteral("name = 127.0.0.13:27015\r\n"));
    folder.writeUtf8(QStringLiteral("launcher_config/map_coop_ori.txt"),
                     QStringLiteral("c1m1_hotel \r\ncoop_map2\r\n"));
    folder.writeUtf8(QStringLiteral("launcher_config/mut_index.txt"),
                     QStringLiteral("mutation1 \r\nmutation2\r\n"));
    start();
    form->show();
    // Three presses in order: create in coop, create in the mutations mode, then connect from row
    // 0.
    click(createButton(form));
    pick(modeList(form), 5);
    click(createButton(form));
    openTab(form, "TabSheet2");
    QTest::mouseClick(connectButton(form), Qt::LeftButton);
    EXPECT_TRUE(desktop.messages.empty()) << messageTexts().join(u'\n').toStdString();
    ASSERT_EQ(desktop.started.size(), 3u);
    EXPECT_TRUE(desktop.started[0].parameters.startsWith(
        QStringLiteral(" +map c1m1_hotel +mp_gamemode coop +port")));
    EXPECT_TRUE(desktop.started[1].parameters.startsWith(
        QStringLiteral(" +map c1m1_hotel +mp_gamemode mutation1 +port")));
    EXPECT_EQ(desktop.started[2].parameters, QStringLiteral(" +connect 127.0.0.13:27015 "));
}

// The game's console ends a command at a ";" outside quotes: a password with
// one is passed quoted, a typed address with one is no address.
TEST_F(LaunchTest, ASemicolonCannotRunASecondConsoleCommand)
{
    start();
    form->show();
    openTab(form, "TabSheet2");
    typedAddress(form)->setText(QStringLiteral("127.0.0.13;exec evil.cfg"));
    QTest::mouseClick(connectButton(form), Qt::LeftButton);
    EXPECT_TRUE(desktop.started.empty());
    EXPECT_EQ(messageTexts(),
        QStringList({QStringLiteral("Invalid server address \"127.0.0.13;exec evil.cfg\". Only a host "
                                    "name, an IPv4 address or an IPv6 address in brackets is allowed, "
                                    "optionally followed by \":\" and a port.")}));

    typedAddress(form)->setText(QStringLiteral("127.0.0.13"));
    joinPassword(form)->setText(QStringLiteral("pw;quit"));
    QTest::mouseClick(connectButton(form), Qt::LeftButton);
    serverPassword(form)->setText(QStringLiteral("pw;rcon_password"));
    openTab(form, "TabSheet1");
    // The create tab's password ends the parameters as +sv_password, with the semicolon kept
    // inside the quotes.
    click(createButton(form));
    ASSERT_EQ(desktop.started.size(), 2u);
    EXPECT_EQ(desktop.started[0].parameters, QStringLiteral(" +password \"pw;quit\" +connect 127.0.0.13 "));
    EXPECT_TRUE(desktop.started[1].parameters.endsWith(
        QStringLiteral(" +sv_password \"pw;rcon_password\"")));
}

TEST_F(LaunchTest, ExistingGameExeSettingIsStartedAndAMissingOneFallsBack)
{
    // gameexe holds a relative path with a backslash, and while the file exists the program is
    // started with that path exactly as written.
    folder.writeUtf8(QStringLiteral("launcher_config/config.ini"),
                     QStringLiteral("[config]\r\ngameexe=other\\game.exe\r\n"));
    folder.write(QStringLiteral("other/game.exe"), "x");
    start();
    form->Button1Click();
    // With the file gone, the second press falls back to left4dead2.exe instead of failing.
    folder.remove(QStringLiteral("other/game.exe"));
    form->Button1Click();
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
    // A start that throws Failure: its text shows in the error box with a full stop added, and the
    // window stays open.
    desktop.onStart = [](const QString &, const QString &) {
        throw Failure(QStringLiteral("Cannot start \"left4dead2.exe\". No such file or directory"));
    };
    click(createButton(form));
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(desktop.errors().size(), 1u);
    EXPECT_EQ(desktop.errors().front().text,
              QStringLiteral("Cannot start \"left4dead2.exe\". No such file or directory."));

    desktop.onStart = nullptr;
    portField(form)->setText(QStringLiteral("27020"));
    // A start that succeeds hides the window and saves on the way out, so the port typed just
    // before, 27020, is in config.ini.
    click(createButton(form));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(IniFile(QStringLiteral("launcher_config/config.ini"))
                  .readString(QStringLiteral("save"), QStringLiteral("port"), QString()),
              QStringLiteral("27020"));
}

TEST_F(LaunchTest, TheRealGameReceivesTheCreateServerArguments)
{
    installGame();
    // A desktop over the test folder and a Launcher of its own, separate from the fixture's; the
    // words the game received are read back by recordedArguments.
    StartingDesktop realDesktop(folder.folder());
    Launcher real(realDesktop);
    serverPassword(&real.mainWindow())->setText(QStringLiteral("secret"));
    real.mainWindow().Button1Click();
    // Each option and its value arrive as separate words, the password among them.
    EXPECT_EQ(recordedArguments(folder),
              QStringList({QStringLiteral("+map"), QStringLiteral("coop_map1"),
                           QStringLiteral("+mp_gamemode"), QStringLiteral("coop"),
                           QStringLiteral("+port"), QStringLiteral("27015"),
                           QStringLiteral("+maxplayers"), QStringLiteral("32"),
                           QStringLiteral("+sv_password"), QStringLiteral("secret")}));
}

// A created server goes into the history as the player would join it again,
// this machine's loopback at the create tab's port, named by the map and the
// mode or mutation the tab shows; only once the game really started.
TEST_F(LaunchTest, ACreatedServerGoesIntoTheHistoryOnceTheGameStarted)
{
    installGame();
    StartingDesktop realDesktop(folder.folder());
    Launcher real(realDesktop);
    TForm1 &window = real.mainWindow();
    window.show();
    const QString history = folder.file(QStringLiteral("launcher_config/history.txt"));
    portField(&window)->setText(QStringLiteral("27020"));
    realDesktop.onStart = [](const QString &, const QString &) {
        throw Failure(QStringLiteral("Cannot start \"left4dead2.exe\". No such file or directory"));
    };
    // The first start throws, so no history file appears; history is written only after a start
    // that succeeds.
    clickOnTab(child(&window, "TabSheet1"), createButton(&window));
    ASSERT_EQ(realDesktop.errors().size(), 1u);
    EXPECT_FALSE(QFile::exists(history));
    realDesktop.onStart = nullptr;

    clickOnTab(child(&window, "TabSheet1"), createButton(&window));
    const QStringList arguments = recordedArguments(folder);
    EXPECT_EQ(arguments.mid(arguments.indexOf(QStringLiteral("+port")), 2),
              QStringList({QStringLiteral("+port"), QStringLiteral("27020")}));
    // The entry expected after the second press: the loopback address at port 27020, then the map
    // and the mode as the tab shows them.
    const QString coop = QStringLiteral("127.0.0.1:27020 %1 (%2)")
                             .arg(mapList(&window)->currentText(),
                                  modeList(&window)->currentText());
    EXPECT_TRUE(folder.read(QStringLiteral("launcher_config/history.txt")).contains(coop.toUtf8()))
        << coop.toStdString() << "\n" << folder.read(QStringLiteral("launcher_config/history.txt")).toStdString();

    // A mutation names it; a port written with leading zeros is the same port.
    folder.remove(QStringLiteral("game_arguments.txt"));
    pick(modeList(&window), 5);
    // 027021 must go through as port 27021, in the history address too.
    portField(&window)->setText(QStringLiteral("027021"));
    clickOnTab(child(&window, "TabSheet1"), createButton(&window));
    recordedArguments(folder);
    // Two entries in all, since the failed start added none. front() is the one just added, named
    // by the map and the mutation instead of the mode.
    const std::vector<PlayHistory::Entry> &entries = window.history().entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.front().address.text(), QStringLiteral("127.0.0.1:27021"));
    EXPECT_EQ(entries.front().name,
              QStringLiteral("%1 (%2)").arg(mapList(&window)->currentText(),
                                            mutationList(&window)->currentText()));
    EXPECT_FALSE(mutationList(&window)->currentText().isEmpty());
}

TEST_F(LaunchTest, TheRealGameReceivesTheConnectArguments)
{
    installGame();
    StartingDesktop realDesktop(folder.folder());
    Launcher real(realDesktop);
    TForm1 &window = real.mainWindow();
    openTab(&window, "TabSheet2");
    typedAddress(&window)->setText(QStringLiteral("127.0.0.1:27015"));
    openTab(&window, "TabSheet3");
    // With CheckBox6 on the settings tab checked, -novid comes first in the game's words, ahead of
    // +connect.
    child<QCheckBox>(&window, "CheckBox6")->setChecked(true);
    window.Button4Click();
    EXPECT_EQ(recordedArguments(folder),
              QStringList({QStringLiteral("-novid"), QStringLiteral("+connect"),
                           QStringLiteral("127.0.0.1:27015")}));
}

#ifndef Q_OS_LINUX
// On Linux, Steam is asked to start a game that is not there (linux_start_test).
TEST_F(LaunchTest, AMissingGameIsReportedWithItsPath)
{
    StartingDesktop realDesktop(folder.folder());
    Launcher real(realDesktop);
    TForm1 &window = real.mainWindow();
    window.show();
    openTab(&window, "TabSheet2");
    typedAddress(&window)->setText(QStringLiteral("127.0.0.1:27015"));
    click(connectButton(&window));
    // The error names the missing program by its native path, followed by the open failure reason
    // passed through sentence().
    ASSERT_EQ(realDesktop.errors().size(), 1u);
    const QString missing = folder.file(QStringLiteral("left4dead2.exe"));
    EXPECT_EQ(realDesktop.errors().front().text,
              QStringLiteral("Cannot start \"%1\". %2")
                  .arg(nativePath(missing), sentence(openFailureReason(missing))));
}
#endif

// The game gets the typed password whole, blanks and all, as one argument.
TEST_F(LaunchTest, TheRealGameReceivesAPasswordWithBlanksAsOneArgument)
{
    installGame();
    StartingDesktop realDesktop(folder.folder());
    Launcher real(realDesktop);
    TForm1 &window = real.mainWindow();
    openTab(&window, "TabSheet2");
    // Two words, blanks alone, and a leading blank with backslashes inside and at the end; each
    // must arrive as exactly one word.
    const QString passwords[] = {QStringLiteral("two words"), QStringLiteral("  "),
                                 QStringLiteral(" pass\\ word\\")};
    for (const QString &password : passwords) {
        SCOPED_TRACE(password.toStdString());
        // Removed before each start so recordedArguments reads what that start alone wrote.
        folder.remove(QStringLiteral("game_arguments.txt"));
        serverPassword(&window)->setText(password);
        window.Button1Click();
        const QStringList created = recordedArguments(folder);
        const qsizetype at = created.indexOf(QStringLiteral("+sv_password"));
        ASSERT_GE(at, 0) << created.join(u'|').toStdString();
        // mid(at + 1) is everything after +sv_password, which must be the password alone, as the
        // last word.
        EXPECT_EQ(created.mid(at + 1), QStringList{password});

        folder.remove(QStringLiteral("game_arguments.txt"));
        joinPassword(&window)->setText(password);
        typedAddress(&window)->setText(QStringLiteral("127.0.0.1:27015"));
        window.Button4Click();
        EXPECT_EQ(recordedArguments(folder),
                  QStringList({QStringLiteral("+password"), password, QStringLiteral("+connect"),
                               QStringLiteral("127.0.0.1:27015")}));
    }

    // A pasted address cannot bring options of its own: it is not one word,
    // and nothing starts; blanks around it do not count.
    folder.remove(QStringLiteral("game_arguments.txt"));
    joinPassword(&window)->clear();
    typedAddress(&window)->setText(QStringLiteral(" 127.0.0.1:27015 +exec evil.cfg "));
    window.Button4Click();
    // No arguments file means the game was not started; the single message is the warning.
    EXPECT_FALSE(folder.exists(QStringLiteral("game_arguments.txt")));
    EXPECT_EQ(realDesktop.messages.size(), 1u);
    // The same address with only blanks around it is trimmed and starts.
    typedAddress(&window)->setText(QStringLiteral(" 127.0.0.1:27015 "));
    window.Button4Click();
    EXPECT_EQ(recordedArguments(folder),
              QStringList({QStringLiteral("+connect"), QStringLiteral("127.0.0.1:27015")}));
}
