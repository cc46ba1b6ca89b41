#include "network/mutation_update.h"

#include "common/list_file.h"
#include "common/base_folder.h"
#include "common/text_encoding.h"
#include "support/game_folder.h"
#include "support/http_test_server.h"
#include "support/named_cases.h"
#include "support/qt_printers.h"
#include "support/wait.h"
#include "update/download_check.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QList>
#include <QStringList>

#include <chrono>
#include <string>
#include <vector>

namespace corvane {
namespace {

using namespace std::chrono_literals;
using test::caseName;
using test::configFile;
using test::HttpAnswer;
using test::HttpTestServer;
using test::PrintTo;
using test::waitUntil;

const QStringList kAllFiles = {
    QStringLiteral("mutations_eng.txt"),
    QStringLiteral("mutations.txt"),
    QStringLiteral("mut_index.txt"),
    QStringLiteral("version.txt"),
    QStringLiteral("mut_index_mod.txt"),
    QStringLiteral("mutations_mod.txt"),
};

QByteArray oldBody(const QString &name)
{
    return "old " + name.toUtf8() + "\r\n";
}

// A byte-order mark, Cyrillic, a lone CR and no final line break: any
// decoding or line-break conversion on the way would change them.
QByteArray newBody(const QString &name)
{
    return "\xEF\xBB\xBFnew " + name.toUtf8() + "=\xD0\x9E\xD0\xBF\r\nlone\rcr\nend";
}

QByteArray pathOf(const QString &name)
{
    return '/' + name.toUtf8();
}

struct Outcome {
    QList<int> steps;
    QStringList stepFiles;
    int succeeded = 0;
    QStringList failures;
    int cancelled = 0;

    int endings() const { return succeeded + int(failures.size()) + cancelled; }
};

class MutationUpdateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const QString &name : kAllFiles)
            folder.write(configFile(name), oldBody(name));
    }

    void serveNewFiles()
    {
        for (const QString &name : kAllFiles)
            server.setAnswer(pathOf(name), HttpAnswer::ok(newBody(name)));
    }

    void watch(MutationUpdate &update, Outcome &outcome)
    {
        QObject::connect(&update, &MutationUpdate::stepStarted, &update,
            [&outcome](int step, int stepCount, const QString &fileName) {
                EXPECT_EQ(stepCount, 5);
                outcome.steps.append(step);
                outcome.stepFiles.append(fileName);
            });
        QObject::connect(
            &update, &MutationUpdate::succeeded, &update, [&outcome] { ++outcome.succeeded; });
        QObject::connect(&update, &MutationUpdate::failed, &update,
            [&outcome](const QString &text) { outcome.failures.append(text); });
        QObject::connect(
            &update, &MutationUpdate::cancelled, &update, [&outcome] { ++outcome.cancelled; });
    }

    Outcome run()
    {
        MutationUpdate update(client, server.baseUrl().toString(), true);
        Outcome outcome;
        watch(update, outcome);
        update.start();
        EXPECT_TRUE(waitUntil([&] { return outcome.endings() > 0; }));
        EXPECT_FALSE(update.isRunning());
        return outcome;
    }

    QString urlText(const QString &name) const { return server.url(pathOf(name)).toString(); }

    // All five files (and the other language's list, never fetched) hold the
    // new bodies after a whole update, else every one its old bytes.
    void expectFiles(bool updated, bool english = true) const
    {
        const QStringList steps = { english ? kAllFiles[0] : kAllFiles[1], kAllFiles[2],
            kAllFiles[3], kAllFiles[4], kAllFiles[5] };
        for (const QString &step : steps)
            EXPECT_EQ(folder.read(configFile(step)), updated ? newBody(step) : oldBody(step))
                << step.toStdString();
        const QString other = english ? kAllFiles[1] : kAllFiles[0];
        EXPECT_EQ(folder.read(configFile(other)), oldBody(other));
        // Nothing else: no temporary file or backup left behind.
        EXPECT_EQ(QDir(folder.file(QStringLiteral("launcher_config"))).count(), kAllFiles.size() + 2);
    }

    test::GameFolder folder;
    HttpTestServer server;
    HttpClient client;
};

class MutationUpdateLanguageTest : public MutationUpdateTest,
                                   public ::testing::WithParamInterface<bool> { };

