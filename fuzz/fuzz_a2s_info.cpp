// Server answers arrive from anywhere on the network, so any datagram must
// parse without harm; an answer that parses must say exactly what a server
// sending those fields would have meant, so encoding what was read and
// reading it again gives the same fields and the same bytes.
//
// The input is also read as a run of datagrams, cut before every split-part
// header (FE FF FF FF), and fed to the reassembler, whose whole answers go
// through the same checks.

#include "a2s_checks.h"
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

using corvane::ServerInfo;
using corvane::fuzz::checkPlayers;
using corvane::fuzz::hex;
using corvane::fuzz::kSplitPacket;

const QByteArrayView kSinglePacket("\xFF\xFF\xFF\xFF", 4);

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView packet(data, qsizetype(size));
    checkAnswer(packet);
    checkRequest(packet);
    if (packet.contains(kSplitPacket))
        corvane::fuzz::checkSplitDatagrams(packet, checkAnswer);
    return 0;
}
