#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace corvane {

inline constexpr quint16 kDefaultServerPort = 27015;

struct ServerAddress {
    QString host; // an IPv6 address without its brackets, "%zone" included
    quint16 port = kDefaultServerPort;
    // Written with its port: the text gives it back as the player wrote it.
    bool portGiven = false;

    // As the game and the saved files take it: "host", "host:port",
    // "[ipv6]" or "[ipv6]:port".
    QString text() const;
    // Where it leads: "Host:27015" and "host" are the same server.
    QString key() const;

    // The same server, however written.
    friend bool operator==(const ServerAddress &a, const ServerAddress &b) { return a.key() == b.key(); }
};

// The one grammar of a game server's address, for every place that asks a
// server or hands its address to the game: "host", "host:port",
// "[ipv6]" or "[ipv6]:port". The host is a name of ASCII letters, digits,
// "-" and "_" in dot-separated labels, not beginning with "-"; a name of
// digits and dots only must be an IPv4 address; an IPv6 address is in
// brackets, optionally with a "%zone" of those characters and ".". The port is
// 1 to 65535 in decimal digits, kDefaultServerPort when left out.
//
// What it accepts is one word that the game's command line can neither split
// nor read as an option. Nothing is trimmed: blanks anywhere refuse it.
std::optional<ServerAddress> parseServerAddress(QStringView text);

inline bool isServerAddress(QStringView text)
{
    return parseServerAddress(text).has_value();
}

} // namespace corvane
