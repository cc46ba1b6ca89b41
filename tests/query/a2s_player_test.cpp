/*
 * Tests parsePlayerAnswer, which reads a player-list answer into a list of PlayerInfo or refuses
 * it, together with encodePlayerAnswer and playerRequest. Hand-built packets are read, and the
 * encoder must write the same bytes, so each side checks the other. Cuts at every length show that
 * a short answer keeps only the entries that came whole. Round trips show that whatever the reader
 * accepts, the encoder writes into bytes the reader returns unchanged.
 */
#include "query/a2s_player.h"

#include "common/text_excerpt.h"
#include "packet_bytes.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <optional>

namespace corvane {

// Lets GoogleTest print a failing PlayerInfo as its four fields; index is widened to int so it
// prints as a number.
void PrintTo(const PlayerInfo &player, std::ostream *out)
{
    *out << '{' << int(player.index) << ", \"" << player.name.toStdString() << "\", "
         << player.score << ", " << player.durationSeconds << '}';
}

namespace {

using test::bytes;
using test::cString;

// Four 0xFF bytes, then the player-answer type byte. Every packet here that should be read starts
// with it, and the count byte follows it, so header plus count is 6 bytes.
const QByteArray kHeader = bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0x44 });

// Two players with values that show a wrong byte order, a lost sign or a
// float read as an integer.
QByteArray twoPlayers()
{
    // Each player is an index byte, a null-ended UTF-8 name, a four-byte score and a four-byte
    // float duration, both low byte first: 0x0C,0,0,0 reads as 12 only in that order.
    return kHeader + bytes({ 2 }) //
        + bytes({ 0 }) + cString("Zoya") + bytes({ 0x0C, 0, 0, 0 }) // score 12
        + bytes({ 0x00, 0xC0, 0xA0, 0x43 }) // 321.5 s
        + bytes({ 7 }) + cString("\xD0\x9F\xD1\x91\xD1\x82\xD1\x80") // "Пётр"
        + bytes({ 0xFD, 0xFF, 0xFF, 0xFF }) // score -3
        + bytes({ 0x00, 0x00, 0xC0, 0x3F }); // 1.5 s
}

// The list that twoPlayers() must parse to. The second name is the same text as the UTF-8 bytes
// written above, so names must be decoded as UTF-8.
const QList<PlayerInfo> kTwoPlayers = {
    { 0, QStringLiteral("Zoya"), 12, 321.5f },
    { 7, QStringLiteral("\u041F\u0451\u0442\u0440"), -3, 1.5f },
};

// One table row: a label for the failure trace, the packet, and the expected result.
struct ReadCase {
    const char *what;
    QByteArray packet;
    std::optional<QList<PlayerInfo>> players; // nullopt: refused
};

TEST(A2sPlayerTest, ReadsPlayerAnswers)
{
    // A missing count, another type byte, a split header or an empty packet refuses the whole
    // packet. An entry cut short is only dropped, so "name without its end" is an empty list.
    // sliced(6) strips header and count, so in the count rows only the count changes: it caps the
    // list but never pads it.
    const ReadCase cases[] = {
        { "no players", kHeader + bytes({ 0 }), QList<PlayerInfo>() },
        { "two players", twoPlayers(), kTwoPlayers },
        { "nameless bot",
            kHeader + bytes({ 1, 0 }) + cString("") + bytes({ 0, 0, 0, 0 })
                + bytes({ 0x00, 0x00, 0x20, 0x41 }),
            QList<PlayerInfo> { { 0, QString(), 0, 10.0f } } },
        { "extremes",
            kHeader + bytes({ 1, 255 }) + cString("x") + bytes({ 0xFF, 0xFF, 0xFF, 0x7F })
                + bytes({ 0, 0, 0, 0 }),
            QList<PlayerInfo> { { 255, QStringLiteral("x"), 2147483647, 0.0f } } },
        { "bad UTF-8 in a name",
            kHeader + bytes({ 1, 0 })
                + cString("A\xFF"
                          "B")
                + bytes({ 1, 0, 0, 0, 0, 0, 0, 0 }),
            QList<PlayerInfo> { { 0, QStringLiteral("A\uFFFDB"), 1, 0.0f } } },
        { "bytes after the last player", twoPlayers() + bytes({ 1, 2, 3 }), kTwoPlayers },
        // Real servers count the players still connecting, who have no entry.
        { "count above the list", kHeader + bytes({ 4 }) + twoPlayers().sliced(6), kTwoPlayers },
        { "count below the list", kHeader + bytes({ 1 }) + twoPlayers().sliced(6),
            kTwoPlayers.first(1) },
        { "no count", kHeader, std::nullopt },
        { "name without its end", kHeader + bytes({ 1, 0, 'A', 'B' }), QList<PlayerInfo>() },
        { "info answer type", bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0x49, 0 }), std::nullopt },
        { "rules answer type", bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0x45, 0, 0 }), std::nullopt },
        { "split header", bytes({ 0xFE, 0xFF, 0xFF, 0xFF, 0x44, 0 }), std::nullopt },
        { "empty", QByteArray(), std::nullopt },
    };
    for (const ReadCase &c : cases) {
        // All rows share one EXPECT, so the trace names the row that failed.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(parsePlayerAnswer(c.packet), c.players);
    }
}

