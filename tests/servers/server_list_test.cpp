#include "servers/server_list.h"

#include "common/failure.h"
#include "server_file_fixture.h"
#include "support/game_folder.h"
#include "support/test_text.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace corvane {
namespace {

using namespace test;

QString failureText(const std::function<void()> &step)
{
    try {
        step();
    } catch (const Failure &failure) {
        return failure.text();
    }
    return QStringLiteral("<no failure>");
}

// The list file the launcher keeps next to the game, fresh for each test.
class ServerListTest : public test::ServerFileFixture {};

TEST_F(ServerListTest, GridRowsShowTitlesThenOneEntryEach)
{
    load(utf8Marked(u"Alpha=1.2.3.4:27015\r\n"
                    u"no equals sign\r\n"
                    u"\r\n"
                    u"a=b=c\r\n"
                    u"Alpha=1.2.3.4:27015\r\n"
                    u"=10.0.0.1\r\n"
                    u" Сервер Вася = 5.6.7.8 \r\n"));

    struct Case {
        int row;
        const char16_t *name;
        const char16_t *address;
    };
    const Case cases[] = {
        {0, u"Сервер", u"Адрес"},
        {1, u"Alpha", u"1.2.3.4:27015"},
        {2, u"", u"no equals sign"},
        {3, u"", u""},
        {4, u"a", u"b=c"},
        {5, u"Alpha", u"1.2.3.4:27015"},
        {6, u"", u"10.0.0.1"},
        {7, u" Сервер Вася ", u" 5.6.7.8 "},
    };
    ASSERT_EQ(servers_.count(), 7);
    ASSERT_EQ(servers_.rowCount(), 7);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(servers_.cell(0, c.row), q(c.name));
        EXPECT_EQ(servers_.cell(1, c.row), q(c.address));
        if (c.row > 0) {
            // The view draws model row r-1 under grid row r.
            EXPECT_EQ(servers_.index(c.row - 1, 0).data().toString(), q(c.name));
            EXPECT_EQ(servers_.index(c.row - 1, 1).data().toString(), q(c.address));
        }
    }
}

TEST_F(ServerListTest, EmptyListShowsOneBlankRow)
{
    load(QByteArray());
    EXPECT_EQ(servers_.count(), 0);
    EXPECT_EQ(servers_.rowCount(), 1);
    EXPECT_EQ(servers_.columnCount(), 2);
    EXPECT_EQ(servers_.cell(0, 0), q(u"Сервер"));
    EXPECT_EQ(servers_.cell(0, 1), QString());
    EXPECT_EQ(servers_.cell(1, 1), QString());
    EXPECT_EQ(servers_.index(0, 0).data().toString(), QString());
    EXPECT_EQ(servers_.index(0, 1).data().toString(), QString());
}

TEST_F(ServerListTest, ReadingPastTheLastEntryFails)
{
    load("a=1\r\nb=2\r\n");
    EXPECT_EQ(failureText([&] { (void)servers_.cell(0, 3); }),
              QStringLiteral("List index out of bounds (2)"));
    EXPECT_EQ(failureText([&] { (void)servers_.cell(1, 9); }),
              QStringLiteral("List index out of bounds (8)"));
}

TEST_F(ServerListTest, TitlesFollowTheHeaderData)
{
    QSignalSpy headerChanged(&servers_, &QAbstractItemModel::headerDataChanged);
    setEnglishTitles(servers_);
    EXPECT_EQ(headerChanged.count(), 2);
    EXPECT_EQ(servers_.cell(0, 0), QStringLiteral("Server name:"));
    EXPECT_EQ(servers_.cell(1, 0), QStringLiteral("IP:"));
    EXPECT_EQ(servers_.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Server name:"));
    EXPECT_EQ(servers_.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("IP:"));
}

TEST_F(ServerListTest, ModelIsReadOnlyWithTheTitlesAsHeader)
{
    load("a=1\r\n");
    EXPECT_EQ(servers_.columnCount(), 2);
    EXPECT_EQ(servers_.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), q(u"Сервер"));
    EXPECT_EQ(servers_.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), q(u"Адрес"));
    for (int column = 0; column < 2; ++column) {
        SCOPED_TRACE(column);
        const Qt::ItemFlags flags = servers_.flags(servers_.index(0, column));
        EXPECT_FALSE(flags.testFlag(Qt::ItemIsEditable));
        EXPECT_TRUE(flags.testFlag(Qt::ItemIsSelectable));
    }
    EXPECT_FALSE(servers_.setData(servers_.index(0, 0), QStringLiteral("x")));
    EXPECT_EQ(servers_.entries(), QStringList{QStringLiteral("a=1")});
}

