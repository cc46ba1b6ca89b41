#include "update/http_client.h"

#include "support/fake_transport.h"
#include "support/named_cases.h"
#include "support/qt_printers.h"
#include "support/speaking.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <chrono>
#include <optional>

namespace corvane {
namespace {

using namespace std::chrono_literals;
using test::caseName;
using test::FakeHttpAnswer;
using test::PrintTo;
using test::waitUntil;

const QUrl kUrl(QStringLiteral("http://127.0.0.1:8765/version.txt"));

struct Result {
    std::optional<QByteArray> body;
    std::optional<QString> error;
    int reports = 0;
    int reportsInsideGet = 0;
};

// Waits for the request's answer and for the request to be gone, so that a
// second signal would have been counted.
Result fetch(HttpClient &client, const QUrl &url)
{
    Result result;
    QPointer<HttpRequest> request = client.get(url);
    QObject::connect(request, &HttpRequest::finished, [&result](const QByteArray &body) {
        result.body = body;
        ++result.reports;
    });
    QObject::connect(request, &HttpRequest::failed, [&result](const QString &text) {
        result.error = text;
        ++result.reports;
    });
    result.reportsInsideGet = result.reports;
    EXPECT_TRUE(waitUntil([&] { return request.isNull(); })) << url.toString().toStdString();
    return result;
}

// What the transport reports, in the words of the error box.
struct MessageCase {
    const char *name;
    FakeHttpAnswer answer;
    const char16_t *reason; // after "Request to "<url>" failed: "
    std::chrono::milliseconds stallTimeout = HttpClient::kStallTimeout;
    qint64 maxBodyBytes = HttpClient::kMaxBodyBytes;
};

class HttpClientMessageTest : public ::testing::TestWithParam<MessageCase> { };

TEST_P(HttpClientMessageTest, SaysWhyARequestFailed)
{
    const MessageCase &c = GetParam();
    test::FakeTransport network;
    network.setAnswer("/version.txt", c.answer);
    HttpClient client(network);
    client.setStallTimeout(c.stallTimeout);
    client.setMaxBodyBytes(c.maxBodyBytes);

    const Result result = fetch(client, kUrl);

    EXPECT_EQ(result.reportsInsideGet, 0);
    EXPECT_EQ(result.reports, 1);
    EXPECT_EQ(result.error,
              QStringLiteral("Request to \"%1\" failed: %2")
                  .arg(kUrl.toString(), QString::fromUtf16(c.reason)));
}

INSTANTIATE_TEST_SUITE_P(Errors, HttpClientMessageTest,
    ::testing::Values(
        MessageCase { "Status", FakeHttpAnswer::status(404, QStringLiteral("Not Found")),
            u"HTTP 404 Not Found" },
        MessageCase { "StatusWithoutPhrase", FakeHttpAnswer::status(503, QStringLiteral(" ")),
            u"HTTP 503" },
        MessageCase { "Redirect",
            FakeHttpAnswer::status(301, QStringLiteral("Moved Permanently"),
                QUrl(QStringLiteral("https://127.0.0.1/version.txt"))),
            u"HTTP 301 Moved Permanently (redirect to \"https://127.0.0.1/version.txt\" not "
            u"followed)" },
        MessageCase { "Network",
            FakeHttpAnswer::failure(HttpError::Kind::Network, QStringLiteral("Connection refused")),
            u"Connection refused" },
        MessageCase { "StalledForTheDefault30s", FakeHttpAnswer::failure(HttpError::Kind::Stalled),
            u"timed out after 30 s without data" },
        MessageCase { "StalledForAFraction", FakeHttpAnswer::failure(HttpError::Kind::Stalled),
            u"timed out after 0.25 s without data", 250ms },
        MessageCase { "LargerThanTheDefault16MiB",
            FakeHttpAnswer::failure(HttpError::Kind::TooLarge), u"response is larger than 16 MiB" },
        MessageCase { "LargerThanKiB", FakeHttpAnswer::failure(HttpError::Kind::TooLarge),
            u"response is larger than 2 KiB", HttpClient::kStallTimeout, 2048 },
        MessageCase { "LargerThanBytes", FakeHttpAnswer::failure(HttpError::Kind::TooLarge),
            u"response is larger than 1000 bytes", HttpClient::kStallTimeout, 1000 },
        // A byte now and then never stalls a file, but it ends all the same.
        MessageCase { "NotDoneWithinTheDefault120s",
            FakeHttpAnswer::failure(HttpError::Kind::TimedOut), u"not done after 120 s" },
        MessageCase { "SlowerThanTheDefault1KiBPerSecond",
            FakeHttpAnswer::failure(HttpError::Kind::TooSlow),
            u"slower than 1 KiB/s after the first 30 s" },
        MessageCase { "BrokenAnswer",
            FakeHttpAnswer::failure(HttpError::Kind::BadAnswer,
                QStringLiteral("its body is longer than its Content-Length of 3 bytes")),
            u"the server's answer is broken: its body is longer than its Content-Length of 3 "
            u"bytes" }),
    caseName);

// A server's reason phrase, a redirect's target or a header it sent goes
// into the error box in a few words, however long the server made it.
TEST(HttpClient, AServersWordsOfAnyLengthGiveAShortMessage)
{
    const QString endless(60000, u'r');
    const struct {
        const char *what;
        FakeHttpAnswer answer;
        QString begins; // after "Request to "<url>" failed: "
    } cases[] = {
        {"reason phrase", FakeHttpAnswer::status(400, endless), QStringLiteral("HTTP 400 rrrr")},
        {"redirect target",
         FakeHttpAnswer::status(302, QStringLiteral("Found"),
                                QUrl(QStringLiteral("http://127.0.0.1/") + endless)),
         QStringLiteral("HTTP 302 Found (redirect to \"http://127.0.0.1/rrrr")},
        {"system text", FakeHttpAnswer::failure(HttpError::Kind::Network, endless),
         QStringLiteral("rrrr")},
        {"header value",
         FakeHttpAnswer::failure(HttpError::Kind::BadAnswer,
                                 QStringLiteral("its Content-Encoding \"%1\" was not asked for")
                                     .arg(endless)),
         QStringLiteral("the server's answer is broken: its Content-Encoding \"rrrr")},
    };
    for (const auto &c : cases) {
        test::FakeTransport network;
        network.setAnswer("/version.txt", c.answer);
        HttpClient client(network);
        const Result result = fetch(client, kUrl);
        const QString lead = QStringLiteral("Request to \"%1\" failed: ").arg(kUrl.toString());
        const QString error = result.error.value_or(QString());
        EXPECT_TRUE(error.startsWith(lead + c.begins)) << c.what;
        EXPECT_LT(error.size(), lead.size() + 300) << c.what;
        EXPECT_TRUE(error.contains(QChar(0x2026))) << c.what;
    }
}

TEST(HttpClient, AsksForTheWholeBodyWithItsLimitsAndHeaders)
{
    EXPECT_EQ(HttpClient::kMaxBodyBytes, 16 * 1024 * 1024);
    EXPECT_EQ(HttpClient::kStallTimeout, 30s);
    EXPECT_EQ(HttpClient::kTotalTimeout, 120s);
    EXPECT_EQ(HttpClient::kMinBytesPerSecond, 1024);
    EXPECT_EQ(HttpClient::kRateGrace, 30s);
    test::FakeTransport network;
    network.setAnswer("/version.txt", FakeHttpAnswer::ok("3.1"));
    HttpClient client(network);

    const Result result = fetch(client, kUrl);

    EXPECT_EQ(result.reportsInsideGet, 0);
    EXPECT_EQ(result.reports, 1);
    EXPECT_EQ(result.body, QByteArray("3.1"));
    ASSERT_EQ(network.gets().size(), 1);
    const HttpGet &get = network.gets().first();
    EXPECT_EQ(get.url, kUrl);
    EXPECT_EQ(get.stallTimeout, 30s);
    EXPECT_EQ(get.totalTimeout, 120s);
    EXPECT_EQ(get.minBytesPerSecond, 1024);
    EXPECT_EQ(get.rateGrace, 30s);
    EXPECT_EQ(get.maxBodyBytes, 16 * 1024 * 1024);
    const QList<std::pair<QByteArray, QByteArray>> headers
        = { { "Accept", "text/html, */*" }, { "User-Agent", "Corvane/3.0 (mutation update)" } };
    EXPECT_EQ(get.headers, headers);
}

// A password in the address is neither sent (the transport drops it) nor
// shown in the error box.
TEST(HttpClient, ShowsTheAddressWithoutItsCredentials)
{
    test::FakeTransport network;
    network.setAnswer("/locked", FakeHttpAnswer::status(401, QStringLiteral("Unauthorized")));
    HttpClient client(network);
    QUrl url(QStringLiteral("http://127.0.0.1:8765/locked"));
    url.setUserInfo(QStringLiteral("player:secret"));

    const Result result = fetch(client, url);

    EXPECT_EQ(result.error,
              QStringLiteral("Request to \"http://127.0.0.1:8765/locked\" failed: HTTP 401 "
                             "Unauthorized"));
}

TEST(HttpClient, AbortedRequestStaysSilentAndDropsItsTransfer)
{
    test::FakeTransport network;
    network.setAnswer("/late", FakeHttpAnswer::ok("late"));
    HttpClient client(network);
    int reports = 0;
    QPointer<HttpRequest> request = client.get(QUrl(QStringLiteral("http://127.0.0.1:8765/late")));
    QObject::connect(request, &HttpRequest::finished, [&reports] { ++reports; });
    QObject::connect(request, &HttpRequest::failed, [&reports] { ++reports; });

    request->abort();

    EXPECT_TRUE(waitUntil([&] { return request.isNull(); }));
    network.settle();
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(network.transfersWaiting(), 0);
}

TEST(HttpClient, RequestsStillRunningGoWithTheClient)
{
    test::FakeTransport network;
    network.setAnswer("/silent", FakeHttpAnswer::never());
    QPointer<HttpRequest> request;
    {
        HttpClient client(network);
        request = client.get(QUrl(QStringLiteral("http://127.0.0.1:8765/silent")));
        ASSERT_TRUE(waitUntil([&] { return !network.gets().isEmpty(); }));
        EXPECT_EQ(network.transfersWaiting(), 1);
    }
    EXPECT_TRUE(request.isNull());
    EXPECT_EQ(network.transfersWaiting(), 0);
}

} // namespace
} // namespace corvane
