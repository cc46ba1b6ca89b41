// Saved setups in the real main window: saved and filled back, the command
// line copied, and the starts asked for on the launcher's command line,
// against the stand-in game.

#include "support/launcher_fixture.h"
#include "support/named_cases.h"
#include "support/starting_desktop.h"
#include "support/test_text.h"

#include "app/command_line.h"
#include "launch/connect_command.h"
#include "launch/game_start.h"
#include "browser/browser_host.h"
#include "setups/setup_shortcut.h"
#include "setups/setups_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace corvane {
namespace {

using namespace test;

const QString kSetups = QStringLiteral("launcher_config/setups.json");

// One setup in the file, as the window writes it.
void writeSetup(const SavedSetup &setup)
{
    SetupList list;
    list.load();
    list.put(setup);
    list.save();
}

SavedSetup scavengeNight()
{
    SavedSetup saved;
    saved.name = QStringLiteral("Scavenge night");
    CreateSetup &setup = saved.setup;
    setup.mode = GameModeId::Scavenge;
    setup.map = QStringLiteral("sbor_map2");
    setup.difficulty = QStringLiteral("Impossible");
    setup.port = QStringLiteral("27020");
    setup.slots = QStringLiteral("6");
    setup.options = {true, true, false, true, QStringLiteral("+exec our.cfg")};
    return saved;
}

class SetupsTest : public LauncherTest {
protected:
    void installGame() const
    {
        QFile::copy(QStringLiteral(CORVANE_STAND_IN_GAME), folder.file(QStringLiteral("left4dead2.exe")));
    }