TEST_F(ServerListTest, CellWriteRebuildsTheEntryFromBothCells)
{
    struct Case {
        int column;
        int row;
        const char16_t *text;
        int changedIndex;
        const char16_t *line;
    };
    const Case cases[] = {
        {0, 1, u"uno", 0, u"uno=1.1.1.1"},
        {1, 1, u"9.9.9.9:27016", 0, u"one=9.9.9.9:27016"},
        {0, 1, u"a=b", 0, u"a=b=1.1.1.1"},
        {0, 2, u"named", 1, u"named=plain"},
        {1, 2, u"addr", 1, u"=addr"},
        {0, 3, u"n", 2, u"n=y=z"},
        {1, 3, u"w", 2, u"x=w"},
        {0, 4, u"", 3, u"=dup"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column << " row " << c.row);
        load("one=1.1.1.1\r\nplain\r\nx=y=z\r\none=dup\r\n");
        QSignalSpy changed(&servers_, &QAbstractItemModel::dataChanged);

        servers_.setCell(c.column, c.row, q(c.text));

        QStringList expected{QStringLiteral("one=1.1.1.1"), QStringLiteral("plain"),
                             QStringLiteral("x=y=z"), QStringLiteral("one=dup")};
        expected[c.changedIndex] = q(c.line);
        EXPECT_EQ(servers_.entries(), expected);
        ASSERT_EQ(changed.count(), 1);
        const QModelIndex from = changed.at(0).at(0).value<QModelIndex>();
        const QModelIndex to = changed.at(0).at(1).value<QModelIndex>();
        EXPECT_LE(from.row(), c.row - 1);
        EXPECT_GE(to.row(), c.row - 1);
        EXPECT_LE(from.column(), c.column);
        EXPECT_GE(to.column(), c.column);
    }
}

