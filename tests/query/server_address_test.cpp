#include "query/server_address.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(ServerAddressTest, ReadsHostAndPort)
{
    const struct {
        const char *text;
        const char *host;
        quint16 port;
    } cases[] = {
        { "192.0.2.7", "192.0.2.7", 27015 },
        { "192.0.2.7:27016", "192.0.2.7", 27016 },
        { "  l4d2.example.org:1 \t", "l4d2.example.org", 1 },
        { "my-server_2:65535", "my-server_2", 65535 },
        { "localhost", "localhost", 27015 },
        { "host:027015", "host", 27015 },
        { "[::1]:27016", "::1", 27016 },
        { "[2001:db8::5]", "2001:db8::5", 27015 },
        { "2001:db8::5", "2001:db8::5", 27015 },
        { "[1:2:3:4:5:6:7:8]:9", "1:2:3:4:5:6:7:8", 9 },
        { "[::ffff:192.0.2.7]:27016", "::ffff:192.0.2.7", 27016 },
        { "[64:ff9b::192.0.2.7]", "64:ff9b::192.0.2.7", 27015 },
        { "[fe80::1%eth0]:27016", "fe80::1%eth0", 27016 },
        { "[2001:DB8::]", "2001:DB8::", 27015 },
        { "[::]", "::", 27015 },
        { "1::", "1::", 27015 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const auto address = parseServerAddress(QString::fromUtf8(c.text));
        ASSERT_TRUE(address);
        EXPECT_EQ(address->first, QString::fromUtf8(c.host));
        EXPECT_EQ(address->second, c.port);
    }
}

TEST(ServerAddressTest, RefusesWhatIsNoAddress)
{
    const char *const cases[] = {
        "",
        "   ",
        "host:",
        "host:0",
        "host:65536",
        "host:4294967297",
        "host:27a",
        "host:-1",
        "host:+27015",
        "host: 27015",
        ":27015",
        "a b:27015",
        "host:27015:1",
        "http://host",
        "a..b",
        ".host",
        "300.1.1.1",
        "10.0.1",
        "[::1",
        "[::1]27015",
        "[::1]:",
        "[::1]:0",
        "[192.0.2.7]:27015",
        "[]",
        "[1:2:3:4:5:6:7]",
        "[1:2:3:4:5:6:7:8:9]",
        "[1:2:3:4:5:6:7::8]",
        "[1::2::3]",
        "[12345::1]",
        "[::g]",
        "[:1::2]",
        "[1::2:]",
        "[::1%]",
        "[::192.0.2.300]",
        "[::192.0.2.7:1]",
        "1:2",
    };
    for (const char *text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseServerAddress(QString::fromUtf8(text)));
    }
}

} // namespace
} // namespace corvane
