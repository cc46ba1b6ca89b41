#include "common/text_lines.h"

#include "common/text_encoding.h"
#include "common/failure.h"
#include "support/game_folder.h"
#include "support/test_text.h"

#include <QDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace corvane {
namespace {

using namespace test;

TEST(TextLines, EveryLineBreakBecomesCrLf)
{
    struct Case {
        const char16_t *in;
        const char16_t *text;
    };
    const Case cases[] = {
        {u"", u""},
        {u"abc", u"abc"},
        {u"a\r\nb", u"a\r\nb"},
        {u"a\rb\nc\r\nd", u"a\r\nb\r\nc\r\nd"},
        {u"a\n", u"a\r\n"},
        {u"a\r", u"a\r\n"},
        {u"\n\r", u"\r\n\r\n"},
        {u"\r\r\n\n", u"\r\n\r\n\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(hex(q(c.in)));
        TextLines holder;
        holder.setText(q(c.in));
        EXPECT_EQ(hex(holder.text()), hex(q(c.text)));
    }
}

TEST(TextLines, LinesOutsideTheTextReadEmpty)
{
    TextLines holder;
    holder.setText(u"a\r\n\r\nb\r\n");
    EXPECT_EQ(strs(holder.lines()), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(holder.lineCount(), 3);
    const struct {
        qsizetype index;
        const char *line;
    } cases[] = {{0, "a"}, {1, ""}, {2, "b"}, {3, ""}, {100, ""}, {-1, ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(holder.line(c.index).toStdString(), c.line);
    }

    holder.clear();
    EXPECT_EQ(holder.lineCount(), 0);
    EXPECT_TRUE(holder.line(0).isEmpty());
}

TEST(TextLines, AppendAddsExactlyOneLineAtTheEnd)
{
    struct Case {
        const char16_t *text;
        const char16_t *after;
    };
    const Case cases[] = {
        {u"", u"x\r\n"},
        {u"a\r\n", u"a\r\nx\r\n"},
        {u"a", u"a\r\nx"},
        {u"a\r\nb", u"a\r\nb\r\nx"},
        {u"a\n", u"a\r\nx\r\n"},
        {u"a\r", u"a\r\nx\r\n"},
        {u"a\r\n\r\n", u"a\r\n\r\nx\r\n"},
        {u"\r\n", u"\r\nx\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(hex(q(c.text)));
        TextLines holder;
        holder.setText(q(c.text));
        const qsizetype before = holder.lineCount();
        holder.append(u"x");
        EXPECT_EQ(hex(holder.text()), hex(q(c.after)));
        EXPECT_EQ(holder.lineCount(), before + 1);
        EXPECT_EQ(holder.line(before).toStdString(), "x");
    }
}

TEST(TextLines, AppendsInTurnKeepTheirOrder)
{
    TextLines fromEmpty;
    fromEmpty.append(u"x");
    fromEmpty.append(u"y");
    EXPECT_EQ(hex(fromEmpty.text()), hex(QStringLiteral("x\r\ny\r\n")));

    TextLines unterminated;
    unterminated.setText(u"a");
    unterminated.append(u"x");
    unterminated.append(u"y");
    EXPECT_EQ(hex(unterminated.text()), hex(QStringLiteral("a\r\nx\r\ny")));
}

class TextLinesFileTest : public ::testing::Test {
protected:
    void SetUp() override { setSystemCodePageOverride(QByteArrayLiteral("windows-1251")); }
    void TearDown() override { setSystemCodePageOverride({}); }

    test::GameFolder folder_;
};

TEST_F(TextLinesFileTest, LoadDecodesAndTurnsBreaksIntoCrLf)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        const char16_t *text;
    };
    const Case cases[] = {
        {"empty", QByteArray(), u""},
        {"no final break", QByteArray("a\nb"), u"a\r\nb"},
        {"lone CRs", QByteArray("a\rb\r"), u"a\r\nb\r\n"},
        {"code page", QByteArray("\xCF\xF0\xE8\r\n", 5), u"При\r\n"},
        {"UTF-16 with mark", QByteArray("\xFF\xFE" "a\0\n\0\x1F\x04", 8), u"a\r\nП"},
        {"NUL ends the text", QByteArray("a\r\nb\0c\r\n", 8), u"a\r\nb"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        folder_.write(QStringLiteral("sub/text.txt"), c.bytes);
        TextLines holder;
        holder.setText(u"stale");
        holder.load(QStringLiteral("sub\\text.txt"));
        EXPECT_EQ(hex(holder.text()), hex(q(c.text)));
    }
}

TEST_F(TextLinesFileTest, SaveKeepsTheFileAsItWas)
{
    const QByteArray files[] = {
        QByteArray("a\r\nb"),
        QByteArray("a\r\nb\r\n"),
        QByteArray("a\r\n\r\n"),
        QByteArray("\r\n"),
        QByteArray("\xCF\xF0\xE8\r\nb"),
        QByteArray("\xEF\xBB\xBF\xD0\x9F\r\n\xE6\x97\xA5"),
    };
    for (const QByteArray &bytes : files) {
        SCOPED_TRACE(hex(bytes));
        folder_.write(QStringLiteral("in.txt"), bytes);
        TextLines holder;
        holder.load(QStringLiteral("in.txt"));
        holder.save(QStringLiteral("out.txt"));
        EXPECT_EQ(hex(folder_.read(QStringLiteral("out.txt"))), hex(bytes));
    }
}

TEST_F(TextLinesFileTest, AppendedFileGainsOneLine)
{
    struct Case {
        QByteArray before;
        QByteArray after;
    };
    const Case cases[] = {
        {QByteArray(), QByteArray("\xDF\r\n")},
        {QByteArray("a\r\nb"), QByteArray("a\r\nb\r\n\xDF")},
        {QByteArray("a\r\nb\r\n"), QByteArray("a\r\nb\r\n\xDF\r\n")},
        {QByteArray("a\nb\n"), QByteArray("a\r\nb\r\n\xDF\r\n")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(hex(c.before));
        folder_.write(QStringLiteral("list.txt"), c.before);
        TextLines holder;
        holder.load(QStringLiteral("list.txt"));
        holder.append(u"Я");
        holder.save(QStringLiteral("list.txt"));
        EXPECT_EQ(hex(folder_.read(QStringLiteral("list.txt"))), hex(c.after));
    }
}

TEST_F(TextLinesFileTest, SavesUtf8WhenTheCodePageFallsShort)
{
    TextLines holder;
    holder.setText(u"Я\n日");
    holder.save(QStringLiteral("list.txt"));
    EXPECT_EQ(hex(folder_.read(QStringLiteral("list.txt"))),
              hex(QByteArray("\xEF\xBB\xBF\xD0\xAF\r\n\xE6\x97\xA5")));

    holder.clear();
    holder.save(QStringLiteral("list.txt"));
    EXPECT_EQ(folder_.read(QStringLiteral("list.txt")).size(), 0);
}

TEST_F(TextLinesFileTest, FileErrorsReachTheCaller)
{
    TextLines holder;
    holder.setText(u"keep");
    try {
        holder.load(QStringLiteral("missing.txt"));
        ADD_FAILURE() << "no failure";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.text().toStdString(),
                  (QStringLiteral("Cannot open file \"") + QDir::currentPath() +
                   QStringLiteral("/missing.txt\". No such file or directory"))
                      .toStdString());
    }
    EXPECT_EQ(holder.text().toStdString(), "keep");

    try {
        holder.save(QStringLiteral("nodir\\out.txt"));
        ADD_FAILURE() << "no failure";
    } catch (const Failure &failure) {
        EXPECT_TRUE(failure.text().startsWith(QStringLiteral("Cannot create file \"") + QDir::currentPath() +
                                              QStringLiteral("/nodir/out.txt\". ")))
            << failure.text().toStdString();
    }
}

} // namespace
} // namespace corvane
