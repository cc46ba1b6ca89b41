// Files without a byte-order mark are in the ANSI code page, which Windows
// takes from the system's locale: 1251 on a Russian system. The tests run
// with that locale (Wine takes it from LC_ALL) and use no code page of
// their own.

#include "support/launcher_fixture.h"
#include "support/test_text.h"
#include "wine.h"

#include "servers/add_server_dialog.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <qt_windows.h>

namespace corvane {
namespace {

using namespace test;

// The text as Windows writes it in code page 1251, without Qt.
QByteArray cp1251(const char16_t *text)
{
    const QString s = q(text);
    const auto *wide = reinterpret_cast<const wchar_t *>(s.utf16());
    const int length = ::WideCharToMultiByte(1251, 0, wide, int(s.size()), nullptr, 0, nullptr, nullptr);
    QByteArray bytes(length, '\0');
    ::WideCharToMultiByte(1251, 0, wide, int(s.size()), bytes.data(), length, nullptr, nullptr);
    return bytes;
}

class RussianCodePage : public LauncherTest {
protected:
    void SetUp() override
    {
        if (::GetACP() != 1251) {
            if (runningUnderWine())
                FAIL() << "ANSI code page " << ::GetACP() << ": Wine needs LC_ALL=ru_RU.UTF-8";
            GTEST_SKIP() << "needs a system whose ANSI code page is 1251";
        }
        folder.makeRussian();
        folder.write(QStringLiteral("launcher_config/map_coop.txt"), kMaps);
        folder.write(QStringLiteral("launcher_config/mutations.txt"), kMutations);
        folder.write(QStringLiteral("launcher_config/server.txt"), kServers);
    }

    // Adds a map to the campaign lists through the dialog, as the player would.
    void addMap(const QString &map, const QString &title)
    {
        TForm2 &dialog = launcher->addMapDialog();
        dialog.show();
        fillAddMapDialog(map, title);
        click(dialog.Button1);
    }

    void addServer(const QString &name, const QString &address)
    {
        TForm3 &dialog = launcher->addServerDialog();
        dialog.show();
        dialog.Edit1->setText(name);
        dialog.Edit2->setText(address);
        click(dialog.Button1);
    }

    const QByteArray kMaps = cp1251(u"Вымерший центр - Отель\r\nВымерший центр - Улицы\r\n");
    const QByteArray kMutations = cp1251(u"Охота=Все против танка\r\nСвященник=Один против всех\r\n");
    const QByteArray kServers = cp1251(u"Мой сервер=10.0.0.1:27015\r\n");
};

TEST_F(RussianCodePage, FilesWithoutAMarkAreReadAndWrittenInIt)
{
    start();
    EXPECT_TRUE(desktop.messages.empty()) << messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(strs(items(child<QComboBox>(form, "ComboBox2"))),
              strs(qs({u"Вымерший центр - Отель", u"Вымерший центр - Улицы"})));
    EXPECT_EQ(strs(items(child<QComboBox>(form, "ComboBox1"))), strs(qs({u"Охота", u"Священник"})));
    EXPECT_EQ(str(child<QLabel>(form, "Label13")->text()), str(q(u"Все против танка")));
    EXPECT_EQ(str(form->servers().cell(0, 1)), str(q(u"Мой сервер")));

    addMap(QStringLiteral("c1m3_mall"), q(u"Вымерший центр - Торговый центр"));
    addServer(q(u"Сервер друга"), QStringLiteral("10.0.0.2:27015"));

    EXPECT_TRUE(errorTexts().isEmpty()) << errorTexts().join(u'\n').toStdString();
    EXPECT_EQ(hex(folder.read(QStringLiteral("launcher_config/map_coop.txt"))),
              hex(kMaps + cp1251(u"Вымерший центр - Торговый центр\r\n")));
    EXPECT_EQ(hex(folder.read(QStringLiteral("launcher_config/server.txt"))),
              hex(kServers + cp1251(u"Сервер друга=10.0.0.2:27015\r\n")));
}

// A character the code page lacks would become "?": the whole file becomes
// UTF-8 behind a mark instead, and reads back the same at the next start.
TEST_F(RussianCodePage, ACharacterItLacksTurnsTheFileIntoMarkedUtf8)
{
    start();
    addMap(QStringLiteral("c1m3_mall"), q(u"Торговый центр – Ōsaka 日本"));
    addServer(q(u"Сервер Łódź"), QStringLiteral("10.0.0.2:27015"));
    EXPECT_TRUE(errorTexts().isEmpty()) << errorTexts().join(u'\n').toStdString();

    const QString maps = q(u"Вымерший центр - Отель\r\nВымерший центр - Улицы\r\nТорговый центр – Ōsaka 日本\r\n");
    EXPECT_EQ(hex(folder.read(QStringLiteral("launcher_config/map_coop.txt"))), hex(utf8Marked(maps)));
    EXPECT_EQ(hex(folder.read(QStringLiteral("launcher_config/server.txt"))),
              hex(utf8Marked(q(u"Мой сервер=10.0.0.1:27015\r\nСервер Łódź=10.0.0.2:27015\r\n"))));

    start();
    EXPECT_EQ(str(child<QComboBox>(form, "ComboBox2")->itemText(2)),
              str(q(u"Торговый центр – Ōsaka 日本")));
    EXPECT_EQ(str(form->servers().cell(0, 2)), str(q(u"Сервер Łódź")));
}

} // namespace
} // namespace corvane
