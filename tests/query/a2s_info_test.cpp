/*
 * Tests the A2S_INFO packet code: parseInfoAnswer turning a server's answer into ServerInfo,
 * encodeInfoAnswer writing one back, infoRequest building the query, and the challenge answer
 * pair. Two hand-built packets serve as fixtures, one with every extra field and one from a server
 * that stops after the version; most cases cut, extend or patch them and compare field by field.
 * Round trips tie encoder and parser together, so a change to either must keep parsing an encoded
 * answer equal to what was encoded.
 */
#include "query/a2s_info.h"

#include "common/text_excerpt.h"
#include "packet_bytes.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using test::bytes;
using test::cString;

// Every field set, with values that show a wrong byte order, a sign
// extension or a field read from the wrong place.
QByteArray answerWithEveryExtraField()
{
    // Multi-byte fields are little-endian: 0x87 0x69 is 0x6987, 27015. The high 0xFF and 0x88
    // bytes in the SteamID show up as a sign extension if a byte is read as signed.
    return bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0x49, 17 }) + cString("Srv \xD0\xA1") // "Srv С"
        + cString("c5m1_waterfront") + cString("left4dead2") + cString("L4D2")
        + bytes({ 0x26, 0x02 }) // app id 550
        + bytes({ 4, 200, 1 }) // players, max players, bots
        + bytes({ 'd', 'w', 1, 0 }) // dedicated, Windows, password, no VAC
        + cString("2.2.4.0") + bytes({ 0xF1 }) // every flag
        + bytes({ 0x87, 0x69 }) // game port 27015
        + bytes({ 0x01, 0x02, 0x03, 0xFF, 0x05, 0x06, 0x07, 0x88 }) // SteamID
        + bytes({ 0x8C, 0x69 }) + cString("TV") // SourceTV port 27020 and name
        + cString("coop,empty") // keywords
        + bytes({ 0x26, 0x02, 0, 0, 0, 0, 0, 0x90 }); // game id
}

QByteArray answerWithoutExtraData()
{
    // The packet simply ends after the version with no flags byte, so every optional field must
    // stay unset.
    return bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0x49, 17 }) + cString("Srv") + cString("c1m1_hotel")
        + cString("left4dead2") + cString("Left 4 Dead 2") + bytes({ 0x26, 0x02, 0, 8, 0 })
        + bytes({ 'l', 'l', 0, 1 }) + cString("2.2.4.0");
}

TEST(A2sInfoTest, ReadsEveryFieldOfAFullAnswer)
{
    const std::optional<ServerInfo> info = parseInfoAnswer(answerWithEveryExtraField());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->protocol, 17);
    EXPECT_EQ(info->name, QStringLiteral("Srv \u0421"));
    EXPECT_EQ(info->map, QStringLiteral("c5m1_waterfront"));
    EXPECT_EQ(info->folder, QStringLiteral("left4dead2"));
    EXPECT_EQ(info->game, QStringLiteral("L4D2"));
    EXPECT_EQ(info->appId, 550);
    EXPECT_EQ(info->players, 4);
    EXPECT_EQ(info->maxPlayers, 200);
    EXPECT_EQ(info->bots, 1);
    // humans is players minus bots: 4 - 1 = 3.
    EXPECT_EQ(info->humans(), 3);
    EXPECT_EQ(info->serverType, 'd');
    EXPECT_EQ(info->environment, 'w');
    EXPECT_TRUE(info->password);
    EXPECT_FALSE(info->vac);
    EXPECT_EQ(info->version, QStringLiteral("2.2.4.0"));
    EXPECT_EQ(info->extraDataFlags, 0xF1);
    EXPECT_EQ(info->gamePort, 27015);
    // The eight SteamID bytes read little-endian, so the last byte sent, 0x88, becomes the
    // highest.
    EXPECT_EQ(info->steamId, 0x88070605FF030201ULL);
    EXPECT_EQ(info->sourceTvPort, 27020);
    EXPECT_EQ(info->sourceTvName, QStringLiteral("TV"));
    EXPECT_EQ(info->keywords, QStringLiteral("coop,empty"));
    EXPECT_EQ(info->gameId, 0x9000000000000226ULL);
}

