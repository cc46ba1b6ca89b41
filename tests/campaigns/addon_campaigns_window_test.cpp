#include "campaigns/addon_campaigns_window.h"

#include "common/launcher_state.h"
#include "common/text_encoding.h"
#include "support/game_folder.h"
#include "support/http_test_server.h"
#include "support/recording_desktop.h"
#include "support/vpk_writer.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringEncoder>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <map>

using namespace corvane;
using namespace corvane::test;

namespace {

const QStringList kStems = { QStringLiteral("coop"), QStringLiteral("vs"), QStringLiteral("sv"),
    QStringLiteral("real"), QStringLiteral("sbor") };

QString qs(const char *text)
{
    return QString::fromUtf8(text);
}

QString internalFile(const QString &stem)
{
    return QStringLiteral("launcher_config/map_%1_ori.txt").arg(stem);
}
QString russianFile(const QString &stem)
{
    return QStringLiteral("launcher_config/map_%1.txt").arg(stem);
}
QString englishFile(const QString &stem)
{
    return QStringLiteral("launcher_config/map_%1_eng.txt").arg(stem);
}

QByteArray withMark(const QString &text)
{
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray inCodePage(const char *codePage, const QString &text)
{
    QStringEncoder encoder(codePage);
    return encoder.encode(text);
}

// A campaign for every mode: coop and versus play lh_1 and lh_2, survival
// lh_3, scavenge lh_2.
MissionModes lighthouseModes()
{
    MissionModes modes;
    modes.coop = { { qs("lh_1"), qs("Pier") }, { qs("lh_2"), qs("Cliffs") } };
    modes.versus = modes.coop;
    modes.survival = { { qs("lh_3"), qs("Lighthouse") } };
    modes.scavenge = { { qs("lh_2"), qs("Cliffs") } };
    return modes;
}

class CampaignWindowTest : public ::testing::Test {
protected:
    // Each mode's files as a player's installation may have them: the
    // internal file in the code page, the Russian names in UTF-8 behind a
    // mark, the English names without a final line break.
    CampaignWindowTest()
    {
        for (const QString &stem : kStems) {
            folder.write(internalFile(stem), (stem + QStringLiteral("_map1\r\n")).toLatin1());
            folder.write(russianFile(stem), withMark(QStringLiteral("Карта %1\r\n").arg(stem)));
            folder.write(englishFile(stem), (QStringLiteral("Map ") + stem).toLatin1());
        }
    }
    ~CampaignWindowTest() override { setSystemCodePageOverride({}); }

    void addPackage(const QString &relative, const std::vector<VpkFileSpec> &files)
    {
        writeVpk(folder.file(relative), buildVpk(files));
    }
    void addCampaign(const QString &relative, const QString &title, const MissionModes &modes)
    {
        addPackage(relative, campaignFiles(title, QStringLiteral("campaign"), modes));
    }

    void open(bool english)
    {
        state.englishInterface = english;
        window = std::make_unique<AddonCampaignsWindow>(desktop, state);
        window->show();
        ASSERT_TRUE(waitUntil([&] { return !window->scanning(); }));
    }

    QTreeWidgetItem *row(const QString &text, int column = 0) const
    {
        for (QTreeWidgetItemIterator it(window->campaignTree); *it; ++it) {
            if ((*it)->text(column) == text)
                return *it;
        }
        return nullptr;
    }
    QStringList rowTexts(const QTreeWidgetItem *item) const
    {
        QStringList texts;
        for (int column = 0; column < window->campaignTree->columnCount(); ++column)
            texts.append(item->text(column));
        return texts;
    }

    // Picks the campaign row by its mission file with a click and presses Add.
    void clickAdd(const QString &missionFile)
    {
        QTreeWidgetItem *item = row(missionFile, 1);
        ASSERT_NE(item, nullptr) << missionFile.toStdString();
        QTreeWidget *tree = window->campaignTree;
        tree->scrollToItem(item);
        QTest::mouseClick(
            tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        ASSERT_EQ(tree->currentItem(), item);
        ASSERT_TRUE(window->addButton->isEnabled());
        QTest::mouseClick(window->addButton, Qt::LeftButton);
    }

    std::map<QString, QByteArray> catalogue() const
    {
        std::map<QString, QByteArray> files;
        for (const QString &stem : kStems) {
            for (const QString &name : { internalFile(stem), russianFile(stem), englishFile(stem) })
                files[name] = folder.read(name);
        }
        return files;
    }

    GameFolder folder;
    RecordingDesktop desktop { folder.folder() };
    LauncherState state;
    std::unique_ptr<AddonCampaignsWindow> window;
};

struct EncodingCase {
    const char *name;
    const char *codePage;
    bool english;
    const char *title;
    // Whether the Russian file, whose old lines are Cyrillic, can stay in
    // the code page or must become UTF-8 behind a mark.
    bool russianWithMark;
    const char *summary;
};

const EncodingCase kEncodings[] = {
    { "LatinCodePage", "windows-1252", true, "Lighthouse Run", true,
        "\"Lighthouse Run\" was added to the map lists.\n"
        "Campaign: maps added: 2.\nVersus: maps added: 2.\nSurvival: maps added: 1.\n"
        "Realism: maps added: 2.\nScavenge: maps added: 1." },
    { "CyrillicCodePage", "windows-1251", false, "Маяк", false,
        "Кампания \"Маяк\" добавлена в списки карт.\n"
        "Кооператив: добавлено карт: 2.\nСражение: добавлено карт: 2.\n"
        "Выживание: добавлено карт: 1.\nРеализм: добавлено карт: 2.\nСбор: добавлено карт: 1." },
};

class AddEncoding : public CampaignWindowTest,
                    public ::testing::WithParamInterface<EncodingCase> { };

TEST_P(AddEncoding, AppendsEveryModesMapsToAllThreeFiles)
{
    const EncodingCase &c = GetParam();
    setSystemCodePageOverride(c.codePage);
    const QString title = qs(c.title);
    addCampaign(QStringLiteral("left4dead2/addons/lighthouse.vpk"), title, lighthouseModes());
    open(c.english);
    QSignalSpy changed(window.get(), &AddonCampaignsWindow::mapListsChanged);
    clickAdd(QStringLiteral("missions/campaign.txt"));

    // mode stem -> the maps it gains, in chapter order
    const std::map<QString, std::vector<std::pair<const char *, const char *>>> gained = {
        { QStringLiteral("coop"), { { "lh_1", "Pier" }, { "lh_2", "Cliffs" } } },
        { QStringLiteral("vs"), { { "lh_1", "Pier" }, { "lh_2", "Cliffs" } } },
        { QStringLiteral("sv"), { { "lh_3", "Lighthouse" } } },
        { QStringLiteral("real"), { { "lh_1", "Pier" }, { "lh_2", "Cliffs" } } },
        { QStringLiteral("sbor"), { { "lh_2", "Cliffs" } } },
    };
    for (const auto &[stem, maps] : gained) {
        SCOPED_TRACE(stem.toStdString());
        QString internal = stem + QStringLiteral("_map1\r\n");
        QString russian = QStringLiteral("Карта %1\r\n").arg(stem);
        QString english = QStringLiteral("Map ") + stem;
        for (const auto &[map, chapter] : maps) {
            const QString shown = title + QStringLiteral(" - ") + qs(chapter);
            internal += qs(map) + QStringLiteral("\r\n");
            russian += shown + QStringLiteral("\r\n");
            english += QStringLiteral("\r\n") + shown; // still without a final break
        }
        EXPECT_EQ(folder.read(internalFile(stem)), internal.toLatin1());
        EXPECT_EQ(folder.read(russianFile(stem)),
            c.russianWithMark ? withMark(russian) : inCodePage(c.codePage, russian));
        EXPECT_EQ(folder.read(englishFile(stem)), inCodePage(c.codePage, english));
    }

    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, qs(c.summary));
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Information);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toStringList(), kStems);
    // The rows now count the maps as held.
    const QTreeWidgetItem *campaign = row(QStringLiteral("missions/campaign.txt"), 1);
    ASSERT_NE(campaign, nullptr);
    EXPECT_EQ(rowTexts(campaign).mid(2),
        (QStringList { qs("2/2"), qs("2/2"), qs("1/1"), qs("2/2"), qs("1/1") }));
}

