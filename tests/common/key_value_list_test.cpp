#include "common/key_value_list.h"

#include "common/text_encoding.h"
#include "common/failure.h"
#include "support/game_folder.h"
#include "support/test_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

using namespace test;

TEST(KeyValueList, EntrySplitsAtTheFirstEqualsSign)
{
    struct Case {
        const char16_t *entry;
        const char *name;
        const char *value;
    };
    const Case cases[] = {
        {u"k=v", "k", "v"},
        {u"k=", "k", ""},
        {u"=v", "", "v"},
        {u"=", "", ""},
        {u"a=b=c", "a", "b=c"},
        {u"no sign", "", "no sign"},
        {u"", "", ""},
        {u" k = v ", " k ", " v "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.entry).toStdString());
        EXPECT_EQ(KeyValueList::nameOf(c.entry).toStdString(), c.name);
        EXPECT_EQ(KeyValueList::valueOf(c.entry).toStdString(), c.value);
    }
}

class KeyValueListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        list_.setTitles(QStringLiteral("Name"), QStringLiteral("Value"));
        list_.setEntries({QStringLiteral("a=1"), QStringLiteral("b=x=y"), QStringLiteral("plain")});
    }

    KeyValueList list_;
};

TEST_F(KeyValueListTest, RowZeroIsTheTitlesAndRowNTheNthEntry)
{
    const struct {
        int row;
        const char *name;
        const char *value;
    } rows[] = {{0, "Name", "Value"}, {1, "a", "1"}, {2, "b", "x=y"}, {3, "", "plain"}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(list_.cell(0, r.row).toStdString(), r.name);
        EXPECT_EQ(list_.cell(1, r.row).toStdString(), r.value);
    }
}

TEST_F(KeyValueListTest, EmptyListReadsEmptyCellsBelowTheTitles)
{
    list_.clear();
    EXPECT_EQ(list_.cell(0, 0).toStdString(), "Name");
    EXPECT_EQ(list_.cell(1, 0).toStdString(), "Value");
    for (int row : {1, 2, 7, 1000}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(list_.cell(0, row).isEmpty());
        EXPECT_TRUE(list_.cell(1, row).isEmpty());
    }
}

TEST_F(KeyValueListTest, RowPastTheLastEntryThrows)
{
    const struct {
        int entries;
        int row;
        const char *text;
    } cases[] = {
        {6, 7, "List index out of bounds (6)"},
        {1, 2, "List index out of bounds (1)"},
        {3, 10, "List index out of bounds (9)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        list_.clear();
        for (int i = 0; i < c.entries; ++i)
            list_.append(QStringLiteral("k%1=v").arg(i));
        for (int column : {0, 1}) {
            try {
                list_.cell(column, c.row);
                ADD_FAILURE() << "no failure in column " << column;
            } catch (const Failure &failure) {
                EXPECT_EQ(failure.text().toStdString(), c.text);
            }
        }
        EXPECT_NO_THROW(list_.cell(1, c.entries));
    }
}

TEST_F(KeyValueListTest, SetCellRebuildsTheEntryFromBothCells)
{
    struct Case {
        int column;
        int row;
        const char16_t *text;
        const char16_t *entry;
        const char *name;
        const char *value;
    };
    const Case cases[] = {
        {0, 1, u"n", u"n=1", "n", "1"},
        {1, 1, u"2", u"a=2", "a", "2"},
        {1, 1, u"", u"a=", "a", ""},
        {0, 1, u"", u"=1", "", "1"},
        {0, 2, u"n", u"n=x=y", "n", "x=y"},
        {1, 2, u"p=q", u"b=p=q", "b", "p=q"},
        // The name's own "=" splits the entry anew: its tail joins the value.
        {0, 1, u"n=m", u"n=m=1", "n", "m=1"},
        {0, 3, u"n", u"n=plain", "n", "plain"},
        {1, 3, u"v", u"=v", "", "v"},
    };
    const QStringList original = list_.entries();
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.entry).toStdString());
        list_.setEntries(original);
        list_.setCell(c.column, c.row, q(c.text));
        QStringList expected = original;
        expected[c.row - 1] = q(c.entry);
        EXPECT_EQ(strs(list_.entries()), strs(expected));
        EXPECT_EQ(list_.cell(0, c.row).toStdString(), c.name);
        EXPECT_EQ(list_.cell(1, c.row).toStdString(), c.value);
    }
}

TEST_F(KeyValueListTest, SetCellOnARowWithoutEntryAppendsOne)
{
    struct Case {
        const char *what;
        QStringList entries;
        int column;
        int row;
        QStringList after;
    };
    const Case cases[] = {
        {"name in empty list", {}, 0, 1, {QStringLiteral("k=")}},
        {"value in empty list", {}, 1, 1, {QStringLiteral("=k")}},
        {"far row in empty list", {}, 0, 5, {QStringLiteral("k=")}},
        {"name after the last", {QStringLiteral("a=1")}, 0, 2, {QStringLiteral("a=1"), QStringLiteral("k=")}},
        {"value after the last", {QStringLiteral("a=1")}, 1, 2, {QStringLiteral("a=1"), QStringLiteral("=k")}},
        {"far row", {QStringLiteral("a=1"), QStringLiteral("b")}, 1, 9,
         {QStringLiteral("a=1"), QStringLiteral("b"), QStringLiteral("=k")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        list_.setEntries(c.entries);
        try {
            list_.setCell(c.column, c.row, QStringLiteral("k"));
        } catch (const Failure &failure) {
            ADD_FAILURE() << failure.text().toStdString();
        }
        EXPECT_EQ(strs(list_.entries()), strs(c.after));
    }
}

class KeyValueListFileTest : public KeyValueListTest {
protected:
    void SetUp() override
    {
        KeyValueListTest::SetUp();
        setSystemCodePageOverride(QByteArrayLiteral("windows-1251"));
    }
    void TearDown() override { setSystemCodePageOverride({}); }

    test::GameFolder folder_;
};

TEST_F(KeyValueListFileTest, LoadsAndSavesTheEntries)
{
    folder_.write(QStringLiteral("cfg/list.txt"), QByteArray("x=1\r\n\xDF=\xDF\nlone\r"));
    list_.load(QStringLiteral("cfg\\list.txt"));
    EXPECT_EQ(strs(list_.entries()), strs({QStringLiteral("x=1"), q(u"Я=Я"), QStringLiteral("lone")}));
    EXPECT_EQ(list_.cell(0, 2), q(u"Я"));

    list_.setCell(1, 1, QStringLiteral("2"));
    list_.save(QStringLiteral("cfg\\list.txt"));
    EXPECT_EQ(hex(folder_.read(QStringLiteral("cfg/list.txt"))),
              hex(QByteArray("x=2\r\n\xDF=\xDF\r\nlone\r\n")));
}

TEST_F(KeyValueListFileTest, MissingFileKeepsTheEntries)
{
    EXPECT_THROW(list_.load(QStringLiteral("missing.txt")), Failure);
    EXPECT_EQ(list_.count(), 3);
}

} // namespace
} // namespace corvane
