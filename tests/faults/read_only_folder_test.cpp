// launcher_config/ made immutable after the start: nothing can be created,
// renamed or removed in it, so every save is refused with an error box and
// every file stays as it was.

#include "fault_fixture.h"

#include "maps/add_map_dialog.h"
#include "support/http_test_server.h"
#include "support/named_cases.h"
#include "support/wait.h"

using namespace corvane;
using namespace corvane::test;

namespace {

enum class Action { Close, AddMap, Clear, Update };

struct ReadOnlyCase {
    const char *name;
    Action action;
    const char *refusedFile; // nullptr: the settings file, by its own message
};

using corvane::test::PrintTo;

class ReadOnlyFolder : public LauncherFaultTest,
                       public ::testing::WithParamInterface<ReadOnlyCase> {
protected:
    void SetUp() override
    {
        folder.write(QStringLiteral("launcher_config/config.ini"),
            QStringLiteral("[config]\r\nupdate_url=%1\r\n")
                .arg(server.baseUrl().toString())
                .toUtf8());
        server.setAnswer("/mutations_eng.txt", HttpAnswer::ok("Downloaded=About it\r\n"));
        start();
        form->show();
        before_ = snapshot(configFolder());
        flag_ = std::make_unique<ImmutableFlag>(configFolder());
        if (!flag_->set())
            GTEST_SKIP() << "cannot make a folder immutable here (chattr, needs root)";
    }
    void TearDown() override { flag_.reset(); }

    HttpTestServer server;
    Snapshot before_;
    std::unique_ptr<ImmutableFlag> flag_;
};

} // namespace

TEST_P(ReadOnlyFolder, RefusesTheSaveAndChangesNothing)
{
    switch (GetParam().action) {
    case Action::Close:
        EXPECT_FALSE(form->close());
        EXPECT_TRUE(form->isVisible());
        break;
    case Action::AddMap: {
        TForm2 &dialog = launcher->addMapDialog();
        fillAddMapDialog(QStringLiteral("new_map"), QStringLiteral("New map"));
        Q_EMIT dialog.Button1->clicked();
        EXPECT_EQ(dialog.Memo1.text(), QStringLiteral("coop_map1\r\ncoop_map2\r\n"));
        break;
    }
    case Action::Clear:
        Q_EMIT form->Button3->clicked();
        break;
    case Action::Update:
        form->Label16Click();
        ASSERT_TRUE(waitUntil([this] { return !form->runningUpdate(); }, 10000));
        EXPECT_EQ(form->ComboBox1->itemText(0), QStringLiteral("Mutation 1"));
        break;
    }

    ASSERT_EQ(errorTexts().size(), 1) << errorTexts().join(u'\n').toStdString();
    if (GetParam().refusedFile)
        EXPECT_TRUE(errorTexts().front().startsWith(
            QStringLiteral("Cannot create file \"%1\". ")
                .arg(shownPath(folder, QString::fromLatin1(GetParam().refusedFile)))))
            << errorTexts().front().toStdString();
    else
        EXPECT_EQ(errorTexts().front(),
            QStringLiteral("Unable to write to launcher_config\\config.ini."));
    EXPECT_EQ(snapshot(configFolder()), before_);
}

INSTANTIATE_TEST_SUITE_P(Actions, ReadOnlyFolder,
    ::testing::Values(ReadOnlyCase { "Close", Action::Close, nullptr },
        ReadOnlyCase { "AddMap", Action::AddMap, "launcher_config/map_coop_ori.txt" },
        ReadOnlyCase { "Clear", Action::Clear, "launcher_config/server.txt" },
        ReadOnlyCase { "Update", Action::Update, "launcher_config/mutations_eng.txt" }),
    caseName);
