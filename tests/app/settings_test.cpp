/*
 * Tests of how the launcher reads launcher_config/config.ini at start, shows it in the form's tabs
 * and controls, and writes it back when the form closes. Each test writes the file's text through
 * the fixture's folder, calls start(), finds controls by object name, then closes the form and
 * reads keys back through IniFile. A second start() on the same folder comes only after
 * launcher.reset(), which ends the first launcher.
 */
#include "support/launcher_fixture.h"

#include "platform/ini_file.h"
#include "support/named_cases.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace corvane;
using namespace corvane::test;

namespace {

// The config path every test here writes and reads, computed once when the test program starts.
const QString kConfig = configFile(QStringLiteral("config.ini"));

} // namespace

class SettingsTest : public LauncherTest {
protected:
    void writeConfig(const QString &text) { folder.writeUtf8(kConfig, text); }
    // An absent key reads as "<missing>", so a test can tell a key that was never written from one
    // written empty, as the port check expects.
    QString value(const char *section, const char *key) const
    {
        return IniFile(kConfig)
            .readString(QString::fromLatin1(section), QString::fromLatin1(key),
                        QStringLiteral("<missing>"));
    }
    // Index 2 is the tab that show_settings hides, as the visibility cases show.
    bool tabShown() const { return child<QTabWidget>(form, "PageControl1")->isTabVisible(2); }
    // isHidden rather than isVisible, because most tests never show the form and an unshown
    // window's children are never visible.
    bool updateLinkShown() const { return !child(form, "Label16")->isHidden(); }
    QPushButton *button(const char *name) const { return child<QPushButton>(form, name); }
    QCheckBox *option(const char *name) const { return child<QCheckBox>(form, name); }
    QLineEdit *field(const char *name) const { return child<QLineEdit>(form, name); }
    QComboBox *list(const char *name) const { return child<QComboBox>(form, name); }
};

// The ten keys are six under [config] and four under [save], in that order with CRLF endings:
// unchecked boxes as 0, unset lists as -1, ap empty, and port and slot from the fields' own
// defaults.
TEST_F(SettingsTest, WithoutAFileEverythingKeepsItsFormStateAndCloseWritesTheTenKeys)
{
    start();
    EXPECT_TRUE(tabShown());
    EXPECT_TRUE(updateLinkShown());
    openTab(form, "TabSheet2");
    EXPECT_TRUE(button("Button2")->isEnabled() && button("Button3")->isEnabled()
                && button("Button6")->isEnabled());
    openTab(form, "TabSheet3");
    EXPECT_FALSE(option("CheckBox1")->isChecked() || option("CheckBox2")->isChecked()
                 || option("CheckBox3")->isChecked() || option("CheckBox6")->isChecked()
                 || option("CheckBox7")->isChecked());
    EXPECT_TRUE(field("Edit5")->text().isEmpty());
    EXPECT_EQ(list("ComboBox3")->currentIndex(), -1);
    EXPECT_EQ(field("Edit1")->text(), QStringLiteral("27015"));
    EXPECT_EQ(field("Edit2")->text(), QStringLiteral("32"));
    // mutationsMod and gameExe come only from the file; they are not among the keys that close
    // writes.
    EXPECT_FALSE(launcher->state().mutationsMod);
    EXPECT_TRUE(launcher->state().gameExe.isEmpty());

    EXPECT_TRUE(form->close());
    EXPECT_EQ(folder.read(kConfig),
              QByteArray("[config]\r\nConcol=0\r\nsv_lan=0\r\nclose=0\r\nVideo=0\r\nlobby=0\r\nap=\r\n"
                         "[save]\r\nslo=-1\r\nperson=-1\r\nport=27015\r\nslot=32\r\n"));
}

namespace {

// name feeds caseName for the test's name; tab and link are what the config text should leave
// shown.
struct VisibilityCase {
    const char *name;
    const char *config;
    bool tab;
    bool link;
};
using corvane::test::PrintTo;

} // namespace

class SettingsVisibility : public SettingsTest,
                           public ::testing::WithParamInterface<VisibilityCase> {};

// show_settings=0 alone hides both; show_update set either way wins for the link; an empty
// [config] shows both.
TEST_P(SettingsVisibility, UpdateLinkFollowsTheTabUnlessSetItself)
{
    writeConfig(QString::fromUtf8(GetParam().config));
    start();
    EXPECT_EQ(tabShown(), GetParam().tab);
    EXPECT_EQ(updateLinkShown(), GetParam().link);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsVisibility,
    ::testing::Values(VisibilityCase{"HideTab", "[config]\nshow_settings=0\n", false, false},
                      VisibilityCase{"HideTabShowLink", "[config]\nshow_settings=0\nshow_update=1\n", false, true},
                      VisibilityCase{"HideLinkOnly", "[config]\nshow_settings=1\nshow_update=0\n", true, false},
                      VisibilityCase{"Neither", "[config]\n", true, true}),
    caseName);

