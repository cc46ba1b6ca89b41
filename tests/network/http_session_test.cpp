#include "network_fixture.h"

#include "support/http_test_server.h"
#include "support/named_cases.h"
#include "support/qt_printers.h"
#include "support/speaking.h"
#include "support/wait.h"

#include <QHostAddress>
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
    std::optional<HttpError> error;
    int reports = 0;
    int reportsInsideGet = 0;
};

class HttpSessionTest : public test::ModuleTest {
protected:
    static HttpGet request(const QUrl &url, std::chrono::milliseconds stallTimeout = 10s,
                           qint64 maxBodyBytes = 16 * 1024 * 1024)
    {
        HttpGet get;
        get.url = url;
        get.headers = { { "Accept", "text/html, */*" }, { "User-Agent", "Corvane/test" } };
        get.stallTimeout = stallTimeout;
        get.maxBodyBytes = maxBodyBytes;
        return get;
    }

    // Runs the GET to its report and a little past it, so that a second
    // report would be counted.
    Result fetch(const HttpGet &get)
    {
        Result result;
        HttpSession::Events events;
        events.finished = [&result](const QByteArray &body) {
            result.body = body;
            ++result.reports;
        };
        events.failed = [&result](const HttpError &error) {
            result.error = error;
            ++result.reports;
        };
        const std::unique_ptr<HttpTransfer> transfer = session->get(get, std::move(events));
        result.reportsInsideGet = result.reports;
        EXPECT_TRUE(waitUntil([&] { return result.reports > 0; }, 10000))
            << get.url.toString().toStdString();
        waitUntil([] { return false; }, 50);
        return result;
    }

    HttpTestServer server;
    std::unique_ptr<HttpSession> session = transport.openHttpSession();
};

TEST_F(HttpSessionTest, GetsTheBodyWithTheHeadersAskedForAndNoOthers)
{
    server.setAnswer("/version.txt", HttpAnswer::ok("3.1\r\n"));
    QUrl url = server.url("/version.txt");
    // Credentials written into the address are never sent.
    url.setUserInfo(QStringLiteral("player:secret"));

    const Result result = fetch(request(url));

    EXPECT_EQ(result.reportsInsideGet, 0);
    EXPECT_EQ(result.reports, 1);
    EXPECT_EQ(result.body, QByteArray("3.1\r\n"));
    ASSERT_EQ(server.requests().size(), 1);
    const test::RecordedRequest &sent = server.requests().first();
    EXPECT_EQ(sent.method, "GET");
    EXPECT_EQ(sent.path, "/version.txt");
    EXPECT_EQ(sent.version, "HTTP/1.1");
    EXPECT_EQ(sent.header("Accept"), "text/html, */*");
    EXPECT_EQ(sent.header("User-Agent"), "Corvane/test");
    EXPECT_FALSE(sent.hasHeader("Authorization"));
    EXPECT_FALSE(sent.hasHeader("Upgrade")); // no switch to HTTP/2
}

struct FailureCase {
    const char *name;
    HttpAnswer answer;
    HttpError::Kind kind;
    int status = 0;
    const char *reasonPhrase = "";
    const char *redirectTarget = "";
};

class HttpSessionFailureTest : public HttpSessionTest,
                               public ::testing::WithParamInterface<FailureCase> { };

TEST_P(HttpSessionFailureTest, ReportsWhyThereIsNoBody)
{
    const FailureCase &c = GetParam();
    server.setAnswer("/file.txt", c.answer);

    const Result result = fetch(request(server.url("/file.txt"), 300ms));

    EXPECT_EQ(result.reports, 1);
    ASSERT_TRUE(result.error) << result.body.value_or(QByteArray()).toStdString();
    EXPECT_EQ(result.error->kind, c.kind);
    EXPECT_EQ(result.error->status, c.status);
    EXPECT_EQ(result.error->reasonPhrase, QString::fromUtf8(c.reasonPhrase));
    EXPECT_EQ(result.error->redirectTarget.toString(), QString::fromUtf8(c.redirectTarget));
    if (c.kind == HttpError::Kind::Network) {
        EXPECT_FALSE(result.error->reason.isEmpty());
    }
    // Nothing else is asked for: a redirect is not followed.
    EXPECT_EQ(server.requests().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, HttpSessionFailureTest,
    ::testing::Values(
        FailureCase { "NotFound", HttpAnswer::error(404, "Not Found"), HttpError::Kind::Status,
            404, "Not Found" },
        FailureCase { "ServerError", HttpAnswer::error(500, "Internal Server Error"),
            HttpError::Kind::Status, 500, "Internal Server Error" },
        FailureCase { "Redirect", HttpAnswer::redirect(302, "Found", "/mutations_eng.txt"),
            HttpError::Kind::Status, 302, "Found", "/mutations_eng.txt" },
        // Without credentials a challenge is an ordinary failure.
        FailureCase { "Challenge",
            HttpAnswer::error(401, "Unauthorized")
                .withHeader("WWW-Authenticate", "Basic realm=\"updates\""),
            HttpError::Kind::Status, 401, "Unauthorized" },
        FailureCase { "ResetInBody", HttpAnswer::resetInBody(QByteArray(4000, 'm'), 1000),
            HttpError::Kind::Network },
        FailureCase { "NeverAnswers", HttpAnswer::neverAnswer(), HttpError::Kind::Stalled }),
    caseName);

struct LimitCase {
    const char *name;
    qsizetype bodySize;
    bool declared;
    bool fits;
};

class HttpSessionLimitTest : public HttpSessionTest,
                             public ::testing::WithParamInterface<LimitCase> { };

TEST_P(HttpSessionLimitTest, RefusesABodyOverTheLimit)
{
    const LimitCase &c = GetParam();
    const QByteArray body(c.bodySize, 'b');
    HttpAnswer answer = HttpAnswer::ok(body);
    server.setAnswer("/big", c.declared ? answer : answer.withoutLength());

    const Result result = fetch(request(server.url("/big"), 10s, 2048));

    EXPECT_EQ(result.reports, 1);
    if (c.fits) {
        EXPECT_EQ(result.body, body);
    } else {
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->kind, HttpError::Kind::TooLarge);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, HttpSessionLimitTest,
    ::testing::Values(LimitCase { "DeclaredAtLimit", 2048, true, true },
        LimitCase { "DeclaredOverLimit", 2049, true, false },
        LimitCase { "UndeclaredAtLimit", 2048, false, true },
        LimitCase { "UndeclaredOverLimit", 2049, false, false }),
    caseName);

TEST_F(HttpSessionTest, ADeclaredLengthOverTheLimitFailsWithoutWaitingForTheBody)
{
    // Only 16 bytes of the body ever come, then the connection breaks: a
    // refusal that waited for the body would be a network failure.
    constexpr qint64 limit = 16 * 1024 * 1024;
    server.setAnswer("/huge", HttpAnswer::resetInBody(QByteArray(limit + 1, 'h'), 16));

    const Result result = fetch(request(server.url("/huge"), 10s, limit));

    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->kind, HttpError::Kind::TooLarge);
}