TEST(A2sInfoTest, AnswerEndingAfterTheVersionHasNoExtraData)
{
    const std::optional<ServerInfo> info = parseInfoAnswer(answerWithoutExtraData());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->maxPlayers, 8);
    EXPECT_EQ(info->environment, 'l');
    EXPECT_FALSE(info->password);
    EXPECT_TRUE(info->vac);
    EXPECT_EQ(info->version, QStringLiteral("2.2.4.0"));
    // Optional fields stay empty rather than zero when nothing follows the version.
    EXPECT_FALSE(info->extraDataFlags);
    EXPECT_FALSE(info->gamePort);
    EXPECT_FALSE(info->steamId);
    EXPECT_FALSE(info->sourceTvPort);
    EXPECT_FALSE(info->keywords);
    EXPECT_FALSE(info->gameId);
}

TEST(A2sInfoTest, EachFlagBringsOnlyItsOwnFields)
{
    const QByteArray gamePort = bytes({ 0x88, 0x69 }); // 27016
    const QByteArray steamId = bytes({ 1, 0, 0, 0, 0, 0, 0x40, 0x01 });
    const QByteArray sourceTv = bytes({ 0x8C, 0x69 }) + cString("Fake TV"); // 27020
    const QByteArray keywords = cString("coop,versus");
    const QByteArray gameId = bytes({ 0x26, 0x02, 0, 0, 0, 0, 0, 0 });
    const struct {
        quint8 flags;
        QByteArray extra; // what a server sends after the flags byte
        // Flag bits and their fields: 0x80 game port, 0x10 SteamID, 0x40 SourceTV port and name,
        // 0x20 keywords, 0x01 game id. 0xB1 is 0x80 + 0x20 + 0x10 + 0x01, and its fields follow in
        // the packet's order: port, SteamID, keywords, game id.
        bool port, steamId, sourceTv, keywords, gameId;
    } cases[] = {
        { 0x00, {}, false, false, false, false, false }, // a flags byte announcing nothing
        { 0x80, gamePort, true, false, false, false, false },
        { 0x10, steamId, false, true, false, false, false },
        { 0x40, sourceTv, false, false, true, false, false },
        { 0x20, keywords, false, false, false, true, false },
        { 0x01, gameId, false, false, false, false, true },
        { 0xB1, gamePort + steamId + keywords + gameId, true, true, false, true, true },
        { 0x0E, {}, false, false, false, false, false }, // bits nobody defined
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << int(c.flags));
        const std::optional<ServerInfo> info
            = parseInfoAnswer(answerWithoutExtraData() + char(c.flags) + c.extra);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->extraDataFlags, c.flags);
        EXPECT_EQ(info->gamePort, c.port ? std::optional<quint16>(27016) : std::nullopt);
        // The bytes 1, 0, 0, 0, 0, 0, 0x40, 0x01 read little-endian give 0x0140000000000001.
        EXPECT_EQ(info->steamId, c.steamId ? std::optional(0x0140000000000001ULL) : std::nullopt);
        EXPECT_EQ(info->sourceTvPort, c.sourceTv ? std::optional<quint16>(27020) : std::nullopt);
        EXPECT_EQ(info->sourceTvName, c.sourceTv ? QStringLiteral("Fake TV") : QString());
        EXPECT_EQ(info->keywords,
            c.keywords ? std::optional(QStringLiteral("coop,versus")) : std::nullopt);
        EXPECT_EQ(info->gameId, c.gameId ? std::optional<quint64>(550) : std::nullopt);
        EXPECT_EQ(info->version, QStringLiteral("2.2.4.0"));
    }
}