TEST_P(MutationUpdateLanguageTest, DownloadsEveryFileInOrderAndStoresItsBytes)
{
    const bool english = GetParam();
    serveNewFiles();
    MutationUpdate update(client, server.baseUrl().toString(), english);
    Outcome outcome;
    watch(update, outcome);
    update.start();
    update.start(); // a second click while running starts nothing
    ASSERT_TRUE(waitUntil([&] { return outcome.endings() > 0; }));

    EXPECT_EQ(outcome.succeeded, 1);
    EXPECT_TRUE(outcome.failures.isEmpty()) << outcome.failures.join(u'\n').toStdString();
    const QString listFile
        = english ? QStringLiteral("mutations_eng.txt") : QStringLiteral("mutations.txt");
    EXPECT_EQ(outcome.steps, QList<int>({ 1, 2, 3, 4, 5 }));
    EXPECT_EQ(outcome.stepFiles,
        QStringList({ listFile, QStringLiteral("mut_index.txt"), QStringLiteral("version.txt"),
            QStringLiteral("mut_index_mod.txt"), QStringLiteral("mutations_mod.txt") }));
    EXPECT_EQ(server.requestedPaths(),
        QList<QByteArray>({ pathOf(listFile), "/mut_index.txt", "/version.txt",
            "/mut_index_mod.txt", "/mutations_mod.txt" }));
    for (const test::RecordedRequest &request : server.requests()) {
        SCOPED_TRACE(request.path.toStdString());
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.version, "HTTP/1.1");
        EXPECT_EQ(request.header("Accept"), "text/html, */*");
        EXPECT_EQ(request.header("User-Agent"), "Corvane/3.0 (mutation update)");
        EXPECT_FALSE(request.hasHeader("Authorization"));
        EXPECT_FALSE(request.hasHeader("Upgrade")); // no switch to HTTP/2
    }
    expectFiles(true, english);
}

INSTANTIATE_TEST_SUITE_P(Languages, MutationUpdateLanguageTest, ::testing::Values(true, false),
    [](const auto &info) { return std::string(info.param ? "English" : "Russian"); });

TEST_F(MutationUpdateTest, SendsBackCookiesForTheLifeOfTheClient)
{
    serveNewFiles();
    server.setAnswer("/mutations_eng.txt",
        HttpAnswer::ok(newBody(kAllFiles[0])).withCookie("visitor=c0ffee; Path=/"));

    ASSERT_EQ(run().succeeded, 1);
    ASSERT_EQ(server.requests().size(), 5);
    EXPECT_FALSE(server.requests()[0].hasHeader("Cookie"));
    for (qsizetype i = 1; i < 5; ++i)
        EXPECT_EQ(server.requests()[i].header("Cookie"), "visitor=c0ffee") << i;

    // A later update through the same client still has it from the start.
    ASSERT_EQ(run().succeeded, 1);
    ASSERT_EQ(server.requests().size(), 10);
    EXPECT_EQ(server.requests()[5].header("Cookie"), "visitor=c0ffee");

    // Another client keeps its own cookies.
    HttpClient other;
    MutationUpdate update(other, server.baseUrl().toString(), true);
    Outcome outcome;
    watch(update, outcome);
    update.start();
    ASSERT_TRUE(waitUntil([&] { return outcome.endings() > 0; }));
    EXPECT_FALSE(server.requests()[10].hasHeader("Cookie"));
}

struct FailureCase {
    const char *name;
    int failingStep;
    HttpAnswer answer;
    QString reason; // after "Request to "<url>" failed: "; empty: any non-empty text
    std::chrono::milliseconds stallTimeout = HttpClient::kStallTimeout;
    qint64 maxBodyBytes = HttpClient::kMaxBodyBytes;
};

class MutationUpdateFailureTest : public MutationUpdateTest,
                                  public ::testing::WithParamInterface<FailureCase> { };

TEST_P(MutationUpdateFailureTest, EndsAtTheFailingStepChangingNoFile)
{
    const FailureCase &c = GetParam();
    serveNewFiles();
    const QString failingFile = c.failingStep == 1 ? kAllFiles[0] : kAllFiles[c.failingStep];
    server.setAnswer(pathOf(failingFile), c.answer);
    client.setStallTimeout(c.stallTimeout);
    client.setMaxBodyBytes(c.maxBodyBytes);

    const Outcome outcome = run();

    EXPECT_EQ(outcome.succeeded, 0);
    EXPECT_EQ(outcome.cancelled, 0);
    ASSERT_EQ(outcome.failures.size(), 1);
    const QString prefix = QStringLiteral("Request to \"%1\" failed: ").arg(urlText(failingFile));
    if (c.reason.isEmpty()) {
        EXPECT_TRUE(outcome.failures[0].startsWith(prefix)) << outcome.failures[0].toStdString();
        EXPECT_GT(outcome.failures[0].size(), prefix.size());
    } else {
        EXPECT_EQ(outcome.failures[0], prefix + c.reason);
    }
    EXPECT_EQ(outcome.steps.size(), c.failingStep);
    // Nothing after the failing step is asked for, redirect targets included.
    EXPECT_EQ(server.requests().size(), c.failingStep);
    expectFiles(false);
}

