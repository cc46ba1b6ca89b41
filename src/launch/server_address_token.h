#pragma once

#include <QStringView>

namespace corvane {

// One plain server address as the game's "+connect" takes it: a host name,
// an IPv4 address or a bracketed IPv6 address, optionally followed by
// ":port" (1 to 65535), with nothing around it. Such a value can neither split
// into further words on the game's command line nor be read as an option.
bool isPlainServerAddress(QStringView text);

} // namespace corvane