TEST(A2sInfoTest, EveryCutOfAnAnswerIsRefused)
{
    const QByteArray full = answerWithEveryExtraField();
    const QByteArray version = cString("2.2.4.0");
    // Cut right after the version, the answer is a complete one of an older server.
    const qsizetype olderServerLength = full.indexOf(version) + version.size();
    const QByteArray packets[] = { full, answerWithoutExtraData() };
    for (const QByteArray &packet : packets) {
        // Every prefix shorter than the whole packet, from empty upward, must be refused, except
        // the one that ends exactly after the version.
        for (qsizetype length = 0; length < packet.size(); ++length) {
            SCOPED_TRACE(testing::Message() << "first " << length << " of " << packet.size());
            // A copy of its own, so that a read past the cut is a read past the buffer.
            const QByteArray cut = packet.first(length);
            const std::optional<ServerInfo> info = parseInfoAnswer(cut);
            if (packet == full && length == olderServerLength) {
                ASSERT_TRUE(info);
                EXPECT_FALSE(info->extraDataFlags);
            } else {
                EXPECT_FALSE(info);
            }
        }
    }
}

TEST(A2sInfoTest, RefusesPacketsOfOtherKinds)
{
    // The body is the older answer without its four-byte header and type byte, reused behind each
    // wrong header.
    const QByteArray body = answerWithoutExtraData().sliced(5);
    const struct {
        const char *what;
        QByteArray packet;
    } cases[] = {
        { "split header", bytes({ 0xFE, 0xFF, 0xFF, 0xFF, 0x49 }) + body },
        { "split packet",
            bytes({ 0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 1, 0, 0xE0, 0x04 })
                + answerWithoutExtraData() },
        { "bad single header", bytes({ 0xFF, 0xFF, 0xFF, 0xFE, 0x49 }) + body },
        { "GoldSrc answer", bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0x6D }) + body },
        { "challenge", bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0x41, 1, 2, 3, 4 }) },
        { "header only", bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0x49 }) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(parseInfoAnswer(c.packet));
    }
}

TEST(A2sInfoTest, BadUtf8InANameStillGivesTheAnswer)
{
    QByteArray packet = answerWithoutExtraData();
    packet.replace(cString("Srv"), cString("Bad \xFF name"));
    const std::optional<ServerInfo> info = parseInfoAnswer(packet);
    ASSERT_TRUE(info);
    // The invalid byte becomes U+FFFD, and the next string, the map, still parses from the right
    // place.
    EXPECT_EQ(info->name, QStringLiteral("Bad \uFFFD name"));
    EXPECT_EQ(info->map, QStringLiteral("c1m1_hotel"));
}

// A server's texts show as they read: marks that would turn a name round or
// hide between its letters are dropped as the answer comes in.
TEST(A2sInfoTest, TextsLoseTheMarksThatCouldDisguiseThem)
{
    QByteArray packet = answerWithoutExtraData();
    packet.replace(cString("Srv"), cString("\xE2\x80\xAE" "evil next")); // U+202E first
    packet.replace(cString("c1m1_hotel"),
        cString("c1m1\xE2\x80\x8B_ho\xE2\x81\xA6tel\xEF\xBB\xBF")); // U+200B, U+2066, U+FEFF
    const std::optional<ServerInfo> info = parseInfoAnswer(packet);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->name, QStringLiteral("evil next"));
    EXPECT_EQ(info->map, QStringLiteral("c1m1_hotel"));
}

// 63,000 characters where a name is wanted: every text of the answer is kept
// at a name's length, and the cut never splits a character (here a pair of
// code units that straddles the length).
QString longText()
{
    // One single-unit character then 31500 two-unit emoji make 63001 UTF-16 units.
    return QStringLiteral("\u0419") + QStringLiteral("\U0001F600").repeated(31500);
}

QString longTextAsKept()
{
    // One lead unit plus (kKeptNameLength - 1) / 2 whole pairs; with an even limit the cut at the
    // limit falls between the two halves of an emoji, so one unit less is kept.
    return QStringLiteral("\u0419") + QStringLiteral("\U0001F600").repeated(int(kKeptNameLength - 1) / 2);
}

