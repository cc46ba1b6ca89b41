#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>
#include <utility>

namespace corvane {

inline constexpr quint16 kDefaultServerPort = 27015;

// "host[:port]" as a player types it: a host name, an IPv4 address or an
// IPv6 address ("[::1]:27016", or bare without a port). The port defaults to
// kDefaultServerPort; the host comes back without brackets.
std::optional<std::pair<QString, quint16>> parseServerAddress(QStringView text);

} // namespace corvane