INSTANTIATE_TEST_SUITE_P(Failures, MutationUpdateFailureTest,
    ::testing::Values(FailureCase { "NotFound", 3, HttpAnswer::error(404, "Not Found"),
                          QStringLiteral("HTTP 404 Not Found") },
        FailureCase { "ServerError", 1, HttpAnswer::error(500, "Internal Server Error"),
            QStringLiteral("HTTP 500 Internal Server Error") },
        FailureCase { "Redirect", 2, HttpAnswer::redirect(302, "Found", "/mutations_eng.txt"),
            QStringLiteral("HTTP 302 Found (redirect to \"/mutations_eng.txt\" not "
                           "followed)") },
        FailureCase { "ResetInBody", 4, HttpAnswer::resetInBody(QByteArray(4000, 'm'), 1000), {} },
        FailureCase { "NeverAnswers", 5, HttpAnswer::neverAnswer(),
            QStringLiteral("timed out after 0.3 s without data"), 300ms },
        FailureCase { "BodyOverLimit", 3, HttpAnswer::ok(QByteArray(1025, 'v')),
            QStringLiteral("response is larger than 1 KiB"), HttpClient::kStallTimeout, 1024 }),
    caseName);

// Every step fails in turn, each way a step can end early: all five files
// keep their old bytes, and nothing after the step is asked for.
enum class Ending { NotFound, NotText, TooManyLines, EmptyList, Cancel };

struct StepCase {
    int step;
    Ending ending;
};

class MutationUpdateStepTest : public MutationUpdateTest,
                               public ::testing::WithParamInterface<StepCase> { };

TEST_P(MutationUpdateStepTest, LeavesAllFiveFilesAsTheyWere)
{
    // Plain names, not a structured binding: lambdas below take them.
    const int step = GetParam().step;
    const Ending ending = GetParam().ending;
    serveNewFiles();
    const QString file = step == 1 ? kAllFiles[0] : kAllFiles[step];
    QByteArray tooMany;
    for (int i = 0; i <= 10000; ++i)
        tooMany += "line " + QByteArray::number(i) + "\r\n";
    switch (ending) {
    case Ending::NotFound:
        server.setAnswer(pathOf(file), HttpAnswer::error(404, "Not Found"));
        break;
    case Ending::NotText:
        server.setAnswer(pathOf(file), HttpAnswer::ok(QByteArray("name=a\0b\r\n", 9)));
        break;
    case Ending::TooManyLines:
        server.setAnswer(pathOf(file), HttpAnswer::ok(tooMany));
        break;
    case Ending::EmptyList:
        server.setAnswer(pathOf(file), HttpAnswer::ok("\r\n  \r\n"));
        break;
    case Ending::Cancel:
        server.setAnswer(pathOf(file), HttpAnswer::neverAnswer());
        break;
    }
    MutationUpdate update(client, server.baseUrl().toString(), true);
    Outcome outcome;
    watch(update, outcome);
    QObject::connect(&server, &HttpTestServer::requestReceived, &update,
        [&](const test::RecordedRequest &request) {
            if (ending == Ending::Cancel && request.path == pathOf(file))
                update.cancel();
        });
    update.start();
    ASSERT_TRUE(waitUntil([&] { return outcome.endings() > 0; }));

    EXPECT_EQ(outcome.succeeded, 0);
    EXPECT_EQ(outcome.cancelled, ending == Ending::Cancel ? 1 : 0);
    EXPECT_EQ(outcome.failures.size(), ending == Ending::Cancel ? 0 : 1);
    const QString refused = QStringLiteral("The update server's file %1 was refused: ").arg(file);
    switch (ending) {
    case Ending::NotText:
        EXPECT_EQ(outcome.failures.value(0),
            refused
                + QStringLiteral("it is not text (it holds a NUL byte or bytes that are not valid "
                                 "in its encoding). No file was changed"));
        break;
    case Ending::TooManyLines:
        EXPECT_EQ(outcome.failures.value(0),
            refused + QStringLiteral("it has more than 10000 lines. No file was changed"));
        break;
    case Ending::EmptyList:
        EXPECT_EQ(outcome.failures.value(0),
            refused + QStringLiteral("it is empty. No file was changed"));
        break;
    case Ending::NotFound:
    case Ending::Cancel:
        break;
    }
    EXPECT_EQ(server.requests().size(), step);
    expectFiles(false);
}