TEST(A2sInfoTest, EveryTextIsKeptAtANamesLength)
{
    ServerInfo sent;
    for (QString *text : { &sent.name, &sent.map, &sent.folder, &sent.game, &sent.version,
             &sent.sourceTvName })
        *text = longText();
    // Setting the SourceTV port and the keywords makes the encoder announce those fields, so their
    // texts are sent too.
    sent.sourceTvPort = 27020;
    sent.keywords = longText();
    // The encoder sends the full texts; the cut happens as the parser reads them.
    const std::optional<ServerInfo> read = parseInfoAnswer(encodeInfoAnswer(sent));
    ASSERT_TRUE(read);
    const struct {
        const char *field;
        QString text;
    } fields[] = { { "name", read->name }, { "map", read->map }, { "folder", read->folder },
        { "game", read->game }, { "version", read->version },
        { "SourceTV name", read->sourceTvName }, { "keywords", read->keywords.value_or(QString()) } };
    // This holds only for an even kKeptNameLength, which the expected text above relies on.
    ASSERT_EQ(longTextAsKept().size(), kKeptNameLength - 1);
    for (const auto &field : fields) {
        SCOPED_TRACE(field.field);
        EXPECT_EQ(field.text, longTextAsKept());
    }
}

// The fields of answerWithEveryExtraField(), set by hand.
ServerInfo everyField()
{
    // Must match answerWithEveryExtraField byte for byte, as the encoder test checks.
    ServerInfo info;
    info.protocol = 17;
    info.name = QStringLiteral("Srv \u0421");
    info.map = QStringLiteral("c5m1_waterfront");
    info.folder = QStringLiteral("left4dead2");
    info.game = QStringLiteral("L4D2");
    info.appId = 550;
    info.players = 4;
    info.maxPlayers = 200;
    info.bots = 1;
    info.serverType = 'd';
    info.environment = 'w';
    info.password = true;
    info.vac = false;
    info.version = QStringLiteral("2.2.4.0");
    info.extraDataFlags = 0xF1;
    info.gamePort = 27015;
    info.steamId = 0x88070605FF030201ULL;
    info.sourceTvPort = 27020;
    info.sourceTvName = QStringLiteral("TV");
    info.keywords = QStringLiteral("coop,empty");
    info.gameId = 0x9000000000000226ULL;
    return info;
}

TEST(A2sInfoTest, EncoderWritesWhatAServerSends)
{
    EXPECT_EQ(encodeInfoAnswer(everyField()), answerWithEveryExtraField());

    // No optional field set and no flags given, so the encoder must stop right after the version.
    ServerInfo older;
    older.protocol = 17;
    older.name = QStringLiteral("Srv");
    older.map = QStringLiteral("c1m1_hotel");
    older.folder = QStringLiteral("left4dead2");
    older.game = QStringLiteral("Left 4 Dead 2");
    older.appId = 550;
    older.maxPlayers = 8;
    older.serverType = 'l';
    older.environment = 'l';
    older.vac = true;
    older.version = QStringLiteral("2.2.4.0");
    EXPECT_EQ(encodeInfoAnswer(older), answerWithoutExtraData());
}

TEST(A2sInfoTest, EncoderAnnouncesTheFieldsThatAreSet)
{
    ServerInfo info = everyField();
    // With the flags cleared the encoder derives them from the fields that hold values.
    info.extraDataFlags.reset();
    info.steamId.reset();
    info.sourceTvPort.reset();
    info.keywords.reset();
    info.gameId.reset();
    // The game port alone: its flag is written although none was given.
    const std::optional<ServerInfo> portOnly = parseInfoAnswer(encodeInfoAnswer(info));
    ASSERT_TRUE(portOnly);
    EXPECT_EQ(portOnly->extraDataFlags, ServerInfo::kHasGamePort);
    EXPECT_EQ(portOnly->gamePort, 27015);

    // A flag without its field sends the field as zero, so the packet still reads.
    info.gamePort.reset();
    // Given flags are sent as they are even when the field is missing.
    info.extraDataFlags = ServerInfo::kHasSteamId;
    const std::optional<ServerInfo> zeroSteamId = parseInfoAnswer(encodeInfoAnswer(info));
    ASSERT_TRUE(zeroSteamId);
    EXPECT_EQ(zeroSteamId->steamId, 0U);
    EXPECT_FALSE(zeroSteamId->gamePort);
}

