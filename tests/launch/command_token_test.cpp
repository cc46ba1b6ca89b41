#include "launch/command_token.h"

#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

using test::caseName;
using test::PrintTo;

struct TokenCase {
    const char *name;
    const char16_t *text;
    bool plain;
};

class PlainTokenTest : public ::testing::TestWithParam<TokenCase> {};

TEST_P(PlainTokenTest, AcceptsOnlyOneHarmlessWord)
{
    const TokenCase &c = GetParam();
    EXPECT_EQ(isPlainToken(QStringView(c.text)), c.plain);
}

const TokenCase kTokenCases[] = {
    {"Word", u"mutation1", true},
    {"SingleCharacter", u"m", true},
    {"AllAllowedCharacters", u"Community_5-v2.1", true},
    {"StartsWithUnderscore", u"_x", true},
    {"StartsWithDot", u".x", true},
    {"StartsWithDigit", u"4x", true},
    {"InnerAndTrailingDash", u"x-y-", true},
    {"Empty", u"", false},
    {"Blank", u" ", false},
    {"InnerBlank", u"a b", false},
    {"LeadingBlank", u" a", false},
    {"TrailingBlank", u"a ", false},
    {"Tab", u"a\tb", false},
    {"StartsWithDash", u"-x", false},
    {"StartsWithPlus", u"+exec", false},
    {"InnerPlus", u"a+b", false},
    {"Semicolon", u"x;y", false},
    {"TrailingCarriageReturn", u"mutation1\r", false},
    {"TrailingLineFeed", u"mutation1\n", false},
    {"Quote", u"x\"y", false},
    {"Slash", u"cfg/x", false},
    {"CommandInjection", u"foo +exec evil", false},
    {"NonAsciiLetters", u"мутация", false},
    {"FullWidthDigit", u"m\uFF11", false},
};

INSTANTIATE_TEST_SUITE_P(Cases, PlainTokenTest, ::testing::ValuesIn(kTokenCases), caseName);

} // namespace
} // namespace corvane
