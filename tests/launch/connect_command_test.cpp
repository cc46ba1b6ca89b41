#include "launch/connect_command.h"

#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

using test::caseName;
using test::PrintTo;

struct ConnectCase {
    const char *name;
    const char16_t *password; // nullptr: none given
    const char16_t *address;  // one the address grammar reads
    StartOptions options;
    const char16_t *expected;
};

class ConnectParametersTest : public ::testing::TestWithParam<ConnectCase> {};

TEST_P(ConnectParametersTest, BuildsTheExactString)
{
    const ConnectCase &c = GetParam();
    const std::optional<ServerAddress> address = parseServerAddress(QStringView(c.address));
    ASSERT_TRUE(address);
    JoinRequest request{*address, QStringLiteral("Named"), std::nullopt, JoinRequest::From::ServerList};
    if (c.password)
        request.password = QString::fromUtf16(c.password);
    EXPECT_EQ(connectParameters(request, c.options).toStdString(),
              QString::fromUtf16(c.expected).toStdString());
}

StartOptions boxes(bool console, bool noIntro, bool lan, bool lobby, const char16_t *extra = u"")
{
    return {console, noIntro, lan, lobby, QString::fromUtf16(extra)};
}

const ConnectCase kConnectCases[] = {
    {"AddressOnly", nullptr, u"10.0.0.1:27015", {}, u" +connect 10.0.0.1:27015 "},
    {"AddressAsWrittenWithoutPort", nullptr, u"l4d2.example.org", {}, u" +connect l4d2.example.org "},
    {"Ipv6InBrackets", nullptr, u"[::1]:27015", {}, u" +connect [::1]:27015 "},
    {"Ipv6WithoutPort", nullptr, u"[2001:db8::7]", {}, u" +connect [2001:db8::7] "},
    {"EmptyPasswordIsNone", u"", u"1.2.3.4", {}, u" +connect 1.2.3.4 "},
    {"PasswordFirst", u"pw", u"1.2.3.4", {}, u" +password pw +connect 1.2.3.4 "},
    {"PasswordOfBlanks", u"  ", u"1.2.3.4", {}, u" +password \"  \" +connect 1.2.3.4 "},
    {"PasswordWithBlanksQuoted", u"a b", u"1.2.3.4", {}, u" +password \"a b\" +connect 1.2.3.4 "},
    {"PasswordWithASemicolonIsQuoted", u"pw;quit", u"1.2.3.4", {},
     u" +password \"pw;quit\" +connect 1.2.3.4 "},
    {"ConsoleAndNoIntro", nullptr, u"1.2.3.4", boxes(true, true, false, false),
     u" -console -novid +connect 1.2.3.4 "},
    {"OnlyLan", nullptr, u"1.2.3.4", boxes(false, false, true, false), u" +connect 1.2.3.4 +sv_lan 1 "},
    {"LobbyThenExtra", nullptr, u"1.2.3.4", boxes(false, false, false, true, u"x"),
     u" +connect 1.2.3.4 +sv_allow_lobby_connect_only 0  x"},
    {"LanAndLobby", nullptr, u"1.2.3.4", boxes(false, false, true, true),
     u" +connect 1.2.3.4 +sv_lan 1 +sv_allow_lobby_connect_only 0  "},
    {"ExtraWithLeadingBlankKeepsIt", nullptr, u"1.2.3.4", boxes(false, false, false, false, u" -dev"),
     u" +connect 1.2.3.4  -dev"},
    {"Everything", u"pw", u"1.2.3.4:27016", boxes(true, true, true, true, u"+cl_showfps 1"),
     u" +password pw -console -novid +connect 1.2.3.4:27016 +sv_lan 1"
     u" +sv_allow_lobby_connect_only 0  +cl_showfps 1"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ConnectParametersTest, ::testing::ValuesIn(kConnectCases),
                         caseName);

TEST(ChooseAddress, TypedAddressWinsWheneverTheFieldHoldsAnything)
{
    const struct {
        const char *typed;
        const char *listed;
        const char *expected;
    } cases[] = {
        {"1.2.3.4", "5.6.7.8:27015", "1.2.3.4"},
        {"", "5.6.7.8:27015", "5.6.7.8:27015"},
        {"  ", "5.6.7.8:27015", "  "},
        {"1.2.3.4", "", "1.2.3.4"},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(chooseAddress(QString::fromUtf8(c.typed), QString::fromUtf8(c.listed)).toStdString(),
                  c.expected)
            << "typed \"" << c.typed << "\", listed \"" << c.listed << "\"";
    }
}

} // namespace
} // namespace corvane
