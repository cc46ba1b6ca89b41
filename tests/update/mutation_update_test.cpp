#include "update/mutation_update.h"

#include "common/list_file.h"
#include "common/safe_write.h"
#include "support/game_folder.h"
#include "support/http_test_server.h"
#include "support/named_cases.h"
#include "support/qt_printers.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>

#include <chrono>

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

// A non-UTF-8 byte, a lone CR and a NUL: any decoding or line-break
// conversion on the way would change them.
QByteArray newBody(const QString &name)
{
    return "new " + name.toUtf8() + "=\xE9\xFF\r\nlone\rcr" + QByteArray(1, '\0') + "end";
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

    // The files of the steps before failedStep hold the new bodies, the rest the old.
    void expectFilesUpTo(int failedStep, bool english = true) const
    {
        const QStringList steps = { english ? kAllFiles[0] : kAllFiles[1], kAllFiles[2],
            kAllFiles[3], kAllFiles[4], kAllFiles[5] };
        for (int i = 0; i < steps.size(); ++i) {
            const QByteArray expected = i + 1 < failedStep ? newBody(steps[i]) : oldBody(steps[i]);
            EXPECT_EQ(folder.read(configFile(steps[i])), expected) << steps[i].toStdString();
        }
        const QString other = english ? kAllFiles[1] : kAllFiles[0];
        EXPECT_EQ(folder.read(configFile(other)), oldBody(other));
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
    expectFilesUpTo(6, english);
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

TEST_P(MutationUpdateFailureTest, EndsAtTheFailingStepKeepingEarlierFiles)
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
    expectFilesUpTo(c.failingStep);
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

TEST_F(MutationUpdateTest, ReportsAFileThatCannotBeWritten)
{
    serveNewFiles();
    folder.remove(QStringLiteral("launcher_config"));
    ASSERT_FALSE(folder.exists(QStringLiteral("launcher_config")));

    const Outcome outcome = run();

    ASSERT_EQ(outcome.failures.size(), 1);
    const QString expected
        = QStringLiteral("Cannot create file \"%1\". ")
              .arg(fullFileName(QStringLiteral("launcher_config/mutations_eng.txt")));
    EXPECT_TRUE(outcome.failures[0].startsWith(expected)) << outcome.failures[0].toStdString();
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(MutationUpdateTest, StoresAnEmptyBodyAsAnEmptyFile)
{
    serveNewFiles();
    server.setAnswer("/mut_index_mod.txt", HttpAnswer::ok({}));

    ASSERT_EQ(run().succeeded, 1);

    EXPECT_TRUE(folder.exists(configFile(QStringLiteral("mut_index_mod.txt"))));
    EXPECT_EQ(folder.read(configFile(QStringLiteral("mut_index_mod.txt"))), QByteArray());
    EXPECT_EQ(folder.read(configFile(QStringLiteral("mutations_mod.txt"))),
        newBody(QStringLiteral("mutations_mod.txt")));
}

TEST_F(MutationUpdateTest, CancelEndsTheUpdateAtItsStep)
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
    expectFilesUpTo(3);

    // Cancelling what has ended does nothing; starting again runs from step 1.
    QObject::disconnect(cancelAtVersion);
    update.cancel();
    EXPECT_EQ(outcome.cancelled, 1);
    server.setAnswer("/version.txt", HttpAnswer::ok(newBody(QStringLiteral("version.txt"))));
    update.start();
    ASSERT_TRUE(waitUntil([&] { return outcome.succeeded == 1; }));
    expectFilesUpTo(6);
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
