// Server answers arrive from anywhere on the network, so any datagram must
// parse without harm; and an answer that parses must say exactly what a
// server sending those fields would have meant.

#include "fuzz_check.h"
#include "query/a2s_info.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

using corvane::ServerInfo;

const QByteArrayView kSinglePacket("\xFF\xFF\xFF\xFF", 4);

void appendLittleEndian(QByteArray &out, quint64 value, int size)
{
    for (int i = 0; i < size; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

void appendString(QByteArray &out, const QString &text)
{
    out += text.toUtf8();
    out += '\0';
}

// The answer a server would send for these fields, written independently of
// the parser so the two check each other.
QByteArray encode(const ServerInfo &info)
{
    QByteArray out = kSinglePacket.toByteArray();
    out += char(0x49);
    out += char(info.protocol);
    appendString(out, info.name);
    appendString(out, info.map);
    appendString(out, info.folder);
    appendString(out, info.game);
    appendLittleEndian(out, info.appId, 2);
    out += char(info.players);
    out += char(info.maxPlayers);
    out += char(info.bots);
    out += info.serverType;
    out += info.environment;
    out += char(info.password ? 1 : 0);
    out += char(info.vac ? 1 : 0);
    appendString(out, info.version);
    if (!info.extraDataFlags)
        return out;
    const quint8 flags = *info.extraDataFlags;
    out += char(flags);
    if (flags & ServerInfo::kHasGamePort)
        appendLittleEndian(out, info.gamePort.value_or(0), 2);
    if (flags & ServerInfo::kHasSteamId)
        appendLittleEndian(out, info.steamId.value_or(0), 8);
    if (flags & ServerInfo::kHasSourceTv) {
        appendLittleEndian(out, info.sourceTvPort.value_or(0), 2);
        appendString(out, info.sourceTvName);
    }
    if (flags & ServerInfo::kHasKeywords)
        appendString(out, info.keywords.value_or(QString()));
    if (flags & ServerInfo::kHasGameId)
        appendLittleEndian(out, info.gameId.value_or(0), 8);
    return out;
}

void checkInfo(QByteArrayView packet)
{
    const std::optional<ServerInfo> info = corvane::parseInfoAnswer(packet);
    if (!info)
        return;
    FUZZ_CHECK(packet.size() >= 5 && packet.first(4) == kSinglePacket && packet.at(4) == 0x49,
        QString::fromLatin1(packet.toByteArray().toHex()));
    FUZZ_CHECK(info->players >= 0 && info->players <= 255 && info->maxPlayers >= 0
            && info->maxPlayers <= 255 && info->bots >= 0 && info->bots <= 255,
        info->name);
    FUZZ_CHECK(info->humans() >= 0 && info->humans() <= info->players, info->name);

    const quint8 flags = info->extraDataFlags.value_or(0);
    FUZZ_CHECK(info->gamePort.has_value() == bool(flags & ServerInfo::kHasGamePort), info->name);
    FUZZ_CHECK(info->steamId.has_value() == bool(flags & ServerInfo::kHasSteamId), info->name);
    FUZZ_CHECK(
        info->sourceTvPort.has_value() == bool(flags & ServerInfo::kHasSourceTv), info->name);
    FUZZ_CHECK(info->keywords.has_value() == bool(flags & ServerInfo::kHasKeywords), info->name);
    FUZZ_CHECK(info->gameId.has_value() == bool(flags & ServerInfo::kHasGameId), info->name);

    // Bytes after the last announced field are ignored, and text that was not
    // valid UTF-8 has been replaced already, so the answer written back from
    // the fields parses to the very same fields.
    const QByteArray again = encode(*info);
    const std::optional<ServerInfo> reparsed = corvane::parseInfoAnswer(again);
    FUZZ_CHECK(reparsed && *reparsed == *info, QString::fromLatin1(again.toHex()));
}

void checkChallenge(QByteArrayView packet)
{
    const std::optional<QByteArray> challenge = corvane::parseChallengeAnswer(packet);
    if (!challenge)
        return;
    FUZZ_CHECK(challenge->size() == 4 && packet.size() == 9 && packet.sliced(5) == *challenge,
        QString::fromLatin1(packet.toByteArray().toHex()));
    const QByteArray request = corvane::infoRequest(*challenge);
    FUZZ_CHECK(request.startsWith(kSinglePacket) && request.endsWith(*challenge),
        QString::fromLatin1(request.toHex()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView packet(data, qsizetype(size));
    checkInfo(packet);
    checkChallenge(packet);
    return 0;
}
