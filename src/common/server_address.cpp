#include "common/server_address.h"

#include <QList>

#include <algorithm>

namespace corvane {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(QChar c)
{
    return isAsciiDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The characters of a host name's labels.
bool isNameCharacter(QChar c)
{
    return isAsciiDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'-'
        || c == u'_';
}

std::optional<quint16> parsePort(QStringView text)
{
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), isAsciiDigit))
        return std::nullopt;
    while (text.size() > 1 && text.front() == u'0')
        text = text.sliced(1);
    if (text.size() > 5)
        return std::nullopt;
    const uint port = text.toUInt();
    if (port == 0 || port > 65535)
        return std::nullopt;
    return quint16(port);
}

// Dotted decimal, four numbers of 0 to 255.
bool isIpv4(QStringView text)
{
    const QList<QStringView> parts = text.split(u'.');
    if (parts.size() != 4)
        return false;
    return std::all_of(parts.begin(), parts.end(), [](QStringView part) {
        return !part.isEmpty() && part.size() <= 3
            && std::all_of(part.begin(), part.end(), isAsciiDigit) && part.toInt() <= 255;
    });
}

// Groups of up to four hex digits separated by ":", the last two possibly
// written as an IPv4 address: how many groups that makes, -1 when malformed.
int ipv6GroupCount(QStringView text, bool mayEndInIpv4)
{
    if (text.isEmpty())
        return 0;
    const QList<QStringView> groups = text.split(u':');
    int count = 0;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QStringView group = groups.at(i);
        if (mayEndInIpv4 && i + 1 == groups.size() && group.contains(u'.')) {
            if (!isIpv4(group))
                return -1;
            count += 2;
            continue;
        }
        if (group.isEmpty() || group.size() > 4 || !std::all_of(group.begin(), group.end(), isHexDigit))
            return -1;
        ++count;
    }
    return count;
}

// RFC 4291's text form: eight groups, a run of zero groups written "::" once
// at most, and an optional "%zone". (Qt Network's parser is not used: the
// launcher loads Qt Network only when it goes online.)
bool isIpv6(QStringView text)
{
    const qsizetype zone = text.indexOf(u'%');
    if (zone >= 0) {
        const QStringView name = text.sliced(zone + 1);
        if (name.isEmpty()
            || !std::all_of(name.begin(), name.end(),
                            [](QChar c) { return isNameCharacter(c) || c == u'.'; }))
            return false;
        text = text.first(zone);
    }
    const qsizetype gap = text.indexOf(QStringView(u"::"));
    if (gap < 0)
        return ipv6GroupCount(text, true) == 8;
    if (text.indexOf(QStringView(u"::"), gap + 1) >= 0)
        return false;
    const int before = ipv6GroupCount(text.first(gap), false);
    const int after = ipv6GroupCount(text.sliced(gap + 2), true);
    return before >= 0 && after >= 0 && before + after <= 7;
}

bool isHostName(QStringView host)
{
    if (host.isEmpty() || host.front() == u'-')
        return false;
    const QList<QStringView> labels = host.split(u'.');
    const bool wellFormed = std::all_of(labels.begin(), labels.end(), [](QStringView label) {
        return !label.isEmpty() && std::all_of(label.begin(), label.end(), isNameCharacter);
    });
    if (!wellFormed)
        return false;
    // "300.1.1.1" or "10.0.1" looks like an address, not a name, so it must
    // be a whole, valid one.
    const bool digitsOnly = std::all_of(
        host.begin(), host.end(), [](QChar c) { return isAsciiDigit(c) || c == u'.'; });
    return !digitsOnly || isIpv4(host);
}

std::optional<ServerAddress> withPort(QStringView host, QStringView rest)
{
    if (rest.isEmpty())
        return ServerAddress { host.toString(), kDefaultServerPort, false };
    if (!rest.startsWith(u':'))
        return std::nullopt;
    const std::optional<quint16> port = parsePort(rest.sliced(1));
    if (!port)
        return std::nullopt;
    return ServerAddress { host.toString(), *port, true };
}

} // namespace

QString ServerAddress::text() const
{
    const QString shownHost = host.contains(u':') ? u'[' + host + u']' : host;
    return portGiven ? shownHost + u':' + QString::number(port) : shownHost;
}

QString ServerAddress::key() const
{
    return host.toLower() + u':' + QString::number(port);
}

std::optional<ServerAddress> parseServerAddress(QStringView text)
{
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        if (close < 0 || !isIpv6(text.sliced(1, close - 1)))
            return std::nullopt;
        return withPort(text.sliced(1, close - 1), text.sliced(close + 1));
    }
    // Unbracketed, the only colon is the one before the port: a bare IPv6
    // address could not be told from a host with a port.
    const qsizetype colon = text.indexOf(u':');
    const QStringView host = colon < 0 ? text : text.first(colon);
    if (!isHostName(host))
        return std::nullopt;
    return withPort(host, text.sliced(host.size()));
}

} // namespace corvane
