// A language the launcher did not ship with, made as the README says: the
// program finds it among its translations and speaks it where the game's
// folder of that language is, Qt's own buttons included.

#include "support/launcher_fixture.h"

#include "language/interface_language.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QResource>
#include <QScopeGuard>

namespace corvane::test {
namespace {

class ThirdLanguageTest : public LauncherTest {
protected:
    ThirdLanguageTest() { EXPECT_TRUE(QResource::registerResource(QStringLiteral(CORVANE_THIRD_LANGUAGE))); }
    ~ThirdLanguageTest() override
    {
        QResource::unregisterResource(QStringLiteral(CORVANE_THIRD_LANGUAGE));
        speakLanguage(russianLanguage());
    }
};

TEST_F(ThirdLanguageTest, IsFoundAndSpokenWhereTheGameHasItsFolder)
{
    QStringList codes;
    for (const InterfaceLanguage &language : interfaceLanguages())
        codes.append(language.code);
    EXPECT_EQ(codes, (QStringList{QStringLiteral("ru"), QStringLiteral("de"), QStringLiteral("en")}));

    folder.makeDir(QStringLiteral("left4dead2_german"));
    start();
    EXPECT_EQ(spokenLanguage().code, QStringLiteral("de"));
    // Its own texts where it has them, the English it was copied from elsewhere.
    EXPECT_EQ(child<QPushButton>(form, "Button1")->text(), QStringLiteral("Server erstellen!"));
    EXPECT_EQ(child<QGroupBox>(form, "GroupBox7")->title(), QStringLiteral("Spielmodus"));
    EXPECT_EQ(child<QGroupBox>(form, "GroupBox2")->title(), QStringLiteral("Map"));
    // The maps and mutations come from the English files.
    EXPECT_EQ(child<QComboBox>(form, "ComboBox2")->currentText(), QStringLiteral("Map coop 1"));
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
}

TEST_F(ThirdLanguageTest, TheRussianFolderStillComesFirst)
{
    folder.makeDir(QStringLiteral("left4dead2_german"));
    folder.makeRussian();
    start();
    EXPECT_EQ(spokenLanguage().code, QStringLiteral("ru"));
    EXPECT_EQ(child<QPushButton>(form, "Button1")->text(), QStringLiteral("Создать сервер"));
}

} // namespace
} // namespace corvane::test
