// Server answers arrive from anywhere on the network, so any datagram must
// parse without harm; an answer that parses must say exactly what a server
// sending those fields would have meant, so encoding what was read and
// reading it again gives the same fields and the same bytes.
//
// The input is also read as a run of datagrams, cut before every split-part
// header (FE FF FF FF), and fed to the reassembler, whose whole answers go
// through the same checks.

#include "fuzz_check.h"
#include "common/text_excerpt.h"
#include "query/a2s_info.h"
#include "query/a2s_player.h"
#include "query/a2s_request.h"
#include "query/a2s_split.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

using corvane::PlayerInfo;
using corvane::ServerInfo;

const QByteArrayView kSinglePacket("\xFF\xFF\xFF\xFF", 4);
const QByteArrayView kSplitPacket("\xFE\xFF\xFF\xFF", 4);

QString hex(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.toByteArray().toHex());
}

void checkInfo(QByteArrayView packet)
{
    const std::optional<ServerInfo> info = corvane::parseInfoAnswer(packet);
    if (!info)
        return;
    FUZZ_CHECK(packet.size() >= 5 && packet.first(4) == kSinglePacket && packet.at(4) == 0x49,
        hex(packet));
    FUZZ_CHECK(info->players >= 0 && info->players <= 255 && info->maxPlayers >= 0
            && info->maxPlayers <= 255 && info->bots >= 0 && info->bots <= 255,
        corvane::fuzz::shown(info->name));
    FUZZ_CHECK(
        info->humans() >= 0 && info->humans() <= info->players, corvane::fuzz::shown(info->name));

    // However long a server's texts, none is kept longer than a name.
    for (const QString &text : { info->name, info->map, info->folder, info->game, info->version,
             info->sourceTvName, info->keywords.value_or(QString()) })
        FUZZ_CHECK(text.size() <= corvane::kKeptNameLength, QString::number(text.size()));

    const quint8 flags = info->extraDataFlags.value_or(0);
    FUZZ_CHECK(info->gamePort.has_value() == bool(flags & ServerInfo::kHasGamePort), hex(packet));
    FUZZ_CHECK(info->steamId.has_value() == bool(flags & ServerInfo::kHasSteamId), hex(packet));
    FUZZ_CHECK(
        info->sourceTvPort.has_value() == bool(flags & ServerInfo::kHasSourceTv), hex(packet));
    FUZZ_CHECK(info->keywords.has_value() == bool(flags & ServerInfo::kHasKeywords), hex(packet));
    FUZZ_CHECK(info->gameId.has_value() == bool(flags & ServerInfo::kHasGameId), hex(packet));

    // Bytes after the last announced field are ignored, and text that was not
    // valid UTF-8 has been replaced already, so the answer written back from
    // the fields parses to the very same fields, and writes the same bytes.
    const QByteArray again = corvane::encodeInfoAnswer(*info);
    const std::optional<ServerInfo> reparsed = corvane::parseInfoAnswer(again);
    FUZZ_CHECK(reparsed && *reparsed == *info, hex(again));
    FUZZ_CHECK(corvane::encodeInfoAnswer(*reparsed) == again, hex(again));
}

void checkPlayers(QByteArrayView packet)
{
    const std::optional<QList<PlayerInfo>> players = corvane::parsePlayerAnswer(packet);
    if (!players)
        return;
    FUZZ_CHECK(players->size() <= quint8(packet.at(5)), hex(packet));
    // Durations compare as bytes: a NaN that came in must go out unchanged.
    const QByteArray again = corvane::encodePlayerAnswer(*players);
    const std::optional<QList<PlayerInfo>> reparsed = corvane::parsePlayerAnswer(again);
    FUZZ_CHECK(reparsed && reparsed->size() == players->size(), hex(again));
    FUZZ_CHECK(corvane::encodePlayerAnswer(*reparsed) == again, hex(again));
    for (qsizetype i = 0; i < players->size(); ++i) {
        const PlayerInfo &read = players->at(i);
        const PlayerInfo &back = reparsed->at(i);
        FUZZ_CHECK(read.index == back.index && read.name == back.name && read.score == back.score,
            corvane::fuzz::shown(read.name));
    }
}

void checkChallenge(QByteArrayView packet)
{
    const std::optional<QByteArray> challenge = corvane::parseChallengeAnswer(packet);
    if (!challenge)
        return;
    FUZZ_CHECK(challenge->size() == 4 && packet.size() == 9 && packet.sliced(5) == *challenge,
        hex(packet));
    FUZZ_CHECK(corvane::encodeChallengeAnswer(*challenge) == packet, hex(packet));
    const QByteArray request = corvane::infoRequest(*challenge);
    FUZZ_CHECK(request.startsWith(kSinglePacket) && request.endsWith(*challenge), hex(request));
}

void checkRequest(QByteArrayView datagram)
{
    const std::optional<corvane::A2sRequest> request = corvane::parseRequest(datagram);
    if (!request)
        return;
    const QByteArray again = request->kind == corvane::A2sRequest::Kind::Info
        ? corvane::infoRequest(request->challenge)
        : corvane::playerRequest(request->challenge);
    FUZZ_CHECK(again == datagram, hex(datagram));
}

void checkAnswer(QByteArrayView packet)
{
    checkInfo(packet);
    checkPlayers(packet);
    checkChallenge(packet);
}

void checkParts(QByteArrayView input)
{
    corvane::SplitAnswerAssembler assembler;
    qsizetype start = 0;
    while (start < input.size()) {
        qsizetype end = input.indexOf(kSplitPacket, start + 1);
        if (end < 0)
            end = input.size();
        const QByteArrayView datagram = input.sliced(start, end - start);
        const auto outcome = assembler.add(datagram);
        if (outcome.state == corvane::SplitAnswerAssembler::Outcome::State::Whole) {
            if (!datagram.startsWith(kSplitPacket))
                FUZZ_CHECK(outcome.answer == datagram, hex(datagram));
            FUZZ_CHECK(outcome.answer.size() <= corvane::SplitAnswerAssembler::kMaxAnswerBytes,
                QString::number(outcome.answer.size()));
            checkAnswer(outcome.answer);
        }
        start = end;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView packet(data, qsizetype(size));
    checkAnswer(packet);
    checkRequest(packet);
    if (packet.contains(kSplitPacket))
        checkParts(packet);
    return 0;
}
