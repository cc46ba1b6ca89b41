#include "support/launcher_fixture.h"

#include "app/server_status_panel.h"
#include "support/fake_a2s_server.h"
#include "support/wait.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>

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
    // The panel and the controls it follows, on the connect tab.
    ServerStatusPanel &panel() { return *form->serverStatus(); }
    QTableView *grid() const { return child<QTableView>(form, "ValueListEditor1"); }
    QLineEdit *typedAddress() const { return child<QLineEdit>(form, "Edit7"); }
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

// What the player reads in a control's tooltip: it is shown as Qt shows it,
// as rich text whenever it looks like markup.
QString shownToolTip(QWidget *control)
{
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(control, &event);
    QString shown = QStringLiteral("<no tooltip shown>");
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *tip = qobject_cast<QLabel *>(widget);
        if (!tip || widget->objectName() != QStringLiteral("qtooltip_label") || !tip->isVisible())
            continue;
        shown = tip->text();
        if (tip->textFormat() == Qt::RichText
            || (tip->textFormat() == Qt::AutoText && Qt::mightBeRichText(shown))) {
            QTextDocument document;
            document.setHtml(shown);
            EXPECT_FALSE(document.toHtml().contains(QStringLiteral("<img")));
            shown = document.toPlainText();
        }
    }
    QToolTip::hideText();
    return shown;
}

} // namespace

TEST_F(ServerStatusTest, FollowsTheAddressTheConnectButtonWouldUse)
{
    start();
    form->show();
    QCoreApplication::processEvents();
    // Nothing is asked before the connect tab is shown.
    EXPECT_TRUE(first.received().isEmpty());

    openTab(form, "TabSheet2");
    ASSERT_TRUE(showsServer("Listed one"));
    EXPECT_EQ(panel().detailsText(), QStringLiteral("c1m1_hotel · 3/8, bots: 2"));
    EXPECT_FALSE(panel().showsLock());
    EXPECT_TRUE(panel().statusText().endsWith(QStringLiteral("VAC")));

    grid()->setCurrentIndex(grid()->model()->index(1, 0));
    ASSERT_TRUE(showsServer("Listed two"));
    EXPECT_TRUE(panel().showsLock());
    EXPECT_EQ(panel().detailsText(), QStringLiteral("c2m1_highway · 5/8"));

    typedAddress()->setText(QString::fromLatin1(typed.address()));
    ASSERT_TRUE(showsServer("Typed"));

    typedAddress()->clear();
    ASSERT_TRUE(showsServer("Listed two"));
}

TEST_F(ServerStatusTest, SilentServerShowsNoAnswerAndRefreshAsksAgain)
{
    folder.makeRussian();
    first.setBehaviour(FakeA2sServer::Behaviour::Silent);
    start();
    form->show();
    openTab(form, "TabSheet2");
    EXPECT_EQ(panel().title(), QStringLiteral("Состояние сервера"));
    EXPECT_FALSE(panel().refreshButton()->icon().isNull());
    ASSERT_TRUE(waitUntil([&] { return panel().statusText() == QStringLiteral("Нет ответа"); }));
    // The query's reasons are English; the Russian panel says why in Russian.
    EXPECT_EQ(shownToolTip(panel().statusLabel()), QStringLiteral("Нет ответа"));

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
    openTab(form, "TabSheet2");
    EXPECT_EQ(panel().statusText(), QStringLiteral("No server chosen"));
    EXPECT_EQ(panel().title(), QStringLiteral("Server status"));
}

// A game server names itself, its map and its version; none of them is taken
// for markup, in the labels or in their tooltips.
TEST_F(ServerStatusTest, MarkupFromTheServerIsShownAsItIsEverywhere)
{
    const QByteArray image = "<img src=\"" + folder.file(QStringLiteral("x.png")).toUtf8() + "\">";
    FakeServerInfo info;
    info.name = image + "<b>Name</b>";
    info.map = "<b>map</b>" + image;
    info.version = "<i>1.0</i>" + image;
    first.setInfo(info);
    start();
    form->show();
    openTab(form, "TabSheet2");
    const QString name = QString::fromUtf8(info.name);
    ASSERT_TRUE(showsServer(info.name.constData()));

    const QString details = QString::fromUtf8(info.map) + QStringLiteral(" · 3/8, bots: 2");
    EXPECT_EQ(panel().detailsText(), details);
    QLabel *labels[] = {panel().nameLabel(), panel().detailsLabel(), panel().statusLabel()};
    for (QLabel *label : labels)
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    // The labels show as much as fits, cut with an ellipsis, tags and all.
    EXPECT_TRUE(panel().nameLabel()->text().startsWith(QStringLiteral("<img src=\"")));
    // A long run without blanks is broken to fit a small screen (Wine's
    // virtual one): the text is there whole, in lines.
    const auto unbroken = [](QLabel *label) { return shownToolTip(label).remove(u'\n'); };
    EXPECT_EQ(unbroken(panel().nameLabel()), name);
    EXPECT_EQ(unbroken(panel().detailsLabel()), details);
    EXPECT_EQ(unbroken(panel().statusLabel()),
              QStringLiteral("Version ") + QString::fromUtf8(info.version));

    // The reason a typed address gives no answer names the address.
    const QString typed = QStringLiteral("<b>no</b><img src=\"y.png\">");
    typedAddress()->setText(typed);
    ASSERT_TRUE(waitUntil([&] { return panel().statusText() == QStringLiteral("No answer"); }));
    EXPECT_EQ(panel().nameText(), typed);
    EXPECT_EQ(shownToolTip(panel().nameLabel()), typed);
    EXPECT_EQ(shownToolTip(panel().statusLabel()),
              QStringLiteral("\"%1\" is not a server address").arg(typed));
}

TEST_F(ServerStatusTest, AServerNameOnSeveralLinesIsShownOnOne)
{
    FakeServerInfo info;
    info.name = "Line one\nLine two";
    info.map = "c1m1\r\nhotel";
    first.setInfo(info);
    start();
    form->show();
    openTab(form, "TabSheet2");
    ASSERT_TRUE(showsServer("Line one\nLine two"));
    EXPECT_FALSE(panel().nameLabel()->text().contains(u'\n'));
    EXPECT_TRUE(panel().nameLabel()->text().startsWith(QStringLiteral("Line one Line")));
    EXPECT_FALSE(panel().detailsLabel()->text().contains(u'\n'));
}

// A closed launcher asks nothing more: neither what its pause still held
// nor the query under way.
TEST_F(ServerStatusTest, ClosingTheLauncherStopsItsQuestions)
{
    start();
    form->show();
    openTab(form, "TabSheet2");
    ASSERT_TRUE(showsServer("Listed one"));
    grid()->setCurrentIndex(grid()->model()->index(1, 0));
    form->close();
    QTest::qWait(900); // past the pause before a question
    EXPECT_TRUE(second.received().isEmpty());
}
