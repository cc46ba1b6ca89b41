#include "browser_fixture.h"

#include "browser/server_browser.h"
#include "query/a2s_info.h"
#include "query/lan_search.h"
#include "support/fake_transport.h"

using namespace corvane;
using namespace corvane::test;
using namespace std::chrono_literals;

namespace {

// Datagrams that answer nothing the search asked are left out of the list,
// and its line says how many there were, in either language.
class LanListTest : public BrowserTest, public ::testing::WithParamInterface<bool> {
protected:
    LanListTest() : BrowserTest(GetParam()) { }
};

TEST_P(LanListTest, TheLineSaysHowManyAnswersWereRefused)
{
    FakeTransport transport;
    FakeA2sServer server(transport, FakeA2sServer::Behaviour::Answer);
    ServerBrowser browser(list, transport);
    BrowserSettings settings;
    settings.lanAddress = QStringLiteral("127.0.0.1");
    settings.lanPorts = QString::number(server.port());
    settings.maxQueries = 1;
    browser.setSettings(settings);
    browser.lanSearch().setListening(60s); // stopped by the test once everything has come
    browser.show();
    browser.showTab(BrowserTab::Lan);
    ASSERT_TRUE(waitUntil([&] { return browser.rowsOf(BrowserTab::Lan).rowCount() == 1; }));

    const QByteArray info = encodeInfoAnswer(ServerInfo());
    transport.sendFrom(quint16(server.port() + 1), info); // a port not asked
    transport.sendFrom(27015, info);
    transport.sendFrom(server.port(), info.first(7)); // cut short
    ASSERT_TRUE(waitUntil([&] { return browser.lanSearch().refusedCount() == 3; }));
    transport.settle();
    browser.stop();

    EXPECT_EQ(browser.rowsOf(BrowserTab::Lan).rowCount(), 1);
    const QString line = browser.sourceText();
    EXPECT_TRUE(line.contains(
        GetParam() ? QStringLiteral("answers refused: 3") : QStringLiteral("отклонено ответов: 3")))
        << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, LanListTest, ::testing::Values(true, false),
    [](const ::testing::TestParamInfo<bool> &info) {
        return std::string(info.param ? "English" : "Russian");
    });

} // namespace
