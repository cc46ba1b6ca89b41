/*
 * Tests how the launcher's create tab fills its mode, map and mutation lists from the files in
 * launcher_config. Display files pair with internal-name files line by line, mutation lines split
 * into name and description, and English or Russian follows the folder's language. Failures are
 * covered too: a mode whose files cannot be read leaves the previous mode in place, a missing
 * mutation file stops start-up, and files of unequal length raise a warning once per pair of
 * counts. Widgets are found by the form's object names through the helpers below.
 */
#include "support/launcher_fixture.h"

#include "maps/add_map_dialog.h"
#include "support/named_cases.h"
#include "support/test_text.h"

#include <QComboBox>
#include <QLabel>
#include <QTextDocument>

#include <ostream>

using namespace corvane;
using namespace corvane::test;

namespace {

// The create tab's lists and the mutation's description, read by every test here.
QComboBox *modeList(const QWidget *form) { return child<QComboBox>(form, "ComboBox5"); }
QComboBox *mapList(const QWidget *form) { return child<QComboBox>(form, "ComboBox2"); }
QComboBox *mutationList(const QWidget *form) { return child<QComboBox>(form, "ComboBox1"); }
QLabel *mutationDescription(const QWidget *form) { return child<QLabel>(form, "Label13"); }

} // namespace

// Cooperative is not the mutations mode, so the mutation list is filled but disabled. The
// description still shows the first mutation's text.
TEST_F(LauncherTest, StartFillsTheCampaignMapsAndTheMutationsWithTheListDisabled)
{
    folder.makeRussian();
    start();
    EXPECT_EQ(modeList(form)->currentText(), QStringLiteral("Кооператив"));
    EXPECT_EQ(items(mapList(form)), qs({"Карта coop 1", "Карта coop 2"}));
    EXPECT_EQ(mapList(form)->currentIndex(), 0);
    EXPECT_EQ(form->createTab().internalMapNames().lines(), qs({"coop_map1", "coop_map2"}));
    EXPECT_EQ(items(mutationList(form)), qs({"Мутация 1", "Мутация 2"}));
    EXPECT_EQ(mutationList(form)->currentIndex(), 0);
    EXPECT_FALSE(mutationList(form)->isEnabled());
    EXPECT_EQ(mutationDescription(form)->text(), QStringLiteral("Описание 1"));
    EXPECT_EQ(form->createTab().mutationIndex().lines(), qs({"mutation1", "mutation2"}));
}

// Mode indices 3 and 4 give Scavenge and Realism, whose maps come from the sbor and real files.
TEST_F(LauncherTest, EnglishModesAreFoundByLabelNotPosition)
{
    start();
    pick(modeList(form), 3);
    EXPECT_EQ(modeList(form)->currentText(), QStringLiteral("Scavenge"));
    EXPECT_EQ(items(mapList(form)), qs({"Map sbor 1", "Map sbor 2"}));
    EXPECT_EQ(form->createTab().internalMapNames().line(0), QStringLiteral("sbor_map1"));

    pick(modeList(form), 4);
    EXPECT_EQ(items(mapList(form)), qs({"Map real 1", "Map real 2"}));
    EXPECT_EQ(form->createTab().internalMapNames().line(1), QStringLiteral("real_map2"));
    EXPECT_TRUE(desktop.messages.empty());
}

// Mode 5 is the one that enables the mutation list. Leaving it disables the list but keeps the
// chosen mutation and its description, and coming back restores the same choice.
TEST_F(LauncherTest, MutationsModeEnablesTheListAndAnotherModeDisablesItKeepingItsSelection)
{
    start();
    pick(modeList(form), 5);
    EXPECT_TRUE(mutationList(form)->isEnabled());
    EXPECT_EQ(items(mapList(form)), qs({"Map coop 1", "Map coop 2"}));
    pick(mutationList(form), 1);
    EXPECT_EQ(mutationDescription(form)->text(), QStringLiteral("Description 2"));

    pick(modeList(form), 1);
    EXPECT_FALSE(mutationList(form)->isEnabled());
    EXPECT_EQ(mutationList(form)->currentIndex(), 1);
    EXPECT_EQ(mutationDescription(form)->text(), QStringLiteral("Description 2"));
    pick(modeList(form), 5);
    EXPECT_EQ(mutationList(form)->currentIndex(), 1);
    pick(modeList(form), 0);
    EXPECT_FALSE(mutationList(form)->isEnabled());
}