TEST_F(ServerListTest, CellWriteToTheBlankRowOfAnEmptyListAddsTheFirstEntry)
{
    struct Case {
        int column;
        const char16_t *line;
    };
    const Case cases[] = {{0, u"name="}, {1, u"=1.2.3.4"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        load(QByteArray());
        QSignalSpy changed(&servers_, &QAbstractItemModel::dataChanged);

        servers_.setCell(c.column, 1, c.column == 0 ? QStringLiteral("name") : QStringLiteral("1.2.3.4"));

        EXPECT_EQ(servers_.entries(), QStringList{q(c.line)});
        EXPECT_EQ(servers_.rowCount(), 1);
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(servers_.index(0, c.column).data().toString(), servers_.cell(c.column, 1));
    }
}

TEST_F(ServerListTest, TargetRowIsTheSelectedRowOrTheFirstWhileTheTitleRowIsSelected)
{
    struct Case {
        const char *what;
        bool englishTitles;
        const char16_t *file;
        int selected;
        int target;
    };
    const Case cases[] = {
        {"nothing selected", false, u"a=1\r\nb=2\r\n", 0, 1},
        {"nothing selected, English titles", true, u"a=1\r\nb=2\r\n", 0, 1},
        {"nothing selected, empty list", false, u"", 0, 1},
        {"second entry", false, u"a=1\r\nb=2\r\n", 2, 2},
        {"first entry", true, u"a=1\r\nb=2\r\n", 1, 1},
        {"entry named like the English title", false, u"a=1\r\nServer name:=2\r\n", 2, 2},
        {"entry named like the Russian title", true, u"a=1\r\nСервер=2\r\n", 2, 2},
        {"entry named like the title of its language", true, u"a=1\r\nServer name:=2\r\n", 2, 2},
        {"title text only in the address", false, u"a=1\r\nb=Server name:\r\n", 2, 2},
        {"title text as a line without a name", true, u"a=1\r\nСервер\r\n", 2, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ServerList servers;
        if (c.englishTitles)
            setEnglishTitles(servers);
        writeFile(utf8Marked(c.file));
        servers.load();
        EXPECT_EQ(servers.selectedRow(), 0);
        if (c.selected != 0)
            servers.setSelectedRow(c.selected);
        EXPECT_EQ(servers.targetRow(), c.target);
    }
}

TEST_F(ServerListTest, LoadReplacesTheListWithTheFileLines)
{
    servers_.append(QStringLiteral("before=1"));
    servers_.append(QStringLiteral("before=2"));
    EXPECT_FALSE(servers_.inSyncWithFile());

    load("x=1\r\n\r\ny\r\n");

    EXPECT_EQ(servers_.entries(),
              (QStringList{QStringLiteral("x=1"), QString(), QStringLiteral("y")}));
    EXPECT_EQ(servers_.rowCount(), 3);
    EXPECT_TRUE(servers_.inSyncWithFile());
}

TEST_F(ServerListTest, LoadOfAMissingFileFails)
{
    folder_.makeDir(QStringLiteral("launcher_config"));
    const QString text = failureText([&] { servers_.load(); });
    EXPECT_TRUE(text.startsWith(QStringLiteral("Cannot open file \""))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("server.txt"))) << text.toStdString();
    EXPECT_FALSE(servers_.inSyncWithFile());
}

TEST_F(ServerListTest, SaveWritesEveryEntryEndedByCrLf)
{
    load("a=1\n\nb\r");
    servers_.append(QStringLiteral("a=1"));
    servers_.setCell(1, 3, QStringLiteral("2"));

    servers_.save();

    EXPECT_EQ(fileBytes(), QByteArray("a=1\r\n\r\n=2\r\na=1\r\n"));
    EXPECT_TRUE(servers_.inSyncWithFile());
}

TEST_F(ServerListTest, ClearedListSavesAsAnEmptyFile)
{
    load("a=1\r\nb=2\r\n");
    servers_.clear();
    EXPECT_EQ(servers_.count(), 0);
    EXPECT_EQ(servers_.rowCount(), 1);
    EXPECT_EQ(servers_.cell(0, 1), QString());

    servers_.save();

    EXPECT_TRUE(folder_.exists(QStringLiteral("launcher_config/server.txt")));
    EXPECT_EQ(fileBytes(), QByteArray());
}

TEST_F(ServerListTest, AnyTextSurvivesSaveAndLoad)
{
    folder_.makeDir(QStringLiteral("launcher_config"));
    const QStringList entries{q(u"Русский сервер=95.1.2.3:27015"), QStringLiteral("a=b=c"),
                              QString(), QStringLiteral("="), QStringLiteral(" spaced = out "),
                              QStringLiteral("no sign"), QStringLiteral("a=b=c")};
    for (const QString &entry : entries)
        servers_.append(entry);
    servers_.save();

    ServerList reloaded;
    reloaded.load();
    EXPECT_EQ(reloaded.entries(), entries);
}

TEST_F(ServerListTest, InSyncOnlyAfterASuccessfulLoadOrSave)
{
    EXPECT_FALSE(servers_.inSyncWithFile());

    // No launcher_config folder to write into.
    const QString text = failureText([&] { servers_.save(); });
    EXPECT_TRUE(text.startsWith(QStringLiteral("Cannot create file \""))) << text.toStdString();
    EXPECT_FALSE(servers_.inSyncWithFile());

    folder_.makeDir(QStringLiteral("launcher_config"));
    servers_.save();
    EXPECT_TRUE(servers_.inSyncWithFile());

    ServerList loaded;
    EXPECT_FALSE(loaded.inSyncWithFile());
    loaded.load();
    EXPECT_TRUE(loaded.inSyncWithFile());
}

// What a view would draw, refreshed only where the model's signals say it
// changed, so a missing or misplaced signal leaves it out of date.
class ViewMirror {
public:
    explicit ViewMirror(const QAbstractItemModel &model) : model_(model)
    {
        reload();
        QObject::connect(&model, &QAbstractItemModel::modelReset, &guard_, [this] { reload(); });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &guard_,
                         [this](const QModelIndex &, int first, int last) {
                             for (int row = first; row <= last; ++row)
                                 rows.insert(row, readRow(row));
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &guard_,
                         [this](const QModelIndex &, int first, int last) {
                             rows.remove(first, last - first + 1);
                         });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &guard_,
                         [this](const QModelIndex &from, const QModelIndex &to) {
                             for (int row = from.row(); row <= to.row(); ++row)
                                 for (int column = from.column(); column <= to.column(); ++column)
                                     rows[row][column] = readCell(row, column);
                         });
        QObject::connect(&model, &QAbstractItemModel::headerDataChanged, &guard_,
                         [this](Qt::Orientation, int first, int last) {
                             for (int column = first; column <= last; ++column)
                                 header[column] = readHeader(column);
                         });
    }

    QList<QStringList> freshRows() const
    {
        QList<QStringList> fresh;
        for (int row = 0; row < model_.rowCount(); ++row)
            fresh.append(readRow(row));
        return fresh;
    }
    QStringList freshHeader() const { return {readHeader(0), readHeader(1)}; }

    QList<QStringList> rows;
    QStringList header;

private:
    void reload()
    {
        rows = freshRows();
        header = freshHeader();
    }
    QString readCell(int row, int column) const { return model_.index(row, column).data().toString(); }
    QStringList readRow(int row) const { return {readCell(row, 0), readCell(row, 1)}; }
    QString readHeader(int column) const
    {
        return model_.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }

    const QAbstractItemModel &model_;
    QObject guard_;
};