    // Opens the create tab's menu and chooses an entry by its object name or
    // by the setup it names.
    void choose(const QString &entry)
    {
        Q_EMIT form->setupsMenu()->aboutToShow();
        for (QAction *action : form->setupsMenu()->actions()) {
            if (action->objectName() == entry || action->property("setupName").toString() == entry) {
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no menu entry " << str(entry);
    }

    QString startedWith()
    {
        const size_t before = desktop.started.size();
        click(child(form, "Button1"));
        EXPECT_EQ(desktop.started.size(), before + 1);
        return desktop.started.empty() ? QString() : desktop.started.back().parameters;
    }

    // The create tab's controls a setup fills.
    QComboBox *modeList() const { return child<QComboBox>(form, "ComboBox5"); }
    QComboBox *mapList() const { return child<QComboBox>(form, "ComboBox2"); }
    QComboBox *difficultyList() const { return child<QComboBox>(form, "ComboBox3"); }
    QComboBox *mutationList() const { return child<QComboBox>(form, "ComboBox1"); }
    QLineEdit *portField() const { return child<QLineEdit>(form, "Edit1"); }
    QLineEdit *serverPassword() const { return child<QLineEdit>(form, "Edit3"); }

    // The launcher started with these options after the program's name.
    void startWith(const QStringList &options)
    {
        launcher = std::make_unique<Launcher>(
            desktop, parseCommandLine(QStringList{QStringLiteral("Corvane")} + options));
        form = &launcher->mainWindow();
    }
};

// Saved in the Russian interface, filled back in the English one (whose mode
// list has another order and whose maps have other names): the same game.
TEST_F(SetupsTest, SavedFromTheTabAndFilledBackInTheOtherLanguage)
{
    folder.makeRussian();
    start();
    form->show();
    const int scavenge = modeList()->findText(QStringLiteral("Сбор"));
    pick(modeList(), scavenge);
    mapList()->setCurrentIndex(1);
    difficultyList()->setCurrentIndex(3);
    portField()->setText(QStringLiteral("27020"));
    child<QLineEdit>(form, "Edit2")->setText(QStringLiteral("6"));
    openTab(form, "TabSheet3");
    child<QCheckBox>(form, "CheckBox1")->setChecked(true);
    child<QCheckBox>(form, "CheckBox7")->setChecked(true);
    child<QLineEdit>(form, "Edit5")->setText(QStringLiteral("+exec our.cfg"));
    openTab(form, "TabSheet1");
    const QString fromTheTab = startedWith();

    choose(QStringLiteral("manageSetups"));
    SetupsWindow *window = form->setupsWindow();
    ASSERT_NE(window, nullptr);
    window->nameField->setText(QStringLiteral("Scavenge night"));
    click(window->saveButton);
    ASSERT_TRUE(folder.exists(kSetups));
    launcher.reset();

    folder.remove(QStringLiteral("left4dead2_russian"));
    start();
    form->show();
    ASSERT_NE(modeList()->findText(QStringLiteral("Scavenge")), scavenge);
    choose(QStringLiteral("Scavenge night"));
    EXPECT_EQ(modeList()->currentText(), QStringLiteral("Scavenge"));
    EXPECT_EQ(mapList()->currentText(), QStringLiteral("Map sbor 2"));
    EXPECT_EQ(difficultyList()->currentText(), QStringLiteral("Impossible"));
    EXPECT_EQ(str(startedWith()), str(fromTheTab));
    EXPECT_TRUE(desktop.messages.empty()) << str(messageTexts().join(u'|'));
}

TEST_F(SetupsTest, ThePasswordIsFilledOnlyFromASetupThatRemembersIt)
{
    SavedSetup remembered = scavengeNight();
    remembered.name = QStringLiteral("With");
    remembered.setup.password = QStringLiteral("a b");
    writeSetup(remembered);
    writeSetup(scavengeNight());
    start();
    form->show();
    choose(QStringLiteral("With"));
    EXPECT_EQ(serverPassword()->text(), QStringLiteral("a b"));
    choose(QStringLiteral("Scavenge night"));
    EXPECT_EQ(serverPassword()->text(), QString());
}

// A map or mutation gone from the lists: the rest is filled, a warning names
// what is missing, and --create starts nothing with it.
TEST_F(SetupsTest, AMissingMapOrMutationFillsTheRestAndSaysWhat)
{
    SavedSetup gone = scavengeNight();
    gone.setup.mode = GameModeId::Mutations;
    gone.setup.mutation = QStringLiteral("mutation9");
    gone.setup.map = QStringLiteral("gone_map");
    writeSetup(gone);
    installGame();
    startWith({QStringLiteral("--create"), gone.name});

    EXPECT_TRUE(desktop.started.empty());
    ASSERT_EQ(desktop.messages.size(), 1u) << str(messageTexts().join(u'|'));
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(desktop.messages[0].text.contains(QStringLiteral("\"mutation9\"")));
    EXPECT_TRUE(desktop.messages[0].text.contains(QStringLiteral("\"gone_map\"")));
    EXPECT_EQ(modeList()->currentText(), QStringLiteral("Mutations"));
    EXPECT_TRUE(mutationList()->isEnabled());
    EXPECT_EQ(portField()->text(), QStringLiteral("27020"));
    EXPECT_FALSE(launcher->ended());
    // --create makes no page the player has not opened; the options it filled
    // show when the settings tab is.
    EXPECT_FALSE(form->settingsPageMade());
    openTab(form, "TabSheet3");
    EXPECT_EQ(child<QLineEdit>(form, "Edit5")->text(), QStringLiteral("+exec our.cfg"));
}

struct CopyCase {
    const char *name;
    const char *password;
    const char *passed; // the password as the parameters hold it
    bool shift;
    const char *shown; // what the copied line holds in its place
};

class CommandLineCopyTest : public SetupsTest, public ::testing::WithParamInterface<CopyCase> {};

// The program and the parameters the button would start, password hidden
// unless Shift is held: from the create tab's menu and from the server
// grid's, each against its own button.
TEST_P(CommandLineCopyTest, IsWhatTheButtonWouldStart)
{
    const CopyCase &c = GetParam();
    installGame();
    folder.writeUtf8(QStringLiteral("launcher_config/server.txt"),
                     QStringLiteral("Home=127.0.0.1:27015\r\nAway=127.0.0.2:27016\r\n"));
    start();
    form->show();
    serverPassword()->setText(QString::fromUtf8(c.password));
    openTab(form, "TabSheet2");
    child<QLineEdit>(form, "Edit6")->setText(QString::fromUtf8(c.password));
    openTab(form, "TabSheet1");
    const QString program = QDir::toNativeSeparators(folder.file(QStringLiteral("left4dead2.exe")));
    const auto shown = [&](QString parameters) {
        if (*c.password)
            parameters.replace(QString::fromUtf8(c.passed), QString::fromUtf8(c.shown));
        return (program.contains(u' ') ? u'"' + program + u'"' : program) + parameters;
    };

    const auto release = qScopeGuard([&] {
        if (c.shift)
            QTest::keyRelease(form, Qt::Key_Shift, Qt::NoModifier);
    });
    if (c.shift)
        QTest::keyPress(form, Qt::Key_Shift, Qt::ShiftModifier);
    choose(QStringLiteral("copyCommandLine"));
    EXPECT_EQ(str(QGuiApplication::clipboard()->text()), str(shown(startedWith())));

    // The second server, as the grid's menu opens on it.
    openTab(form, "TabSheet2");
    auto *grid = child<QTableView>(form, "ValueListEditor1");
    Q_EMIT grid->customContextMenuRequested(grid->visualRect(grid->model()->index(1, 0)).center());
    if (c.shift) // as the click on the entry would carry it
        QTest::keyPress(form, Qt::Key_Shift, Qt::ShiftModifier);
    form->browserHost()->commandLineAction()->trigger();
    form->browserHost()->gridMenu()->hide();
    grid->setCurrentIndex(grid->model()->index(1, 0));
    click(child(form, "Button4"));
    ASSERT_EQ(desktop.started.size(), 2u);
    EXPECT_TRUE(desktop.started[1].parameters.contains(QStringLiteral("127.0.0.2:27016")));
    EXPECT_EQ(str(QGuiApplication::clipboard()->text()), str(shown(desktop.started[1].parameters)));
}

INSTANTIATE_TEST_SUITE_P(Passwords, CommandLineCopyTest, ::testing::Values(
    CopyCase{"Hidden", "secret", "secret", false, "********"},
    // The whole argument, its quotes too.
    CopyCase{"HiddenWithBlanks", "a b", "\"a b\"", false, "********"},
    CopyCase{"ShownWithShift", "a b", "\"a b\"", true, "\"a b\""},
    CopyCase{"None", "", "", false, ""}),
    test::caseName);

// A line the button would refuse is not copied: the same warning instead.
TEST_F(SetupsTest, CopyIsRefusedAsTheButtonWouldBe)
{
    start();
    form->show();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    portField()->setText(QStringLiteral("27015 +exec evil.cfg"));
    choose(QStringLiteral("copyCommandLine"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Warning);
}

// Hundreds of setups: the menu is one column that scrolls within the screen,
// each entry named short with its whole name in the tooltip, "&" shown as
// written.
TEST_F(SetupsTest, AMenuOfManySetupsScrollsWithinTheScreen)
{
    const QString longName = QStringLiteral("Rock & roll ") + QString(150, u'w');
    SetupList list;
    for (qsizetype number = 1; number <= SetupList::kMaxSetups; ++number) {
        SavedSetup saved = scavengeNight();
        saved.name = number == 1 ? longName : QStringLiteral("Setup %1").arg(number);
        ASSERT_TRUE(list.put(saved));
    }
    list.save();
    start();
    form->show();
    QMenu *menu = form->setupsMenu();
    menu->popup(form->mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    const auto hideMenu = qScopeGuard([menu] { menu->hide(); });

    QList<QAction *> entries;
    for (QAction *action : menu->actions())
        if (action->property("setupName").isValid())
            entries.append(action);
    ASSERT_EQ(entries.size(), SetupList::kMaxSetups);
    const QRect screen = menu->screen()->availableGeometry();
    EXPECT_LE(menu->height(), screen.height());
    EXPECT_LE(menu->width(), screen.width());
    // One column: every entry starts where the first does.
    for (QAction *action : {entries.at(1), entries.at(250), entries.last()})
        EXPECT_EQ(menu->actionGeometry(action).left(), menu->actionGeometry(entries.first()).left())
            << str(action->text());

    QAction *rock = entries.first();
    EXPECT_EQ(rock->property("setupName").toString(), longName);
    EXPECT_TRUE(rock->text().startsWith(QStringLiteral("Rock && roll www"))) << str(rock->text());
    EXPECT_LT(rock->text().size(), 80);
    EXPECT_EQ(rock->toolTip(), longName);
}

// A setups file that is not ours: the error box names it, the command line
// can still be copied, and the file is left as it is.
TEST_F(SetupsTest, ADamagedSetupsFileIsReportedAndLeftAlone)
{
    folder.writeUtf8(kSetups, QStringLiteral("{\"setups\": 3}"));
    start();
    form->show();
    QGuiApplication::clipboard()->clear();
    choose(QStringLiteral("copyCommandLine"));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral(" +map coop_map1")));
    choose(QStringLiteral("manageSetups"));
    EXPECT_EQ(form->setupsWindow(), nullptr);
    ASSERT_EQ(desktop.errors().size(), 3u) << str(messageTexts().join(u'|'));
    EXPECT_TRUE(desktop.errors()[0].text.contains(QDir::toNativeSeparators(folder.file(kSetups))))
        << str(desktop.errors()[0].text);
    EXPECT_EQ(folder.read(kSetups), QByteArray("{\"setups\": 3}"));
}

TEST_F(SetupsTest, CreateOptionStartsLikeTheWindowAndExitsByTheAutomaticExit)
{
    installGame();
    writeSetup(scavengeNight());
    start();
    form->show();
    choose(QStringLiteral("Scavenge night"));
    const QString fromTheWindow = startedWith();
    launcher.reset();
    desktop.started.clear();

    for (const bool automaticExit : {false, true}) {
        SCOPED_TRACE(automaticExit);
        folder.writeUtf8(QStringLiteral("launcher_config/config.ini"),
                         automaticExit ? QStringLiteral("[config]\r\nclose=1\r\n") : QString());
        folder.remove(QStringLiteral("launcher_config/history.txt"));
        startWith({QStringLiteral("--create=Scavenge night")});
        ASSERT_EQ(desktop.started.size(), 1u);
        EXPECT_EQ(str(desktop.started[0].parameters), str(fromTheWindow));
        EXPECT_EQ(launcher->ended(), automaticExit);
        // Recorded in the history without making the connect tab.
        EXPECT_FALSE(form->connectPageMade());
        EXPECT_TRUE(folder.read(QStringLiteral("launcher_config/history.txt")).contains("127.0.0.1:27020"));
        EXPECT_TRUE(desktop.messages.empty()) << str(messageTexts().join(u'|'));
        launcher.reset();
        desktop.started.clear();
    }
}

TEST_F(SetupsTest, ConnectOptionJoinsWithThePassword)
{
    installGame();
    startWith({QStringLiteral("--connect"), QStringLiteral("127.0.0.1:27015"),
               QStringLiteral("--password"), QStringLiteral("a b")});
    ASSERT_EQ(desktop.started.size(), 1u);
    const JoinRequest request{.address = *parseServerAddress(u"127.0.0.1:27015"),
                              .name = {},
                              .password = QStringLiteral("a b"),
                              .from = JoinRequest::From::CommandLine};
    EXPECT_EQ(str(desktop.started[0].parameters), str(connectParameters(request, {})));
    EXPECT_FALSE(launcher->ended());
    // Staying open, the launcher shows what was joined on its connect tab.
    EXPECT_EQ(child<QTabWidget>(form, "PageControl1")->currentWidget(), child(form, "TabSheet2"));
    EXPECT_EQ(child<QLineEdit>(form, "Edit7")->text(), QStringLiteral("127.0.0.1:27015"));
    EXPECT_EQ(child<QLineEdit>(form, "Edit6")->text(), QStringLiteral("a b"));
}

// An address that would reach the game as an option of its own is no
// address: a warning, nothing started, and the tab shows it to put right.
TEST_F(SetupsTest, ConnectOptionThatIsNoAddressIsRefused)
{
    installGame();
    for (const char *address : {"+exec", "-insecure", "127.0.0.1:27015 +quit"}) {
        SCOPED_TRACE(address);
        startWith({QStringLiteral("--connect=%1").arg(QLatin1StringView(address))});
        EXPECT_TRUE(desktop.started.empty());
        ASSERT_EQ(desktop.messages.size(), 1u) << str(messageTexts().join(u'|'));
        EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Warning);
        EXPECT_TRUE(desktop.messages[0].text.contains(QLatin1StringView(address))) << str(desktop.messages[0].text);
        EXPECT_EQ(child<QLineEdit>(form, "Edit7")->text(), QLatin1StringView(address));
        launcher.reset();
        desktop.messages.clear();
    }
}

// A value that would begin an option of the game's own reaches the game by
// no way in: neither typed into a field, nor kept in a saved setup, nor given
// on the command line. Each says why, and nothing starts.
TEST_F(SetupsTest, AValueThatWouldBeAGameOptionIsRefusedOnEveryWayIn)
{
    const QString noValue = QStringLiteral("the game cannot take it as a value");
    const QString noAddress = QStringLiteral("Invalid server address");
    const auto line = [this](std::initializer_list<const char *> options) {
        QStringList arguments;
        for (const char *option : options)
            arguments.append(QString::fromUtf8(option));
        return [this, arguments] { startWith(arguments); };
    };
    const auto savedWithPassword = [](const char *password) {
        SavedSetup saved = scavengeNight();
        saved.setup.password = QString::fromUtf8(password);
        writeSetup(saved);
    };
    const auto connectTab = [this](const char *address, const char *password) {
        return [this, address, password] {
            start();
            form->show();
            openTab(form, "TabSheet2");
            child<QLineEdit>(form, "Edit7")->setText(QString::fromUtf8(address));
            child<QLineEdit>(form, "Edit6")->setText(QString::fromUtf8(password));
            QTest::mouseClick(child<QPushButton>(form, "Button4"), Qt::LeftButton);
        };
    };
    const struct {
        const char *what;
        std::function<void()> start;
        QString says;
    } cases[] = {
        {"--connect +exec", line({"--connect", "+exec"}), noAddress},
        {"--connect=-insecure", line({"--connect=-insecure"}), noAddress},
        {"--password +quit", line({"--connect", "127.0.0.1:27015", "--password", "+quit"}), noValue},
        {"--password=-insecure", line({"--connect=127.0.0.1:27015", "--password=-insecure"}), noValue},
        {"a saved setup's password, by --create",
         [&] {
             savedWithPassword("+quit");
             startWith({QStringLiteral("--create"), QStringLiteral("Scavenge night")});
         },
         noValue},
        {"a saved setup's password, by the menu",
         [&] {
             savedWithPassword("-insecure");
             start();
             form->show();
             choose(QStringLiteral("Scavenge night"));
             QTest::mouseClick(child<QPushButton>(form, "Button1"), Qt::LeftButton);
         },
         noValue},
        {"the Fast connection field", connectTab("+exec", ""), noAddress},
        {"the connect tab's password", connectTab("127.0.0.1:27015", "+quit"), noValue},
        {"the create tab's password",
         [this] {
             start();
             form->show();
             serverPassword()->setText(QStringLiteral("-insecure"));
             QTest::mouseClick(child<QPushButton>(form, "Button1"), Qt::LeftButton);
         },
         noValue},
    };
    installGame();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.start();
        EXPECT_TRUE(desktop.started.empty()) << str(desktop.started.front().parameters);
        ASSERT_EQ(desktop.messages.size(), 1u) << str(messageTexts().join(u'|'));
        EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Warning);
        EXPECT_TRUE(desktop.messages[0].text.contains(c.says)) << str(desktop.messages[0].text);
        launcher.reset();
        desktop.messages.clear();
        desktop.started.clear();
        folder.remove(kSetups);
    }
}

