// The game folder found through Steam's library lists under a fake home.

#include "linux/steam_library.h"
#include "linux/steam_places.h"

#include "support/fake_steam.h"
#include "support/named_cases.h"
#include "support/test_text.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace corvane {
namespace {

using test::str;
using corvane::test::PrintTo;

class SteamLibraryTest : public ::testing::Test {
protected:
    // A libraryfolders.vdf in the Steam folder at `root` (relative to home).
    void writeList(const QString &root, const QByteArray &text)
    {
        home_.writeFile(root + QStringLiteral("/steamapps/libraryfolders.vdf"), text);
    }
    QString steam() const { return home_.file(QStringLiteral(".local/share/Steam")); }

    test::FakeSteamHome home_;
};

QByteArray library(int number, const QString &path, const QByteArray &apps)
{
    return "\t\"" + QByteArray::number(number) + "\"\n\t{\n\t\t\"path\"\t\t\"" + path.toUtf8()
        + "\"\n\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n" + apps + "\t\t}\n\t}\n";
}

TEST_F(SteamLibraryTest, FindsTheGameInTheLibraryWhoseAppsHoldIt)
{
    const QString second = home_.file(QStringLiteral("games/SteamLibrary"));
    const QString game = home_.makeLibraryWithGame(second);
    // A folder left behind in the first library, which no longer holds the game.
    home_.makeLibraryWithGame(steam());
    writeList(QStringLiteral(".local/share/Steam"),
              "\"libraryfolders\"\n{\n" + library(0, steam(), "\t\t\t\"228980\"\t\t\"1\"\n")
                  + library(1, second, "\t\t\t\"550\"\t\t\"13000000000\"\n") + "}\n");

    const SteamLibrarySearch search = findGameInSteamLibraries(steamRoots());
    EXPECT_EQ(str(search.gameFolder), str(game));
    EXPECT_EQ(search.looked.last(), game);
}

TEST_F(SteamLibraryTest, TheOldListFormatCountsALibraryWithTheGamesFolder)
{
    const QString other = home_.file(QStringLiteral("mnt/games"));
    const QString game = home_.makeLibraryWithGame(other);
    writeList(QStringLiteral(".local/share/Steam"),
              "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1\"\n\t\"ContentStatsID\"\t\t\"-1\"\n"
              "\t\"1\"\t\t\"" + other.toUtf8() + "\"\n}\n");
    EXPECT_EQ(str(findGameInSteamLibraries(steamRoots()).gameFolder), str(game));
}

// An old-format list names only the libraries added beside Steam's own
// folder, which is a library all the same: the game found there comes first.
TEST_F(SteamLibraryTest, TheOldListFormatLeavesSteamsOwnFolderALibrary)
{
    const QString other = home_.file(QStringLiteral("mnt/games/SteamLibrary"));
    QDir().mkpath(other);
    writeList(QStringLiteral(".local/share/Steam"),
              "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1589046357\"\n"
              "\t\"ContentStatsID\"\t\t\"-4382383870347891239\"\n"
              "\t\"1\"\t\t\"" + other.toUtf8() + "\"\n}\n");
    const QString game = home_.makeLibraryWithGame(steam());

    const SteamLibrarySearch search = findGameInSteamLibraries(steamRoots());
    EXPECT_EQ(str(search.gameFolder), str(game));
    EXPECT_FALSE(search.looked.contains(other + QStringLiteral("/steamapps/common/Left 4 Dead 2")));

    // With the game in both, Steam's own folder is looked at first.
    home_.makeLibraryWithGame(other);
    EXPECT_EQ(str(findGameInSteamLibraries(steamRoots()).gameFolder), str(game));
}

// The list of the Steam folder reached through ~/.steam/steam is read once.
TEST_F(SteamLibraryTest, TheSteamLinkLeadsToTheSameListOnce)
{
    const QString real = home_.file(QStringLiteral("Steam-install"));
    QDir().mkpath(home_.file(QStringLiteral(".steam")));
    QDir().mkpath(home_.file(QStringLiteral(".local/share")));
    ASSERT_TRUE(QFile::link(real, home_.file(QStringLiteral(".steam/steam"))));
    ASSERT_TRUE(QFile::link(real, home_.file(QStringLiteral(".local/share/Steam"))));
    const QString game = home_.makeLibraryWithGame(real);
    writeList(QStringLiteral("Steam-install"),
              "\"libraryfolders\"\n{\n" + library(0, real, "\t\t\t\"550\"\t\t\"1\"\n") + "}\n");

    const SteamLibrarySearch search = findGameInSteamLibraries(steamRoots());
    EXPECT_EQ(str(search.gameFolder), str(game));
    EXPECT_EQ(search.looked.count(game), 1);
}

struct ListCase {
    const char *name;
    std::optional<QByteArray> list; // none: no libraryfolders.vdf
};

class BrokenListTest : public SteamLibraryTest, public ::testing::WithParamInterface<ListCase> {};

// Steam's own folder is its first library: a list that is missing or cannot
// be read still finds a game installed there, and nothing else.
TEST_P(BrokenListTest, FallsBackToTheSteamFolderItself)
{
    if (GetParam().list)
        writeList(QStringLiteral(".local/share/Steam"), *GetParam().list);
    else
        QDir().mkpath(steam());
    SteamLibrarySearch search = findGameInSteamLibraries(steamRoots());
    EXPECT_TRUE(search.gameFolder.isEmpty());
    EXPECT_TRUE(search.looked.contains(steam() + QStringLiteral("/steamapps/libraryfolders.vdf")));
    EXPECT_TRUE(search.looked.contains(steam() + QStringLiteral("/steamapps/common/Left 4 Dead 2")));

    const QString game = home_.makeLibraryWithGame(steam());
    search = findGameInSteamLibraries(steamRoots());
    EXPECT_EQ(str(search.gameFolder), str(game));
}

INSTANTIATE_TEST_SUITE_P(Lists, BrokenListTest,
    ::testing::Values(ListCase{"Missing", std::nullopt}, ListCase{"Empty", QByteArray()},
                      ListCase{"Unclosed", QByteArray("\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\" \"")},
                      ListCase{"NotALibraryList", QByteArray("\"something\" { \"0\" \"/x\" }")},
                      ListCase{"Binary", QByteArray("\x00\x01\x02\xff\xfe", 5)}),
    test::caseName);

TEST_F(SteamLibraryTest, NothingFoundNamesEveryPlaceLookedAt)
{
    const QString elsewhere = home_.file(QStringLiteral("games"));
    writeList(QStringLiteral(".local/share/Steam"),
              "\"libraryfolders\"\n{\n" + library(0, steam(), "\t\t\t\"228980\"\t\t\"1\"\n")
                  + library(1, elsewhere, "\t\t\t\"550\"\t\t\"1\"\n") + "}\n");
    const SteamLibrarySearch search = findGameInSteamLibraries(steamRoots());
    EXPECT_TRUE(search.gameFolder.isEmpty());
    const QString text = gameNotFoundText(search);
    EXPECT_TRUE(text.contains(steam() + QStringLiteral("/steamapps/libraryfolders.vdf")));
    EXPECT_TRUE(text.contains(elsewhere + QStringLiteral("/steamapps/common/Left 4 Dead 2")));
    // Steam folders that are not there are named by their list too.
    EXPECT_TRUE(text.contains(home_.file(QStringLiteral(".steam/steam/steamapps/libraryfolders.vdf"))));
    EXPECT_TRUE(text.contains(QStringLiteral("--game-folder")));
}

// A list naming thousands of libraries (4 MiB of them), or one with a path
// no system takes, is not Steam's: a few are looked at, and the error box
// names the first places, each on one line of a length a person reads.
TEST_F(SteamLibraryTest, AHugeListIsLookedAtInPartAndNamedInShort)
{
    // The old format, which names no apps: every library would be looked at.
    const auto entry = [](int number, const QString &path) {
        return "\t\"" + QByteArray::number(number) + "\"\t\t\"" + path.toUtf8() + "\"\n";
    };
    QByteArray list = "\"LibraryFolders\"\n{\n";
    list += entry(1, home_.file(QStringLiteral("long/")) + QString(5000, u'x'));
    for (int i = 2; i <= 30000; ++i)
        list += entry(i, home_.file(QStringLiteral("games/library-number-%1").arg(i)));
    list += "}\n";
    ASSERT_GT(list.size(), 1 << 20);
    writeList(QStringLiteral(".local/share/Steam"), list);

    const SteamLibrarySearch search = findGameInSteamLibraries(steamRoots());
    EXPECT_TRUE(search.gameFolder.isEmpty());
    EXPECT_LT(search.looked.size(), 100);
    for (const QString &place : search.looked)
        EXPECT_LE(place.size(), 4096 + 40);

    const QString text = gameNotFoundText(search);
    EXPECT_LT(text.count(u'\n'), 20) << str(text);
    EXPECT_LT(text.size(), 4000);
    EXPECT_TRUE(text.contains(steam() + QStringLiteral("/steamapps/libraryfolders.vdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("--game-folder")));
}

TEST_F(SteamLibraryTest, XdgDataHomeMovesSteamsFolder)
{
    test::ScopedEnvironment environment;
    environment.set("XDG_DATA_HOME", home_.file(QStringLiteral("data")).toLocal8Bit());
    EXPECT_EQ(str(steamRoots().constFirst()), str(home_.file(QStringLiteral("data/Steam"))));
    EXPECT_EQ(str(userDataHome()), str(home_.file(QStringLiteral("data"))));
    environment.set("XDG_DATA_HOME", "relative/data");
    EXPECT_EQ(str(userDataHome()), str(home_.file(QStringLiteral(".local/share"))));
}

} // namespace
} // namespace corvane
