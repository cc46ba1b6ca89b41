#include "network_fixture.h"

#include "support/http_test_server.h"
#include "support/named_cases.h"
#include "support/qt_printers.h"
#include "support/speaking.h"
#include "support/wait.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTemporaryDir>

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
    EXPECT_EQ(sent.header("Accept-Encoding"), "identity"); // the body as stored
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
        // A permanent move is not followed either, back to the same address
        // as little as elsewhere.
        FailureCase { "PermanentRedirect",
            HttpAnswer::redirect(308, "Permanent Redirect", "/file.txt"), HttpError::Kind::Status,
            308, "Permanent Redirect", "/file.txt" },
        // Without credentials a challenge is an ordinary failure.
        FailureCase { "Challenge",
            HttpAnswer::error(401, "Unauthorized")
                .withHeader("WWW-Authenticate", "Basic realm=\"updates\""),
            HttpError::Kind::Status, 401, "Unauthorized" },
        FailureCase { "ResetInBody", HttpAnswer::resetInBody(QByteArray(4000, 'm'), 1000),
            HttpError::Kind::Network },
        FailureCase { "NeverAnswers", HttpAnswer::neverAnswer(), HttpError::Kind::Stalled },
        FailureCase { "StopsInTheBody", HttpAnswer::heldInBody(QByteArray(100, 's'), 10),
            HttpError::Kind::Stalled }),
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

// The limit holds while the body comes: a server that goes on sending, and
// never ends its body, is cut off once over it rather than when it stalls.
TEST_F(HttpSessionTest, ABodyIsCutOffOnceOverTheLimit)
{
    server.setAnswer(
        "/endless", HttpAnswer::heldInBody(QByteArray(8192, 'e'), 4096).withoutLength());

    const Result result = fetch(request(server.url("/endless"), 5s, 2048));

    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->kind, HttpError::Kind::TooLarge);
}

// The body ends where the server's framing says, as Qt reads it; a body in a
// coding that was not asked for is not the file.
struct FramingCase {
    const char *name;
    HttpAnswer answer;
    std::optional<QByteArray> body; // nothing: it fails
};

class HttpSessionFramingTest : public HttpSessionTest,
                               public ::testing::WithParamInterface<FramingCase> { };

TEST_P(HttpSessionFramingTest, TakesTheBodyAsTheServerFramesIt)
{
    const FramingCase &c = GetParam();
    server.setAnswer("/file.txt", c.answer);

    const Result result = fetch(request(server.url("/file.txt")));

    EXPECT_EQ(result.reports, 1);
    if (c.body) {
        EXPECT_FALSE(result.error) << result.error->reason.toStdString();
        EXPECT_EQ(result.body, *c.body);
    } else {
        ASSERT_TRUE(result.error) << result.body.value_or(QByteArray()).toStdString();
        EXPECT_EQ(result.error->kind, HttpError::Kind::BadAnswer);
        EXPECT_FALSE(result.error->reason.isEmpty());
    }
}

HttpAnswer withLengths(QByteArray body, std::initializer_list<QByteArray> lengths)
{
    HttpAnswer answer = HttpAnswer::ok(std::move(body)).withoutLength();
    for (const QByteArray &length : lengths)
        answer = answer.withHeader("Content-Length", length);
    return answer;
}

HttpAnswer chunked(QByteArray body)
{
    return HttpAnswer::ok(std::move(body)).withoutLength().withHeader("Transfer-Encoding", "chunked");
}

INSTANTIATE_TEST_SUITE_P(Answers, HttpSessionFramingTest,
    ::testing::Values(
        FramingCase { "LengthAsSent", withLengths("abcdef", { "6" }), "abcdef" },
        FramingCase { "SameLengthTwice", withLengths("abcdef", { "6", "6" }), "abcdef" },
        FramingCase { "SameLengthInOneList", withLengths("abcdef", { "6, 6" }), "abcdef" },
        FramingCase { "NoLengthEndsWithTheConnection", withLengths("abcdef", {}), "abcdef" },
        FramingCase { "EmptyBody", withLengths("", { "0" }), "" },
        FramingCase { "Chunks",
            chunked("3\r\nabc\r\n2;note=x\r\nde\r\n0\r\nTrailer: t\r\n\r\n"), "abcde" },
        FramingCase { "UnknownTransferCoding",
            HttpAnswer::ok("abcdef").withoutLength().withHeader("Transfer-Encoding", "gzip"),
            std::nullopt },
        FramingCase { "UnknownCodingBeforeChunks",
            chunked("6\r\nabcdef\r\n0\r\n\r\n").withHeader("Transfer-Encoding", "gzip, chunked"),
            std::nullopt },
        FramingCase { "ACodingNotAskedFor",
            HttpAnswer::ok("\x1f\x8b\x08").withHeader("Content-Encoding", "gzip"), std::nullopt }),
    caseName);

// A body shorter than its Content-Length fails as Qt reports a connection
// closed too early, also when a connection kept alive closes a while after
// the last byte, where Qt 6.4 at times takes the body as whole.
TEST_F(HttpSessionTest, ABodyShorterThanItsLengthFails)
{
    const test::Speaking english(englishLanguage());
    server.setAnswer("/closed", withLengths("abc", { "6" }));
    server.setAnswer("/closedLater", HttpAnswer::heldInBody("abcdef", 3, 200));

    for (const QByteArray path : { "/closed", "/closedLater" }) {
        SCOPED_TRACE(path.toStdString());
        for (int run = 0; run < 5; ++run) {
            const Result result = fetch(request(server.url(path)));
            ASSERT_TRUE(result.error) << result.body.value_or(QByteArray()).toStdString();
            EXPECT_EQ(result.error->kind, HttpError::Kind::Network);
            EXPECT_EQ(result.error->reason, QStringLiteral("Connection closed"));
        }
    }
}

