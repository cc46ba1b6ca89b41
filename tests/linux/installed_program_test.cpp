// A launcher installed as a program keeps the player's files in the data folder.

#include "linux/installed_program.h"

#include "support/fake_steam.h"
#include "support/game_folder.h"
#include "support/named_cases.h"
#include "support/test_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace corvane {
namespace {

using test::PrintTo;
using test::str;

TEST(InstalledProgram, OnlyAnInstalledLayoutWithoutLauncherConfigBesideIt)
{
    test::GameFolder prefix(false);
    const QString program = prefix.file(QStringLiteral("lib/corvane/"));
    prefix.makeDir(QStringLiteral("lib/corvane"));
    EXPECT_TRUE(deliveredConfigOfInstalled(program).isEmpty());

    prefix.makeDir(QStringLiteral("share/corvane/launcher_config"));
    EXPECT_EQ(str(deliveredConfigOfInstalled(program)),
              str(prefix.file(QStringLiteral("share/corvane/launcher_config"))));

    // Copied into a game folder by hand, it is that folder's launcher again.
    prefix.makeDir(QStringLiteral("lib/corvane/launcher_config"));
    EXPECT_TRUE(deliveredConfigOfInstalled(program).isEmpty());
}

TEST(InstalledProgram, SeedsTheDataFolderOnceAndKeepsThePlayersFiles)
{
    test::FakeSteamHome home;
    test::GameFolder delivered(false);
    delivered.write(QStringLiteral("config.ini"), "[config]\r\n");
    delivered.write(QStringLiteral("server.txt"), "Home=127.0.0.1:27015\r\n");
    QFile::setPermissions(delivered.file(QStringLiteral("server.txt")), QFile::ReadOwner);

    const QString data = installedDataFolder();
    EXPECT_EQ(str(data), str(home.file(QStringLiteral(".local/share/corvane"))));
    EXPECT_FALSE(seedDataFolder(delivered.path(), data));
    const QString config = data + QStringLiteral("/launcher_config/");
    EXPECT_EQ(test::entriesOf(config), QStringList({QStringLiteral("config.ini"), QStringLiteral("server.txt")}));
    EXPECT_TRUE(QFileInfo(config + QStringLiteral("server.txt")).permissions() & QFile::WriteOwner);

    QFile::remove(config + QStringLiteral("config.ini"));
    QFile changed(config + QStringLiteral("server.txt"));
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly));
    changed.write("Mine=127.0.0.2:27015\r\n");
    changed.close();
    EXPECT_FALSE(seedDataFolder(delivered.path(), data));
    EXPECT_EQ(test::entriesOf(config), QStringList({QStringLiteral("server.txt")}));
    EXPECT_EQ(delivered.read(QStringLiteral("server.txt")), "Home=127.0.0.1:27015\r\n");
    QFile again(config + QStringLiteral("server.txt"));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), "Mine=127.0.0.2:27015\r\n");
}

TEST(InstalledProgram, AFolderThatCannotBeMadeIsReportedAndLeavesNothingHalfDone)
{
    test::FakeSteamHome home;
    test::GameFolder delivered(false);
    delivered.write(QStringLiteral("config.ini"), "[config]\r\n");
    // A file where the data folder would go.
    home.writeFile(QStringLiteral("blocked"), "x");
    const auto failure = seedDataFolder(delivered.path(), home.file(QStringLiteral("blocked/corvane")));
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->startsWith(QStringLiteral("Cannot create file \""))) << str(*failure);
    EXPECT_TRUE(failure->contains(home.file(QStringLiteral("blocked/corvane/launcher_config")))) << str(*failure);
}

struct LinkCase {
    const char *name;
    QString linkName;  // in the data folder
    bool pointsAtFolder; // else dangling
};

class SeedingThroughALinkTest : public ::testing::TestWithParam<LinkCase> {};

// A link where the first start would empty or fill a folder is refused:
// what it points at, outside the data folder, keeps every file.
TEST_P(SeedingThroughALinkTest, IsRefusedAndWhatItPointsAtIsLeftAlone)
{
    const LinkCase &c = GetParam();
    test::FakeSteamHome home;
    test::GameFolder delivered(false);
    delivered.write(QStringLiteral("config.ini"), "[config]\r\n");
    test::GameFolder elsewhere(false);
    elsewhere.write(QStringLiteral("precious.txt"), "keep me");
    const QString data = installedDataFolder();
    ASSERT_TRUE(QDir().mkpath(data));
    const QString link = data + u'/' + c.linkName;
    const QString pointed = c.pointsAtFolder ? elsewhere.path() : elsewhere.file(QStringLiteral("gone"));
    ASSERT_TRUE(QFile::link(pointed, link));

    const auto failure = seedDataFolder(delivered.path(), data);
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->startsWith(QStringLiteral("Cannot create file \""))) << str(*failure);
    EXPECT_TRUE(failure->contains(link)) << str(*failure);
    EXPECT_TRUE(failure->contains(QStringLiteral("symbolic link"))) << str(*failure);
    EXPECT_EQ(test::entriesOf(elsewhere.path()), QStringList({QStringLiteral("precious.txt")}));
    EXPECT_EQ(elsewhere.read(QStringLiteral("precious.txt")), "keep me");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(str(QFileInfo(link).symLinkTarget()), str(pointed));
    // Nothing was made in its stead: the next start finds the same link.
    EXPECT_EQ(test::entriesOf(data), QStringList({c.linkName}));
    // Nor is anything read or written through it afterwards.
    const bool configIsLink = c.linkName == QStringLiteral("launcher_config");
    EXPECT_EQ(str(dataFolderInUse(delivered.path(), data)),
        str(configIsLink ? QFileInfo(delivered.path()).absolutePath() : data));
}

INSTANTIATE_TEST_SUITE_P(Places, SeedingThroughALinkTest, ::testing::Values(
    LinkCase{"SeedingFolderToAFolder", QStringLiteral("launcher_config.seeding"), true},
    LinkCase{"SeedingFolderDangling", QStringLiteral("launcher_config.seeding"), false},
    LinkCase{"ConfigFolderToAFolder", QStringLiteral("launcher_config"), true},
    LinkCase{"ConfigFolderDangling", QStringLiteral("launcher_config"), false}),
    test::caseName);

} // namespace
} // namespace corvane