// Collects what QAbstractItemModelTester reports, so that a broken signal
// sequence fails the test instead of ending the whole program.
class ModelCheck : public ServerListTest {
protected:
    void SetUp() override
    {
        reports().clear();
        previous_ = qInstallMessageHandler(&ModelCheck::collect);
    }
    void TearDown() override { qInstallMessageHandler(previous_); }

    static QStringList &reports()
    {
        static QStringList list;
        return list;
    }

private:
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            reports().append(QString::fromLatin1(context.category ? context.category : "")
                             + QStringLiteral(": ") + text);
    }

    QtMessageHandler previous_ = nullptr;
};

TEST_F(ModelCheck, EveryChangeReachesTheViews)
{
    QAbstractItemModelTester tester(&servers_,
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    ViewMirror view(servers_);
    struct Step {
        const char *what;
        std::function<void()> run;
        QStringList entries;
    };
    const Step steps[] = {
        {"load", [&] { load("a=1\r\n\r\nc=3\r\n"); },
         {QStringLiteral("a=1"), QString(), QStringLiteral("c=3")}},
        {"append", [&] { servers_.append(QStringLiteral("d=4")); },
         {QStringLiteral("a=1"), QString(), QStringLiteral("c=3"), QStringLiteral("d=4")}},
        {"setCell", [&] { servers_.setCell(1, 2, QStringLiteral("2")); },
         {QStringLiteral("a=1"), QStringLiteral("=2"), QStringLiteral("c=3"), QStringLiteral("d=4")}},
        {"setCell name", [&] { servers_.setCell(0, 4, QStringLiteral("D")); },
         {QStringLiteral("a=1"), QStringLiteral("=2"), QStringLiteral("c=3"), QStringLiteral("D=4")}},
        {"clear", [&] { servers_.clear(); }, {}},
        {"append to empty", [&] { servers_.append(QStringLiteral("e=5")); }, {QStringLiteral("e=5")}},
        {"clear one entry", [&] { servers_.clear(); }, {}},
        {"setCell on the blank row", [&] { servers_.setCell(1, 1, QStringLiteral("6")); },
         {QStringLiteral("=6")}},
        {"append", [&] { servers_.append(QStringLiteral("g=7")); },
         {QStringLiteral("=6"), QStringLiteral("g=7")}},
        {"titles", [&] { setEnglishTitles(servers_); }, {QStringLiteral("=6"), QStringLiteral("g=7")}},
        {"load empty", [&] { load(QByteArray()); }, {}},
        {"clear empty", [&] { servers_.clear(); }, {}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.run();
        EXPECT_EQ(servers_.entries(), step.entries);
        EXPECT_EQ(view.rows, view.freshRows());
        EXPECT_EQ(view.header, view.freshHeader());
        EXPECT_EQ(reports(), QStringList());
        reports().clear();
    }
}

} // namespace
} // namespace corvane
