/*
 * Tests parseRequest, which reads a datagram a server receives into an A2sRequest of kind Info or
 * Players with a challenge, or refuses it. The table shows an info query needs its whole
 * null-ended text, then nothing or exactly four challenge bytes. A player query needs exactly
 * four, and four 0xFF bytes ask for a challenge, so they read as none.
 */
#include "query/a2s_request.h"

#include "packet_bytes.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace corvane {

// Prints a request as its kind and its challenge in hex, so a failing row is readable.
void PrintTo(const A2sRequest &request, std::ostream *out)
{
    *out << (request.kind == A2sRequest::Kind::Info ? "info" : "players") << " challenge "
         << request.challenge.toHex().toStdString();
}

namespace {

using test::bytes;
using test::cString;

TEST(A2sRequestTest, ReadsTheQueriesAServerAnswers)
{
    const QByteArray info
        = bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0x54 }) + cString("Source Engine Query");
    const QByteArray players = bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0x55 });
    const QByteArray challenge = bytes({ 0x0A, 0x00, 0xFF, 0x7F });
    using Kind = A2sRequest::Kind;
    const struct {
        const char *what;
        QByteArray datagram;
        std::optional<A2sRequest> request;
    } cases[] = {
        { "bare info", info, A2sRequest { Kind::Info, {} } },
        { "info with challenge", info + challenge, A2sRequest { Kind::Info, challenge } },
        { "info with 3 bytes", info + challenge.first(3), std::nullopt },
        { "info with 5 bytes", info + challenge + 'x', std::nullopt },
        { "info cut short", info.first(info.size() - 1), std::nullopt },
        { "players asking for a challenge", players + bytes({ 0xFF, 0xFF, 0xFF, 0xFF }),
            A2sRequest { Kind::Players, {} } },
        { "players with challenge", players + challenge, A2sRequest { Kind::Players, challenge } },
        { "players with 3 bytes", players + challenge.first(3), std::nullopt },
        { "players with 5 bytes", players + challenge + 'x', std::nullopt },
        { "rules", bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0x56 }) + challenge, std::nullopt },
        { "split header", bytes({ 0xFE, 0xFF, 0xFF, 0xFF, 0x55 }) + challenge, std::nullopt },
        { "empty", QByteArray(), std::nullopt },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Any other type byte, a split header or an empty datagram gives nullopt.
        EXPECT_EQ(parseRequest(c.datagram), c.request);
    }
}

} // namespace
} // namespace corvane