TEST_F(LauncherTest, DisplayLinesPairWithInternalLinesByPositionOnly)
{
    folder.writeUtf8(QStringLiteral("launcher_config/map_vs_eng.txt"), QStringLiteral("A\r\n\r\nC\r\nD\r\n"));
    folder.writeUtf8(QStringLiteral("launcher_config/map_sv_eng.txt"), QString());
    start();

    pick(modeList(form), 1);
    EXPECT_EQ(items(mapList(form)), qs({"A", "", "C", "D"}));
    EXPECT_EQ(form->createTab().internalMapNames().line(1), QStringLiteral("vs_map2"));
    EXPECT_EQ(form->createTab().internalMapNames().line(3), QString()); // the display file is longer

    pick(modeList(form), 2);
    EXPECT_EQ(mapList(form)->count(), 0);
    EXPECT_EQ(mapList(form)->currentIndex(), -1);
}

// A mode whose files cannot be read leaves the window as it was: the mode
// list goes back to the mode shown, whose maps, selected map, internal names
// and mutation list stay.
struct UnreadableModeCase {
    const char *name;
    bool russian;
    int shownMode;   // picked first, with its second map selected
    int brokenMode;  // picked next
    const char *missingFile;
};

// Lets gtest print each parameter by its name.
void PrintTo(const UnreadableModeCase &c, std::ostream *out)
{
    *out << c.name;
}

class UnreadableMode : public LauncherTest, public ::testing::WithParamInterface<UnreadableModeCase> {};

// The test records the window's state, removes one file, then picks the mode that needs it.
// Exactly one error must appear, and everything recorded must be unchanged.
TEST_P(UnreadableMode, LeavesThePreviousModeSelectedWithItsLists)
{
    const UnreadableModeCase &c = GetParam();
    if (c.russian)
        folder.makeRussian();
    start();
    pick(modeList(form), 5);
    pick(mutationList(form), 1);
    pick(modeList(form), c.shownMode);
    pick(mapList(form), 1);
    const QStringList maps = items(mapList(form));
    const QString internal = form->createTab().internalMapNames().text();
    const bool mutationsEnabled = mutationList(form)->isEnabled();
    // Removed only after the shown mode is on screen, so that mode's files were still read.
    folder.remove(QString::fromLatin1(c.missingFile));

    pick(modeList(form), c.brokenMode);

    ASSERT_EQ(desktop.errors().size(), 1u);
    const QString missing = folder.file(QString::fromLatin1(c.missingFile));
    EXPECT_EQ(desktop.errors().front().text,
              QStringLiteral("Cannot open file \"%1\". %2")
                  .arg(nativePath(missing), sentence(openFailureReason(missing))));
    EXPECT_EQ(modeList(form)->currentIndex(), c.shownMode);
    EXPECT_EQ(items(mapList(form)), maps);
    EXPECT_EQ(mapList(form)->currentIndex(), 1);
    EXPECT_EQ(form->createTab().internalMapNames().text(), internal);
    EXPECT_EQ(mutationList(form)->isEnabled(), mutationsEnabled);
    EXPECT_EQ(mutationList(form)->currentIndex(), 1);

    // The create button starts what the window shows.
    form->Button1Click();
    ASSERT_EQ(desktop.started.size(), 1u);
    EXPECT_TRUE(desktop.started[0].parameters.startsWith(
        QStringLiteral(" +map %1").arg(form->createTab().internalMapNames().line(1))))
        << desktop.started[0].parameters.toStdString();
}

