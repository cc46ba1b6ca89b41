/*
 * Checks the update messages in the language that a test::Speaking value picks for each case.
 * newVersionMessage gives a message only when the note's trimmed first line differs from
 * programVersion(). mutationCountMessage words the change between two counts. Each table-driven
 * test sets the language before its call, and SCOPED_TRACE names the case that failed.
 */
#include "update/update_messages.h"

#include "support/qt_printers.h"
#include "support/speaking.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(UpdateMessages, ProgramVersionIsTheProjectVersion)
{
    EXPECT_EQ(programVersion(), QStringLiteral("3.0"));
}

// One row: the server's note, the language, and the text expected, where nullopt means no message
// at all.
struct VersionCase {
    QString note;
    bool english;
    std::optional<QString> text; // nothing: no message
};

// The note's first line, without the blanks around it, is the version.
TEST(UpdateMessages, NewVersionMessageComparesTheNotesFirstLine)
{
    // Only the comparison trims: the quoted text keeps the whole note, "\r\n" included, and a "%1"
    // comes out unchanged. A blank first line or an empty note counts as no new version, even with
    // "3.1" below it.
    const VersionCase cases[] = {
        { QStringLiteral("3.0"), true, std::nullopt },
        { QStringLiteral("3.0"), false, std::nullopt },
        { QStringLiteral("3.0\r\n"), true, std::nullopt },
        { QStringLiteral(" 3.0\t\r\n"), false, std::nullopt },
        { QStringLiteral("3.0\r\nSee the forum for what changed"), true, std::nullopt },
        { QString(), true, std::nullopt },
        { QStringLiteral("  \r\n3.1\r\n"), true, std::nullopt },
        { QStringLiteral("3.1"), false,
            QStringLiteral("Обнаружена новая версия (3.1). Рекомендуется обновить программу!") },
        { QStringLiteral("3.1\r\n"), true,
            QStringLiteral("The new version is found out: (3.1\r\n). "
                           "It is recommended to update the program!") },
        { QStringLiteral("3.0.1"), true,
            QStringLiteral("The new version is found out: (3.0.1). "
                           "It is recommended to update the program!") },
        { QStringLiteral("%1 3.0b"), true,
            QStringLiteral("The new version is found out: (%1 3.0b). "
                           "It is recommended to update the program!") },
    };
    for (const VersionCase &c : cases) {
        SCOPED_TRACE(
            testing::Message() << '"' << c.note.toStdString() << "\" english=" << c.english);
        // Lives for this iteration only, so each case's language is set before newVersionMessage
        // runs and is dropped before the next case.
        const test::Speaking speaking(c.english);
        const std::optional<UpdateMessage> message = newVersionMessage(c.note);
        // ASSERT ends the test at the first mismatch, so *c.text below is only read when a message
        // was expected.
        ASSERT_EQ(message.has_value(), c.text.has_value());
        if (message) {
            EXPECT_EQ(message->text, *c.text);
            EXPECT_EQ(message->title, QStringLiteral("Corvane update"));
        }
    }
}

// A note is whatever the server sent; the box shows its beginning only.
TEST(UpdateMessages, ALongNoteIsCutToTwentyLinesAndAThousandCharacters)
{
    QStringList lines;
    for (int i = 1; i <= 30; ++i)
        lines.append(QStringLiteral("%1 <b>new</b>").arg(i));
    // The cut text ends in a single U+2026 ellipsis, not three dots.
    const QString ellipsis(QChar(0x2026));
    // Thirty CR LF lines keep their first twenty with no break after the last; one 50000-character
    // line keeps 1000. Either way the "<b>" markup stays as plain text.
    const struct {
        QString note;
        QString shown;
    } cases[] = {
        {lines.join(QStringLiteral("\r\n")), lines.mid(0, 20).join(QStringLiteral("\r\n")) + ellipsis},
        {QString(50000, u'9'), QString(1000, u'9') + ellipsis},
    };
    for (const auto &c : cases) {
        const test::Speaking speaking(englishLanguage());
        const std::optional<UpdateMessage> message = newVersionMessage(c.note);
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(message->text, QStringLiteral("The new version is found out: (%1). "
                                                "It is recommended to update the program!")
                                     .arg(c.shown));
    }
}

struct CountCase {
    qsizetype oldCount;
    qsizetype newCount;
    bool english;
    QString text;
    QString title;
};

TEST(UpdateMessages, MutationCountMessageNamesTheDifference)
{
    // Equal counts give the "Corvane" title in both languages. English says "Info" when counts
    // differ, for example 12 to 15 gives "added 3" and 12 to 10 gives "removed: 2". Russian keeps
    // "Corvane", and 1 to 0 still reads as a removal.
    const CountCase cases[] = {
        { 12, 12, true, QStringLiteral("New mutations aren`t present. Files have been updated"),
            QStringLiteral("Corvane") },
        { 0, 0, false, QStringLiteral("Новых мутаций нет. Файлы были обновлены"),
            QStringLiteral("Corvane") },
        { 12, 15, true, QStringLiteral("It has been added 3 Mutations"), QStringLiteral("Info") },
        { 12, 10, true, QStringLiteral("Mutations removed: 2"), QStringLiteral("Info") },
        { 12, 15, false, QStringLiteral("Было добавлено 3 мутаций(я)"), QStringLiteral("Corvane") },
        { 12, 10, false, QStringLiteral("Удалено мутаций: 2"), QStringLiteral("Corvane") },
        { 1, 0, false, QStringLiteral("Удалено мутаций: 1"), QStringLiteral("Corvane") },
    };
    for (const CountCase &c : cases) {
        SCOPED_TRACE(
            testing::Message() << c.oldCount << " -> " << c.newCount << " english=" << c.english);
        const test::Speaking speaking(c.english);
        const UpdateMessage message = mutationCountMessage(c.oldCount, c.newCount);
        EXPECT_EQ(message.text, c.text);
        EXPECT_EQ(message.title, c.title);
    }
}

} // namespace
} // namespace corvane
