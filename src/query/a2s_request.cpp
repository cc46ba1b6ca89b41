#include "query/a2s_request.h"

#include "query/a2s_info.h"
#include "query/a2s_player.h"
#include "query/a2s_wire.h"

namespace corvane {

std::optional<A2sRequest> parseRequest(QByteArrayView datagram)
{
    constexpr qsizetype kChallengeBytes = 4;
    const QByteArray bareInfo = infoRequest();
    if (datagram.startsWith(bareInfo)) {
        const QByteArrayView challenge = datagram.sliced(bareInfo.size());
        if (!challenge.isEmpty() && challenge.size() != kChallengeBytes)
            return std::nullopt;
        return A2sRequest { A2sRequest::Kind::Info, challenge.toByteArray() };
    }
    const QByteArray bareChallenge = playerRequest();
    const qsizetype start = bareChallenge.size() - kChallengeBytes;
    if (datagram.size() == bareChallenge.size()
        && datagram.startsWith(bareChallenge.first(start))) {
        const QByteArrayView challenge = datagram.sliced(start);
        return A2sRequest { A2sRequest::Kind::Players,
            challenge == a2s::singlePacketHeader() ? QByteArray() : challenge.toByteArray() };
    }
    return std::nullopt;
}

} // namespace corvane
