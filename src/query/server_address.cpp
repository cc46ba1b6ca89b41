#include "query/server_address.h"

#include <QHostAddress>

namespace corvane {

namespace {

std::optional<quint16> parsePort(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const uint port = text.toUInt(&ok);
    if (!ok || port == 0 || port > 65535)
        return std::nullopt;
    return quint16(port);
}

bool isIpv6(QStringView text)
{
    QHostAddress address;
    return address.setAddress(text.toString())
        && address.protocol() == QAbstractSocket::IPv6Protocol;
}

bool isIpv4(QStringView text)
{
    QHostAddress address;
    return text.count(u'.') == 3 && address.setAddress(text.toString())
        && address.protocol() == QAbstractSocket::IPv4Protocol;
}

// Anything else would only fail later in the name lookup, with a less
// helpful message.
bool isHost(QStringView host)
{
    if (host.isEmpty())
        return false;
    bool digitsOnly = true;
    qsizetype labelSize = 0;
    for (const QChar c : host) {
        if (c == u'.') {
            if (labelSize == 0)
                return false;
            labelSize = 0;
            continue;
        }
        if (!c.isLetterOrNumber() && c != u'-' && c != u'_')
            return false;
        if (c < u'0' || c > u'9')
            digitsOnly = false;
        ++labelSize;
    }
    if (labelSize == 0)
        return false;
    // "300.1.1.1" or "10.0.1" looks like an address, not a name, so it must
    // be a whole, valid one.
    return !digitsOnly || isIpv4(host);
}

} // namespace

std::optional<std::pair<QString, quint16>> parseServerAddress(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.startsWith(u'[')) {
        const qsizetype close = trimmed.indexOf(u']');
        if (close < 0)
            return std::nullopt;
        const QStringView host = trimmed.sliced(1, close - 1);
        const QStringView rest = trimmed.sliced(close + 1);
        if (!isIpv6(host))
            return std::nullopt;
        if (rest.isEmpty())
            return std::pair(host.toString(), kDefaultServerPort);
        if (!rest.startsWith(u':'))
            return std::nullopt;
        const std::optional<quint16> port = parsePort(rest.sliced(1));
        if (!port)
            return std::nullopt;
        return std::pair(host.toString(), *port);
    }

    const qsizetype colon = trimmed.indexOf(u':');
    if (colon < 0)
        return isHost(trimmed) ? std::optional(std::pair(trimmed.toString(), kDefaultServerPort))
                               : std::nullopt;
    // More than one colon: an IPv6 address, which carries no port unbracketed.
    if (trimmed.indexOf(u':', colon + 1) >= 0)
        return isIpv6(trimmed) ? std::optional(std::pair(trimmed.toString(), kDefaultServerPort))
                               : std::nullopt;
    const QStringView host = trimmed.first(colon);
    const std::optional<quint16> port = parsePort(trimmed.sliced(colon + 1));
    if (!isHost(host) || !port)
        return std::nullopt;
    return std::pair(host.toString(), *port);
}

} // namespace corvane
