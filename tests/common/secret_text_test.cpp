#include "common/secret_text.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Steam's keys are 32 hex digits; the table writes them as texts from the
// network do.
TEST(HideSecret, HidesTheKeyHoweverItIsWritten)
{
    const QString key = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    const QString hidden(QChar(0x2026));
    const struct {
        const char *what;
        QString text;
        QString shown;
    } cases[] = {
        { "as given", QStringLiteral("key=") + key, QStringLiteral("key=") + hidden },
        { "small letters", QStringLiteral("key=0123456789abcdef0123456789abcdef&limit=5"),
            QStringLiteral("key=") + hidden + QStringLiteral("&limit=5") },
        { "mixed case", QStringLiteral("0123456789aBcDeF0123456789AbCdEf"), hidden },
        { "percent-encoded, capitals",
            QStringLiteral("?key=%30%31%32%33%34%35%36%37%38%39%41%42%43%44%45%46"
                           "0123456789ABCDEF"),
            QStringLiteral("?key=") + hidden },
        { "percent-encoded, small hex and letters",
            QStringLiteral("%30%31%32%33%34%35%36%37%38%39%61%62%63%64%65%66"
                           "0123456789abcdef"),
            hidden },
        { "encoded twice", QStringLiteral("%2530%2531%2532%2533456789ABCDEF0123456789ABCDEF"),
            hidden },
        { "in an error that quotes the address, twice",
            QStringLiteral("Error transferring https://127.0.0.1:8766/IGameServersService/"
                           "GetServerList/v1/?key=%1&filter=%5Cappid%5C550 - server replied: "
                           "bad key %1")
                .arg(key),
            QStringLiteral("Error transferring https://127.0.0.1:8766/IGameServersService/"
                           "GetServerList/v1/?key=%1&filter=%5Cappid%5C550 - server replied: "
                           "bad key %1")
                .arg(hidden) },
        { "a part of it is no copy", QStringLiteral("0123456789ABCDEF"),
            QStringLiteral("0123456789ABCDEF") },
        { "a copy with a character changed", QStringLiteral("0123456789ABCDEF0123456789ABCDEX"),
            QStringLiteral("0123456789ABCDEF0123456789ABCDEX") },
        { "nothing of it", QStringLiteral("HTTP 403 Forbidden"),
            QStringLiteral("HTTP 403 Forbidden") },
    };
    for (const auto &c : cases)
        EXPECT_EQ(hideSecret(c.text, key), c.shown) << c.what;
}

TEST(HideSecret, AKeyBeyondAsciiIsFoundInItsUtf8Bytes)
{
    const QString key = QStringLiteral("ключ😀");
    const QString hidden(QChar(0x2026));
    EXPECT_EQ(hideSecret(QStringLiteral("a КЛЮЧ😀 b"), key),
        QStringLiteral("a ") + hidden + QStringLiteral(" b"));
    EXPECT_EQ(hideSecret(QStringLiteral("key=%D0%BA%D0%BB%D1%8E%D1%87%F0%9F%98%80&"), key),
        QStringLiteral("key=") + hidden + QStringLiteral("&"));
    // Without a secret there is nothing to hide.
    EXPECT_EQ(hideSecret(QStringLiteral("%41"), QString()), QStringLiteral("%41"));
}

} // namespace
} // namespace corvane
