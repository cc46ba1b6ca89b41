#include "common/text_encoding.h"

#include "support/test_text.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

using test::hex;

class CodePageTest : public ::testing::Test {
protected:
    void TearDown() override { setSystemCodePageOverride({}); }
};

// The other tests stand in these code pages by name; every byte a code page
// defines reads back as the same byte (Qt's converters on Linux, Windows' own
// on Windows, where Qt knows no code page by name).
TEST_F(CodePageTest, NamedCodePagesConvertEveryCharacterBothWays)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        const char16_t *text;
    };
    QByteArray everyByte;
    for (int byte = 1; byte < 256; ++byte) {
        if (byte != 0x98) // the one byte windows-1251 leaves undefined
            everyByte.append(char(byte));
    }
    const Case cases[] = {
        {"windows-1251", QByteArray("\xC0\xFF\xA8\xB8\x88\xB9", 6), u"АяЁё€№"},
        {"windows-1251", everyByte, nullptr},
        {"Shift_JIS", QByteArray("\x93\xFA\x96\x7B\x8C\xEA\xB1", 7), u"日本語ｱ"},
        {"UTF-8", QByteArray("\xD0\x9F\xE6\x97\xA5", 5), u"П日"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setSystemCodePageOverride(c.name);
        const QString text = decodeSystemCodePage(c.bytes);
        if (c.text)
            EXPECT_EQ(test::str(text), test::str(QString::fromUtf16(c.text)));
        else
            EXPECT_EQ(text.size(), c.bytes.size());
        const std::optional<QByteArray> again = encodeSystemCodePage(text);
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(hex(*again), hex(c.bytes));
    }
}

TEST_F(CodePageTest, OverrideStandsInAndEmptyNameRestoresTheSystem)
{
    const QByteArray system = systemCodePageName();
    EXPECT_FALSE(system.isEmpty());

    setSystemCodePageOverride(QByteArrayLiteral("windows-1251"));
    EXPECT_EQ(systemCodePageName().toStdString(), "windows-1251");
    EXPECT_EQ(decodeSystemCodePage(QByteArray("\xCF\xF0\xE8", 3)), QString::fromUtf16(u"При"));

    setSystemCodePageOverride({});
    EXPECT_EQ(systemCodePageName().toStdString(), system.toStdString());
}

TEST_F(CodePageTest, EncodesOnlyWhatTheCodePageHolds)
{
    setSystemCodePageOverride(QByteArrayLiteral("windows-1251"));
    struct Case {
        const char16_t *text;
        const char *bytes; // nullptr: not representable
    };
    const Case cases[] = {
        {u"", ""},
        {u"abc", "61 62 63"},
        {u"Привет", "cf f0 e8 e2 e5 f2"},
        {u"ёЁ€", "b8 a8 88"},
        {u"日本", nullptr},
        {u"a日", nullptr},
        {u"Ā", nullptr}, // Latin, but not in this code page
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        const std::optional<QByteArray> bytes = encodeSystemCodePage(text);
        if (c.bytes) {
            ASSERT_TRUE(bytes.has_value());
            EXPECT_EQ(hex(*bytes), c.bytes);
        } else {
            EXPECT_FALSE(bytes.has_value()) << hex(bytes.value_or(QByteArray()));
        }
    }
}

} // namespace
} // namespace corvane