struct RefusedCase {
    const char *name;
    QStringList options;
    const char *named; // a word the error box's text holds
};

class RefusedStartTest : public SetupsTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedStartTest, GivesTheErrorBoxAndStartsNothing)
{
    const RefusedCase &c = GetParam();
    installGame();
    writeSetup(scavengeNight());
    startWith(c.options);
    EXPECT_TRUE(desktop.started.empty());
    ASSERT_EQ(desktop.errors().size(), 1u) << str(messageTexts().join(u'|'));
    EXPECT_TRUE(desktop.errors()[0].text.contains(QString::fromUtf8(c.named)))
        << str(desktop.errors()[0].text);
    EXPECT_FALSE(launcher->ended());
}

INSTANTIATE_TEST_SUITE_P(Options, RefusedStartTest, ::testing::Values(
    RefusedCase{"UnknownSetup", {QStringLiteral("--create"), QStringLiteral("Nobody")}, "\"Nobody\""},
    RefusedCase{"UnknownOption", {QStringLiteral("--create"), QStringLiteral("Scavenge night"),
                                  QStringLiteral("--bogus")}, "--bogus"},
    RefusedCase{"MissingValue", {QStringLiteral("--connect")}, "--connect"},
    RefusedCase{"CreateAndConnect", {QStringLiteral("--create"), QStringLiteral("Scavenge night"),
                                     QStringLiteral("--connect"), QStringLiteral("127.0.0.1:27015")},
                "--create"},
    RefusedCase{"PasswordAlone", {QStringLiteral("--password"), QStringLiteral("x")}, "--password"}),
    test::caseName);

