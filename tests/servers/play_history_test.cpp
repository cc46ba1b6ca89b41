#include "servers/play_history.h"

#include "common/failure.h"
#include "common/text_excerpt.h"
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

// Written by hand or by another program, the file may hold servers in any
// order and many times over: the newest 200 servers are kept, each with its
// latest play.
TEST_F(PlayHistoryTest, KeepsTheNewestServersWhateverTheOrderOfTheLines)
{
    QString text;
    // Oldest first, and each server once more, older, after its latest play.
    for (int i = 1; i <= 300; ++i) {
        const QString server = QStringLiteral("127.0.%1.%2:27015").arg(i / 250).arg(i % 250);
        text += QStringLiteral("%1 %2 Latest %3\r\n").arg(i * 10).arg(server).arg(i);
        text += QStringLiteral("%1 %2 Earlier\r\n").arg(i * 10 - 5).arg(server);
    }
    folder.writeUtf8(QStringLiteral("launcher_config/history.txt"), text);
    history.load();
    ASSERT_EQ(int(history.entries().size()), PlayHistory::kMaxEntries);
    EXPECT_EQ(history.entries().front().played, at(3000));
    EXPECT_EQ(history.entries().front().name, QStringLiteral("Latest 300"));
    EXPECT_EQ(history.entries().back().played, at(1010));
    EXPECT_EQ(history.entries().back().name, QStringLiteral("Latest 101"));
}

// Only the file's first MiB is read; a line that goes on past it is not
// taken half.
TEST_F(PlayHistoryTest, ReadsOnlyTheStartOfAHugeFile)
{
    const QByteArray first = "2000 127.0.0.1:27015 First\r\n";
    QByteArray bytes = first;
    const QByteArray filler = "1 127.0.0.2:27015 " + QByteArray(1000, 'x') + "\r\n";
    while (bytes.size() < 1024 * 1024 - 40)
        bytes += filler;
    // Across the MiB's end: read cut, its address would be whole.
    bytes += "3000 127.0.0.3:27015 " + QByteArray(100, 'y') + "\r\n";
    for (int i = 0; i < 10000; ++i)
        bytes += QByteArray::number(4000 + i) + " 127.0.0.4:27015 Past the cap\r\n";
    folder.write(QStringLiteral("launcher_config/history.txt"), bytes);

    history.load();
    EXPECT_EQ(addresses(history), (QStringList{QStringLiteral("127.0.0.1:27015"), QStringLiteral("127.0.0.2:27015")}));
}

// A name from a server or a file is kept on one line and at most
// kKeptNameLength long, never cut inside a character; an address too long
// to be kept whole is not kept at all.
TEST_F(PlayHistoryTest, BoundsNamesAndLeavesOutOverlongAddresses)
{
    const QString flag = QStringLiteral("\U0001F1F7\U0001F1FA"); // two pairs: one character
    const QString longName = QString(kKeptNameLength - 2, u'n') + flag + QString(50000, u'z');
    const QString longHost = QString(kKeptNameLength, u'h') + QStringLiteral(".example");
    // With its mark: without one the file is read in the system's code page,
    // which on Windows has no flags.
    folder.write(QStringLiteral("launcher_config/history.txt"), "\xEF\xBB\xBF"
        + QStringLiteral("30 %1:27015 Long address\r\n20 127.0.0.1:27015 %2\r\n")
              .arg(longHost, longName)
              .toUtf8());
    history.load();
    ASSERT_EQ(addresses(history), QStringList{QStringLiteral("127.0.0.1:27015")});
    EXPECT_EQ(history.entries().front().name, QString(kKeptNameLength - 2, u'n'));

    history.record(address("127.0.0.2:27015"), QStringLiteral("\tServer\n") + longName, at(40));
    EXPECT_EQ(history.entries().front().name, QStringLiteral("Server ") + QString(kKeptNameLength - 7, u'n'));
    history.record({longHost, 27015, true}, QStringLiteral("Not kept"), at(50));
    EXPECT_EQ(addresses(history), (QStringList{QStringLiteral("127.0.0.2:27015"), QStringLiteral("127.0.0.1:27015")}));
}

TEST_F(PlayHistoryTest, AFileThatCannotBeWrittenFailsWithTheUsualText)
{
    folder.makeDir(QStringLiteral("launcher_config/history.txt"));
    EXPECT_THROW(history.record(address("127.0.0.1:27015"), {}, at(10)), Failure);
}

} // namespace
