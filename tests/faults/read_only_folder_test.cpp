// launcher_config/ made immutable after the start: nothing can be created,
// renamed or removed in it. A file that may still be written is then saved
// in place, leaving no other file behind; one that may not (immutable too)
// is refused with the error box and the whole folder stays as it was.

#include "fault_fixture.h"

#include "maps/add_map_dialog.h"
#include "support/http_test_server.h"
#include "support/named_cases.h"
#include "support/wait.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <ostream>

using namespace corvane;
using namespace corvane::test;

namespace {

enum class Action { Close, AddMap, Clear, Update };

struct ReadOnlyCase {
    const char *name;
    Action action;
    const char *protectedFile; // nullptr: every file may be written
    const char *refusedFile;   // as the error names it; nullptr: the settings file's own message
};

using corvane::test::PrintTo;

const char *const kUpdateFiles[] = {"mutations_eng.txt", "mut_index.txt", "version.txt",
                                    "mut_index_mod.txt", "mutations_mod.txt"};

QByteArray downloaded(const char *file)
{
    return QByteArray("Downloaded ") + file + "=About it\r\n";
}

class ReadOnlyFolder : public LauncherFaultTest, public ::testing::WithParamInterface<ReadOnlyCase> {
protected:
    void SetUp() override
    {
        folder.write(QStringLiteral("launcher_config/config.ini"),
                     QStringLiteral("[config]\r\nupdate_url=%1\r\n").arg(server.baseUrl().toString()).toUtf8());
        for (const char *file : kUpdateFiles)
            server.setAnswer(QByteArray("/") + file, HttpAnswer::ok(downloaded(file)));
        start();
        form->show();
        before_ = snapshot(configFolder());
        entriesBefore_ = entries();
        if (GetParam().protectedFile) {
            fileFlag_ = std::make_unique<ImmutableFlag>(
                folder.file(QStringLiteral("launcher_config/") + QString::fromLatin1(GetParam().protectedFile)));
            if (!fileFlag_->set())
                GTEST_SKIP() << "cannot make a file immutable here (chattr, needs root)";
        }
        folderFlag_ = std::make_unique<ImmutableFlag>(configFolder());
        if (!folderFlag_->set())
            GTEST_SKIP() << "cannot make a folder immutable here (chattr, needs root)";
    }
    void TearDown() override
    {
        folderFlag_.reset();
        fileFlag_.reset();
    }

    QStringList entries() const
    {
        return QDir(configFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    QByteArray configFile(const char *name) const
    {
        return folder.read(QStringLiteral("launcher_config/") + QString::fromLatin1(name));
    }

    void act()
    {
        switch (GetParam().action) {
        case Action::Close:
            child<QLineEdit>(form, "Edit1")->setText(QStringLiteral("28000"));
            form->close();
            break;
        case Action::AddMap: {
            TForm2 &dialog = launcher->addMapDialog();
            dialog.ComboBox2->setEditText(QStringLiteral("new_map"));
            dialog.Edit2->setText(QStringLiteral("New map"));
            Q_EMIT dialog.Button1->clicked();
            break;
        }
        case Action::Clear:
            openTab(form, "TabSheet2");
            Q_EMIT child<QPushButton>(form, "Button3")->clicked();
            break;
        case Action::Update:
            form->Label16Click();
            ASSERT_TRUE(waitUntil([this] { return !form->runningUpdate(); }, 10000));
            break;
        }
    }

    HttpTestServer server;
    Snapshot before_;
    QStringList entriesBefore_;
    std::unique_ptr<ImmutableFlag> fileFlag_;
    std::unique_ptr<ImmutableFlag> folderFlag_;
};

} // namespace

TEST_P(ReadOnlyFolder, SavesInPlaceWhenTheFileMayBeWrittenElseRefusesAndChangesNothing)
{
    const ReadOnlyCase &c = GetParam();
    act();

    EXPECT_EQ(entries(), entriesBefore_) << "a file was made or removed in an immutable folder";
    if (!c.protectedFile) {
        EXPECT_TRUE(errorTexts().isEmpty()) << errorTexts().join(u'\n').toStdString();
        switch (c.action) {
        case Action::Close:
            EXPECT_FALSE(form->isVisible());
            EXPECT_TRUE(configFile("config.ini").contains("port=28000\r\n"));
            break;
        case Action::AddMap:
            EXPECT_EQ(configFile("map_coop_ori.txt"), QByteArray("coop_map1\r\ncoop_map2\r\nnew_map\r\n"));
            EXPECT_EQ(configFile("map_coop_eng.txt"), QByteArray("Map coop 1\r\nMap coop 2\r\nNew map\r\n"));
            break;
        case Action::Clear:
            EXPECT_TRUE(configFile("server.txt").isEmpty());
            break;
        case Action::Update:
            for (const char *file : kUpdateFiles)
                EXPECT_EQ(configFile(file), downloaded(file)) << file;
            break;
        }
        return;
    }

    ASSERT_EQ(errorTexts().size(), 1) << errorTexts().join(u'\n').toStdString();
    if (c.refusedFile) {
        EXPECT_TRUE(errorTexts().front().startsWith(
            QStringLiteral("Cannot create file \"%1\". ")
                .arg(shownPath(folder, QStringLiteral("launcher_config/") + QString::fromLatin1(c.refusedFile)))))
            << errorTexts().front().toStdString();
    } else {
        EXPECT_EQ(errorTexts().front(), QStringLiteral("Unable to write to launcher_config\\config.ini."));
    }
    EXPECT_EQ(snapshot(configFolder()), before_);
    if (c.action == Action::Close) {
        EXPECT_TRUE(form->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ReadOnlyFolder,
    ::testing::Values(ReadOnlyCase{"Close", Action::Close, nullptr, nullptr},
                      ReadOnlyCase{"AddMap", Action::AddMap, nullptr, nullptr},
                      ReadOnlyCase{"Clear", Action::Clear, nullptr, nullptr},
                      ReadOnlyCase{"Update", Action::Update, nullptr, nullptr},
                      ReadOnlyCase{"CloseSettingsProtected", Action::Close, "config.ini", nullptr},
                      ReadOnlyCase{"AddMapSecondFileProtected", Action::AddMap, "map_coop_eng.txt",
                                   "map_coop_eng.txt"},
                      ReadOnlyCase{"ClearProtected", Action::Clear, "server.txt", "server.txt"},
                      ReadOnlyCase{"UpdateLastFileProtected", Action::Update, "mutations_mod.txt",
                                   "mutations_mod.txt"}),
    caseName);