TEST_F(HttpSessionTest, SlowButSteadyDataIsNoStall)
{
    // The whole answer takes 2.4 s, over twice the stall time-out; each byte
    // comes well within it, with room for a busy machine (or Wine's start of
    // the first connection).
    server.setAnswer("/slow", HttpAnswer::trickle("slow but steady!", 150));

    const Result result = fetch(request(server.url("/slow"), 1s));

    EXPECT_FALSE(result.error) << result.error->reason.toStdString();
    EXPECT_EQ(result.body, QByteArray("slow but steady!"));
}

TEST_F(HttpSessionTest, ReportsAConnectionThatIsRefused)
{
    // The reason is Qt's, in the interface language.
    const test::Speaking english(englishLanguage());
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/version.txt").arg(closed.serverPort()));
    closed.close();

    const Result result = fetch(request(url));

    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->kind, HttpError::Kind::Network);
    EXPECT_TRUE(result.error->reason.contains(QStringLiteral("refused"), Qt::CaseInsensitive))
        << result.error->reason.toStdString();
}

TEST_F(HttpSessionTest, KeepsTheCookiesForItsOwnLife)
{
    server.setAnswer("/first", HttpAnswer::ok("1").withCookie("visitor=c0ffee; Path=/"));
    server.setAnswer("/second", HttpAnswer::ok("2"));

    fetch(request(server.url("/first")));
    fetch(request(server.url("/second")));
    fetch(request(server.url("/second")));
    // Another session keeps cookies of its own.
    session = transport.openHttpSession();
    fetch(request(server.url("/second")));

    ASSERT_EQ(server.requests().size(), 4);
    EXPECT_FALSE(server.requests()[0].hasHeader("Cookie"));
    EXPECT_EQ(server.requests()[1].header("Cookie"), "visitor=c0ffee");
    EXPECT_EQ(server.requests()[2].header("Cookie"), "visitor=c0ffee");
    EXPECT_FALSE(server.requests()[3].hasHeader("Cookie"));
}

// A transfer destroyed while it runs reports nothing, also when its data
// or its stall time-out would come after.
TEST_F(HttpSessionTest, ADestroyedTransferStaysSilent)
{
    server.setAnswer("/late", HttpAnswer::trickle("late", 50));
    int reports = 0;
    HttpSession::Events events;
    events.finished = [&reports](const QByteArray &) { ++reports; };
    events.failed = [&reports](const HttpError &) { ++reports; };
    std::unique_ptr<HttpTransfer> transfer
        = session->get(request(server.url("/late"), 100ms), std::move(events));
    ASSERT_TRUE(waitUntil([&] { return !server.requests().isEmpty(); }));

    transfer.reset();

    waitUntil([] { return false; }, 400);
    EXPECT_EQ(reports, 0);
}

// The owner may drop the transfer from inside its own report.
TEST_F(HttpSessionTest, ATransferMayBeDestroyedInsideItsReport)
{
    server.setAnswer("/gone", HttpAnswer::error(404, "Not Found"));
    std::unique_ptr<HttpTransfer> transfer;
    int reports = 0;
    HttpSession::Events events;
    events.finished = [&](const QByteArray &) {
        ++reports;
        transfer.reset();
    };
    events.failed = [&](const HttpError &) {
        ++reports;
        transfer.reset();
    };
    transfer = session->get(request(server.url("/gone"), 100ms), std::move(events));

    ASSERT_TRUE(waitUntil([&] { return reports > 0; }));
    waitUntil([] { return false; }, 300);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(transfer);
}

} // namespace
} // namespace corvane
