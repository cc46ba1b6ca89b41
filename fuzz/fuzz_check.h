#pragma once

#include <QString>

#include <cstdio>
#include <cstdlib>

// A broken invariant aborts, so libFuzzer keeps the input as a crash artifact
// just as it does for a sanitizer report.
#define FUZZ_CHECK(condition, detail)                                                              \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n  %s\n", __FILE__, __LINE__,            \
                #condition, qUtf8Printable(detail));                                               \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace corvane::fuzz {

// Texts go into messages with their control characters visible.
inline QString shown(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.isSurrogate())
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
        else
            out += c;
    }
    return QChar(u'"') + out + QChar(u'"');
}

} // namespace corvane::fuzz
