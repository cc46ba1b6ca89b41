// The setups window driven as the player would, over a stand-in create tab.

#include "setups/setups_window.h"

#include "setups/setup_shortcut.h"

#include "support/game_folder.h"
#include "support/recording_desktop.h"
#include "support/scoped_environment.h"
#include "support/test_text.h"
#include "support/widget_actions.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace corvane {
namespace {

using namespace test;

// Each test gets its own game folder, a desktop that records messages and errors, a SetupList the
// window works on, and a tab value that the window reads.
class SetupsWindowTest : public ::testing::Test {
protected:
    SetupsWindowTest()
    {
        // Saving needs this folder. ARefusedWriteKeepsTheListAsItWas puts a folder in the file's
        // place to make writes fail.
        folder.makeDir(QStringLiteral("launcher_config"));
        tab.mode = GameModeId::Versus;
        tab.map = QStringLiteral("c2m1_highway");
        tab.difficulty = QStringLiteral("Hard");
        tab.port = QStringLiteral("27016");
        tab.slots = QStringLiteral("8");
        // A password is set so tests can check that it reaches the file only when the box is
        // ticked.
        tab.password = QStringLiteral("secret");
        tab.options.lan = true;
    }

    void open()
    {
        // The first hook returns tab at the time of each call, so changing tab between saves
        // changes what the next save takes. The second hook collects every setup the window fills
        // back.
        window = std::make_unique<SetupsWindow>(
            desktop, setups,
            SetupsWindow::Hooks{[this] { return tab; },
                                [this](const SavedSetup &setup) { filled.push_back(setup); },
                                QStringLiteral("/opt/corvane/Corvane")});
        window->show();
    }

    void saveAs(const QString &name, bool rememberPassword = false)
    {
        window->nameField->setText(name);
        window->rememberPassword->setChecked(rememberPassword);
        // Sets the name and box and then clicks Save, as a player would.
        click(window->saveButton);
    }

    // The setups as the file holds them now.
    std::vector<SavedSetup> inFile() const
    {
        // A fresh list reads the file, independent of the setups the window holds.
        SetupList read;
        read.load();
        return read.setups();
    }

    std::vector<QString> names() const
    {
        std::vector<QString> result;
        for (const SavedSetup &setup : inFile())
            result.push_back(setup.name);
        return result;
    }

    QStringList listed() const
    {
        QStringList result;
        for (int row = 0; row < window->setupList->count(); ++row)
            result.append(window->setupList->item(row)->text());
        return result;
    }

    GameFolder folder;
    // Members are built in declaration order and desktop uses folder.folder(), so folder must stay
    // declared above it.
    RecordingDesktop desktop{folder.folder()};
    SetupList setups;
    CreateSetup tab;
    std::vector<SavedSetup> filled;
    // Declared last, the window is destroyed first, before the setups and desktop it was given.
    std::unique_ptr<SetupsWindow> window;
};

TEST_F(SetupsWindowTest, SavesTheTabAndItsPasswordOnlyWhenTicked)
{
    open();
    EXPECT_FALSE(window->rememberPassword->isChecked());
    // The blanks around the name are trimmed on save.
    saveAs(QStringLiteral("  Versus night "));
    saveAs(QStringLiteral("With password"), true);

    const std::vector<SavedSetup> saved = inFile();
    ASSERT_EQ(saved.size(), 2u);
    SavedSetup expected{QStringLiteral("Versus night"), tab};
    // The first save had the box unticked, so its password is expected absent.
    expected.setup.password.reset();
    EXPECT_EQ(saved[0], expected);
    expected.name = QStringLiteral("With password");
    expected.setup.password = tab.password;
    EXPECT_EQ(saved[1], expected);
    EXPECT_EQ(strs(listed()), (std::vector<std::string>{"Versus night", "With password"}));
    EXPECT_TRUE(desktop.messages.empty());

    // Saved again under a name it has: replaced, its box as the player left it.
    tab.port = QStringLiteral("28000");
    // Saving an existing name with the box unticked replaces the setup at index 1. It picks up the
    // new port and drops the stored password.
    saveAs(QStringLiteral("With password"), false);
    ASSERT_EQ(inFile().size(), 2u);
    EXPECT_EQ(inFile()[1].setup.port, QStringLiteral("28000"));
    EXPECT_FALSE(inFile()[1].setup.password);
}

TEST_F(SetupsWindowTest, AnEmptyNameIsRefusedWithAWarning)
{
    open();
    // A blank name draws one warning, and the file is never created.
    saveAs(QStringLiteral("   "));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Warning);
    EXPECT_FALSE(folder.exists(QStringLiteral("launcher_config/setups.json")));
}