// Cases cover losing an internal (_ori) file or a display file, in English and in Russian.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableMode,
    ::testing::Values(
        UnreadableModeCase{"MutationsThenSurvivalInternal", false, 5, 2, "launcher_config/map_sv_ori.txt"},
        UnreadableModeCase{"MutationsThenSurvivalDisplay", false, 5, 2, "launcher_config/map_sv_eng.txt"},
        UnreadableModeCase{"VersusThenMutationsRussian", true, 1, 5, "launcher_config/map_coop_ori.txt"},
        UnreadableModeCase{"CampaignThenRealismDisplayRussian", true, 0, 3, "launcher_config/map_real.txt"}),
    caseName);

// Until a map file has been read the map list offers nothing: the names laid
// out in the form have no internal names behind them.
TEST_F(LauncherTest, MapListWhoseFileCouldNotBeReadAtStartShowsNoSelection)
{
    // Without this display file the first mode fails at start-up. The map list keeps the form's
    // five names with nothing selected, since they have no internal names behind them.
    folder.remove(QStringLiteral("launcher_config/map_coop_eng.txt"));
    start();
    ASSERT_FALSE(desktop.errors().empty());
    EXPECT_TRUE(desktop.errors().front().text.contains(QStringLiteral("map_coop_eng.txt")));
    EXPECT_EQ(modeList(form)->currentIndex(), 0);
    EXPECT_EQ(mapList(form)->count(), 5);
    EXPECT_EQ(mapList(form)->currentIndex(), -1);
    EXPECT_TRUE(mapList(form)->currentText().isEmpty());

    pick(modeList(form), 1);
    // Picking mode 0 again fails on the same missing file, so the mode list goes back to mode 1
    // with its versus maps.
    EXPECT_EQ(mapList(form)->currentIndex(), 0);
    pick(modeList(form), 0);
    EXPECT_EQ(modeList(form)->currentIndex(), 1);
    EXPECT_EQ(mapList(form)->itemText(0), QStringLiteral("Map vs 1"));
}

// Paired files with different numbers of lines are named in a warning when
// they are read, once per pair of counts and run.
TEST_F(LauncherTest, PairedFilesOfDifferentLengthsAreNamedOncePerPairOfCounts)
{
    const QString display = QStringLiteral("launcher_config/map_vs_eng.txt");
    start();
    folder.writeUtf8(display, QStringLiteral("A\r\nB\r\nC\r\n"));
    const QString warning = withNativeConfigNames(QStringLiteral(
        "The files \"launcher_config/map_vs_eng.txt\" (lines: %1) and \"launcher_config/map_vs_ori.txt\" "
        "(lines: 2) should have the same number of lines: line N of one belongs to line N of the "
        "other. Entries past the end of the shorter one have no partner, and the others may be "
        "paired wrongly."));
    // Collects every message so far; each must be a warning titled Corvane, so any other message
    // fails the test.
    const auto warnings = [this] {
        QStringList texts;
        for (const RecordedMessage &message : desktop.messages) {
            EXPECT_EQ(message.icon, MessageIcon::Warning);
            EXPECT_EQ(message.title, QStringLiteral("Corvane"));
            texts.append(message.text);
        }
        return texts;
    };

    pick(modeList(form), 1);
    // The display file has 3 lines and map_vs_ori.txt has 2, giving the warning for 3. Picking the
    // same pair again at the same counts adds nothing.
    EXPECT_EQ(warnings(), QStringList({warning.arg(3)}));
    EXPECT_EQ(mapList(form)->count(), 3);
    pick(modeList(form), 0);
    pick(modeList(form), 1);
    EXPECT_EQ(warnings().size(), 1);

    folder.writeUtf8(display, QStringLiteral("A\r\n"));
    pick(modeList(form), 1);
    // 1 against 2 is a new pair of counts, so it is warned once.
    EXPECT_EQ(warnings(), QStringList({warning.arg(3), warning.arg(1)}));

    // Counts told once in this run are not told again, even after the files
    // agreed in between.
    folder.writeUtf8(display, QStringLiteral("A\r\nB\r\n"));
    pick(modeList(form), 1);
    folder.writeUtf8(display, QStringLiteral("A\r\nB\r\nC\r\n"));
    pick(modeList(form), 1);
    EXPECT_EQ(warnings(), QStringList({warning.arg(3), warning.arg(1)}));
    folder.writeUtf8(display, QStringLiteral("A\r\nB\r\nC\r\nD\r\n"));
    pick(modeList(form), 1);
    // 4 against 2 has not been told before in this run, so it adds a third warning.
    EXPECT_EQ(warnings(), QStringList({warning.arg(3), warning.arg(1), warning.arg(4)}));
}

