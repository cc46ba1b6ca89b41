#include "common/server_address.h"

#include "support/named_cases.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using test::caseName;
using test::PrintTo;

// Every place that asks a server or starts the game with its address reads
// it with this one grammar, so one table holds the cases for all of them.
struct AddressCase {
    const char *name;
    const char16_t *text;
    const char16_t *host; // nullptr: refused
    quint16 port = kDefaultServerPort;
};

class ServerAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(ServerAddressTest, ReadsOneGrammar)
{
    const AddressCase &c = GetParam();
    const std::optional<ServerAddress> address = parseServerAddress(QStringView(c.text));
    EXPECT_EQ(isServerAddress(QStringView(c.text)), c.host != nullptr);
    if (!c.host) {
        EXPECT_FALSE(address) << address->host.toStdString();
        return;
    }
    ASSERT_TRUE(address);
    EXPECT_EQ(address->host, QString::fromUtf16(c.host));
    EXPECT_EQ(address->port, c.port);
}

const AddressCase kCases[] = {
    // Host names and IPv4 addresses.
    {"Ipv4", u"127.0.0.1", u"127.0.0.1"},
    {"Ipv4WithPort", u"192.0.2.7:27016", u"192.0.2.7", 27016},
    {"HostName", u"l4d2.example.org", u"l4d2.example.org"},
    {"HostNameWithPort", u"my-server_2.example.org:27016", u"my-server_2.example.org", 27016},
    {"SingleLabel", u"localhost", u"localhost"},
    {"CaseKept", u"Game.Example.ORG", u"Game.Example.ORG"},
    {"StartsWithDigit", u"4x.example", u"4x.example"},
    {"StartsWithUnderscore", u"_x", u"_x"},
    {"DashInside", u"a-.b-", u"a-.b-"},
    {"NonAsciiHost", u"сервер.рф", nullptr},
    {"FullWidthDigit", u"host\uFF11", nullptr},
    {"EmptyLabel", u"a..b", nullptr},
    {"LeadingDot", u".host", nullptr},
    {"TrailingDot", u"host.", nullptr},
    {"Ipv4OutOfRange", u"300.1.1.1", nullptr},
    {"ShortIpv4", u"10.0.1", nullptr},
    {"DigitsOnly", u"1", nullptr},
    {"Url", u"http://host", nullptr},
    // Ports.
    {"LowestPort", u"host:1", u"host", 1},
    {"HighestPort", u"1.2.3.4:65535", u"1.2.3.4", 65535},
    {"PortWithLeadingZeros", u"host:027015", u"host", 27015},
    {"PortZero", u"host:0", nullptr},
    {"PortZeros", u"host:000", nullptr},
    {"PortTooHigh", u"host:65536", nullptr},
    {"PortFarTooHigh", u"host:4294967297", nullptr},
    {"EmptyPort", u"host:", nullptr},
    {"PortNotDigits", u"1.2.3.4:27O15", nullptr},
    {"NegativePort", u"host:-1", nullptr},
    {"PortWithPlus", u"host:+27015", nullptr},
    {"TwoPorts", u"1.2.3.4:1:2", nullptr},
    {"OnlyPort", u":27015", nullptr},
    // IPv6: in brackets only, since a bare one cannot be told from a port.
    {"Ipv6Loopback", u"[::1]", u"::1"},
    {"Ipv6WithPort", u"[2001:db8::7]:27015", u"2001:db8::7", 27015},
    {"Ipv6AllGroups", u"[1:2:3:4:5:6:7:8]:9", u"1:2:3:4:5:6:7:8", 9},
    {"Ipv6MappedIpv4", u"[::ffff:192.0.2.1]:27016", u"::ffff:192.0.2.1", 27016},
    {"Ipv6EmbeddedIpv4", u"[64:ff9b::192.0.2.7]", u"64:ff9b::192.0.2.7"},
    {"Ipv6UpperCase", u"[2001:DB8::]", u"2001:DB8::"},
    {"Ipv6Unspecified", u"[::]", u"::"},
    {"Ipv6TrailingGap", u"[1::]", u"1::"},
    {"Ipv6Zone", u"[fe80::1%eth0]:27016", u"fe80::1%eth0", 27016},
    {"Ipv6ZoneWithDot", u"[fe80::1%eth0.100]", u"fe80::1%eth0.100"},
    {"BareIpv6Loopback", u"::1", nullptr},
    {"BareIpv6", u"2001:db8::7", nullptr},
    {"BareIpv6WithZone", u"fe80::1%eth0", nullptr},
    {"BareIpv6TrailingGap", u"1::", nullptr},
    {"Ipv6EmptyZone", u"[::1%]", nullptr},
    {"Ipv6ZoneWithBlank", u"[fe80::1%eth 0]", nullptr},
    {"Ipv6UnclosedBracket", u"[::1", nullptr},
    {"Ipv6TextAfterBracket", u"[::1]x", nullptr},
    {"Ipv6PortWithoutColon", u"[::1]27015", nullptr},
    {"Ipv6EmptyPort", u"[::1]:", nullptr},
    {"Ipv6PortZero", u"[::1]:0", nullptr},
    {"Ipv4InBrackets", u"[192.0.2.7]:27015", nullptr},
    {"EmptyBrackets", u"[]", nullptr},
    {"Ipv6TooFewGroups", u"[1:2:3:4:5:6:7]", nullptr},
    {"Ipv6TooManyGroups", u"[1:2:3:4:5:6:7:8:9]", nullptr},
    {"Ipv6GapTooLong", u"[1:2:3:4:5:6:7::8]", nullptr},
    {"Ipv6TwoGaps", u"[1::2::3]", nullptr},
    {"Ipv6LongGroup", u"[12345::1]", nullptr},
    {"Ipv6NotHex", u"[::g]", nullptr},
    {"Ipv6LeadingSingleColon", u"[:1::2]", nullptr},
    {"Ipv6TrailingSingleColon", u"[1::2:]", nullptr},
    {"Ipv6EmbeddedIpv4OutOfRange", u"[::192.0.2.300]", nullptr},
    {"Ipv6EmbeddedIpv4NotLast", u"[::192.0.2.7:1]", nullptr},
    // Nothing that could split into two words or read as an option.
    {"StartsWithDash", u"-x", nullptr},
    {"Option", u"-novid", nullptr},
    {"StartsWithPlus", u"+exec", nullptr},
    {"SmuggledCommand", u"127.0.0.1:27015 +exec evil.cfg", nullptr},
    {"Quote", u"1.2.3.4\" +exec \"x", nullptr},
    {"Semicolon", u"1.2.3.4;quit", nullptr},
    {"LineBreak", u"1.2.3.4\n+exec x", nullptr},
    // Blanks are never trimmed away.
    {"Empty", u"", nullptr},
    {"Blank", u" ", nullptr},
    {"LeadingBlank", u" 1.2.3.4", nullptr},
    {"TrailingBlank", u"1.2.3.4 ", nullptr},
    {"TrailingTab", u"l4d2.example.org:1\t", nullptr},
    {"BlankInside", u"my server", nullptr},
    {"BlankBeforePort", u"host: 27015", nullptr},
    {"BlankInBrackets", u"[ ::1]", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Cases, ServerAddressTest, ::testing::ValuesIn(kCases), caseName);

} // namespace
} // namespace corvane
