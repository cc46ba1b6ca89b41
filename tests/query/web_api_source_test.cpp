#include "query/web_api_source.h"

#include "support/fake_transport.h"
#include "support/named_cases.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <QUrlQuery>

#include <optional>

namespace corvane {
namespace {

using corvane::test::PrintTo;
using test::FakeHttpAnswer;

// A GetServerList answer as Steam's Web API sends one (fields cut down to a few).
QByteArray answerWith(const QList<QByteArray> &addresses)
{
    QByteArray servers;
    for (const QByteArray &address : addresses) {
        if (!servers.isEmpty())
            servers += ',';
        servers += R"({"addr":")" + address
            + R"(","gameport":27015,"steamid":"90071992547409921","name":"A server",)"
              R"("appid":550,"gamedir":"left4dead2","version":"2.2.4.0","product":"left4dead2",)"
              R"("region":255,"players":3,"max_players":8,"bots":0,"map":"c1m1_hotel",)"
              R"("secure":true,"dedicated":true,"os":"l","gametype":"coop,secure"})";
    }
    return R"({"response":{"servers":[)" + servers + "]}}";
}

TEST(ServerListUrl, NamesTheMethodTheKeyTheFilterAndTheLimit)
{
    const QUrl url = serverListUrl(QUrl(QStringLiteral("https://api.example.test/")),
        QStringLiteral("AB+CD"), "\\appid\\550\\empty\\1", 20000);
    EXPECT_EQ(url.host(), QStringLiteral("api.example.test"));
    EXPECT_EQ(url.path(), QStringLiteral("/IGameServersService/GetServerList/v1/"));
    EXPECT_EQ(url.query(QUrl::FullyEncoded),
        QStringLiteral("key=AB%2BCD&filter=%5Cappid%5C550%5Cempty%5C1&limit=20000"));
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("key"), QUrl::FullyDecoded), QStringLiteral("AB+CD"));
}

struct ListCase {
    const char *name;
    QByteArray json;
    int limit;
    QStringList addresses;
    bool cut = false;
    bool error = false;
};

class ServerListReadTest : public ::testing::TestWithParam<ListCase> { };

TEST_P(ServerListReadTest, TakesPlainAddressesOnceUpToTheLimit)
{
    const ListCase &c = GetParam();
    const WebApiServers read = readServerList(c.json, c.limit);
    EXPECT_EQ(read.addresses, c.addresses);
    EXPECT_EQ(read.cut, c.cut);
    EXPECT_EQ(!read.error.isEmpty(), c.error) << read.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Answers, ServerListReadTest,
    ::testing::Values(
        ListCase { "Servers", answerWith({ "1.2.3.4:27015", "5.6.7.8:27016" }), 100,
            { QStringLiteral("1.2.3.4:27015"), QStringLiteral("5.6.7.8:27016") } },
        ListCase { "RepeatsOnce", answerWith({ "1.2.3.4:27015", "1.2.3.4:27015" }), 100,
            { QStringLiteral("1.2.3.4:27015") } },
        ListCase { "NotPlainAddressesLeftOut",
            answerWith({ "1.2.3.4:27015 +exec x", "", "1.2.3.4:99999", "9.9.9.9:27015" }), 100,
            { QStringLiteral("9.9.9.9:27015") } },
        ListCase { "CutAtTheLimit", answerWith({ "1.1.1.1:1", "2.2.2.2:2", "3.3.3.3:3" }), 2,
            { QStringLiteral("1.1.1.1:1"), QStringLiteral("2.2.2.2:2") }, true },
        ListCase { "NoServersAtAll", R"({"response":{}})", 100, {} },
        ListCase { "NotJson", "{\"response\":{\"servers\":[{\"addr\":", 100, {}, false, true },
        ListCase { "NoResponse", R"({"error":"Forbidden"})", 100, {}, false, true },
        ListCase { "ServersNotAList", R"({"response":{"servers":"1.2.3.4:27015"}})", 100, {},
            false, true },
        ListCase { "HtmlPage", "<html>Forbidden</html>", 100, {}, false, true }),
    test::caseName);

class WebApiSourceTest : public ::testing::Test {
protected:
    WebApiSourceTest()
    {
        source.setBase(QUrl(QStringLiteral("https://api.example.test")));
        source.setKey(kKey);
        source.setFilter("\\appid\\550");
        QObject::connect(&source, &ServerSource::found, &source,
            [this](const QStringList &addresses) { found += addresses; });
        QObject::connect(&source, &ServerSource::finished, &source,
            [this](const SourceEnd &how, int) { end = how; });
    }

    void run(const FakeHttpAnswer &answer)
    {
        transport.setAnswer(kGetServerListPath, answer);
        source.start();
        ASSERT_TRUE(test::waitUntil([this] { return end.has_value(); }));
    }

    static inline const QString kKey = QStringLiteral("SECRETKEY0123456789");
    test::FakeTransport transport;
    WebApiSource source { transport };
    QStringList found;
    std::optional<SourceEnd> end;
};