// mut_index.txt has one line against two in mutations.txt. The mismatch is warned at start-up, and
// start-up still fills the maps.
TEST_F(LauncherTest, MutationListAndIndexOfDifferentLengthsAreNamedAtStartInRussian)
{
    folder.makeRussian();
    folder.writeUtf8(QStringLiteral("launcher_config/mut_index.txt"), QStringLiteral("mutation1\r\n"));
    start();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(desktop.messages[0].text,
              withNativeConfigNames(QStringLiteral("Файлы \"launcher_config/mutations.txt\" (строк: 2) и \"launcher_config/mut_index.txt\" "
                             "(строк: 1) должны содержать одинаковое число строк: строка N одного "
                             "соответствует строке N другого. У записей за концом более короткого "
                             "файла нет пары, а остальные могут быть сопоставлены неверно.")));
    // The start-up goes on.
    EXPECT_EQ(mapList(form)->count(), 2);
}

// A file changed after start-up shows at the next pick of a mode, even the mode already shown.
TEST_F(LauncherTest, EveryModePickReadsTheFilesAgain)
{
    start();
    folder.writeUtf8(QStringLiteral("launcher_config/map_coop_eng.txt"), QStringLiteral("Fresh\r\n"));
    pick(modeList(form), 0);
    EXPECT_EQ(items(mapList(form)), qs({"Fresh"}));
}

namespace {

struct ModCase {
    const char *name;
    bool russian;
};
using corvane::test::PrintTo;

} // namespace

class ModMutations : public LauncherTest, public ::testing::WithParamInterface<ModCase> {};

// mutations_mod=1 in config.ini switches both languages to the mod's mutation files.
TEST_P(ModMutations, ComeFromTheModFilesInEitherLanguage)
{
    if (GetParam().russian)
        folder.makeRussian();
    folder.writeUtf8(QStringLiteral("launcher_config/config.ini"),
                     QStringLiteral("[config]\r\nmutations_mod=1\r\n"));
    start();
    EXPECT_EQ(items(mutationList(form)), qs({"Mod 1"}));
    EXPECT_EQ(mutationDescription(form)->text(), QStringLiteral("Mod description 1"));
    EXPECT_EQ(form->createTab().mutationIndex().lines(), qs({"modmutation1"}));
}

INSTANTIATE_TEST_SUITE_P(Languages, ModMutations,
                         ::testing::Values(ModCase{"Russian", true}, ModCase{"English", false}),
                         caseName);

// A line splits at its first '=': "Twice=a=b" gives name "Twice" and description "a=b". A line
// without '=' gives an empty name with the whole line as its description. Repeated names each keep
// their own description.
TEST_F(LauncherTest, MutationLinesSplitAtTheirFirstEqualsSign)
{
    folder.writeUtf8(QStringLiteral("launcher_config/mutations_eng.txt"),
                     QStringLiteral("Twice=a=b\r\nno equals sign\r\nSame=first\r\nSame=second\r\n"));
    start();
    EXPECT_EQ(items(mutationList(form)), qs({"Twice", "", "Same", "Same"}));
    EXPECT_EQ(mutationDescription(form)->text(), QStringLiteral("a=b"));
    pick(mutationList(form), 1);
    EXPECT_EQ(mutationDescription(form)->text(), QStringLiteral("no equals sign"));
    pick(mutationList(form), 3);
    EXPECT_EQ(mutationDescription(form)->text(), QStringLiteral("second"));
}