INSTANTIATE_TEST_SUITE_P(Encodings, AddEncoding, ::testing::ValuesIn(kEncodings),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CampaignWindowTest, FilesOutOfStepInAModeThatGainsMapsRefuseTheWholeAdd)
{
    folder.write(russianFile(QStringLiteral("vs")), withMark(qs("Карта vs\r\nЛишняя\r\n")));
    // Survival's files disagree too, but its map is there already: it gains
    // nothing, so it is no reason to refuse.
    folder.write(internalFile(QStringLiteral("sv")), "sv_map1\r\nLH_3\r\n");
    addCampaign(QStringLiteral("left4dead2/addons/lighthouse.vpk"), qs("Lighthouse Run"),
        lighthouseModes());
    const std::map<QString, QByteArray> before = catalogue();
    open(true);
    clickAdd(QStringLiteral("missions/campaign.txt"));

    EXPECT_EQ(catalogue(), before);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text,
        qs("The map lists of these modes have different numbers of lines, so the new maps would "
           "not be paired with their names:\n"
           "Versus: \"launcher_config\\map_vs_ori.txt\" (lines: 1), "
           "\"launcher_config\\map_vs.txt\" (lines: 2), "
           "\"launcher_config\\map_vs_eng.txt\" (lines: 1)\n"
           "Nothing was added."));
    EXPECT_EQ(desktop.messages[0].title, qs("Error"));
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Warning);

    // Put back in step, the same Add goes through, survival left alone.
    folder.write(russianFile(QStringLiteral("vs")), withMark(qs("Карта vs\r\n")));
    clickAdd(QStringLiteral("missions/campaign.txt"));
    EXPECT_EQ(folder.read(internalFile(QStringLiteral("vs"))), "vs_map1\r\nlh_1\r\nlh_2\r\n");
    EXPECT_EQ(folder.read(internalFile(QStringLiteral("sv"))), "sv_map1\r\nLH_3\r\n");
}

