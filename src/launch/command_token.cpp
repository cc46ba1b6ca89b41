#include "launch/command_token.h"

namespace corvane {

namespace {

bool isTokenCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
        || u == u'_' || u == u'-' || u == u'.';
}

} // namespace

bool isPlainToken(QStringView text)
{
    if (text.isEmpty() || text.front() == u'-' || text.front() == u'+')
        return false;
    for (const QChar c : text) {
        if (!isTokenCharacter(c))
            return false;
    }
    return true;
}

QString notPlainTokenText(QStringView what, QStringView value)
{
    return QStringLiteral("Invalid %1 value \"%2\". Only letters, digits, \"_\", \"-\" and \".\" "
                          "are allowed, and the value may not begin with \"-\" or \"+\".")
        .arg(what, value);
}

} // namespace corvane