TEST_F(SetupsTest, HelpListsTheOptionsInTheInterfaceLanguageOnTheTerminalTooAndEnds)
{
    for (const bool russian : {true, false}) {
        SCOPED_TRACE(russian);
        if (russian)
            folder.makeRussian();
        else
            folder.remove(QStringLiteral("left4dead2_russian"));
        desktop.messages.clear();
        startWith({QStringLiteral("--help")});
        ASSERT_EQ(desktop.messages.size(), 1u);
        const QString text = desktop.messages[0].text;
        EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Information);
        for (const char *option : {"--create", "--connect", "--password", "--game-folder", "--help"})
            EXPECT_TRUE(text.contains(QLatin1StringView(option))) << option;
        EXPECT_EQ(text.contains(QStringLiteral("подключиться")), russian) << str(text);
        // Printed where it was asked for, too.
        EXPECT_EQ(desktop.printed, QStringList{text});
        EXPECT_TRUE(launcher->ended());
        EXPECT_TRUE(desktop.started.empty());
        launcher.reset();
        desktop.printed.clear();
    }
}

// The real launcher, copied beside the stand-in game, started with --create:
// the game gets the arguments the window's button gives it, and the
// launcher ends by the automatic exit.
TEST(RealLauncherSetup, CreateStartsTheGameAsTheWindowDoes)
{
    GameFolder folder;
    writeSmallCatalogue(folder);
    QFile::copy(QStringLiteral(CORVANE_STAND_IN_GAME), folder.file(QStringLiteral("left4dead2.exe")));
    folder.writeUtf8(QStringLiteral("launcher_config/config.ini"), QStringLiteral("[config]\r\nclose=1\r\n"));
    SavedSetup setup = scavengeNight();
    setup.setup.password = QStringLiteral("our password");
    writeSetup(setup);

    QStringList fromTheWindow;
    {
        StartingDesktop desktop(folder.folder());
        Launcher launcher(desktop);
        ASSERT_TRUE(launcher.mainWindow().fillFromSetup(setup));
        launcher.mainWindow().Button1Click();
        fromTheWindow = recordedArguments(folder);
        EXPECT_TRUE(launcher.ended());
    }
    folder.remove(QStringLiteral("game_arguments.txt"));

    const QString program = folder.file(QFileInfo(QStringLiteral(CORVANE_LAUNCHER)).fileName());
    ASSERT_TRUE(QFile::copy(QStringLiteral(CORVANE_LAUNCHER), program));
    QProcess process;
    process.setProgram(program);
    process.setArguments({QStringLiteral("--create"), setup.name});
    process.setWorkingDirectory(folder.path());
    process.start();
    ASSERT_TRUE(process.waitForFinished(60000)) << "the launcher did not end";
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(strs(recordedArguments(folder)), strs(fromTheWindow));
    EXPECT_TRUE(fromTheWindow.contains(QStringLiteral("our password")));
}