TEST(A2sInfoTest, EncoderKeepsOutOfRangeFieldsReadable)
{
    ServerInfo info = everyField();
    // Counts clamp to a byte (300 to 255, -2 to 0), and a NUL inside a name ends it there, so the
    // fields after it still line up.
    info.players = 300;
    info.maxPlayers = -2;
    info.name = QStringLiteral("before") + QChar(u'\0') + QStringLiteral("after");
    const std::optional<ServerInfo> read = parseInfoAnswer(encodeInfoAnswer(info));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->players, 255);
    EXPECT_EQ(read->maxPlayers, 0);
    EXPECT_EQ(read->name, QStringLiteral("before"));
    EXPECT_EQ(read->map, QStringLiteral("c5m1_waterfront"));
}

TEST(A2sInfoTest, ParsedAnswersEncodeToTheSameFields)
{
    QByteArray badUtf8 = answerWithEveryExtraField();
    // Puts a UTF-8 lead byte without its continuation into the SourceTV name.
    badUtf8.replace(cString("TV"), cString("T\xC3V"));
    const QByteArray packets[] = {
        answerWithEveryExtraField(),
        answerWithoutExtraData(),
        answerWithoutExtraData() + char(0x0E), // undefined bits only
        answerWithoutExtraData() + bytes({ 0x80, 1, 2, 0xAA, 0xBB }), // bytes after the last field
        badUtf8,
    };
    for (const QByteArray &packet : packets) {
        SCOPED_TRACE(testing::Message() << QString::fromLatin1(packet.toHex()).toStdString());
        const std::optional<ServerInfo> info = parseInfoAnswer(packet);
        ASSERT_TRUE(info);
        const QByteArray encoded = encodeInfoAnswer(*info);
        const std::optional<ServerInfo> again = parseInfoAnswer(encoded);
        ASSERT_TRUE(again);
        // Parsing can lose bytes (replacement characters, bytes after the last field), so the
        // check is a fixed point after one cycle, not the original packet.
        EXPECT_EQ(*again, *info);
        EXPECT_EQ(encodeInfoAnswer(*again), encoded);
    }
}

TEST(A2sInfoTest, HumansNeverGoBelowZero)
{
    ServerInfo info;
    info.players = 2;
    info.bots = 5;
    // humans stops at zero when bots exceed players.
    EXPECT_EQ(info.humans(), 0);
}

TEST(A2sInfoTest, RequestCarriesTheChallengeBytesAsTheyCame)
{
    const QByteArray plain
        = bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0x54 }) + cString("Source Engine Query");
    EXPECT_EQ(infoRequest(), plain);
    const QByteArray challenge = bytes({ 0x00, 0xFF, 0x00, 0x7F });
    // The challenge is appended after the query string as raw bytes, NUL and 0xFF included.
    EXPECT_EQ(infoRequest(challenge), plain + challenge);
}

TEST(A2sInfoTest, ChallengeAnswerIsWrittenAsItIsRead)
{
    const QByteArray challenge = bytes({ 0, 0xFF, 0, 0x7F });
    EXPECT_EQ(
        encodeChallengeAnswer(challenge), bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0x41 }) + challenge);
}

TEST(A2sInfoTest, ReadsOnlyWholeChallengeAnswers)
{
    const QByteArray header = bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0x41 });
    EXPECT_EQ(
        parseChallengeAnswer(header + bytes({ 0, 0xFF, 0, 0x7F })), bytes({ 0, 0xFF, 0, 0x7F }));
    // Only a single-packet header with type 0x41 followed by exactly four bytes is accepted;
    // anything shorter, longer or of another type gives nothing.
    const struct {
        const char *what;
        QByteArray packet;
    } refused[] = {
        { "three bytes", header + bytes({ 1, 2, 3 }) },
        { "five bytes", header + bytes({ 1, 2, 3, 4, 5 }) },
        { "info answer type", bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0x49, 1, 2, 3, 4 }) },
        { "split header", bytes({ 0xFE, 0xFF, 0xFF, 0xFF, 0x41, 1, 2, 3, 4 }) },
        { "empty", QByteArray() },
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(parseChallengeAnswer(c.packet));
    }
}

} // namespace
} // namespace corvane
