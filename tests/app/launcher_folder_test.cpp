// Started from a terminal in some other folder, the launcher still reads and
// writes only the files beside itself, and starts the game there.

#include "support/launcher_fixture.h"
#include "support/starting_desktop.h"
#include "support/widget_actions.h"

#include "maps/add_map_dialog.h"
#include "platform/ini_file.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace corvane;
using namespace corvane::test;

TEST(LauncherFolder, EveryFileIsTheLaunchersOwnWhateverTheWorkingDirectory)
{
    // Passing false keeps this folder from becoming the working directory, which the assertion
    // below relies on.
    GameFolder game(false);
    writeSmallCatalogue(game);
    game.makeRussian();
    // The two version keys come after five other lines; Label11 must show PatchVersion and Label17
    // ProtocolVersion, so they are found by key and not by position.
    game.write(QStringLiteral("left4dead2/steam.inf"),
               "a=1\r\nb=2\r\nc=3\r\nd=4\r\ne=5\r\nProtocolVersion=2.2\r\nPatchVersion=2.2.4.1\r\n");
    // An empty .bsp is enough for the add-map dialog to offer it as "custom".
    game.write(QStringLiteral("left4dead2/maps/custom.bsp"), "");
    // Port 28000 must reach Edit1, and the single server must reach the server list, both read
    // from beside the launcher.
    game.writeUtf8(QStringLiteral("launcher_config/config.ini"), QStringLiteral("[save]\r\nport=28000\r\n"));
    game.writeUtf8(QStringLiteral("launcher_config/server.txt"), QStringLiteral("Home=127.0.0.11:27015\r\n"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CORVANE_STAND_IN_GAME), game.file(QStringLiteral("left4dead2.exe"))));

    // An empty working directory: a file looked up there is missing and shows
    // an error box; a file written there shows up in it.
    GameFolder elsewhere;
    ASSERT_NE(QDir::currentPath(), game.path());

    StartingDesktop desktop(game.folder());
    {
        // The launcher lives only in this block, so everything it writes is on disk before the
        // checks after it.
        Launcher launcher(desktop);
        TForm1 &form = launcher.mainWindow();
        form.show();

        EXPECT_FALSE(launcher.state().englishInterface);
        auto *maps = child<QComboBox>(&form, "ComboBox2");
        auto *port = child<QLineEdit>(&form, "Edit1");
        EXPECT_EQ(child<QLabel>(&form, "Label11")->text(), QStringLiteral("2.2.4.1"));
        EXPECT_EQ(child<QLabel>(&form, "Label17")->text(), QStringLiteral("2.2"));
        EXPECT_EQ(port->text(), QStringLiteral("28000"));
        EXPECT_EQ(child<QComboBox>(&form, "ComboBox1")->itemText(0), QStringLiteral("Мутация 1"));
        EXPECT_EQ(form.servers().count(), 1);
        EXPECT_EQ(items(maps),
                  QStringList({QStringLiteral("Карта coop 1"), QStringLiteral("Карта coop 2")}));
        TForm2 &addMap = launcher.addMapDialog();
        EXPECT_EQ(items(addMap.ComboBox2), QStringList({QStringLiteral("custom")}));

        // Entry 1 of ComboBox5 switches to the versus maps, so the map list now begins with "Карта
        // vs 1".
        pick(child<QComboBox>(&form, "ComboBox5"), 1);
        EXPECT_EQ(maps->itemText(0), QStringLiteral("Карта vs 1"));

        // A map added in versus mode with the name vs_custom; it must end up as the third line of
        // map_vs_ori.txt below.
        pick(addMap.ComboBox1, 1);
        addMap.ComboBox2->setEditText(QStringLiteral("vs_custom"));
        addMap.Edit2->setText(QStringLiteral("Своя карта"));
        Q_EMIT addMap.Button1->clicked();

        Q_EMIT child<QPushButton>(&form, "Button1")->clicked();
        // Only the first two arguments are compared: the chosen versus map leads the command.
        EXPECT_EQ(recordedArguments(game).mid(0, 2),
                  QStringList({QStringLiteral("+map"), QStringLiteral("vs_map1")}));

        openTab(&form, "TabSheet2");
        // Button3 on the connect tab removes the only server, so server.txt is expected to be
        // empty once the launcher closes.
        Q_EMIT child<QPushButton>(&form, "Button3")->clicked();
        port->setText(QStringLiteral("28001"));
        // Closing writes the settings, and with them the port changed to 28001 just above.
        EXPECT_TRUE(form.close());
        for (const RecordedMessage &message : desktop.messages)
            EXPECT_NE(message.icon, MessageIcon::Error) << message.text.toStdString();
    }

    EXPECT_EQ(game.read(QStringLiteral("launcher_config/map_vs_ori.txt")),
              QByteArray("vs_map1\r\nvs_map2\r\nvs_custom\r\n"));
    EXPECT_TRUE(game.read(QStringLiteral("launcher_config/server.txt")).isEmpty());
    EXPECT_EQ(IniFile(game.file(QStringLiteral("launcher_config/config.ini")))
                  .readString(QStringLiteral("save"), QStringLiteral("port"), QString()),
              QStringLiteral("28001"));
    // Hidden entries are counted too: the working directory must stay completely empty.
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
}

// Unpacked anywhere but beside the game, the launcher says so once at start,
// with where it belongs, and opens as usual; beside the game's executable or
// its left4dead2 folder (the native game has no executable) it says nothing.
TEST(LauncherFolder, AFolderWithoutTheGameIsNamedOnceAtStart)
{
    // One placement of a game marker in the launcher's folder, and whether the start-up must
    // report the missing game.
    struct Case {
        const char *name;
        const char *file; // made in the launcher's folder; nullptr: nothing
        bool folder; // true: `file` is a folder
        bool told;
    };
    const Case cases[] = {
        { "neither", nullptr, false, true },
        { "the executable", "left4dead2.exe", false, false },
        { "the game's folder", "left4dead2", true, false },
        { "a file named like the game's folder", "left4dead2", false, true },
    };
    for (const bool english : { true, false }) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (english ? ", English" : ", Russian"));
            GameFolder game;
            writeSmallCatalogue(game);
            if (!english)
                game.makeRussian();
            // The last case writes a plain file named left4dead2, which must not count as the
            // game's folder.
            if (c.file && c.folder)
                game.makeDir(QString::fromLatin1(c.file));
            else if (c.file)
                game.write(QString::fromLatin1(c.file), "x");
            RecordingDesktop desktop(game.folder());
            Launcher launcher(desktop);
            launcher.mainWindow().show();
            const QString text = english
                ? QStringLiteral("Corvane did not find the game here: the folder \"%1\" holds "
                                 "neither left4dead2.exe nor a left4dead2 folder. Unpack Corvane "
                                 "into the game's folder, the one with left4dead2.exe (usually "
                                 "...\\steamapps\\common\\Left 4 Dead 2), and start it from there.")
                : QStringLiteral("Corvane не нашёл здесь игру: в папке \"%1\" нет ни "
                                 "left4dead2.exe, ни папки left4dead2. Распакуйте Corvane в папку "
                                 "игры, туда, где лежит left4dead2.exe (обычно "
                                 "...\\steamapps\\common\\Left 4 Dead 2), и запускайте его оттуда.");
            // The message names the folder with native separators, so the expected text is built
            // the same way.
            EXPECT_EQ(desktop.errorTexts().contains(text.arg(QDir::toNativeSeparators(game.path()))),
                c.told)
                << desktop.errorTexts().join(u'\n').toStdString();
            EXPECT_TRUE(launcher.mainWindow().isVisible());
        }
    }
}