TEST_F(CampaignWindowTest, AFileThatFailsInTheLastModeLeavesEveryModeAsItWas)
{
    folder.remove(englishFile(QStringLiteral("sbor")));
    folder.makeDir(englishFile(QStringLiteral("sbor")));
    addCampaign(QStringLiteral("left4dead2/addons/lighthouse.vpk"), qs("Lighthouse Run"),
        lighthouseModes());
    open(true);
    std::map<QString, QByteArray> before = catalogue();
    clickAdd(QStringLiteral("missions/campaign.txt"));

    EXPECT_EQ(catalogue(), before);
    const std::vector<RecordedMessage> errors = desktop.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].text.startsWith(qs("Cannot open file \"")))
        << errors[0].text.toStdString();
    EXPECT_EQ(desktop.messages.size(), 1u); // no summary after the error
}

TEST_F(CampaignWindowTest, MapsTheListsHoldAreNotAddedAgain)
{
    // Held under another case: the game's file names are not case-sensitive.
    folder.write(internalFile(QStringLiteral("coop")), "coop_map1\r\nLH_1\r\n");
    folder.write(englishFile(QStringLiteral("coop")), "Map coop\r\nPier\r\n");
    folder.write(russianFile(QStringLiteral("coop")), withMark(qs("Карта coop\r\nПричал\r\n")));
    MissionModes modes;
    modes.coop = { { qs("lh_1"), qs("Pier") }, { qs("lh_2"), qs("Cliffs") } };
    addCampaign(QStringLiteral("left4dead2/addons/workshop/123.vpk"), qs("Run"), modes);
    open(true);
    EXPECT_EQ(rowTexts(row(QStringLiteral("lh_1"), 1)).mid(2),
        (QStringList { qs("listed"), QString(), QString(), qs("to add"), QString() }));
    EXPECT_EQ(rowTexts(row(QStringLiteral("lh_2"), 1)).mid(2),
        (QStringList { qs("to add"), QString(), QString(), qs("to add"), QString() }));

    clickAdd(QStringLiteral("missions/campaign.txt"));
    EXPECT_EQ(folder.read(internalFile(QStringLiteral("coop"))), "coop_map1\r\nLH_1\r\nlh_2\r\n");
    EXPECT_EQ(
        folder.read(englishFile(QStringLiteral("coop"))), "Map coop\r\nPier\r\nRun - Cliffs\r\n");
    EXPECT_EQ(folder.read(internalFile(QStringLiteral("real"))), "real_map1\r\nlh_1\r\nlh_2\r\n");
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text,
        qs("\"Run\" was added to the map lists.\n"
           "Campaign: maps added: 1, already there: 1.\nRealism: maps added: 2."));

    const std::map<QString, QByteArray> before = catalogue();
    clickAdd(QStringLiteral("missions/campaign.txt"));
    EXPECT_EQ(catalogue(), before);
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[1].text,
        qs("Every map of \"Run\" is in the lists already; nothing was added.\n"
           "Campaign: already there: 2.\nRealism: already there: 2."));
}

