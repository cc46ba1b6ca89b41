#include "catalogue/game_modes.h"
#include "language/interface_language.h"
#include "launch/difficulty.h"
#include "support/qt_printers.h"
#include "support/speaking.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <vector>

namespace corvane {
namespace {

using test::Speaking;

struct Message {
    QString context;
    QString source;
    bool numerus = false;
    bool unfinished = false;
    QStringList translations; // one, or one per plural form
};

std::vector<Message> readTranslations(const QString &language)
{
    QFile file(QStringLiteral(CORVANE_SOURCE_DIR "/src/language/translations/corvane_%1.ts")
                   .arg(language));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    std::vector<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            Message message;
            message.context = context;
            message.numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
            messages.push_back(message);
        } else if (xml.name() == u"source") {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            messages.back().unfinished
                = xml.attributes().value(QStringLiteral("type")) == u"unfinished";
            if (!messages.back().numerus)
                messages.back().translations.append(xml.readElementText());
        } else if (xml.name() == u"numerusform") {
            messages.back().translations.append(xml.readElementText());
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// "%1", "%2", "%n" as the text uses them, sorted.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : marker.globalMatch(text))
        found.append(match.captured());
    found.sort();
    found.removeDuplicates();
    return found;
}

// A translation that drops or adds a placeholder shows a wrong number or a
// raw "%2"; one left unfinished shows Russian in the middle of English.
TEST(Translations, EveryEnglishTextIsDoneAndKeepsItsPlaceholders)
{
    const std::vector<Message> english = readTranslations(QStringLiteral("en"));
    ASSERT_GT(english.size(), 100u);
    for (const Message &message : english) {
        SCOPED_TRACE(message.context.toStdString() + ": " + message.source.toStdString());
        // The forms keep a few hints Russian in English: only they may stay
        // untranslated, and they then show as written.
        if (message.context.startsWith(u"TForm") && message.unfinished)
            continue;
        EXPECT_FALSE(message.unfinished);
        ASSERT_FALSE(message.translations.isEmpty());
        for (const QString &translation : message.translations) {
            EXPECT_FALSE(translation.isEmpty());
            EXPECT_EQ(placeholders(translation), placeholders(message.source));
        }
    }
}

TEST(Translations, RussianCountsHaveEveryPluralForm)
{
    int counts = 0;
    for (const Message &message : readTranslations(QStringLiteral("ru"))) {
        if (!message.numerus)
            continue;
        SCOPED_TRACE(message.context.toStdString() + ": " + message.source.toStdString());
        ++counts;
        EXPECT_EQ(message.translations.size(), 3); // one, few, many
        for (const QString &form : message.translations)
            EXPECT_EQ(placeholders(form), QStringList { QStringLiteral("%n") });
    }
    EXPECT_GT(counts, 0);
}

QString translated(const char *context, const char *source, int n = -1)
{
    return QCoreApplication::translate(context, source, nullptr, n);
}

TEST(Translations, CountsFollowTheNumberInBothLanguages)
{
    for (const int n : { 1, 2, 5, 21 }) {
        SCOPED_TRACE(n);
        EXPECT_EQ(translated("UpdateMessages", "Удалено мутаций: %n", n),
            QStringLiteral("Удалено мутаций: %1").arg(n));
        const Speaking english(englishLanguage());
        EXPECT_EQ(translated("UpdateMessages", "Удалено мутаций: %n", n),
            QStringLiteral("Mutations removed: %1").arg(n));
        EXPECT_EQ(translated("UpdateMessages", "Было добавлено %n мутаций(я)", n),
            QStringLiteral("It has been added %1 Mutations").arg(n));
    }
}

// The labels decide which mode and level are meant, in either language, so
// the English the lists show must be the English the tables compare with.
TEST(Translations, ListLabelsMatchTheTablesTheyAreComparedWith)
{
    const Speaking english(englishLanguage());
    for (const GameMode &mode : gameModes()) {
        const QString shown = translated(kGameModeContext, mode.russian.toUtf8().constData());
        EXPECT_EQ(shown, mode.english);
        EXPECT_EQ(findGameMode(shown), &mode);
    }
    for (const DifficultyLevel &level : difficultyLevels())
        EXPECT_EQ(translated(kDifficultyContext, level.russian), level.english.toString());
    // The English list puts Scavenge before Realism, as the game's menus do.
    EXPECT_EQ(modeListLabels(true),
              (QStringList{QStringLiteral("Campaign"), QStringLiteral("Versus"), QStringLiteral("Survival"),
                           QStringLiteral("Scavenge"), QStringLiteral("Realism"), QStringLiteral("Mutations")}));
    EXPECT_EQ(difficultyLabels(), (QStringList{QStringLiteral("Easy"), QStringLiteral("Normal"),
                                               QStringLiteral("Hard"), QStringLiteral("Impossible")}));
}

// Qt's own buttons and boxes speak the interface language too.
TEST(Translations, QtsOwnTextsFollowTheLanguage)
{
    speakLanguage(russianLanguage());
    EXPECT_EQ(translated("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    speakLanguage(englishLanguage());
    EXPECT_EQ(translated("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(translated("FailedSave", "Отмена"), QStringLiteral("Cancel"));
    speakLanguage(russianLanguage());
    EXPECT_EQ(translated("FailedSave", "Отмена"), QStringLiteral("Отмена"));
}

TEST(InterfaceLanguage, TheGamesRussianFolderPicksRussianAnythingElseEnglish)
{
    const auto pick = [](bool hasRussianFolder) {
        return pickInterfaceLanguage([&](const QString &folder) {
            return hasRussianFolder && folder == QStringLiteral("left4dead2_russian");
        }).code;
    };
    EXPECT_EQ(pick(true), QStringLiteral("ru"));
    EXPECT_EQ(pick(false), QStringLiteral("en"));
    // Found from the translations the program carries, English last.
    QStringList codes;
    for (const InterfaceLanguage &language : interfaceLanguages())
        codes.append(language.code);
    EXPECT_EQ(codes, (QStringList{QStringLiteral("ru"), QStringLiteral("en")}));
    EXPECT_EQ(russianLanguage().gameFolder, QStringLiteral("left4dead2_russian"));
    EXPECT_TRUE(englishLanguage().gameFolder.isEmpty());
    EXPECT_TRUE(russianLanguage().isSource());
    EXPECT_FALSE(englishLanguage().isSource());
    EXPECT_TRUE(englishLanguage().englishData);
    EXPECT_FALSE(russianLanguage().englishData);
}

} // namespace
} // namespace corvane
