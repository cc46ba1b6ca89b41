/*
 * Drives the launcher's update link against a local HTTP server and checks which files the update
 * fetches, in what order, what it tells the player and how the create tab's mutation list is
 * refilled. Each test writes a config.ini whose update_url points at the server, sets the answers
 * with serve(), starts the window and clicks the link through runUpdate(), which waits until the
 * form reports no running update. Answers can be replaced per path before or between two updates.
 * The fixture's desktop records the messages instead of showing boxes, so tests read their texts,
 * titles and icons. Failure, cancelling, a long version note and a missing update server are
 * covered too.
 */
#include "support/launcher_fixture.h"

#include "app/widget_desktop.h"
#include "support/http_test_server.h"
#include "support/wait.h"
#include "update/mutation_update.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace corvane;
using namespace corvane::test;

namespace {

class UpdateTest : public LauncherTest {
protected:
    void startWith(const QString &extraConfig = QString())
    {
        // The config is written before start() so that the launcher starts with this update_url;
        // extraConfig is appended as it stands, so it must end in CRLF itself, as
        // "mutations_mod=1\r\n" does.
        folder.writeUtf8(QStringLiteral("launcher_config/config.ini"),
                         QStringLiteral("[config]\r\nupdate_url=%1\r\n%2")
                             .arg(server.baseUrl().toString(), extraConfig));
        start();
        form->show();
    }
    // Serves the five files; the list gets the given number of entries.
    void serve(const char *listPath, int entries, const QByteArray &version = "3.0")
    {
        QByteArray list;
        QByteArray index;
        // Entries are numbered from 1: with entries = 2 the list is "New 1=About 1\r\nNew 2=About
        // 2\r\n" and the index "newmutation1\r\nnewmutation2\r\n".
        for (int i = 1; i <= entries; ++i) {
            list += "New " + QByteArray::number(i) + "=About " + QByteArray::number(i) + "\r\n";
            index += "newmutation" + QByteArray::number(i) + "\r\n";
        }
        // Only the list's path varies (English or Russian name); the mod list always serves two
        // entries while its index serves one line.
        server.setAnswer(listPath, HttpAnswer::ok(list));
        server.setAnswer("/mut_index.txt", HttpAnswer::ok(index));
        server.setAnswer("/version.txt", HttpAnswer::ok(version));
        server.setAnswer("/mut_index_mod.txt", HttpAnswer::ok("modindex\r\n"));
        server.setAnswer("/mutations_mod.txt", HttpAnswer::ok("Served mod=From server\r\nSecond mod=Too\r\n"));
    }
    // The create tab's update link and what it refills.
    QWidget *updateLink() const { return child(form, "Label16"); }
    QComboBox *mutationList() const { return child<QComboBox>(form, "ComboBox1"); }
    QLabel *mutationDescription() const { return child<QLabel>(form, "Label13"); }

    bool runUpdate()
    {
        click(updateLink());
        // Returns false if the update is still running after 10 seconds; tests ASSERT on it so
        // that a hung update stops the test before messages are read.
        return waitUntil([this] { return !form->runningUpdate(); }, 10000);
    }

    // One server per test; the answers set on it stay until replaced, which lets a test change one
    // file between two updates.
    HttpTestServer server;
};

} // namespace

