/*
 * Builds the A2S_PLAYER request, and reads and writes its answer. The answer is a count byte
 * followed, for each player, by a slot byte, a NUL-ended name, a 4-byte score and a 4-byte float
 * of seconds, all little-endian. encodePlayerAnswer writes exactly what parsePlayerAnswer reads.
 */
#include "query/a2s_player.h"

#include "query/a2s_wire.h"

#include <bit>

namespace corvane {

namespace {

constexpr char kPlayerRequestType = 0x55;
constexpr char kPlayerAnswerType = 0x44;
constexpr qsizetype kMaxPlayers = 255;

} // namespace

QByteArray playerRequest(QByteArrayView challenge)
{
    QByteArray request = a2s::packetStart(kPlayerRequestType);
    // With no challenge yet, singlePacketHeader() goes where the challenge would, which asks the
    // server to send one.
    request.append(challenge.isEmpty() ? a2s::singlePacketHeader() : challenge);
    return request;
}

std::optional<QList<PlayerInfo>> parsePlayerAnswer(QByteArrayView packet)
{
    if (!a2s::hasHeader(packet, kPlayerAnswerType))
        return std::nullopt;
    a2s::Reader in(packet.sliced(5));
    const int count = in.byte();
    QList<PlayerInfo> players;
    // count is read from a single byte, so the reservation never exceeds 255 entries.
    players.reserve(count);
    if (!in.ok())
        return std::nullopt;
    // Servers count players still connecting, who have no entry yet: the
    // list ends where the entries do, and an entry cut short is left out.
    for (int i = 0; i < count && !in.atEnd(); ++i) {
        PlayerInfo player;
        player.index = in.byte();
        player.name = in.string();
        // The value passes through quint32 so that a negative score's bits come back as the same
        // negative number.
        player.score = qint32(quint32(in.littleEndian(4)));
        player.durationSeconds = std::bit_cast<float>(quint32(in.littleEndian(4)));
        if (!in.ok())
            break;
        players.append(player);
    }
    return players;
}

QByteArray encodePlayerAnswer(const QList<PlayerInfo> &players)
{
    const qsizetype count = qMin(players.size(), kMaxPlayers);
    QByteArray out = a2s::packetStart(kPlayerAnswerType);
    // count is at most 255 at this point, so it fits in the byte.
    out += char(count);
    for (qsizetype i = 0; i < count; ++i) {
        const PlayerInfo &player = players.at(i);
        out += char(player.index);
        a2s::appendString(out, player.name);
        a2s::appendLittleEndian(out, quint32(player.score), 4);
        a2s::appendLittleEndian(out, std::bit_cast<quint32>(player.durationSeconds), 4);
    }
    return out;
}

} // namespace corvane
