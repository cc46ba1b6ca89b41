/*
 * Builds and reads the A2S_INFO exchange: the request with its optional challenge, the challenge
 * answer, and the info answer. Each parser checks the 5-byte header and then reads the body
 * through one a2s::Reader. Each encoder writes the same fields in the same order, so parsing an
 * encoding gives the ServerInfo back. The optional fields after the version are tied to their flag
 * bits by readExtraData when reading and by announcedFields when writing.
 */
#include "query/a2s_info.h"

#include "query/a2s_wire.h"

#include <algorithm>

namespace corvane {

namespace {

constexpr char kInfoRequestType = 0x54;
constexpr char kInfoAnswerType = 0x49;
constexpr char kChallengeType = 0x41;
constexpr qsizetype kChallengeBytes = 4;

// The fields follow in this fixed order, which is not the order of their bit values (0x80, 0x10,
// 0x40, 0x20, 0x01). Every flag bit is kept in extraDataFlags, unknown ones too, so encoding can
// repeat them.
void readExtraData(a2s::Reader &in, ServerInfo &info)
{
    const quint8 flags = in.byte();
    info.extraDataFlags = flags;
    if (flags & ServerInfo::kHasGamePort)
        info.gamePort = quint16(in.littleEndian(2));
    if (flags & ServerInfo::kHasSteamId)
        info.steamId = in.littleEndian(8);
    if (flags & ServerInfo::kHasSourceTv) {
        info.sourceTvPort = quint16(in.littleEndian(2));
        info.sourceTvName = in.string();
    }
    if (flags & ServerInfo::kHasKeywords)
        info.keywords = in.string();
    if (flags & ServerInfo::kHasGameId)
        info.gameId = in.littleEndian(8);
}

// A count that does not fit in one byte is written at its nearest bound: 300 goes out as 255, and
// -1 goes out as 0.
char countByte(int count)
{
    return char(std::clamp(count, 0, 255));
}

quint8 announcedFields(const ServerInfo &info)
{
    // Starts from the flags a parse kept, so bits of no known field survive. Then each optional
    // field that is set adds its bit; for example, no stored flags and a gamePort of 27015 give
    // 0x80.
    quint8 flags = info.extraDataFlags.value_or(0);
    if (info.gamePort)
        flags |= ServerInfo::kHasGamePort;
    if (info.steamId)
        flags |= ServerInfo::kHasSteamId;
    if (info.sourceTvPort)
        flags |= ServerInfo::kHasSourceTv;
    if (info.keywords)
        flags |= ServerInfo::kHasKeywords;
    if (info.gameId)
        flags |= ServerInfo::kHasGameId;
    return flags;
}

} // namespace

QByteArray infoRequest(QByteArrayView challenge)
{
    QByteArray request = a2s::packetStart(kInfoRequestType);
    request += "Source Engine Query";
    // The query text ends in a NUL, and an empty challenge adds no bytes after it.
    request += '\0';
    request.append(challenge);
    return request;
}

std::optional<QByteArray> parseChallengeAnswer(QByteArrayView packet)
{
    // A challenge answer is exactly the 5 header bytes plus the 4 challenge bytes; a longer or
    // shorter packet is not taken as a challenge.
    if (!a2s::hasHeader(packet, kChallengeType) || packet.size() != 5 + kChallengeBytes)
        return std::nullopt;
    return packet.sliced(5).toByteArray();
}

QByteArray encodeChallengeAnswer(QByteArrayView challenge)
{
    QByteArray out = a2s::packetStart(kChallengeType);
    out.append(challenge);
    return out;
}

std::optional<ServerInfo> parseInfoAnswer(QByteArrayView packet)
{
    if (!a2s::hasHeader(packet, kInfoAnswerType))
        return std::nullopt;
    a2s::Reader in(packet.sliced(5));
    ServerInfo info;
    info.protocol = in.byte();
    info.name = in.string();
    info.map = in.string();
    info.folder = in.string();
    info.game = in.string();
    info.appId = quint16(in.littleEndian(2));
    info.players = in.byte();
    info.maxPlayers = in.byte();
    info.bots = in.byte();
    info.serverType = char(in.byte());
    info.environment = char(in.byte());
    info.password = in.byte() != 0;
    info.vac = in.byte() != 0;
    info.version = in.string();
    // Older servers end here; the flags byte exists only when more follows.
    if (in.ok() && !in.atEnd())
        readExtraData(in, info);
    // This one check covers every read above, so a packet cut short anywhere, the extra fields
    // included, is refused.
    if (!in.ok())
        return std::nullopt;
    return info;
}

QByteArray encodeInfoAnswer(const ServerInfo &info)
{
    QByteArray out = a2s::packetStart(kInfoAnswerType);
    out += char(info.protocol);
    a2s::appendString(out, info.name);
    a2s::appendString(out, info.map);
    a2s::appendString(out, info.folder);
    a2s::appendString(out, info.game);
    a2s::appendLittleEndian(out, info.appId, 2);
    out += countByte(info.players);
    out += countByte(info.maxPlayers);
    out += countByte(info.bots);
    out += info.serverType;
    out += info.environment;
    out += char(info.password ? 1 : 0);
    out += char(info.vac ? 1 : 0);
    a2s::appendString(out, info.version);
    const quint8 flags = announcedFields(info);
    // With neither stored flags nor an optional field, the answer ends after the version, as an
    // older server's does. A stored flags byte of 0 is still written, so it parses back as 0 and
    // not as absent.
    if (!info.extraDataFlags && flags == 0)
        return out;
    out += char(flags);
    if (flags & ServerInfo::kHasGamePort)
        a2s::appendLittleEndian(out, info.gamePort.value_or(0), 2);
    if (flags & ServerInfo::kHasSteamId)
        a2s::appendLittleEndian(out, info.steamId.value_or(0), 8);
    if (flags & ServerInfo::kHasSourceTv) {
        a2s::appendLittleEndian(out, info.sourceTvPort.value_or(0), 2);
        a2s::appendString(out, info.sourceTvName);
    }
    if (flags & ServerInfo::kHasKeywords)
        a2s::appendString(out, info.keywords.value_or(QString()));
    if (flags & ServerInfo::kHasGameId)
        a2s::appendLittleEndian(out, info.gameId.value_or(0), 8);
    return out;
}

} // namespace corvane
