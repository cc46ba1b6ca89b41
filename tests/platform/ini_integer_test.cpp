/*
 * Drives parseIniInteger through one table of texts and the 32-bit value or none each must give;
 * none is where callers fall back to their default. The cases fix the grammar: leading spaces but
 * no tab or trailing blank, one optional sign, decimal digits or a hex mark (0x, 0X, $, x, X), and
 * hex values up to 32 bits that wrap into the sign, so $FFFFFFFF is -1 and -$FFFFFFFF is 1.
 */
#include "platform/ini_integer.h"

#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace corvane {
namespace {

struct NumberCase {
    const char16_t *text;
    std::optional<qint32> expected;
};

// Prints the text in quotes so empty and blank cases stay visible in test names and failures.
void PrintTo(const NumberCase &c, std::ostream *out)
{
    *out << '"' << QString::fromUtf16(c.text).toStdString() << '"';
}

class ProfileIntegerTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ProfileIntegerTest, ParsesLikeTheProfileFunctions)
{
    EXPECT_EQ(parseIniInteger(QStringView(GetParam().text)), GetParam().expected);
}

constexpr std::optional<qint32> kNone;

// The minimum is spelled -2147483647 - 1 because the literal 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(Texts, ProfileIntegerTest, ::testing::Values(
    // decimal
    NumberCase{u"2", 2},
    NumberCase{u"0", 0},
    NumberCase{u"+5", 5},
    NumberCase{u"-5", -5},
    NumberCase{u"007", 7},
    NumberCase{u" 7", 7},
    NumberCase{u"   -7", -7},
    NumberCase{u"2147483647", 2147483647},
    NumberCase{u"-2147483648", -2147483647 - 1},
    NumberCase{u"2147483648", kNone},
    NumberCase{u"-2147483649", kNone},
    NumberCase{u"99999999999999999999", kNone},
    // hexadecimal, with every mark, wrapping into the sign
    NumberCase{u"0x2", 2},
    NumberCase{u"0X2a", 42},
    NumberCase{u"$1F", 31},
    NumberCase{u"x1f", 31},
    NumberCase{u"X1F", 31},
    NumberCase{u"-0x10", -16},
    NumberCase{u"+$10", 16},
    NumberCase{u"$FFFFFFFF", -1},
    NumberCase{u"0x80000000", -2147483647 - 1},
    NumberCase{u"-$FFFFFFFF", 1},
    NumberCase{u"0x000000010", 16},
    NumberCase{u"0x100000000", kNone},
    // not a number: the caller's default applies
    NumberCase{u"", kNone},
    NumberCase{u"   ", kNone},
    NumberCase{u"7 ", kNone},
    NumberCase{u"\t7", kNone},
    NumberCase{u"yes", kNone},
    NumberCase{u"1e3", kNone},
    NumberCase{u"1.5", kNone},
    NumberCase{u"-", kNone},
    NumberCase{u"+-5", kNone},
    NumberCase{u"- 5", kNone},
    NumberCase{u"0x", kNone},
    NumberCase{u"$", kNone},
    NumberCase{u"0xG", kNone},
    NumberCase{u"$-1", kNone},
    NumberCase{u"12abc", kNone},
    NumberCase{u"\u0663", kNone})); // ARABIC-INDIC DIGIT THREE is no digit here

} // namespace
} // namespace corvane
