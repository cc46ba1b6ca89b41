#include "launch/server_address_token.h"

#include <QList>

namespace corvane {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isHexDigit(QChar c)
{
    return isAsciiDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool allDigits(QStringView text)
{
    for (const QChar c : text)
        if (!isAsciiDigit(c))
            return false;
    return true;
}

bool isPort(QStringView text)
{
    if (text.isEmpty() || text.size() > 5 || !allDigits(text))
        return false;
    const int port = text.toInt();
    return port >= 1 && port <= 65535;
}

bool isIpv4(QStringView text)
{
    const QList<QStringView> parts = text.split(u'.');
    if (parts.size() != 4)
        return false;
    for (const QStringView part : parts) {
        if (part.isEmpty() || part.size() > 3 || !allDigits(part) || part.toInt() > 255)
            return false;
    }
    return true;
}

bool isHostLabel(QStringView label)
{
    if (label.isEmpty() || label.size() > 63 || label.front() == u'-' || label.back() == u'-')
        return false;
    for (const QChar c : label)
        if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != u'-')
            return false;
    return true;
}

// A name made only of digits and dots reads as an address, so it has to be a
// whole, valid one ("10.0.1" or "300.1.1.1" is neither).
bool isHost(QStringView text)
{
    if (text.isEmpty() || text.size() > 253)
        return false;
    bool digitsAndDots = true;
    for (const QStringView label : text.split(u'.')) {
        if (!isHostLabel(label))
            return false;
        digitsAndDots = digitsAndDots && allDigits(label);
    }
    return !digitsAndDots || isIpv4(text);
}

bool isIpv6(QStringView text)
{
    // An IPv4 address may stand for the last two groups.
    int groupsWanted = 8;
    const qsizetype lastColon = text.lastIndexOf(u':');
    if (lastColon >= 0 && text.indexOf(u'.', lastColon) >= 0) {
        if (!isIpv4(text.sliced(lastColon + 1)))
            return false;
        text = text.first(lastColon + 1);
        groupsWanted = 6;
        // "::1.2.3.4" keeps its "::"; "x:1.2.3.4" loses the colon before the address.
        if (!text.endsWith(u"::"))
            text.chop(1);
    }
    const qsizetype gap = text.indexOf(u"::");
    if (gap >= 0 && text.indexOf(u"::", gap + 1) >= 0)
        return false;
    const auto groupsIn = [](QStringView part) -> int {
        if (part.isEmpty())
            return 0;
        int count = 0;
        for (const QStringView group : part.split(u':')) {
            if (group.isEmpty() || group.size() > 4)
                return -1;
            for (const QChar c : group)
                if (!isHexDigit(c))
                    return -1;
            ++count;
        }
        return count;
    };
    if (gap < 0)
        return groupsIn(text) == groupsWanted;
    const int before = groupsIn(text.first(gap));
    const int after = groupsIn(text.sliced(gap + 2));
    return before >= 0 && after >= 0 && before + after < groupsWanted;
}

} // namespace

bool isPlainServerAddress(QStringView text)
{
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        if (close < 0 || !isIpv6(text.sliced(1, close - 1)))
            return false;
        const QStringView rest = text.sliced(close + 1);
        return rest.isEmpty() || (rest.startsWith(u':') && isPort(rest.sliced(1)));
    }
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0)
        return isHost(text);
    return isHost(text.first(colon)) && isPort(text.sliced(colon + 1));
}

} // namespace corvane
