#include "launch/server_address_token.h"
#include "support/named_cases.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using test::PrintTo;

struct AddressCase {
    const char *name;
    const char16_t *text;
    bool plain;
};

class PlainServerAddressTest : public ::testing::TestWithParam<AddressCase> { };

TEST_P(PlainServerAddressTest, AcceptsOnlyOneAddress)
{
    const AddressCase &c = GetParam();
    EXPECT_EQ(isPlainServerAddress(QStringView(c.text)), c.plain);
}

const AddressCase kAddressCases[] = {
    { "Ipv4", u"192.0.2.7", true },
    { "Ipv4WithPort", u"192.0.2.7:27016", true },
    { "HostName", u"l4d2.example.net", true },
    { "HostNameWithPort", u"l4d2.example.net:27015", true },
    { "SingleLabel", u"localhost:27015", true },
    { "HostWithDigitsAndDashes", u"eu-1.server42.example", true },
    { "Ipv6", u"[2001:db8::7]", true },
    { "Ipv6WithPort", u"[2001:db8::7]:27015", true },
    { "Ipv6Loopback", u"[::1]:27015", true },
    { "Ipv6Full", u"[2001:db8:0:0:0:0:0:1]", true },
    { "Ipv6WithIpv4Tail", u"[::ffff:192.0.2.7]:27015", true },
    { "HighestPort", u"192.0.2.7:65535", true },
    { "Empty", u"", false },
    { "LeadingBlank", u" 192.0.2.7", false },
    { "TrailingBlank", u"192.0.2.7 ", false },
    { "TrailingLineBreak", u"192.0.2.7\r\n", false },
    { "SecondWord", u"192.0.2.7 +exec evil", false },
    { "Option", u"-insecure", false },
    { "PlusCommand", u"+exec", false },
    { "Semicolon", u"192.0.2.7;quit", false },
    { "Quote", u"\"192.0.2.7\"", false },
    { "PortZero", u"192.0.2.7:0", false },
    { "PortTooHigh", u"192.0.2.7:65536", false },
    { "PortTooLong", u"192.0.2.7:000027015", false },
    { "EmptyPort", u"192.0.2.7:", false },
    { "SignedPort", u"192.0.2.7:+27015", false },
    { "TwoPorts", u"192.0.2.7:1:2", false },
    { "ShortIpv4", u"10.0.1", false },
    { "Ipv4OutOfRange", u"300.1.1.1", false },
    { "EmptyLabel", u"a..b", false },
    { "LabelStartsWithDash", u"-a.example", false },
    { "Underscore", u"my_server.example", false },
    { "NonAsciiHost", u"сервер.example", false },
    { "BareIpv6", u"2001:db8::7", false },
    { "UnclosedBracket", u"[2001:db8::7", false },
    { "Ipv6TwoGaps", u"[2001::db8::7]", false },
    { "Ipv6TooManyGroups", u"[1:2:3:4:5:6:7:8:9]", false },
    { "Ipv6BadDigit", u"[2001:db8::g]", false },
    { "Ipv6Zone", u"[fe80::1%eth0]", false },
    { "TextAfterBracket", u"[::1]x", false },
    { "Ipv4InBrackets", u"[192.0.2.7]", false },
};

INSTANTIATE_TEST_SUITE_P(
    Cases, PlainServerAddressTest, ::testing::ValuesIn(kAddressCases), test::caseName);

} // namespace
} // namespace corvane
