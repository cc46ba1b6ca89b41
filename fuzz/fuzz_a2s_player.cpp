// A2S_PLAYER answers come from any server: any datagram must parse without
// harm, and a list that parses keeps to what the answer holds (at most its
// count, each name at most a kept name's length and free of hidden marks),
// and written back as a server would send it, reads as the same list.

#include "common/hidden_marks.h"
#include "common/text_excerpt.h"
#include "fuzz_check.h"
#include "query/a2s_player.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

using corvane::PlayerInfo;

QString hex(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.toByteArray().toHex());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView packet(data, qsizetype(size));
    const std::optional<QList<PlayerInfo>> players = corvane::parsePlayerAnswer(packet);
    if (!players)
        return 0;
    FUZZ_CHECK(packet.size() >= 6 && packet.first(5) == QByteArrayView("\xFF\xFF\xFF\xFF\x44", 5),
        hex(packet));
    FUZZ_CHECK(players->size() <= quint8(packet.at(5)), hex(packet));
    for (const PlayerInfo &player : *players) {
        FUZZ_CHECK(
            player.name.size() <= corvane::kKeptNameLength, QString::number(player.name.size()));
        FUZZ_CHECK(corvane::withoutHiddenMarks(player.name) == player.name,
            corvane::fuzz::shown(player.name));
    }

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

    // The same entries under a larger count: the list ends where they do.
    if (quint8(packet.at(5)) < 255) {
        QByteArray more = packet.toByteArray();
        more[5] = char(quint8(packet.at(5)) + 1);
        const std::optional<QList<PlayerInfo>> longer = corvane::parsePlayerAnswer(more);
        FUZZ_CHECK(longer && longer->size() >= players->size()
                && corvane::encodePlayerAnswer(longer->first(players->size())) == again,
            hex(packet));
    }
    return 0;
}