TEST_F(UpdateTest, EnglishUpdateRefillsTheListAndReportsTheNewVersion)
{
    // Three entries against the two the window starts with give "added 1"; version 3.1 differs
    // from the "3.0" the other tests serve without a notice, so a recommendation comes first.
    serve("/mutations_eng.txt", 3, "3.1");
    startWith();
    ASSERT_TRUE(runUpdate());

    // The five downloads happen one after another in this fixed order, list first.
    EXPECT_EQ(server.requestedPaths(),
              QList<QByteArray>({"/mutations_eng.txt", "/mut_index.txt", "/version.txt",
                                 "/mut_index_mod.txt", "/mutations_mod.txt"}));
    ASSERT_EQ(messageTexts(),
              QStringList({QStringLiteral("The new version is found out: (3.1). It is recommended to update the program!"),
                           QStringLiteral("It has been added 1 Mutations")}));
    EXPECT_EQ(desktop.messages[0].title, QStringLiteral("Corvane update"));
    EXPECT_EQ(desktop.messages[1].title, QStringLiteral("Info"));
    EXPECT_EQ(desktop.messages[1].icon, MessageIcon::Information);
    EXPECT_EQ(items(mutationList()),
              QStringList({QStringLiteral("New 1"), QStringLiteral("New 2"), QStringLiteral("New 3")}));
    EXPECT_EQ(mutationList()->currentIndex(), 0);
    EXPECT_EQ(mutationDescription()->text(), QStringLiteral("About 1"));
    EXPECT_EQ(form->createTab().versionNote().text(), QStringLiteral("3.1"));
    // The English download leaves the Russian list file mutations.txt as it was.
    EXPECT_FALSE(folder.read(QStringLiteral("launcher_config/mutations.txt")).startsWith("New"));
    // The progress dialog is gone once the update has finished.
    EXPECT_EQ(form->updateProgress(), nullptr);
}

// The note's first line is the version, so "3.0" with a line break is this
// one; a list of as many entries as before but other ones is shown at once.
TEST_F(UpdateTest, RussianUpdateWithOtherEntriesOfTheSameCountRefillsTheList)
{
    folder.makeRussian();
    serve("/mutations.txt", 2, "3.0\r\n");
    startWith();
    // The second row is picked first, so the test shows that a refilled list goes back to row 0
    // even though the count stays at 2.
    pick(mutationList(), 1);
    ASSERT_TRUE(runUpdate());

    ASSERT_EQ(messageTexts(), QStringList({QStringLiteral("Новых мутаций нет. Файлы были обновлены")}));
    EXPECT_EQ(desktop.messages[0].title, QStringLiteral("Corvane"));
    EXPECT_EQ(items(mutationList()), QStringList({QStringLiteral("New 1"), QStringLiteral("New 2")}));
    EXPECT_EQ(mutationList()->currentIndex(), 0);
    EXPECT_EQ(mutationDescription()->text(), QStringLiteral("About 1"));
    EXPECT_EQ(form->createTab().mutationIndex().line(1), QStringLiteral("newmutation2"));
}

TEST_F(UpdateTest, TheSameEntriesLeaveTheListAndItsSelection)
{
    serve("/mutations_eng.txt", 2);
    // serve() sets the other files, then the list is replaced by the same two entries the window
    // already holds, so only the index differs.
    server.setAnswer("/mutations_eng.txt",
                     HttpAnswer::ok("Mutation 1=Description 1\r\nMutation 2=Description 2\r\n"));
    startWith();
    pick(mutationList(), 1);
    ASSERT_TRUE(runUpdate());

    EXPECT_EQ(messageTexts(), QStringList({QStringLiteral("New mutations aren`t present. Files have been updated")}));
    // Unchanged entries keep the picked row and its description.
    EXPECT_EQ(mutationList()->currentIndex(), 1);
    EXPECT_EQ(mutationDescription()->text(), QStringLiteral("Description 2"));
    EXPECT_EQ(form->createTab().mutationIndex().line(1), QStringLiteral("newmutation2"));
}

TEST_F(UpdateTest, AShorterListTellsHowManyWereRemovedAndTheModFilesServeWhenModIsOn)
{
    serve("/mutations_eng.txt", 1);
    server.setAnswer("/mut_index_mod.txt", HttpAnswer::ok("modindex1\r\nmodindex2\r\n"));
    // With mutations_mod=1 the shown list comes from the mod files; the one-entry English list is
    // still fetched but not shown.
    startWith(QStringLiteral("mutations_mod=1\r\n"));
    // One mod entry before the update and two served ones make the count message say 1 added.
    ASSERT_EQ(mutationList()->count(), 1);
    ASSERT_TRUE(runUpdate());
    EXPECT_EQ(messageTexts(), QStringList({QStringLiteral("It has been added 1 Mutations")}));
    EXPECT_EQ(items(mutationList()), QStringList({QStringLiteral("Served mod"), QStringLiteral("Second mod")}));

    // Second round: one served mod entry against the two now shown is reported as one removed,
    // under the title Info.
    server.setAnswer("/mutations_mod.txt", HttpAnswer::ok("Only mod=Left\r\n"));
    server.setAnswer("/mut_index_mod.txt", HttpAnswer::ok("onlymod\r\n"));
    desktop.messages.clear();
    ASSERT_TRUE(runUpdate());
    EXPECT_EQ(messageTexts(), QStringList({QStringLiteral("Mutations removed: 1")}));
    EXPECT_EQ(desktop.messages[0].title, QStringLiteral("Info"));
    EXPECT_EQ(items(mutationList()), QStringList({QStringLiteral("Only mod")}));
    EXPECT_EQ(mutationDescription()->text(), QStringLiteral("Left"));
}