// At the limit a new name is refused with a warning and the file is left
// alone; saving over a setup that is there still works.
TEST_F(SetupsWindowTest, ANewSetupPastTheLimitIsRefused)
{
    // The list is filled to kMaxSetups directly and saved. Its bytes are kept to show that the
    // refused save leaves the file untouched.
    for (qsizetype number = 1; number <= SetupList::kMaxSetups; ++number)
        ASSERT_TRUE(setups.put({QStringLiteral("Setup %1").arg(number), tab}));
    setups.save();
    const QByteArray before = folder.read(QStringLiteral("launcher_config/setups.json"));
    open();
    saveAs(QStringLiteral("One more"));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Warning);
    // The warning names the limit as a number.
    EXPECT_TRUE(desktop.messages[0].text.contains(QString::number(SetupList::kMaxSetups)))
        << str(desktop.messages[0].text);
    EXPECT_EQ(folder.read(QStringLiteral("launcher_config/setups.json")), before);
    EXPECT_EQ(setups.find(QStringLiteral("One more")), nullptr);

    tab.port = QStringLiteral("28000");
    // Setup 9 sits at index 8. Replacing it is allowed at the limit and adds no message, so the
    // count stays at 1.
    saveAs(QStringLiteral("Setup 9"));
    EXPECT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(inFile()[8].setup.port, QStringLiteral("28000"));
}

TEST_F(SetupsWindowTest, APickedSetupShowsItsNameAndBoxAndFillsTheTab)
{
    open();
    // Fill stays disabled until a setup is picked.
    EXPECT_FALSE(window->fillButton->isEnabled());
    saveAs(QStringLiteral("One"));
    saveAs(QStringLiteral("Two"), true);

    // Picking a row loads its name into the field and ticks the box only for a setup with a stored
    // password.
    window->setupList->setCurrentRow(0);
    EXPECT_EQ(window->nameField->text(), QStringLiteral("One"));
    EXPECT_FALSE(window->rememberPassword->isChecked());
    window->setupList->setCurrentRow(1);
    EXPECT_TRUE(window->rememberPassword->isChecked());
    // Fill hands the picked setup, password included, to the second hook.
    click(window->fillButton);
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_EQ(filled[0].name, QStringLiteral("Two"));
    EXPECT_EQ(filled[0].setup.password, tab.password);
}

