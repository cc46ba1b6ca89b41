// The connect and settings pages are made when the player first opens them;
// what the start-up read for them is what they show then, what a start uses
// before, and what the close writes either way.

#include "support/launcher_fixture.h"

#include "app/server_status_panel.h"
#include "support/named_cases.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace corvane;
using namespace corvane::test;

namespace {

const QString kConfig = QStringLiteral("launcher_config/config.ini");
const QString kServers = QStringLiteral("launcher_config/server.txt");

struct CloseCase {
    const char *name;
    bool russian;
    const char *config;  // config.ini as the player left it
    const char *servers; // server.txt
};
using corvane::test::PrintTo;

// Whether the player opened the connect and settings tabs before closing.
enum class Opened { Neither, Both };

} // namespace

class ClosingWithPagesUnopened : public LauncherTest, public ::testing::WithParamInterface<CloseCase> {
protected:
    struct Written {
        QByteArray config;
        QByteArray servers;
    };

    Written run(Opened opened)
    {
        const CloseCase &c = GetParam();
        if (c.russian)
            folder.makeRussian();
        folder.write(kConfig, c.config);
        folder.write(kServers, c.servers);
        start();
        form->show();
        if (opened == Opened::Both) {
            openTab(form, "TabSheet2");
            openTab(form, "TabSheet3");
            openTab(form, "TabSheet1");
        }
        EXPECT_EQ(form->connectPageMade(), opened == Opened::Both);
        EXPECT_EQ(form->settingsPageMade(), opened == Opened::Both);
        child<QLineEdit>(form, "Edit1")->setText(QStringLiteral("28000"));
        EXPECT_TRUE(form->close());
        launcher.reset();
        EXPECT_TRUE(desktop.messages.empty());
        return {folder.read(kConfig), folder.read(kServers)};
    }
};

// Byte for byte: the same keys in the same order with the same values, and
// the same list, whether or not the pages were ever made.
TEST_P(ClosingWithPagesUnopened, WritesTheSameFilesAsAfterOpeningThem)
{
    const Written unopened = run(Opened::Neither);
    const Written opened = run(Opened::Both);
    EXPECT_EQ(unopened.config, opened.config);
    EXPECT_EQ(unopened.servers, opened.servers);
    // The values went through, not only the same loss twice.
    EXPECT_TRUE(unopened.config.contains("port=28000"));
    EXPECT_EQ(unopened.servers.isEmpty(), QByteArray(GetParam().servers).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClosingWithPagesUnopened,
    ::testing::Values(
        CloseCase{"NoFiles", false, "", ""},
        CloseCase{"EveryOptionOn", true,
                  "[config]\r\nConcol=1\r\nsv_lan=1\r\nclose=1\r\nVideo=1\r\nlobby=1\r\n"
                  "ap=-novid +exec autoexec.cfg\r\n[save]\r\nslo=2\r\nport=27016\r\n",
                  "Alpha=127.0.0.11:27015\r\nBeta=127.0.0.12:27016\r\n"},
        // A tab the field turns into a blank; buttons and page hidden by the file.
        CloseCase{"HiddenButtonsAndATab", false,
                  "[config]\r\nshow_settings=0\r\nshow_connect_buttons=0\r\nap=-a\t-b\r\n",
                  "Gamma=127.0.0.13:27015\r\n"},
        CloseCase{"UnusableValues", true,
                  "[config]\r\nConcol=yes\r\nlobby=2\r\nap=\r\n[save]\r\nslo=9\r\n",
                  "no separator\r\n=127.0.0.14\r\n"}),
    caseName);

// Nothing of the two pages is made before the window shows; opening one shows
// what the start-up read for it, in the interface language.
TEST_F(LauncherTest, PagesAreMadeAtTheirFirstOpeningAsTheStartUpLeftThem)
{
    folder.write(kConfig, "[config]\r\nConcol=1\r\nVideo=1\r\nshow_connect_buttons=0\r\nap=-x\r\n");
    folder.write(kServers, "Alpha=127.0.0.11:27015\r\n");
    start();
    form->show();
    EXPECT_FALSE(form->connectPageMade());
    EXPECT_FALSE(form->settingsPageMade());
    EXPECT_EQ(form->serverStatus(), nullptr);
    EXPECT_EQ(form->browserHost(), nullptr);
    EXPECT_TRUE(child(form, "TabSheet2")->findChildren<QWidget *>().isEmpty());
    EXPECT_TRUE(child(form, "TabSheet3")->findChildren<QWidget *>().isEmpty());
    EXPECT_EQ(form->findChild<QWidget *>(QStringLiteral("Edit7")), nullptr);
    EXPECT_EQ(form->findChild<QWidget *>(QStringLiteral("CheckBox1")), nullptr);

    openTab(form, "TabSheet2");
    ASSERT_TRUE(form->connectPageMade());
    EXPECT_FALSE(form->settingsPageMade());
    auto *connect = child<QPushButton>(form, "Button4");
    EXPECT_TRUE(connect->isVisible());
    ASSERT_NE(form->serverStatus(), nullptr);
    EXPECT_TRUE(form->serverStatus()->isVisible());
    EXPECT_NE(form->browserHost(), nullptr);
    EXPECT_EQ(connect->text(), QStringLiteral("Connect to server!"));
    EXPECT_EQ(child<QGroupBox>(form, "GroupBox13")->title(), QStringLiteral("Password"));
    const QAbstractItemModel *grid = child<QTableView>(form, "ValueListEditor1")->model();
    EXPECT_EQ(grid->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Server name:"));
    EXPECT_EQ(grid->index(0, 1).data().toString(), QStringLiteral("127.0.0.11:27015"));
    for (const char *button : {"Button2", "Button3", "Button6"})
        EXPECT_FALSE(child<QPushButton>(form, button)->isEnabled()) << button;

    openTab(form, "TabSheet3");
    ASSERT_TRUE(form->settingsPageMade());
    auto *console = child<QCheckBox>(form, "CheckBox1");
    EXPECT_TRUE(console->isVisible());
    EXPECT_TRUE(console->isChecked());
    EXPECT_TRUE(child<QCheckBox>(form, "CheckBox6")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(form, "CheckBox2")->isChecked());
    EXPECT_EQ(child<QLineEdit>(form, "Edit5")->text(), QStringLiteral("-x"));
    EXPECT_EQ(child<QGroupBox>(form, "GroupBox10")->title(), QStringLiteral("About"));
}

// A start before the settings page was ever opened takes the options the
// start-up read, as the page would have shown them.
TEST_F(LauncherTest, ConnectBeforeTheSettingsPageWasOpenedUsesTheOptionsRead)
{
    folder.write(kConfig, "[config]\r\nConcol=1\r\nap=-w\t1024\r\n");
    start();
    form->show();
    openTab(form, "TabSheet2");
    child<QLineEdit>(form, "Edit7")->setText(QStringLiteral("127.0.0.1:27015"));
    click(child(form, "Button4"));
    EXPECT_FALSE(form->settingsPageMade());
    ASSERT_EQ(desktop.started.size(), 1u);
    EXPECT_EQ(desktop.started[0].parameters, QStringLiteral(" -console +connect 127.0.0.1:27015 -w 1024"));
}
