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

} // namespace

bool isPlainToken(QStringView text)
{
    if (text.isEmpty() || beginsGameOption(text))
        return false;
    return std::all_of(text.begin(), text.end(), isTokenCharacter);
}

bool beginsGameOption(QStringView text)
{
    // The quotes that would keep blanks before the sign in the value may not
    // survive the way to the game, so the blanks do not make it a value.
    text = text.trimmed();
    return !text.isEmpty() && (text.front() == u'-' || text.front() == u'+');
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
    // The game's console ends a command at a ";" outside quotes.
    if (!std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSpace() || c == u';'; }))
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
