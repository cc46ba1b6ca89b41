// A2S_PLAYER answers come from any server: any datagram must parse without
// harm, and a list that parses keeps to what the answer holds (at most its
// count, each name at most a kept name's length and free of hidden marks),
// and written back as a server would send it, reads as the same list.

#include "a2s_checks.h"
#include "fuzz_check.h"
#include "query/a2s_player.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using corvane::PlayerInfo;
    using corvane::fuzz::hex;
    const QByteArrayView packet(data, qsizetype(size));
    const std::optional<QList<PlayerInfo>> players = corvane::parsePlayerAnswer(packet);
    if (!players)
        return 0;
    corvane::fuzz::checkPlayers(packet);

    // The same entries under a larger count: the list ends where they do.
    const QByteArray again = corvane::encodePlayerAnswer(*players);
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
