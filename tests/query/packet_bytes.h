#pragma once

#include <QByteArray>

#include <initializer_list>

// Packets written out byte by byte in the tests, so that the parsers are
// checked against bytes that none of the code under test produced.
namespace corvane::test {

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (const int value : values)
        out += char(value);
    return out;
}

inline QByteArray cString(const char *text)
{
    return QByteArray(text) + '\0';
}

} // namespace corvane::test