TEST_F(UpdateTest, AnUpdatedListAndIndexOfDifferentLengthsAreNamedAfterTheResult)
{
    serve("/mutations_eng.txt", 3);
    // Three list lines against one index line: the count message comes first, then a warning
    // naming both files with their line counts.
    server.setAnswer("/mut_index.txt", HttpAnswer::ok("newmutation1\r\n"));
    startWith();
    ASSERT_TRUE(runUpdate());
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[0].text, QStringLiteral("It has been added 1 Mutations"));
    EXPECT_EQ(desktop.messages[1].icon, MessageIcon::Warning);
    EXPECT_TRUE(desktop.messages[1].text.startsWith(
        withNativeConfigNames(QStringLiteral("The files \"launcher_config/mutations_eng.txt\" (lines: 3) and "
                                             "\"launcher_config/mut_index.txt\" (lines: 1)"))))
        << desktop.messages[1].text.toStdString();
}

TEST_F(UpdateTest, TwoUpdatesInARowTellNothingNewTheSecondTime)
{
    serve("/mutations_eng.txt", 4);
    startWith();
    ASSERT_TRUE(runUpdate());
    // The first run stores the four-entry list, so the second run finds equal lists; clearing
    // keeps only the second run's message.
    desktop.messages.clear();
    ASSERT_TRUE(runUpdate());
    EXPECT_EQ(messageTexts(),
              QStringList({QStringLiteral("New mutations aren`t present. Files have been updated")}));
}

TEST_F(UpdateTest, AFailedDownloadChangesNoFileAndShowsTheError)
{
    serve("/mutations_eng.txt", 3);
    // The third of the five downloads fails after list and index were fetched; neither file on
    // disk changes.
    server.setAnswer("/version.txt", HttpAnswer::error(404, "Not Found"));
    startWith();
    const QByteArray listBefore = folder.read(QStringLiteral("launcher_config/mutations_eng.txt"));
    const QByteArray indexBefore = folder.read(QStringLiteral("launcher_config/mut_index.txt"));
    ASSERT_TRUE(runUpdate());

    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(desktop.messages[0].text.contains(QStringLiteral("404")));
    EXPECT_EQ(folder.read(QStringLiteral("launcher_config/mutations_eng.txt")), listBefore);
    EXPECT_EQ(folder.read(QStringLiteral("launcher_config/mut_index.txt")), indexBefore);
    // Still the two entries and the index line the window starts with.
    EXPECT_EQ(mutationList()->count(), 2);
    EXPECT_EQ(form->createTab().mutationIndex().line(0), QStringLiteral("mutation1"));
}