TEST_F(CampaignWindowTest, ChaptersWithABadMapOrAMultiLineNameAreRefusedAndNamed)
{
    MissionModes modes;
    // A "\n" in a mission file is an escape the reader turns into a line break.
    modes.coop = { { qs("lh_1"), qs("Pier") }, { qs("lh 2"), qs("Cliffs") },
        { qs("+exec"), qs("Trap") }, { qs("lh_4"), qs("Two\\nlines") } };
    addCampaign(QStringLiteral("left4dead2/addons/mixed.vpk"), qs("Run"), modes);
    open(false);
    EXPECT_EQ(row(QStringLiteral("lh 2"), 1)->text(2), qs("отклонена"));
    EXPECT_EQ(row(QStringLiteral("lh_4"), 1)->text(0), qs("Run - Two\\nlines"));

    clickAdd(QStringLiteral("missions/campaign.txt"));
    EXPECT_EQ(folder.read(internalFile(QStringLiteral("coop"))), "coop_map1\r\nlh_1\r\n");
    EXPECT_EQ(folder.read(englishFile(QStringLiteral("coop"))), "Map coop\r\nRun - Pier");
    ASSERT_EQ(desktop.messages.size(), 1u);
    const QString bad = qs("в имени карты допустимы только латинские буквы, цифры, \"_\", \"-\" "
                           "и \".\", и оно не может начинаться с \"-\" или \"+\"");
    EXPECT_EQ(desktop.messages[0].text,
        qs("Кампания \"Run\" добавлена в списки карт.\n"
           "Кооператив: добавлено карт: 1.\nРеализм: добавлено карт: 1.\nНе добавлены:\n")
            + qs("- \"Run - Cliffs\" (lh 2): ") + bad + qs(".\n") + qs("- \"Run - Trap\" (+exec): ")
            + bad + qs(".\n")
            + qs("- \"Run - Two\\nlines\" (lh_4): в названии есть перенос строки или другой "
                 "управляющий символ."));
}

TEST_F(CampaignWindowTest, ListsEveryPackageWithItsCampaignsModesOrError)
{
    MissionModes survival;
    survival.survival = { { qs("harbor_sv"), qs("Harbor") } };
    addCampaign(
        QStringLiteral("left4dead2/addons/workshop/1000000001.vpk"), qs("Harbor Stand"), survival);
    addPackage(QStringLiteral("left4dead2/addons/maps_only.vpk"),
        { { qs("maps/arena_a.bsp"), "VBSP" }, { qs("maps/arena_b.bsp"), "VBSP" } });
    folder.write(QStringLiteral("left4dead2/addons/broken.vpk"), "<b>not a package</b>");
    open(true);

    EXPECT_EQ(window->statusLabel->text(), qs("Addons: 3, campaigns: 1."));
    const QTreeWidgetItem *broken = row(qs("broken.vpk"));
    ASSERT_NE(broken, nullptr);
    ASSERT_EQ(broken->childCount(), 1);
    EXPECT_TRUE(broken->child(0)->text(0).startsWith(qs("Error: Package \"")))
        << broken->child(0)->text(0).toStdString();
    EXPECT_EQ(
        row(qs("maps_only.vpk"))->child(0)->text(0), qs("No campaign; maps: arena_a, arena_b."));
    const QTreeWidgetItem *harbor = row(qs("missions/campaign.txt"), 1);
    ASSERT_NE(harbor, nullptr);
    EXPECT_EQ(rowTexts(harbor),
        (QStringList { qs("Harbor Stand"), qs("missions/campaign.txt"), QString(), QString(),
            qs("0/1"), QString(), QString() }));

    // The error names the package and is shown as it is, markup and all.
    window->campaignTree->setCurrentItem(broken->child(0));
    EXPECT_EQ(window->detailsLabel->textFormat(), Qt::PlainText);
    EXPECT_TRUE(window->detailsLabel->text().contains(qs("left4dead2/addons/broken.vpk")));
    EXPECT_FALSE(window->addButton->isEnabled());
}

TEST_F(CampaignWindowTest, NoAddonFoldersSaySoAndRescanFindsNewPackages)
{
    open(false);
    EXPECT_EQ(window->campaignTree->topLevelItemCount(), 0);
    EXPECT_EQ(window->statusLabel->text(),
        qs("В папках left4dead2\\addons и left4dead2\\addons\\workshop нет аддонов."));
    EXPECT_FALSE(window->addButton->isEnabled());

    addCampaign(QStringLiteral("left4dead2/addons/lighthouse.vpk"), qs("Lighthouse Run"),
        lighthouseModes());
    QTest::mouseClick(window->rescanButton, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !window->scanning(); }));
    EXPECT_EQ(window->statusLabel->text(), qs("Аддонов: 1, кампаний: 1."));
    EXPECT_NE(row(qs("missions/campaign.txt"), 1), nullptr);
}

} // namespace
