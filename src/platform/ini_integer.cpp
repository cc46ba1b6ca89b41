#include "platform/ini_integer.h"

namespace corvane {

namespace {

int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    // ASCII only: QChar::digitValue would also take digits of other scripts.
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (base == 16 && u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (base == 16 && u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

bool isHexMark(QChar c)
{
    return c == u'$' || c == u'x' || c == u'X';
}

} // namespace

std::optional<qint32> parseIniInteger(QStringView text)
{
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size && text[i] == u' ')
        ++i;

    bool negative = false;
    if (i < size && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    int base = 10;
    if (i < size && isHexMark(text[i])) {
        base = 16;
        ++i;
    } else if (i + 1 < size && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i == size)
        return std::nullopt;

    // Hexadecimal numbers are bit patterns and may use all 32 bits; decimal
    // ones are values and must fit the signed range.
    const quint64 limit = base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    quint64 magnitude = 0;
    for (; i < size; ++i) {
        const int digit = digitValue(text[i], base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + quint64(digit);
        if (magnitude > limit)
            return std::nullopt;
    }

    quint32 bits = quint32(magnitude);
    if (negative)
        bits = 0u - bits;
    return static_cast<qint32>(bits);
}

} // namespace corvane
