#include "browser_fixture.h"

#include "browser/slot_wait_window.h"
#include "network_access/network_loader.h"

#include <QPushButton>
#include <QSignalSpy>

using namespace corvane;
using namespace corvane::test;
using namespace std::chrono_literals;

namespace {

class SlotWaitTest : public BrowserTest {
protected:
    explicit SlotWaitTest(bool english = true) : BrowserTest(english)
    {
        server.setInfo(fakeServerInfo("Full house", "c5m1_waterfront", 8, 8, 1));
        window.watch().setTiming({ .poll = 50ms, .limit = 30s, .queryTimeout = kQuickTimeout });
    }
    QString address() const { return QString::fromLatin1(server.address()); }

    FakeA2sServer server { FakeA2sServer::Behaviour::ChallengeThenAnswer };
    SlotWaitWindow window { networkTransport() };
    QSignalSpy free { &window, &SlotWaitWindow::slotFree };
};

TEST_F(SlotWaitTest, AsksUntilASlotFreesThenHandsTheServerOn)
{
    window.wait(address(), QStringLiteral("Full <i>house</i>"));
    window.show();
    EXPECT_EQ(window.serverText(), QStringLiteral("Full <i>house</i>"));
    EXPECT_TRUE(window.countdownText().startsWith(QStringLiteral("Stops waiting in 0:3")))
        << window.countdownText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return server.infoRequests().size() >= 6; }));
    EXPECT_EQ(window.statusText(), QStringLiteral("Full: players 7/8, bots: 1"));
    EXPECT_TRUE(free.isEmpty());

    server.setFull(false);
    ASSERT_TRUE(waitUntil([&] { return !free.isEmpty(); }));
    EXPECT_EQ(free.size(), 1);
    EXPECT_EQ(free.first().first().toString(), address());
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.isWaiting());
}

TEST_F(SlotWaitTest, CancelAndClosingStopTheQuestions)
{
    for (const bool byClosing : { false, true }) {
        window.wait(address(), QStringLiteral("Full house"));
        window.show();
        ASSERT_TRUE(
            waitUntil([&] { return window.statusText().startsWith(QStringLiteral("Full")); }));
        if (byClosing)
            window.close();
        else
            QTest::mouseClick(window.cancelButton(), Qt::LeftButton);
        EXPECT_FALSE(window.isWaiting());
        EXPECT_FALSE(window.isVisible());
        const qsizetype asked = server.infoRequests().size();
        server.setFull(false);
        QTest::qWait(300);
        EXPECT_EQ(server.infoRequests().size(), asked) << byClosing;
        server.setFull(true);
    }
    EXPECT_TRUE(free.isEmpty());
}

TEST_F(SlotWaitTest, GivesUpAfterTheTimeItShowedAndKeepsAskingASilentServer)
{
    FakeA2sServer silent { FakeA2sServer::Behaviour::Silent };
    window.watch().setTiming({ .poll = 50ms, .limit = 900ms, .queryTimeout = 100ms });
    window.wait(QString::fromLatin1(silent.address()), QString());
    window.show();
    EXPECT_EQ(window.countdownText(), QStringLiteral("Stops waiting in 0:01"));
    ASSERT_TRUE(
        waitUntil([&] { return window.statusText().startsWith(QStringLiteral("No answer")); }));
    EXPECT_EQ(window.statusText(), QStringLiteral("No answer, asking again"));
    ASSERT_TRUE(waitUntil([&] { return !window.isWaiting(); }));
    EXPECT_EQ(window.statusText(), QStringLiteral("No slot freed in 0:01; stopped waiting."));
    EXPECT_EQ(window.cancelButton()->text(), QStringLiteral("Close"));
    EXPECT_TRUE(window.isVisible());
    // Two attempts of each question, and more than one question.
    EXPECT_GE(silent.infoRequests().size(), 4);
    EXPECT_TRUE(free.isEmpty());
}

class RussianSlotWaitTest : public SlotWaitTest {
protected:
    RussianSlotWaitTest() : SlotWaitTest(false) { }
};

TEST_F(RussianSlotWaitTest, Texts)
{
    window.wait(address(), QStringLiteral("Полный"));
    ASSERT_TRUE(
        waitUntil([&] { return window.statusText().startsWith(QStringLiteral("Мест нет")); }));
    EXPECT_EQ(window.statusText(), QStringLiteral("Мест нет: игроков 7/8, ботов: 1"));
    EXPECT_TRUE(window.countdownText().startsWith(QStringLiteral("Ожидание закончится через 0:")));
    EXPECT_EQ(window.cancelButton()->text(), QStringLiteral("Отмена"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Подключиться, когда освободится место"));
}

} // namespace
