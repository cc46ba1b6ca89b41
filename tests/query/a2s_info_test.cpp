#include "query/a2s_info.h"

#include "support/fake_a2s_server.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace corvane {
namespace {

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (const int value : values)
        out += char(value);
    return out;
}

QByteArray cString(const char *text)
{
    return QByteArray(text) + '\0';
}

// Every field set, with values that show a wrong byte order, a sign
// extension or a field read from the wrong place.
QByteArray answerWithEveryExtraField()
{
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
    EXPECT_EQ(info->humans(), 3);
    EXPECT_EQ(info->serverType, 'd');
    EXPECT_EQ(info->environment, 'w');
    EXPECT_TRUE(info->password);
    EXPECT_FALSE(info->vac);
    EXPECT_EQ(info->version, QStringLiteral("2.2.4.0"));
    EXPECT_EQ(info->extraDataFlags, 0xF1);
    EXPECT_EQ(info->gamePort, 27015);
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
    EXPECT_FALSE(info->extraDataFlags);
    EXPECT_FALSE(info->gamePort);
    EXPECT_FALSE(info->steamId);
    EXPECT_FALSE(info->sourceTvPort);
    EXPECT_FALSE(info->keywords);
    EXPECT_FALSE(info->gameId);
}

TEST(A2sInfoTest, EachFlagBringsOnlyItsOwnFields)
{
    struct Case {
        quint8 flags;
        bool port, steamId, sourceTv, keywords, gameId;
    };
    const Case cases[] = {
        { 0x00, false, false, false, false, false }, // a flags byte announcing nothing
        { 0x80, true, false, false, false, false }, // game port
        { 0x10, false, true, false, false, false }, // SteamID
        { 0x40, false, false, true, false, false }, // SourceTV
        { 0x20, false, false, false, true, false }, // keywords
        { 0x01, false, false, false, false, true }, // game id
        { 0xB1, true, true, false, true, true },
        { 0x0E, false, false, false, false, false }, // bits nobody defined
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << int(c.flags));
        test::FakeServerInfo fake;
        fake.extraDataFlags = c.flags;
        const std::optional<ServerInfo> info = parseInfoAnswer(test::encodeInfoAnswer(fake));
        ASSERT_TRUE(info);
        EXPECT_EQ(info->extraDataFlags, c.flags);
        EXPECT_EQ(info->gamePort, c.port ? std::optional<quint16>(fake.gamePort) : std::nullopt);
        EXPECT_EQ(info->steamId, c.steamId ? std::optional(fake.steamId) : std::nullopt);
        EXPECT_EQ(info->sourceTvPort, c.sourceTv ? std::optional(fake.sourceTvPort) : std::nullopt);
        EXPECT_EQ(info->sourceTvName, c.sourceTv ? QStringLiteral("Fake TV") : QString());
        EXPECT_EQ(info->keywords,
            c.keywords ? std::optional(QStringLiteral("coop,versus")) : std::nullopt);
        EXPECT_EQ(info->gameId, c.gameId ? std::optional(fake.gameId) : std::nullopt);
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
    test::FakeServerInfo fake;
    fake.name = "Bad \xFF name";
    const std::optional<ServerInfo> info = parseInfoAnswer(test::encodeInfoAnswer(fake));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->name, QStringLiteral("Bad \uFFFD name"));
    EXPECT_EQ(info->map, QStringLiteral("c2m1_highway"));
}

TEST(A2sInfoTest, HumansNeverGoBelowZero)
{
    ServerInfo info;
    info.players = 2;
    info.bots = 5;
    EXPECT_EQ(info.humans(), 0);
}

TEST(A2sInfoTest, RequestCarriesTheChallengeBytesAsTheyCame)
{
    const QByteArray plain
        = bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0x54 }) + cString("Source Engine Query");
    EXPECT_EQ(infoRequest(), plain);
    const QByteArray challenge = bytes({ 0x00, 0xFF, 0x00, 0x7F });
    EXPECT_EQ(infoRequest(challenge), plain + challenge);
}

TEST(A2sInfoTest, ReadsOnlyWholeChallengeAnswers)
{
    const QByteArray header = bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0x41 });
    EXPECT_EQ(
        parseChallengeAnswer(header + bytes({ 0, 0xFF, 0, 0x7F })), bytes({ 0, 0xFF, 0, 0x7F }));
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