TEST_F(SetupsWindowTest, RenamedInPlaceUnlessTheNameIsTaken)
{
    open();
    saveAs(QStringLiteral("One"));
    saveAs(QStringLiteral("Two"));
    QListWidgetItem *first = window->setupList->item(0);

    // Editing an item's text is a rename. A taken name draws a message quoting it, and both the
    // list and the file keep the old names.
    first->setText(QStringLiteral("Two"));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_TRUE(desktop.messages[0].text.contains(QStringLiteral("\"Two\"")));
    EXPECT_EQ(strs(listed()), (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(names(), (std::vector<QString>{QStringLiteral("One"), QStringLiteral("Two")}));

    // " Three " is trimmed, and the rename reaches the list, the file and the name field.
    window->setupList->item(0)->setText(QStringLiteral(" Three "));
    EXPECT_EQ(strs(listed()), (std::vector<std::string>{"Three", "Two"}));
    EXPECT_EQ(names(), (std::vector<QString>{QStringLiteral("Three"), QStringLiteral("Two")}));
    EXPECT_EQ(window->nameField->text(), QStringLiteral("Three"));
}

TEST_F(SetupsWindowTest, DeleteTakesTheSelectedOneOut)
{
    open();
    saveAs(QStringLiteral("One"));
    saveAs(QStringLiteral("Two"));
    window->setupList->setCurrentRow(0);
    // Deleting row 0 leaves Two as row 0, and it becomes the current row.
    click(window->deleteButton);
    EXPECT_EQ(names(), (std::vector<QString>{QStringLiteral("Two")}));
    EXPECT_EQ(strs(listed()), (std::vector<std::string>{"Two"}));
    EXPECT_EQ(window->setupList->currentRow(), 0);
}

// A file that cannot be written: the error box, and the list stays as the
// file has it.
TEST_F(SetupsWindowTest, ARefusedWriteKeepsTheListAsItWas)
{
    open();
    saveAs(QStringLiteral("One"));
    folder.remove(QStringLiteral("launcher_config/setups.json"));
    // A folder where the file should be makes every later write fail.
    folder.makeDir(QStringLiteral("launcher_config/setups.json"));

    saveAs(QStringLiteral("Two"));
    window->setupList->setCurrentRow(0);
    click(window->deleteButton);
    window->setupList->item(0)->setText(QStringLiteral("Three"));

    // The save, the delete and the rename each try a write, so each gives one error.
    ASSERT_EQ(desktop.errors().size(), 3u);
    EXPECT_TRUE(desktop.errors()[0].text.startsWith(QStringLiteral("Cannot create file")))
        << str(desktop.errors()[0].text);
    // After each failure, both the window's list and the widget stay as the file has them: One
    // alone.
    ASSERT_EQ(setups.setups().size(), 1u);
    EXPECT_EQ(setups.setups()[0].name, QStringLiteral("One"));
    EXPECT_EQ(strs(listed()), (std::vector<std::string>{"One"}));
}

#ifndef Q_OS_WIN
// A menu entry starts its setup by name: renamed, it starts the setup under
// its new name; deleted, it goes. A setup without one gets none.
TEST_F(SetupsWindowTest, TheMenuEntryFollowsTheSetupsName)
{
    QTemporaryDir data;
    ScopedEnvironment environment;
    environment.set("XDG_DATA_HOME", data.path().toUtf8());
    const QDir applications(data.path() + QStringLiteral("/applications"));
    // Reads a setup's entry by its name, giving an empty string when there is none.
    const auto entryOf = [&](const char *name) {
        QFile file(applications.filePath(setupDesktopEntryName(QString::fromUtf8(name))));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    open();
    saveAs(QStringLiteral("One"));
    saveAs(QStringLiteral("Two"));
    window->setupList->setCurrentRow(0);
    // Puts the picked setup, One, into the applications menu.
    click(window->desktopButton);
    ASSERT_TRUE(entryOf("One").contains(QStringLiteral("--create=One")));

    // The rename moves the entry: the old file goes, and the new one starts the setup by its new,
    // quoted name.
    window->setupList->item(0)->setText(QStringLiteral("Versus night"));
    EXPECT_TRUE(entryOf("One").isEmpty());
    EXPECT_TRUE(entryOf("Versus night").contains(QStringLiteral("\"--create=Versus night\"")));
    // Two never had an entry, so renaming it to Three makes none.
    window->setupList->item(1)->setText(QStringLiteral("Three"));
    EXPECT_TRUE(entryOf("Three").isEmpty());

    window->setupList->setCurrentRow(0);
    // Deleting row 0 (Versus night) takes its entry out, leaving no files in the folder.
    click(window->deleteButton);
    EXPECT_EQ(names(), (std::vector<QString>{QStringLiteral("Three")}));
    EXPECT_EQ(applications.entryList(QDir::Files), QStringList());
}
#endif

} // namespace
} // namespace corvane
