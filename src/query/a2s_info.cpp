#include "query/a2s_info.h"

namespace corvane {

namespace {

constexpr char kSinglePacket[] = "\xFF\xFF\xFF\xFF";
constexpr char kInfoRequestType = 0x54;
constexpr char kInfoAnswerType = 0x49;
constexpr char kChallengeType = 0x41;
constexpr qsizetype kChallengeBytes = 4;

bool hasHeader(QByteArrayView packet, char type)
{
    return packet.size() >= 5 && packet.first(4) == QByteArrayView(kSinglePacket, 4)
        && packet.at(4) == type;
}

// Reads little-endian fields off the front of a packet. The first read past
// the end marks the reader failed, so a parse checks once at the end.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : bytes_(bytes) { }

    bool ok() const { return ok_; }
    bool atEnd() const { return pos_ >= bytes_.size(); }

    quint8 byte()
    {
        if (!take(1))
            return 0;
        return quint8(bytes_.at(pos_ - 1));
    }

    quint64 littleEndian(qsizetype size)
    {
        if (!take(size))
            return 0;
        quint64 value = 0;
        for (qsizetype i = 0; i < size; ++i)
            value |= quint64(quint8(bytes_.at(pos_ - size + i))) << (8 * i);
        return value;
    }

    QString string()
    {
        if (!ok_)
            return {};
        const qsizetype end = bytes_.indexOf('\0', pos_);
        if (end < 0) {
            ok_ = false;
            return {};
        }
        const QString text = QString::fromUtf8(bytes_.sliced(pos_, end - pos_));
        pos_ = end + 1;
        return text;
    }

private:
    bool take(qsizetype size)
    {
        if (!ok_ || bytes_.size() - pos_ < size) {
            ok_ = false;
            return false;
        }
        pos_ += size;
        return true;
    }

    QByteArrayView bytes_;
    qsizetype pos_ = 0;
    bool ok_ = true;
};

void readExtraData(Reader &in, ServerInfo &info)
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

} // namespace

QByteArray infoRequest(QByteArrayView challenge)
{
    QByteArray request(kSinglePacket, 4);
    request += kInfoRequestType;
    request += "Source Engine Query";
    request += '\0';
    request.append(challenge);
    return request;
}

std::optional<QByteArray> parseChallengeAnswer(QByteArrayView packet)
{
    if (!hasHeader(packet, kChallengeType) || packet.size() != 5 + kChallengeBytes)
        return std::nullopt;
    return packet.sliced(5).toByteArray();
}

std::optional<ServerInfo> parseInfoAnswer(QByteArrayView packet)
{
    if (!hasHeader(packet, kInfoAnswerType))
        return std::nullopt;
    Reader in(packet.sliced(5));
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
    if (!in.ok())
        return std::nullopt;
    return info;
}

} // namespace corvane