std::vector<StepCase> everyStepAndEnding()
{
    std::vector<StepCase> cases;
    for (int step = 1; step <= MutationUpdate::kStepCount; ++step)
        for (Ending ending : { Ending::NotFound, Ending::NotText, Ending::TooManyLines,
                 Ending::EmptyList, Ending::Cancel })
            if (!(ending == Ending::EmptyList && step == 3)) // a note may be empty
                cases.push_back({ step, ending });
    return cases;
}

std::string stepCaseName(const StepCase &c)
{
    const char *names[] = { "NotFound", "NotText", "TooManyLines", "EmptyList", "Cancel" };
    return "Step" + std::to_string(c.step) + names[int(c.ending)];
}

INSTANTIATE_TEST_SUITE_P(Steps, MutationUpdateStepTest, ::testing::ValuesIn(everyStepAndEnding()),
    [](const auto &info) {
        return stepCaseName(info.param);
    });

// The five files are written only once all have arrived: one that cannot
// be written (here the last, a folder in its place) leaves them all as they
// were, though every request was made.
TEST_F(MutationUpdateTest, AFileThatCannotBeWrittenChangesNone)
{
    serveNewFiles();
    folder.remove(configFile(kAllFiles[5]));
    folder.makeDir(configFile(kAllFiles[5]));

    const Outcome outcome = run();

    ASSERT_EQ(outcome.failures.size(), 1);
    EXPECT_EQ(outcome.failures[0],
        QStringLiteral("Cannot create file \"%1\". Is a directory")
            .arg(fullFileName(configFile(kAllFiles[5]))));
    EXPECT_EQ(server.requests().size(), 5);
    for (int i : { 0, 2, 3, 4 })
        EXPECT_EQ(folder.read(configFile(kAllFiles[i])), oldBody(kAllFiles[i])) << i;
}

// What a download must hold to be stored; the version note may be empty.
struct CheckCase {
    const char *name;
    QByteArray body;
    DownloadKind kind;
    const char *englishReason; // nullptr: stored
    const char *russianReason = nullptr;
};

// Bytes are judged with UTF-8 as the system's code page, as Linux's usual
// locale has it; a Windows code page reads nearly any bytes.
class DownloadCheckTest : public ::testing::TestWithParam<CheckCase> {
protected:
    void SetUp() override { setSystemCodePageOverride(QByteArrayLiteral("UTF-8")); }
    void TearDown() override { setSystemCodePageOverride({}); }
};

TEST_P(DownloadCheckTest, RefusesWhatIsNoListOfLines)
{
    const CheckCase &c = GetParam();
    const QString file = QStringLiteral("mut_index.txt");
    const std::optional<QString> english = downloadRefusal(c.body, c.kind, file, true);
    if (!c.englishReason) {
        EXPECT_FALSE(english.has_value()) << english->toStdString();
        return;
    }
    EXPECT_EQ(english.value_or(QString()),
        QStringLiteral("The update server's file mut_index.txt was refused: %1. No file was changed")
            .arg(QString::fromUtf8(c.englishReason)));
    if (c.russianReason) {
        EXPECT_EQ(downloadRefusal(c.body, c.kind, file, false).value_or(QString()),
            QStringLiteral("Файл mut_index.txt с сервера обновлений отклонён: %1. Ни один файл не "
                           "изменён")
                .arg(QString::fromUtf8(c.russianReason)));
    }
}

