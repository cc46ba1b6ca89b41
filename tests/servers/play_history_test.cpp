#include "servers/play_history.h"

#include "common/failure.h"
#include "support/game_folder.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace corvane;
using namespace corvane::test;

namespace {

QDateTime at(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

ServerAddress address(const char *text)
{
    const std::optional<ServerAddress> parsed = parseServerAddress(QString::fromLatin1(text));
    EXPECT_TRUE(parsed) << text;
    return parsed.value_or(ServerAddress{});
}

QStringList addresses(const PlayHistory &history)
{
    QStringList list;
    for (const PlayHistory::Entry &entry : history.entries())
        list.append(entry.address.text());
    return list;
}

class PlayHistoryTest : public ::testing::Test {
protected:
    PlayHistoryTest() { folder.makeDir(QStringLiteral("launcher_config")); }

    QString fileText() const { return QString::fromUtf8(folder.read(QStringLiteral("launcher_config/history.txt"))); }

    GameFolder folder;
    PlayHistory history;
};

TEST_F(PlayHistoryTest, RecordsTheLatestFirstOncePerServerInTheFile)
{
    int changes = 0;
    QObject::connect(&history, &PlayHistory::changed, &history, [&] { ++changes; });
    history.record(address("127.0.0.1:27015"), QStringLiteral("First\tserver\n"), at(1000));
    history.record(address("127.0.0.2:27015"), QString(), at(2000));
    // The same server written otherwise moves up with its new time.
    history.record(address("127.0.0.1"), QStringLiteral("First again"), at(3000));
    EXPECT_EQ(fileText(),
        QStringLiteral("3000 127.0.0.1 First again\r\n2000 127.0.0.2:27015\r\n"));
    EXPECT_EQ(changes, 3);

    PlayHistory again;
    again.load();
    EXPECT_EQ(addresses(again), (QStringList { QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.2:27015") }));
    EXPECT_EQ(again.entries().front().played, at(3000));
    EXPECT_EQ(again.entries().front().name, QStringLiteral("First again"));
}

TEST_F(PlayHistoryTest, KeepsTheNewestTwoHundred)
{
    for (int i = 1; i <= PlayHistory::kMaxEntries + 5; ++i)
        history.record({QStringLiteral("127.0.%1.%2").arg(i / 250).arg(i % 250), 27015, true}, {}, at(i * 10));
    ASSERT_EQ(int(history.entries().size()), PlayHistory::kMaxEntries);
    EXPECT_EQ(history.entries().front().played, at((PlayHistory::kMaxEntries + 5) * 10));
    EXPECT_EQ(history.entries().back().played, at(6 * 10));
}

TEST_F(PlayHistoryTest, LeavesOutLinesThatAreNoPlainServerAddress)
{
    folder.writeUtf8(QStringLiteral("launcher_config/history.txt"),
        QStringLiteral("junk\r\n50 127.0.0.9:27015 Kept\r\nx 127.0.0.8:27015\r\n"
                       "60 1.2.3.4:x here\r\n-5 127.0.0.7:27015\r\n"));
    history.load();
    EXPECT_EQ(addresses(history), QStringList { QStringLiteral("127.0.0.9:27015") });
}

TEST_F(PlayHistoryTest, SteamsHistoryKeepsItsTimesAndALaterPlayWins)
{
    history.record(address("127.0.0.1:27015"), QStringLiteral("Ours"), at(5000));
    const int merged = history.merge({ { address("127.0.0.1"), QStringLiteral("Steam's"), at(4000) },
        { address("127.0.0.3:27015"), QStringLiteral("Older"), at(1000) } });
    EXPECT_EQ(merged, 1);
    EXPECT_EQ(addresses(history), (QStringList { QStringLiteral("127.0.0.1:27015"), QStringLiteral("127.0.0.3:27015") }));
    EXPECT_EQ(history.entries().front().name, QStringLiteral("Ours"));
    EXPECT_EQ(history.entries().back().played, at(1000));
}

TEST_F(PlayHistoryTest, AFileThatCannotBeWrittenFailsWithTheUsualText)
{
    folder.makeDir(QStringLiteral("launcher_config/history.txt"));
    EXPECT_THROW(history.record(address("127.0.0.1:27015"), {}, at(10)), Failure);
}

} // namespace
