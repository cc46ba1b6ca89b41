#include "support/launcher_fixture.h"

#include "app/server_status_panel.h"
#include "support/fake_a2s_server.h"
#include "support/wait.h"

#include <QToolButton>

using namespace corvane;
using namespace corvane::test;

namespace {

class ServerStatusTest : public LauncherTest {
protected:
    ServerStatusTest()
    {
        FakeServerInfo info;
        info.name = "Listed one";
        info.map = "c1m1_hotel";
        first.setInfo(info);
        info.name = "Listed two";
        info.map = "c2m1_highway";
        info.password = true;
        info.bots = 0;
        second.setInfo(info);
        info.name = "Typed";
        typed.setInfo(info);
        folder.writeUtf8(QStringLiteral("launcher_config/server.txt"),
                         QStringLiteral("One=%1\r\nTwo=%2\r\n")
                             .arg(QString::fromLatin1(first.address()),
                                  QString::fromLatin1(second.address())));
    }
    ServerStatusPanel &panel() { return *form->serverStatus(); }
    bool showsServer(const char *name)
    {
        return waitUntil([&] {
            return panel().nameText() == QString::fromUtf8(name)
                   && panel().statusText().startsWith(QStringLiteral("Ping"));
        });
    }

    FakeA2sServer first;
    FakeA2sServer second{FakeA2sServer::Behaviour::ChallengeThenAnswer};
    FakeA2sServer typed;
};

} // namespace

TEST_F(ServerStatusTest, FollowsTheAddressTheConnectButtonWouldUse)
{
    start();
    form->show();
    QCoreApplication::processEvents();
    // Nothing is asked before the connect tab is shown.
    EXPECT_TRUE(first.received().isEmpty());

    form->PageControl1->setCurrentWidget(form->TabSheet2);
    ASSERT_TRUE(showsServer("Listed one"));
    EXPECT_EQ(panel().detailsText(), QStringLiteral("c1m1_hotel · 3/8, bots: 2"));
    EXPECT_FALSE(panel().showsLock());
    EXPECT_TRUE(panel().statusText().endsWith(QStringLiteral("VAC")));

    form->ValueListEditor1->setCurrentIndex(form->ValueListEditor1->model()->index(1, 0));
    ASSERT_TRUE(showsServer("Listed two"));
    EXPECT_TRUE(panel().showsLock());
    EXPECT_EQ(panel().detailsText(), QStringLiteral("c2m1_highway · 5/8"));

    form->Edit7->setText(QString::fromLatin1(typed.address()));
    ASSERT_TRUE(showsServer("Typed"));

    form->Edit7->clear();
    ASSERT_TRUE(showsServer("Listed two"));
}

TEST_F(ServerStatusTest, SilentServerShowsNoAnswerAndRefreshAsksAgain)
{
    folder.makeRussian();
    first.setBehaviour(FakeA2sServer::Behaviour::Silent);
    start();
    form->show();
    form->PageControl1->setCurrentWidget(form->TabSheet2);
    EXPECT_EQ(panel().title(), QStringLiteral("Состояние сервера"));
    EXPECT_FALSE(panel().refreshButton()->icon().isNull());
    ASSERT_TRUE(waitUntil([&] { return panel().statusText() == QStringLiteral("Нет ответа"); }));

    first.setBehaviour(FakeA2sServer::Behaviour::Answer);
    click(panel().refreshButton());
    ASSERT_TRUE(waitUntil([&] { return panel().statusText().startsWith(QStringLiteral("Пинг")); }));
    EXPECT_EQ(panel().nameText(), QStringLiteral("Listed one"));
}

TEST_F(ServerStatusTest, EmptyListAndNoTypedAddressAskNothing)
{
    folder.writeUtf8(QStringLiteral("launcher_config/server.txt"), QString());
    start();
    form->show();
    form->PageControl1->setCurrentWidget(form->TabSheet2);
    EXPECT_EQ(panel().statusText(), QStringLiteral("No server chosen"));
    EXPECT_EQ(panel().title(), QStringLiteral("Server status"));
}
