#include "launch/command_token.h"

#include <algorithm>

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

bool isTokenCharacter(QChar c)
{
    return isAsciiLetter(c) || isAsciiDigit(c) || c == u'_' || c == u'-' || c == u'.';
}

bool isDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), isAsciiDigit);
}

bool isPortNumber(QStringView text)
{
    if (text.isEmpty() || !isPortText(text))
        return false;
    return text.toUInt() > 0;
}

bool isHexDigit(QChar c)
{
    return isAsciiDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// "::1", "2001:db8::7", "::ffff:192.0.2.1", "fe80::1%eth0": the characters
// of one, with the colons it cannot do without. The launcher does not parse
// it further; the game does.
bool isIpv6Word(QStringView text)
{
    const qsizetype zone = text.indexOf(u'%');
    if (zone >= 0) {
        const QStringView name = text.sliced(zone + 1);
        if (name.isEmpty() || !std::all_of(name.begin(), name.end(), isTokenCharacter))
            return false;
        text = text.first(zone);
    }
    return text.count(u':') >= 2
        && std::all_of(text.begin(), text.end(),
                       [](QChar c) { return isHexDigit(c) || c == u':' || c == u'.'; });
}

} // namespace

bool isPlainToken(QStringView text)
{
    if (text.isEmpty() || text.front() == u'-' || text.front() == u'+')
        return false;
    return std::all_of(text.begin(), text.end(), isTokenCharacter);
}

bool isPlainAddress(QStringView text)
{
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        if (close < 0 || !isIpv6Word(text.sliced(1, close - 1)))
            return false;
        const QStringView rest = text.sliced(close + 1);
        return rest.isEmpty() || (rest.startsWith(u':') && isPortNumber(rest.sliced(1)));
    }
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0)
        return isPlainToken(text);
    return isPlainToken(text.first(colon)) && isPortNumber(text.sliced(colon + 1));
}

bool isPortText(QStringView text)
{
    if (!isDigits(text))
        return false;
    while (text.size() > 1 && text.front() == u'0')
        text = text.sliced(1);
    return text.size() <= 5 && text.toUInt() <= 65535;
}

bool isSlotsText(QStringView text)
{
    return isDigits(text);
}

QString commandArgument(QStringView text)
{
    if (!std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); }))
        return text.toString();
    // On Windows backslashes right before a quote escape it, so the closing
    // quote goes before any the text ends with; outside quotes and before a
    // blank they are plain characters under both rules.
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u'\\')
        --end;
    return u'"' + text.first(end).toString() + u'"' + text.sliced(end).toString();
}

} // namespace corvane
