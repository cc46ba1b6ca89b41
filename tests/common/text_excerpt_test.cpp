#include "common/text_excerpt.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

QString lines(int count, const QString &lineBreak = QStringLiteral("\r\n"))
{
    QStringList all;
    for (int i = 1; i <= count; ++i)
        all.append(QStringLiteral("line %1").arg(i));
    return all.join(lineBreak);
}

TEST(Excerpt, KeepsShortTextsAndCutsLongOnesAtTwentyLinesOrAThousandCharacters)
{
    const QString ellipsis(QChar(0x2026));
    const QString thousand(1000, u'x');
    const struct {
        const char *what;
        QString text;
        QString shown;
    } cases[] = {
        { "empty", QString(), QString() },
        { "one line", QStringLiteral("3.1"), QStringLiteral("3.1") },
        { "final line break kept", QStringLiteral("3.1\r\n"), QStringLiteral("3.1\r\n") },
        { "twenty lines", lines(20), lines(20) },
        { "twenty lines and a final break", lines(20) + QStringLiteral("\r\n"),
            lines(20) + QStringLiteral("\r\n") },
        { "twenty-one lines", lines(21), lines(20) + ellipsis },
        { "a blank twenty-first line", lines(20) + QStringLiteral("\r\n\r\n"),
            lines(20) + ellipsis },
        { "lone line feeds", lines(25, QStringLiteral("\n")),
            lines(20, QStringLiteral("\n")) + ellipsis },
        { "lone carriage returns", lines(25, QStringLiteral("\r")),
            lines(20, QStringLiteral("\r")) + ellipsis },
        { "a thousand characters", thousand, thousand },
        { "a thousand and one", thousand + u'y', thousand + ellipsis },
        { "one endless line", QString(100000, u'z'), QString(1000, u'z') + ellipsis },
        { "both limits", QString(2000, u'a') + QStringLiteral("\r\n") + lines(30),
            QString(1000, u'a') + ellipsis },
        // A character outside the basic plane is never cut in half.
        { "surrogate pair at the cut", QString(999, u'x') + QStringLiteral("\U0001F600"),
            QString(999, u'x') + ellipsis },
        { "pair ending at the cut", QString(998, u'x') + QStringLiteral("\U0001F600y"),
            QString(998, u'x') + QStringLiteral("\U0001F600") + ellipsis },
        { "accent after the cut", QString(999, u'x') + QStringLiteral("e\u0301y"),
            QString(999, u'x') + ellipsis },
        { "flag across the cut", QString(998, u'x') + QStringLiteral("\U0001F1F7\U0001F1FA"),
            QString(998, u'x') + ellipsis },
        { "skin tone across the cut", QString(998, u'x') + QStringLiteral("\U0001F44D\U0001F3FD"),
            QString(998, u'x') + ellipsis },
        { "joined emoji across the cut",
            QString(995, u'x') + QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"),
            QString(995, u'x') + ellipsis },
        { "markup stays as it is", QStringLiteral("<img src=\"x\">"),
            QStringLiteral("<img src=\"x\">") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(excerpt(c.text), c.shown);
    }
}

// A key or a file name quoted inside one of our sentences stays on its line
// and ends in the same ellipsis as any other shortened text.
TEST(Excerpt, QuotedTextIsPutOnOneLineAndCutAtSixtyCharacters)
{
    const QString ellipsis(QChar(0x2026));
    const struct {
        const char *what;
        QString text;
        QString shown;
    } cases[] = {
        { "short", QStringLiteral("maps/c1m1.bsp"), QStringLiteral("maps/c1m1.bsp") },
        { "line breaks and tabs become blanks", QStringLiteral("a\r\nb\tc\nd"),
            QStringLiteral("a  b c d") },
        { "sixty characters", QString(60, u'k'), QString(60, u'k') },
        { "sixty-one", QString(61, u'k'), QString(60, u'k') + ellipsis },
        { "many lines are one long line", lines(30),
            lines(30, QStringLiteral("  ")).first(60) + ellipsis },
        { "surrogate pair at the cut", QString(59, u'x') + QStringLiteral("\U0001F600"),
            QString(59, u'x') + ellipsis },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(excerpt(c.text, kQuotedText), c.shown);
    }
}

// A value kept or written back is cut as a shown one is, with no mark, so a
// cut never leaves half a character in a file.
TEST(Excerpt, CutAtCharacterNeverSplitsACharacterAndAddsNoMark)
{
    const struct {
        const char *what;
        QString text;
        qsizetype characters;
        QString kept;
    } cases[] = {
        { "short", QStringLiteral("abc"), 200, QStringLiteral("abc") },
        { "exact", QString(200, u'a'), 200, QString(200, u'a') },
        { "long", QString(300, u'a'), 200, QString(200, u'a') },
        { "pair across the cut", QString(199, u'a') + QStringLiteral("\U0001F600"), 200,
            QString(199, u'a') },
        { "accent after the cut", QString(200, u'a') + QStringLiteral("\u0301"), 200,
            QString(199, u'a') },
        { "nothing", QStringLiteral("abc"), 0, QString() },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cutAtCharacter(c.text, c.characters), c.kept);
    }
}

} // namespace
} // namespace corvane