// The real launcher, whose Qt would read a setup name like "-reverse" or
// "-stylesheet=FILE" as its own option: the name is the value of --create,
// however it is written, and the setup starts.
TEST(RealLauncherSetup, ANameLikeAQtOptionStartsItsSetup)
{
    GameFolder folder;
    writeSmallCatalogue(folder);
    QFile::copy(QStringLiteral(CORVANE_STAND_IN_GAME), folder.file(QStringLiteral("left4dead2.exe")));
    folder.writeUtf8(QStringLiteral("launcher_config/config.ini"), QStringLiteral("[config]\r\nclose=1\r\n"));
    folder.writeUtf8(QStringLiteral("red.qss"), QStringLiteral("QWidget { color: red; }"));
    const QString styleSheet = QStringLiteral("-stylesheet=") + folder.file(QStringLiteral("red.qss"));
    const QStringList names{QStringLiteral("-reverse"), styleSheet};
    for (const QString &name : names) {
        SavedSetup setup = scavengeNight();
        setup.name = name;
        setup.setup.port = QString::number(27020 + names.indexOf(name));
        writeSetup(setup);
    }
    const QString program = folder.file(QFileInfo(QStringLiteral(CORVANE_LAUNCHER)).fileName());
    ASSERT_TRUE(QFile::copy(QStringLiteral(CORVANE_LAUNCHER), program));

    const struct {
        const char *what;
        QStringList arguments;
        const char *port;
    } cases[] = {
        {"--create -reverse", {QStringLiteral("--create"), names[0]}, "27020"},
        {"--create -stylesheet=FILE", {QStringLiteral("--create"), styleSheet}, "27021"},
        {"as a menu entry runs it", createSetupArguments(styleSheet), "27021"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        folder.remove(QStringLiteral("game_arguments.txt"));
        QProcess process;
        process.setProgram(program);
        process.setArguments(c.arguments);
        process.setWorkingDirectory(folder.path());
        process.start();
        ASSERT_TRUE(process.waitForFinished(60000)) << "the launcher did not end";
        EXPECT_EQ(process.exitCode(), 0);
        const QStringList started = recordedArguments(folder);
        EXPECT_TRUE(started.contains(QLatin1StringView(c.port))) << str(started.join(u' '));
    }
}

// --help from a terminal: the options are printed there as well as shown.
TEST(RealLauncherHelp, PrintsTheOptionsWhereItWasStarted)
{
    GameFolder folder;
    writeSmallCatalogue(folder);
    const QString program = folder.file(QFileInfo(QStringLiteral(CORVANE_LAUNCHER)).fileName());
    ASSERT_TRUE(QFile::copy(QStringLiteral(CORVANE_LAUNCHER), program));
    QProcess process;
    process.setProgram(program);
    process.setArguments({QStringLiteral("--help")});
    process.setWorkingDirectory(folder.path());
    process.start();
    QByteArray printed;
    QDeadlineTimer deadline(60000);
    while (!printed.contains("--game-folder") && !deadline.hasExpired()
           && process.waitForReadyRead(int(deadline.remainingTime())))
        printed += process.readAllStandardOutput();
    // The box it shows waits for a player; the text is what was wanted.
    process.kill();
    process.waitForFinished();
    for (const char *option : {"--create", "--connect", "--password", "--game-folder", "--help"})
        EXPECT_TRUE(printed.contains(option)) << option << ": " << printed.toStdString();
}

} // namespace
} // namespace corvane