TEST_F(WebApiSourceTest, AsksTheConfiguredHostWithTheKeyBoundedInSizeAndTime)
{
    run(FakeHttpAnswer::ok(answerWith({ "1.2.3.4:27015" })));
    EXPECT_EQ(end->kind, SourceEnd::Kind::Complete);
    EXPECT_EQ(found, QStringList { QStringLiteral("1.2.3.4:27015") });
    ASSERT_EQ(transport.gets().size(), 1);
    const HttpGet &get = transport.gets().first();
    EXPECT_EQ(get.url.host(), QStringLiteral("api.example.test"));
    EXPECT_EQ(QUrlQuery(get.url).queryItemValue(QStringLiteral("key")), kKey);
    EXPECT_EQ(get.maxBodyBytes, WebApiSource::kMaxBodyBytes);
    EXPECT_GT(get.totalTimeout.count(), 0);
    EXPECT_GT(get.stallTimeout.count(), 0);
}

struct FailureCase {
    const char *name;
    FakeHttpAnswer answer;
    SourceEnd::Kind end;
};

class WebApiFailureTest : public WebApiSourceTest,
                          public ::testing::WithParamInterface<FailureCase> { };

// However it fails, the status line gets a short reason that never holds
// the key, in whatever case or encoding the system or the server wrote it.
TEST_P(WebApiFailureTest, EndsWithAReasonWithoutTheKey)
{
    run(GetParam().answer);
    EXPECT_EQ(end->kind, GetParam().end);
    EXPECT_TRUE(found.isEmpty());
    EXPECT_FALSE(end->reason.isEmpty());
    for (const QString &copy : {QStringLiteral("SECRETKEY"), QStringLiteral("0123456789"),
                                QStringLiteral("%53%45%43"), QStringLiteral("%2553")})
        EXPECT_FALSE(end->reason.contains(copy, Qt::CaseInsensitive)) << end->reason.toStdString();
    EXPECT_LE(end->reason.size(), 1000);
}

INSTANTIATE_TEST_SUITE_P(Failures, WebApiFailureTest,
    ::testing::Values(
        FailureCase { "Forbidden", FakeHttpAnswer::status(403, QStringLiteral("Forbidden")),
            SourceEnd::Kind::Failed },
        FailureCase { "NetworkTextQuotingTheUrl",
            FakeHttpAnswer::failure(HttpError::Kind::Network,
                QStringLiteral("Error transferring https://api.example.test/?key=SECRETKEY0123456789")),
            SourceEnd::Kind::Failed },
        FailureCase { "ReasonEchoingTheKeyInSmallLetters",
            FakeHttpAnswer::status(403, QStringLiteral("bad key secretkey0123456789")),
            SourceEnd::Kind::Failed },
        FailureCase { "NetworkTextWithTheKeyPercentEncoded",
            FakeHttpAnswer::failure(HttpError::Kind::Network,
                QStringLiteral("Error transferring https://api.example.test/?key="
                               "%53%45%43%52%45%54%4b%45%59%30%31%32%33%34%35%36%37%38%39&limit=1")),
            SourceEnd::Kind::Failed },
        FailureCase { "NetworkTextWithTheKeyEncodedTwice",
            FakeHttpAnswer::failure(HttpError::Kind::Network,
                QStringLiteral("proxy: GET /?key=%2553%2545%2543RETKEY0123456789 refused")),
            SourceEnd::Kind::Failed },
        // The key at the front of a reason that goes on for 60 KB: hidden
        // before the reason is cut, so no half of it is left.
        FailureCase { "LongReasonStartingWithTheKey",
            FakeHttpAnswer::status(400,
                QStringLiteral("SECRETKEY01234") + QStringLiteral("56789") + QString(60000, u'r')),
            SourceEnd::Kind::Failed },
        FailureCase { "Endless", FakeHttpAnswer::failure(HttpError::Kind::TooLarge),
            SourceEnd::Kind::Broken },
        FailureCase { "TimedOut", FakeHttpAnswer::failure(HttpError::Kind::TimedOut),
            SourceEnd::Kind::Failed },
        FailureCase { "MalformedJson", FakeHttpAnswer::ok("{\"response\":{\"servers\":[{"),
            SourceEnd::Kind::Broken }),
    test::caseName);

TEST_F(WebApiSourceTest, ALongListIsCutAtTheLimit)
{
    QList<QByteArray> addresses;
    for (int i = 0; i < 30; ++i)
        addresses.append("10.0.0." + QByteArray::number(i + 1) + ":27015");
    source.setMaxServers(20);
    run(FakeHttpAnswer::ok(answerWith(addresses)));
    EXPECT_EQ(end->kind, SourceEnd::Kind::Cut);
    EXPECT_EQ(found.size(), 20);
    EXPECT_TRUE(QUrlQuery(transport.gets().first().url)
                    .queryItemValue(QStringLiteral("limit"))
                    .startsWith(u'2'));
}

} // namespace
} // namespace corvane
