#include "network/http_client.h"

#include "support/http_test_server.h"
#include "support/named_cases.h"
#include "support/qt_printers.h"
#include "support/speaking.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>

#include <chrono>
#include <optional>

namespace corvane {
namespace {

using namespace std::chrono_literals;
using test::caseName;
using test::HttpAnswer;
using test::HttpTestServer;
using test::PrintTo;
using test::waitUntil;

struct Result {
    std::optional<QByteArray> body;
    std::optional<QString> error;
    int reports = 0;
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
    EXPECT_TRUE(waitUntil([&] { return request.isNull(); }, 10000)) << url.toString().toStdString();
    return result;
}

QString failureText(const QUrl &url, const QString &reason)
{
    return QStringLiteral("Request to \"%1\" failed: %2").arg(url.toString(), reason);
}

struct LimitCase {
    const char *name;
    qsizetype bodySize;
    bool declared;
    bool fits;
};

class HttpClientLimitTest : public ::testing::TestWithParam<LimitCase> { };

TEST_P(HttpClientLimitTest, RefusesABodyOverTheLimit)
{
    const LimitCase &c = GetParam();
    HttpTestServer server;
    const QByteArray body(c.bodySize, 'b');
    HttpAnswer answer = HttpAnswer::ok(body);
    server.setAnswer("/big", c.declared ? answer : answer.withoutLength());
    HttpClient client;
    client.setMaxBodyBytes(2048);

    const Result result = fetch(client, server.url("/big"));

    EXPECT_EQ(result.reports, 1);
    if (c.fits) {
        EXPECT_EQ(result.body, body);
    } else {
        EXPECT_EQ(result.error,
            failureText(server.url("/big"), QStringLiteral("response is larger than 2 KiB")));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, HttpClientLimitTest,
    ::testing::Values(LimitCase { "DeclaredAtLimit", 2048, true, true },
        LimitCase { "DeclaredOverLimit", 2049, true, false },
        LimitCase { "UndeclaredAtLimit", 2048, false, true },
        LimitCase { "UndeclaredOverLimit", 2049, false, false }),
    caseName);

TEST(HttpClient, DefaultLimitIs16MiB)
{
    EXPECT_EQ(HttpClient::kMaxBodyBytes, 16 * 1024 * 1024);
    EXPECT_EQ(HttpClient::kStallTimeout, 30s);
    HttpTestServer server;
    // Only the declared length is too large; the refusal must not wait for the body.
    server.setAnswer(
        "/huge", HttpAnswer::resetInBody(QByteArray(HttpClient::kMaxBodyBytes + 1, 'h'), 16));
    HttpClient client;

    const Result result = fetch(client, server.url("/huge"));

    EXPECT_EQ(result.error,
        failureText(server.url("/huge"), QStringLiteral("response is larger than 16 MiB")));
}

TEST(HttpClient, SlowButSteadyDataIsNoStall)
{
    HttpTestServer server;
    // The whole answer takes 2.4 s, over twice the stall timeout; each byte
    // comes well within it, with room for a busy machine (or Wine's start of
    // the first connection).
    server.setAnswer("/slow", HttpAnswer::trickle("slow but steady!", 150));
    HttpClient client;
    client.setStallTimeout(1s);

    const Result result = fetch(client, server.url("/slow"));

    EXPECT_EQ(result.error.value_or(QString()), QString());
    EXPECT_EQ(result.body, QByteArray("slow but steady!"));
}

TEST(HttpClient, RefusesAChallengeWithoutSendingCredentials)
{
    HttpTestServer server;
    server.setAnswer("/locked",
        HttpAnswer::error(401, "Unauthorized")
            .withHeader("WWW-Authenticate", "Basic realm=\"updates\""));
    HttpClient client;
    QUrl url = server.url("/locked");
    url.setUserInfo(QStringLiteral("player:secret"));

    const Result result = fetch(client, url);

    EXPECT_EQ(
        result.error, failureText(server.url("/locked"), QStringLiteral("HTTP 401 Unauthorized")));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_FALSE(server.requests()[0].hasHeader("Authorization"));
}

TEST(HttpClient, ReportsAConnectionThatIsRefused)
{
    // The reason is Qt's, in the interface language.
    const test::Speaking english(englishLanguage());
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/version.txt").arg(closed.serverPort()));
    closed.close();
    HttpClient client;

    const Result result = fetch(client, url);

    ASSERT_TRUE(result.error.has_value());
    EXPECT_TRUE(result.error->startsWith(failureText(url, QString())))
        << result.error->toStdString();
    EXPECT_TRUE(result.error->contains(QStringLiteral("refused"), Qt::CaseInsensitive))
        << result.error->toStdString();
}

TEST(HttpClient, AbortedRequestStaysSilent)
{
    HttpTestServer server;
    server.setAnswer("/late", HttpAnswer::trickle("late", 50));
    HttpClient client;
    client.setStallTimeout(100ms);
    int reports = 0;
    QPointer<HttpRequest> request = client.get(server.url("/late"));
    QObject::connect(request, &HttpRequest::finished, [&reports] { ++reports; });
    QObject::connect(request, &HttpRequest::failed, [&reports] { ++reports; });
    ASSERT_TRUE(waitUntil([&] { return !server.requests().isEmpty(); }));

    request->abort();

    EXPECT_TRUE(waitUntil([&] { return request.isNull(); }));
    waitUntil([] { return false; }, 400);
    EXPECT_EQ(reports, 0);
}

TEST(HttpClient, RequestsStillRunningGoWithTheClient)
{
    HttpTestServer server;
    server.setAnswer("/silent", HttpAnswer::neverAnswer());
    QPointer<HttpRequest> request;
    {
        HttpClient client;
        request = client.get(server.url("/silent"));
        ASSERT_TRUE(waitUntil([&] { return !server.requests().isEmpty(); }));
    }
    EXPECT_TRUE(request.isNull());
}

} // namespace
} // namespace corvane
