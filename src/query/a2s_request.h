#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace corvane {

// A query as a server receives it; the stand-in servers answer by it.
struct A2sRequest {
    enum class Kind { Info, Players };

    Kind kind = Kind::Info;
    QByteArray challenge; // empty until the client sends the server's challenge back

    bool operator==(const A2sRequest &) const = default;
};

// An A2S_INFO request, bare or with 4 challenge bytes, or an A2S_PLAYER
// request; anything else gives nullopt.
std::optional<A2sRequest> parseRequest(QByteArrayView datagram);

} // namespace corvane