// An answer cut anywhere keeps the entries that came whole before the cut;
// without its count it is no answer.
TEST(A2sPlayerTest, EveryCutOfAnAnswerKeepsTheWholeEntriesBeforeIt)
{
    const QByteArray full = twoPlayers();
    // The one-player encoding is header, count and the first entry, with the same length as the
    // matching prefix of twoPlayers(). Its size is therefore the offset at which the first entry
    // becomes whole.
    const qsizetype firstEnd = encodePlayerAnswer(kTwoPlayers.first(1)).size();
    for (qsizetype length = 0; length < full.size(); ++length) {
        SCOPED_TRACE(testing::Message() << "first " << length << " of " << full.size());
        // A copy of its own, so that a read past the cut is a read past the buffer.
        const QByteArray cut = full.first(length);
        const std::optional<QList<PlayerInfo>> read = parsePlayerAnswer(cut);
        // Lengths 0 to 5 lack the count byte and must be refused. From 6 on, the list is empty
        // until the cut reaches firstEnd and holds one player after it. It never holds two, since
        // length stays below full.size().
        if (length < kHeader.size() + 1)
            EXPECT_FALSE(read);
        else
            EXPECT_EQ(read, kTwoPlayers.first(length < firstEnd ? 0 : 1));
    }
}

// The expected name stops before the 'e'. Cut at kKeptNameLength code units, it would end on a
// bare 'e' with its accent lost, so the letter goes too and kKeptNameLength - 1 remain.
TEST(A2sPlayerTest, ANameIsKeptAtANamesLength)
{
    // 60,000 characters, with an accent on the letter where the cut falls.
    const QString name = QStringLiteral("a").repeated(int(kKeptNameLength) - 1)
        + QStringLiteral("e\u0301") + QStringLiteral("b").repeated(60000);
    // Built with the encoder rather than by hand, since the name is far longer than
    // kKeptNameLength.
    const std::optional<QList<PlayerInfo>> read
        = parsePlayerAnswer(encodePlayerAnswer({ { 0, name, 1, 2.0f } }));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 1);
    EXPECT_EQ(read->first().name, name.first(kKeptNameLength - 1));
}

TEST(A2sPlayerTest, EncoderWritesWhatAServerSends)
{
    // Byte for byte the hand-written packet, so reader and encoder agree on the layout.
    EXPECT_EQ(encodePlayerAnswer(kTwoPlayers), twoPlayers());
    // No players is header plus a zero count.
    EXPECT_EQ(encodePlayerAnswer({}), kHeader + bytes({ 0 }));
}

TEST(A2sPlayerTest, EncoderKeepsToWhatTheAnswerCanHold)
{
    // 300 players, more than the one-byte count can say; only 255 come back.
    QList<PlayerInfo> crowd(300, PlayerInfo { 1, QStringLiteral("p"), 2, 3.0f });
    // The embedded NUL ends the name in the packet. Only "cut" comes back, and the last entry
    // reading back equal shows the fields after it stayed aligned.
    crowd.first().name = QStringLiteral("cut") + QChar(u'\0') + QStringLiteral("here");
    const std::optional<QList<PlayerInfo>> read = parsePlayerAnswer(encodePlayerAnswer(crowd));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), 255);
    EXPECT_EQ(read->first().name, QStringLiteral("cut"));
    // All entries but the first are equal copies, so this checks field values, not which 255 were
    // kept.
    EXPECT_EQ(read->last(), crowd.last());
}

TEST(A2sPlayerTest, ParsedAnswersEncodeToTheSameList)
{
    // The trailing bytes and the odd name and float bytes of the third packet may be changed by
    // the first read. The check therefore starts from the first encoding, not from the packet.
    const QByteArray packets[] = {
        twoPlayers(),
        twoPlayers() + bytes({ 9, 9 }),
        kHeader + bytes({ 1, 0 }) + cString("\xC3") + bytes({ 0, 0, 0, 0x80, 0, 0, 0xC0, 0x7F }),
    };
    for (const QByteArray &packet : packets) {
        SCOPED_TRACE(testing::Message() << QString::fromLatin1(packet.toHex()).toStdString());
        const std::optional<QList<PlayerInfo>> players = parsePlayerAnswer(packet);
        ASSERT_TRUE(players);
        const QByteArray encoded = encodePlayerAnswer(*players);
        // Encode, parse, encode must give the same bytes: the first encoding is a fixed point of
        // the pair.
        EXPECT_EQ(
            encodePlayerAnswer(parsePlayerAnswer(encoded).value_or(QList<PlayerInfo>())), encoded);
    }
}

// Without a challenge, four 0xFF bytes take its place. A given challenge is appended as it is,
// 0x00 and 0x80 included.
TEST(A2sPlayerTest, RequestAsksForAChallengeUntilItHasOne)
{
    const QByteArray start = bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0x55 });
    EXPECT_EQ(playerRequest(), start + bytes({ 0xFF, 0xFF, 0xFF, 0xFF }));
    EXPECT_EQ(playerRequest(bytes({ 0x00, 0x80, 0xFF, 0x01 })),
        start + bytes({ 0x00, 0x80, 0xFF, 0x01 }));
}

} // namespace
} // namespace corvane
