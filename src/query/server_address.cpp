#include "query/server_address.h"

#include <QList>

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

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Dotted decimal, four numbers of 0 to 255.
bool isIpv4(QStringView text)
{
    const QList<QStringView> parts = text.split(u'.');
    if (parts.size() != 4)
        return false;
    for (const QStringView part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (const QChar c : part) {
            if (c < u'0' || c > u'9')
                return false;
        }
        if (part.toInt() > 255)
            return false;
    }
    return true;
}

// RFC 4291's text form: eight groups of up to four hex digits, a run of zero
// groups written "::" once at most, the last two groups possibly as an IPv4
// address, and an optional "%zone". (Qt Network's parser is not used here: the
// launcher loads Qt Network only when it goes online.)
bool isIpv6(QStringView text)
{
    const qsizetype zone = text.indexOf(u'%');
    if (zone >= 0) {
        if (zone + 1 == text.size())
            return false;
        text = text.first(zone);
    }
    const qsizetype gap = text.indexOf(QStringView(u"::"));
    if (gap >= 0 && text.indexOf(QStringView(u"::"), gap + 1) >= 0)
        return false;
    const auto countGroups = [](QStringView groupsText, bool mayEndInIpv4) -> int {
        if (groupsText.isEmpty())
            return 0;
        const QList<QStringView> groups = groupsText.split(u':');
        int count = 0;
        for (qsizetype i = 0; i < groups.size(); ++i) {
            const QStringView group = groups.at(i);
            if (mayEndInIpv4 && i + 1 == groups.size() && group.contains(u'.')) {
                if (!isIpv4(group))
                    return -1;
                count += 2;
                continue;
            }
            if (group.isEmpty() || group.size() > 4)
                return -1;
            for (const QChar c : group) {
                if (!isHexDigit(c))
                    return -1;
            }
            ++count;
        }
        return count;
    };
    if (gap < 0)
        return countGroups(text, true) == 8;
    const int before = countGroups(text.first(gap), false);
    const int after = countGroups(text.sliced(gap + 2), true);
    return before >= 0 && after >= 0 && before + after <= 7;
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