TEST_F(UpdateTest, AServerThatNeverAnswersCanBeCancelledAndTheWindowStaysResponsive)
{
    serve("/mutations_eng.txt", 3);
    // The index request gets no answer, so the update stays on the second of the five files.
    server.setAnswer("/mut_index.txt", HttpAnswer::neverAnswer());
    startWith();
    click(updateLink());
    // Waits for both requests to reach the server; the progress label then names the pending file
    // and its place, "2 of 5".
    ASSERT_TRUE(waitUntil([this] { return server.requests().size() == 2; }));
    ASSERT_NE(form->updateProgress(), nullptr);
    EXPECT_TRUE(form->updateProgress()->labelText().contains(QStringLiteral("mut_index.txt")));
    EXPECT_TRUE(form->updateProgress()->labelText().contains(QStringLiteral("2 of 5")));

    // A second click while one runs starts nothing.
    click(updateLink());
    // Still two requests: the second click did not start a new update.
    QList<QByteArray> paths = server.requestedPaths();
    EXPECT_EQ(paths.size(), 2);

    QPushButton *cancel = form->updateProgress()->findChild<QPushButton *>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    // Cancelling ends the update at once, with no message and no change to the list or the files.
    click(cancel);
    EXPECT_EQ(form->runningUpdate(), nullptr);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(mutationList()->count(), 2);
    EXPECT_TRUE(folder.read(QStringLiteral("launcher_config/mut_index.txt")).startsWith("mutation1"));
}

// The real box with the longest note it can be given still fits the screen
// (its own area: the frame around it is the window system's).
TEST_F(UpdateTest, ALongVersionNoteIsShownInABoxThatFitsTheScreen)
{
    // 200 lines of 300 characters, about 60,000 characters in all, served as the version note; the
    // message built from it must stay under 1100 characters.
    QByteArray note;
    for (int i = 0; i < 200; ++i)
        note += QByteArray(300, 'W') + "\r\n";
    serve("/mutations_eng.txt", 2, note);
    startWith();
    ASSERT_TRUE(runUpdate());
    ASSERT_FALSE(desktop.messages.empty());
    const QString text = desktop.messages.front().text;
    EXPECT_LT(text.size(), 1100);

    QRect shown;
    // The timer fires inside showMessage's modal loop, records the box's geometry and closes it,
    // so that showMessage returns.
    QTimer::singleShot(0, [&shown] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            shown = box->geometry();
            box->close();
        }
    });
    // A real WidgetDesktop, not the fixture's recording one, so that the box actually shown is
    // measured.
    WidgetDesktop().showMessage(form, text, QStringLiteral("Corvane update"),
                                MessageIcon::Information);
    ASSERT_TRUE(shown.isValid());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(shown.width(), screen.width());
    EXPECT_LE(shown.height(), screen.height());
}

// A build without a default update server and a config.ini without update_url:
// the link asks nobody and says where to name a server, in either language.
TEST_F(UpdateTest, WithoutAnUpdateServerTheLinkSaysWhereToSetOne)
{
    // With a default server built in, the link would ask it instead, so the case cannot arise.
    if (!defaultUpdateUrl().isEmpty())
        GTEST_SKIP() << "built with a default update server";
    for (const bool english : { true, false }) {
        SCOPED_TRACE(english ? "English" : "Russian");
        // Each round starts without the Russian folder, and the Russian round makes it again.
        folder.remove(QStringLiteral("left4dead2_russian"));
        if (!english)
            folder.makeRussian();
        // The config has no update_url line.
        folder.writeUtf8(QStringLiteral("launcher_config/config.ini"),
                         QStringLiteral("[config]\r\nshow_update=1\r\n"));
        const QByteArray list = folder.read(QStringLiteral("launcher_config/mutations_eng.txt"));
        desktop.messages.clear();
        start();
        form->show();
        click(updateLink());
        EXPECT_FALSE(form->runningUpdate());
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Error);
        // The path in the message is written with a backslash in both languages.
        EXPECT_EQ(desktop.messages[0].text,
            english ? QStringLiteral("No update server is set. Give its address as a line "
                                     "update_url=address in the [config] section of %1.")
                          .arg(QStringLiteral("launcher_config\\config.ini"))
                    : QStringLiteral("Сервер обновлений не задан. Укажите его адрес строкой "
                                     "update_url=адрес в разделе [config] файла %1.")
                          .arg(QStringLiteral("launcher_config\\config.ini")));
        // No request reached the server and the list file was not rewritten.
        EXPECT_TRUE(server.requestedPaths().isEmpty());
        EXPECT_EQ(folder.read(QStringLiteral("launcher_config/mutations_eng.txt")), list);
        // Dropping the launcher lets start() build a fresh window in the next round's language.
        launcher.reset();
    }
}