TEST_F(HttpSessionTest, ABodyOverTheLimitInChunksFailsAsOneWithALength)
{
    server.setAnswer("/big", chunked("400\r\n" + QByteArray(1024, 'c') + "\r\n400\r\n"
                                     + QByteArray(1024, 'c') + "\r\n1\r\nc\r\n0\r\n\r\n"));

    const Result result = fetch(request(server.url("/big"), 10s, 2048));

    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->kind, HttpError::Kind::TooLarge);
}

// A byte now and then keeps clear of the stall time-out; the whole GET's
// time limit and the least rate end it all the same.
TEST_F(HttpSessionTest, ATrickleEndsAtTheTimeLimitOrTheLeastRate)
{
    server.setAnswer("/trickle", HttpAnswer::trickle(QByteArray(100, 't'), 100));

    HttpGet limited = request(server.url("/trickle"), 5s);
    limited.totalTimeout = 800ms;
    const Result timedOut = fetch(limited);
    ASSERT_TRUE(timedOut.error);
    EXPECT_EQ(timedOut.error->kind, HttpError::Kind::TimedOut);

    HttpGet slow = request(server.url("/trickle"), 5s);
    slow.minBytesPerSecond = 200; // the trickle brings 10 bytes a second
    slow.rateGrace = 600ms;
    const Result tooSlow = fetch(slow);
    ASSERT_TRUE(tooSlow.error);
    EXPECT_EQ(tooSlow.error->kind, HttpError::Kind::TooSlow);
}

// Slow but above the least rate: the rate is checked all along and the file
// comes whole (the margin leaves room for Wine's slow first connection).
TEST_F(HttpSessionTest, AFileAboveTheLeastRateIsNotStopped)
{
    const QByteArray body = QByteArray("steady").repeated(10);
    server.setAnswer("/steady", HttpAnswer::trickle(body, 40)); // 25 bytes a second
    HttpGet get = request(server.url("/steady"));
    get.totalTimeout = 10s;
    get.minBytesPerSecond = 5;
    get.rateGrace = 1500ms;

    const Result result = fetch(get);

    EXPECT_FALSE(result.error) << result.error->reason.toStdString();
    EXPECT_EQ(result.body, body);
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

// Qt's client also reads files and inline data; the session fetches only
// from web servers.
TEST_F(HttpSessionTest, FetchesOnlyHttpAndHttpsAddresses)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("version.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("3.1");
    file.close();

    for (const QUrl &url :
        { QUrl::fromLocalFile(file.fileName()), QUrl(QStringLiteral("data:text/plain,3.1")) }) {
        const Result result = fetch(request(url));
        EXPECT_EQ(result.reportsInsideGet, 0);
        ASSERT_TRUE(result.error) << url.toString().toStdString();
        EXPECT_EQ(result.error->kind, HttpError::Kind::Network);
        EXPECT_EQ(
            result.error->reason, QStringLiteral("Protocol \"%1\" is unknown").arg(url.scheme()));
    }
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

#ifdef Q_OS_LINUX
// The system's proxy settings as Qt takes them on Linux: the environment
// (Windows keeps them in its own settings). Set for one test.
class ProxyEnvironment {
public:
    explicit ProxyEnvironment(const QByteArray &proxy)
    {
        for (const char *name : kNames)
            saved_.append({ name, qgetenv(name), qEnvironmentVariableIsSet(name) });
        for (const char *name : kNames)
            qunsetenv(name);
        qputenv("http_proxy", proxy);
    }
    ~ProxyEnvironment()
    {
        for (const Saved &variable : saved_) {
            if (variable.set)
                qputenv(variable.name, variable.value);
            else
                qunsetenv(variable.name);
        }
    }

private:
    static constexpr const char *kNames[] = { "http_proxy", "HTTP_PROXY", "https_proxy",
        "HTTPS_PROXY", "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY" };
    struct Saved {
        const char *name;
        QByteArray value;
        bool set;
    };
    QList<Saved> saved_;
};

// The update goes through the player's proxy, as a browser's request would;
// the proxy here is one more loopback server, which answers for the name
// itself (nothing looks the name up).
TEST_F(HttpSessionTest, GoesThroughTheSystemsProxyButNeverToLoopback)
{
    HttpTestServer proxy;
    const QByteArray outside = "http://updates.corvane.test/l4d2/version.txt";
    proxy.setAnswer(outside, HttpAnswer::ok("through the proxy"));
    server.setAnswer("/version.txt", HttpAnswer::ok("straight"));
    const ProxyEnvironment environment(proxy.baseUrl().toString().toUtf8());

    const Result viaProxy = fetch(request(QUrl(QString::fromLatin1(outside))));
    const Result straight = fetch(request(server.url("/version.txt")));
    QUrl byName = server.url("/version.txt");
    byName.setHost(QStringLiteral("localhost"));
    const Result straightByName = fetch(request(byName));

    EXPECT_EQ(viaProxy.body, QByteArray("through the proxy"));
    ASSERT_EQ(proxy.requests().size(), 1);
    const test::RecordedRequest &sent = proxy.requests().first();
    EXPECT_EQ(sent.path, outside);
    EXPECT_EQ(sent.header("Host"), "updates.corvane.test");
    EXPECT_EQ(sent.header("User-Agent"), "Corvane/test");
    EXPECT_EQ(straight.body, QByteArray("straight"));
    EXPECT_EQ(straightByName.body, QByteArray("straight"));
    EXPECT_EQ(server.requests().size(), 2);
}
#endif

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