QByteArray linesOf(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += "mutation" + QByteArray::number(i) + "\r\n";
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(Cases, DownloadCheckTest,
    ::testing::Values(CheckCase { "OrdinaryList", "mutation1\r\nmutation2", DownloadKind::List, nullptr },
        CheckCase { "TenThousandLines", linesOf(10000), DownloadKind::List, nullptr },
        CheckCase { "TenThousandAndOneLines", linesOf(10001), DownloadKind::List,
            "it has more than 10000 lines", "в нём больше 10000 строк" },
        CheckCase { "NoteOverTheLineLimit", linesOf(10001), DownloadKind::VersionNote,
            "it has more than 10000 lines" },
        CheckCase { "Nul", QByteArray("a\0b", 3), DownloadKind::List,
            "it is not text (it holds a NUL byte or bytes that are not valid in its encoding)",
            "это не текст (в нём нулевой байт или байты, недопустимые в его кодировке)" },
        CheckCase { "NulInTheNote", QByteArray("3.0\0", 4), DownloadKind::VersionNote,
            "it is not text (it holds a NUL byte or bytes that are not valid in its encoding)" },
        CheckCase { "BrokenUtf8", "mutation\xFF\xFE" "1", DownloadKind::List,
            "it is not text (it holds a NUL byte or bytes that are not valid in its encoding)" },
        CheckCase { "Utf16WithAMark", QByteArray("\xFF\xFEm\0u\0t\0\r\0\n\0", 12),
            DownloadKind::List, nullptr },
        CheckCase { "Utf16LoneSurrogate", QByteArray("\xFF\xFE\x00\xD8m\0", 6), DownloadKind::List,
            "it is not text (it holds a NUL byte or bytes that are not valid in its encoding)" },
        CheckCase { "EmptyList", QByteArray(), DownloadKind::List, "it is empty", "он пуст" },
        CheckCase { "OnlyAMark", "\xEF\xBB\xBF", DownloadKind::List, "it is empty" },
        CheckCase { "BlankLines", " \r\n\t\r\n", DownloadKind::List, "it is empty" },
        CheckCase { "EmptyNote", QByteArray(), DownloadKind::VersionNote, nullptr }),
    caseName);

TEST_F(MutationUpdateTest, StoresAnEmptyVersionNote)
{
    serveNewFiles();
    server.setAnswer("/version.txt", HttpAnswer::ok({}));

    ASSERT_EQ(run().succeeded, 1);

    EXPECT_TRUE(folder.exists(configFile(QStringLiteral("version.txt"))));
    EXPECT_EQ(folder.read(configFile(QStringLiteral("version.txt"))), QByteArray());
    EXPECT_EQ(folder.read(configFile(QStringLiteral("mutations_mod.txt"))),
        newBody(QStringLiteral("mutations_mod.txt")));
}

TEST_F(MutationUpdateTest, CancelledUpdateCanStartAgainFromStepOne)
{
    serveNewFiles();
    server.setAnswer("/version.txt", HttpAnswer::neverAnswer());
    client.setStallTimeout(200ms);
    MutationUpdate update(client, server.baseUrl().toString(), true);
    Outcome outcome;
    watch(update, outcome);
    const QMetaObject::Connection cancelAtVersion = QObject::connect(&server,
        &HttpTestServer::requestReceived, &update, [&update](const test::RecordedRequest &request) {
            if (request.path == "/version.txt")
                update.cancel();
        });

    update.start();
    ASSERT_TRUE(waitUntil([&] { return outcome.endings() > 0; }));
    EXPECT_EQ(outcome.cancelled, 1);
    EXPECT_FALSE(update.isRunning());

    // Past the stall time-out: the dropped request must not report anything.
    waitUntil([] { return false; }, 500);
    EXPECT_EQ(outcome.endings(), 1);
    EXPECT_TRUE(outcome.failures.isEmpty());
    EXPECT_EQ(server.requests().size(), 3);
    expectFiles(false);

    // Cancelling what has ended does nothing; starting again runs from step 1.
    QObject::disconnect(cancelAtVersion);
    update.cancel();
    EXPECT_EQ(outcome.cancelled, 1);
    server.setAnswer("/version.txt", HttpAnswer::ok(newBody(QStringLiteral("version.txt"))));
    update.start();
    ASSERT_TRUE(waitUntil([&] { return outcome.succeeded == 1; }));
    EXPECT_EQ(outcome.steps, QList<int>({ 1, 2, 3, 1, 2, 3, 4, 5 }));
    expectFiles(true);
}

TEST(MutationUpdateAddress, JoinsTheBaseAndTheFileName)
{
    HttpClient client;
    struct Case {
        QString base;
        QString expected;
    };
    const Case cases[] = {
        { QStringLiteral("http://example.org"),
            QStringLiteral("http://example.org/mut_index.txt") },
        { QStringLiteral("http://example.org/"),
            QStringLiteral("http://example.org/mut_index.txt") },
        { QStringLiteral("https://example.org/l4d2//"),
            QStringLiteral("https://example.org/l4d2/mut_index.txt") },
        { QString(), defaultUpdateUrl() + QStringLiteral("/mut_index.txt") },
    };
    for (const Case &c : cases) {
        const MutationUpdate update(client, c.base, true);
        EXPECT_EQ(update.stepUrl(2).toString(), c.expected) << c.base.toStdString();
    }
    EXPECT_FALSE(defaultUpdateUrl().isEmpty());
}

} // namespace
} // namespace corvane
