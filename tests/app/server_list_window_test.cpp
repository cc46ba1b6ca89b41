#include "support/launcher_fixture.h"

#include "servers/add_server_dialog.h"

#include <QDir>
#include <QTest>

using namespace corvane;
using namespace corvane::test;

// Clear keeps the rule of Add and Change: a list the start-up could not read
// is never written over, so servers the player has not seen stay in the file.
TEST_F(LauncherTest, ClearDoesNotEmptyAListTheStartUpNeverRead)
{
    for (bool english : { false, true }) {
        SCOPED_TRACE(english ? "English" : "Russian");
        folder.remove(QStringLiteral("left4dead2_russian"));
        if (!english)
            folder.makeRussian();
        folder.remove(QStringLiteral("launcher_config/server.txt"));
        desktop.messages.clear();
        start();
        ASSERT_EQ(desktop.errors().size(), 1u);
        // Back in the meantime, say from a shared folder.
        folder.writeUtf8(QStringLiteral("launcher_config/server.txt"),
            QStringLiteral("Unseen=127.0.0.11:27015\r\n"));
        form->show();
        openTab(form, "TabSheet2");
        QTest::mouseClick(child(form, "Button3"), Qt::LeftButton);

        ASSERT_EQ(desktop.messages.size(), 2u);
        const RecordedMessage &warning = desktop.messages.back();
        EXPECT_EQ(warning.icon, MessageIcon::Warning);
        const QString file = QDir::toNativeSeparators(QStringLiteral("launcher_config/server.txt"));
        EXPECT_EQ(warning.text,
            english ? QStringLiteral("The server list cannot be saved while the file \"%1\" "
                                     "cannot be read: it was not read at start, and servers you "
                                     "have not seen would be lost. Nothing was changed. Put the "
                                     "file right and start Corvane again.")
                          .arg(file)
                    : QStringLiteral("Список серверов нельзя сохранить, пока файл \"%1\" не "
                                     "удаётся прочитать: он не прочитан при запуске, и пропали "
                                     "бы серверы, которых вы не видели. Ничего не изменено. "
                                     "Исправьте файл и запустите Corvane снова.")
                          .arg(file));
        EXPECT_EQ(warning.title, english ? QStringLiteral("Error") : QStringLiteral("Ошибка"));
        EXPECT_EQ(folder.read(QStringLiteral("launcher_config/server.txt")),
            QByteArray("Unseen=127.0.0.11:27015\r\n"));
        launcher.reset();
    }
}

// A server.txt missing at start is an empty list like any other: servers
// added afterwards are saved right away, the file made by the first save, and
// the list is saved at close.
TEST_F(LauncherTest, AServerListMissingAtStartIsSavedAfterAddAndAtClose)
{
    folder.remove(QStringLiteral("launcher_config/server.txt"));
    start();
    ASSERT_EQ(desktop.errors().size(), 1u);
    form->show();
    openTab(form, "TabSheet2");
    QTest::mouseClick(child(form, "Button2"), Qt::LeftButton);
    TForm3 &add = launcher->addServerDialog();
    ASSERT_TRUE(add.isVisible());
    add.Edit1->setText(QStringLiteral("First"));
    add.Edit2->setText(QStringLiteral("127.0.0.1:27015"));
    QTest::mouseClick(add.Button1, Qt::LeftButton);

    EXPECT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(folder.read(QStringLiteral("launcher_config/server.txt")),
        QByteArray("First=127.0.0.1:27015\r\n"));
    folder.remove(QStringLiteral("launcher_config/server.txt"));
    EXPECT_TRUE(form->close());
    EXPECT_EQ(folder.read(QStringLiteral("launcher_config/server.txt")),
        QByteArray("First=127.0.0.1:27015\r\n"));
}

TEST_F(LauncherTest, ClearEmptiesALoadedListAndItsFile)
{
    folder.writeUtf8(QStringLiteral("launcher_config/server.txt"),
        QStringLiteral("Сервер=127.0.0.11:27015\r\nOther=127.0.0.12:27015\r\n"));
    start();
    form->show();
    openTab(form, "TabSheet2");
    QTest::mouseClick(child(form, "Button3"), Qt::LeftButton);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(form->servers().count(), 0);
    EXPECT_TRUE(folder.read(QStringLiteral("launcher_config/server.txt")).isEmpty());
}