// Section names match in any case, a number like 2 turns a box on and is written back as 1, a word
// like yes reads as 0, blanks around a value go, the quotes around ap go but the blank inside
// stays, and 0x2 reads as 2.
TEST_F(SettingsTest, ValuesAreReadLikeTheProfileFunctionsAndWrittenBackNormalised)
{
    writeConfig(QStringLiteral("[CONFIG]\r\nshow_connect_buttons=0\r\nConcol=2\r\nsv_lan=yes\r\n"
                               "Video = 1 \r\nap=\"-dev \"\r\nmutations_mod=1\r\ngameexe=game\\hl2.exe\r\n"
                               "[save]\r\nslo=0x2\r\nperson=7\r\nport=\r\n"));
    start();
    openTab(form, "TabSheet2");
    // show_connect_buttons=0 disables the three connect buttons; the next check only asks that two
    // of them agree on visibility.
    EXPECT_FALSE(button("Button2")->isEnabled() || button("Button3")->isEnabled()
                 || button("Button6")->isEnabled());
    EXPECT_TRUE(button("Button2")->isVisible() == button("Button3")->isVisible());
    openTab(form, "TabSheet3");
    EXPECT_TRUE(option("CheckBox1")->isChecked());
    EXPECT_FALSE(option("CheckBox2")->isChecked());
    EXPECT_TRUE(option("CheckBox6")->isChecked());
    EXPECT_EQ(field("Edit5")->text(), QStringLiteral("-dev "));
    field("Edit5")->setText(QStringLiteral("-dev"));
    EXPECT_TRUE(launcher->state().mutationsMod);
    EXPECT_EQ(launcher->state().gameExe, QStringLiteral("game\\hl2.exe"));
    EXPECT_EQ(list("ComboBox3")->currentIndex(), 2);
    EXPECT_EQ(list("ComboBox4")->currentIndex(), -1);
    EXPECT_TRUE(field("Edit1")->text().isEmpty());

    ASSERT_TRUE(form->close());
    EXPECT_EQ(value("config", "Concol"), QStringLiteral("1"));
    EXPECT_EQ(value("config", "sv_lan"), QStringLiteral("0"));
    // person=7 matched no entry, so the list stayed at -1 and that is what goes back.
    EXPECT_EQ(value("save", "person"), QStringLiteral("-1"));
    EXPECT_EQ(value("save", "slo"), QStringLiteral("2"));
    EXPECT_EQ(value("save", "port"), QString());
    // Read-only keys stay exactly as written by hand, run after run.
    const QByteArray text = folder.read(kConfig);
    EXPECT_TRUE(text.contains("[CONFIG]\r\nshow_connect_buttons=0\r\n"));
    EXPECT_TRUE(text.contains("mutations_mod=1\r\ngameexe=game\\hl2.exe\r\n"));
    launcher.reset();
    // A second run over the normalised file must write exactly the same bytes.
    start();
    ASSERT_TRUE(form->close());
    EXPECT_EQ(folder.read(kConfig), text);
}

TEST_F(SettingsTest, ADifficultyTheListCannotShowIsSavedBackAsNone)
{
    // 7 is past the difficulty list's entries, so nothing is selected and -1 is saved.
    writeConfig(QStringLiteral("[save]\r\nslo=7\r\n"));
    start();
    EXPECT_EQ(list("ComboBox3")->currentIndex(), -1);
    ASSERT_TRUE(form->close());
    EXPECT_EQ(value("save", "slo"), QStringLiteral("-1"));
}

TEST_F(SettingsTest, HiddenSettingsTabStillSavesItsControls)
{
    writeConfig(QStringLiteral("[config]\r\nshow_settings=0\r\nlobby=1\r\nap=+fps_max 60\r\n"));
    start();
    openTab(form, "TabSheet3");
    // Per the check below, CheckBox3 is the control saved as the close key.
    option("CheckBox3")->setChecked(true);
    ASSERT_TRUE(form->close());
    EXPECT_EQ(value("config", "lobby"), QStringLiteral("1"));
    EXPECT_EQ(value("config", "close"), QStringLiteral("1"));
    EXPECT_EQ(value("config", "ap"), QStringLiteral("+fps_max 60"));
}

TEST_F(SettingsTest, AFailedSaveKeepsTheWindowOpenAndTheNextCloseTriesAgain)
{
    start();
    form->show();
    // Without the folder the write fails: close is refused, the window stays, and one error names
    // the path with backslashes.
    folder.remove(QStringLiteral("launcher_config"));
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(desktop.errors().size(), 1u);
    EXPECT_EQ(desktop.errors().front().text,
              QStringLiteral("Unable to write to launcher_config\\config.ini."));

    // With the folder back the same close succeeds and writes both the config and the server list.
    folder.makeDir(QStringLiteral("launcher_config"));
    EXPECT_TRUE(form->close());
    EXPECT_EQ(value("save", "port"), QStringLiteral("27015"));
    EXPECT_TRUE(folder.exists(QStringLiteral("launcher_config/server.txt")));
}

// A start-up that stopped before the saved values and the server list were
// read must not write form defaults over them.
TEST_F(SettingsTest, AStartUpCutShortDoesNotOverwriteWhatItNeverRead)
{
    writeConfig(QStringLiteral("[save]\r\nport=28000\r\n"));
    folder.writeUtf8(QStringLiteral("launcher_config/server.txt"), QStringLiteral("Mine=127.0.0.11\r\n"));
    // Without mut_index.txt the start-up stops, with a single "Cannot open file" error and an
    // empty, disabled mutation list.
    folder.remove(QStringLiteral("launcher_config/mut_index.txt"));
    start();
    ASSERT_EQ(desktop.errors().size(), 1u);
    EXPECT_TRUE(desktop.errors().front().text.startsWith(QStringLiteral("Cannot open file")));
    EXPECT_EQ(list("ComboBox1")->count(), 0);
    EXPECT_FALSE(list("ComboBox1")->isEnabled());

    ASSERT_TRUE(form->close());
    EXPECT_EQ(value("save", "port"), QStringLiteral("28000"));
    EXPECT_EQ(folder.read(QStringLiteral("launcher_config/server.txt")), QByteArray("Mine=127.0.0.11\r\n"));
}
