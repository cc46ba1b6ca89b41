#include "common/text_encoding.h"

#include "support/test_text.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

using test::hex;

class CodePageTest : public ::testing::Test {
protected:
    void TearDown() override { setSystemCodePageOverride({}); }
};

// The other tests lean on Qt knowing this code page; without it they would
// fail for a reason far from their own.
TEST_F(CodePageTest, QtHereKnowsWindows1251)
{
    QStringDecoder decoder("windows-1251");
    ASSERT_TRUE(decoder.isValid());
    EXPECT_EQ(QString(decoder.decode(QByteArray("\xC0", 1))), QString(QChar(0x0410)));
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