// An empty mutation file leaves no item selected (index -1), yet the maps still load.
TEST_F(LauncherTest, AnEmptyMutationFileLeavesTheListEmptyWithNoDescription)
{
    folder.writeUtf8(QStringLiteral("launcher_config/mutations_eng.txt"), QString());
    start();
    EXPECT_EQ(mutationList(form)->count(), 0);
    EXPECT_EQ(mutationList(form)->currentIndex(), -1);
    EXPECT_TRUE(mutationDescription(form)->text().isEmpty());
    EXPECT_EQ(mapList(form)->count(), 2);
}

// The single error stops start-up: no mode is chosen, and the internal map names stay empty.
TEST_F(LauncherTest, MissingMutationFileStopsTheStartUpBeforeTheMaps)
{
    folder.remove(QStringLiteral("launcher_config/mutations_eng.txt"));
    start();
    ASSERT_EQ(desktop.errors().size(), 1u);
    EXPECT_EQ(mutationList(form)->count(), 0);
    EXPECT_FALSE(mutationList(form)->isEnabled());
    EXPECT_EQ(modeList(form)->currentIndex(), -1);
    // The form's own five campaign names stay until a mode is picked, with
    // none of them selected.
    EXPECT_EQ(mapList(form)->count(), 5);
    EXPECT_EQ(mapList(form)->currentIndex(), -1);
    EXPECT_TRUE(form->createTab().internalMapNames().text().isEmpty());
}

// The added map is not shown until a mode is picked, so the count is still 2. Under mutations the
// coop maps plus the added one are listed, and starting it passes the first mutation's index line.
TEST_F(LauncherTest, AMapAddedInTheDialogShowsAtTheNextModePickAlsoUnderMutations)
{
    start();
    fillAddMapDialog(QStringLiteral("my_map"), QStringLiteral("My map"));
    launcher->addMapDialog().Button1Click();
    EXPECT_EQ(mapList(form)->count(), 2);

    pick(modeList(form), 5);
    EXPECT_EQ(items(mapList(form)), qs({"Map coop 1", "Map coop 2", "My map"}));
    mapList(form)->setCurrentIndex(2);
    form->Button1Click();
    ASSERT_EQ(desktop.started.size(), 1u);
    EXPECT_TRUE(desktop.started[0].parameters.startsWith(QStringLiteral(" +map my_map +mp_gamemode mutation1")));
}

// A description comes from a downloaded list: the label shows as much of
// its first 1,000 characters as fits, and its tooltip holds them all.
TEST_F(LauncherTest, ALongMutationDescriptionIsCutToFitItsLabel)
{
    // Each repeat is 12 characters, so words is 6000 characters. The label is plain text, so the
    // tags count as characters.
    const QString words = QStringLiteral("<b>word</b> ").repeated(500);
    folder.writeUtf8(QStringLiteral("launcher_config/mutations_eng.txt"),
                     QStringLiteral("Long=%1\r\nShort=Fits\r\n").arg(words));
    start();
    QLabel *description = mutationDescription(form);
    const QString shown = description->text();
    EXPECT_EQ(description->textFormat(), Qt::PlainText);
    // The shown text ends in an ellipsis (U+2026) and is a prefix of the description, still long
    // enough (over 40 characters) to fill the fixed 189 × 56 label.
    ASSERT_TRUE(shown.endsWith(QChar(0x2026)));
    EXPECT_TRUE(words.startsWith(shown.chopped(1)));
    EXPECT_GT(shown.size(), 40);
    const QRect needed = description->fontMetrics().boundingRect(
        QRect(0, 0, description->width(), 10000), Qt::TextWordWrap, shown);
    EXPECT_LE(needed.height(), description->height());
    EXPECT_EQ(description->size(), QSize(189, 56));
    QTextDocument tip;
    tip.setHtml(description->toolTip());
    // The tooltip, read back from HTML, holds the first 500 characters of words and an ellipsis.
    EXPECT_EQ(tip.toPlainText(), words.first(500) + QChar(0x2026));

    pick(modeList(form), 5);
    pick(mutationList(form), 1);
    // A description that fits is shown whole, and the tooltip is cleared.
    EXPECT_EQ(description->text(), QStringLiteral("Fits"));
    EXPECT_TRUE(description->toolTip().isEmpty());
}
