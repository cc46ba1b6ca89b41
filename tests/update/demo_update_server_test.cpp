#include "update/mutation_update.h"

#include "common/list_file.h"
#include "network_access/network_loader.h"
#include "support/game_folder.h"
#include "support/qt_printers.h"
#include "support/wait.h"
#include "update/http_client.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>

namespace corvane {
namespace {

using test::waitUntil;

const QString kDataFolder = QStringLiteral(CORVANE_SOURCE_DIR "/data/update_server");

// The demo server as a child process on a free port.
class DemoServer {
public:
    explicit DemoServer(const QString &folder)
    {
        process_.start(QStringLiteral(CORVANE_DEMO_UPDATE_SERVER), { folder, QStringLiteral("0") });
        const QRegularExpression listening(QStringLiteral("on (http://127\\.0\\.0\\.1:\\d+)"));
        waitUntil(
            [&] { return process_.canReadLine() || process_.state() == QProcess::NotRunning; });
        const QString line = QString::fromUtf8(process_.readLine());
        const QRegularExpressionMatch match = listening.match(line);
        EXPECT_TRUE(match.hasMatch()) << line.toStdString();
        url_ = match.captured(1);
    }

    ~DemoServer()
    {
        process_.kill();
        process_.waitForFinished();
    }

    const QString &url() const { return url_; }

    // The status line of the answer to a request sent as it is.
    QByteArray statusLine(const QByteArray &request, QByteArray *body = nullptr) const
    {
        QTcpSocket socket;
        socket.connectToHost(QUrl(url_).host(), quint16(QUrl(url_).port()));
        if (!socket.waitForConnected(5000))
            return "no connection";
        socket.write(request);
        QByteArray answer;
        while (socket.waitForReadyRead(5000))
            answer += socket.readAll();
        answer += socket.readAll();
        if (body)
            *body = answer.mid(answer.indexOf("\r\n\r\n") + 4);
        return answer.left(answer.indexOf("\r\n"));
    }

private:
    QProcess process_;
    QString url_;
};

TEST(DemoUpdateServer, ServesADataSetTheUpdateAccepts)
{
    const DemoServer server(kDataFolder);
    ASSERT_FALSE(server.url().isEmpty());
    test::GameFolder folder;
    folder.makeDir(QStringLiteral("launcher_config"));
    // Through the network module, as the launcher updates.
    HttpClient client(networkTransport());

    for (const bool english : { true, false }) {
        MutationUpdate update(client, server.url(), english);
        bool ended = false;
        QString error;
        QObject::connect(&update, &MutationUpdate::succeeded, [&] { ended = true; });
        QObject::connect(&update, &MutationUpdate::failed, [&](const QString &text) {
            error = text;
            ended = true;
        });
        update.start();
        ASSERT_TRUE(waitUntil([&] { return ended; }, 10000));
        ASSERT_EQ(error, QString());
    }

    const QDir data(kDataFolder);
    for (const QString &name : data.entryList(QDir::Files)) {
        EXPECT_EQ(folder.read(QStringLiteral("launcher_config/") + name),
            readListBytes(data.filePath(name)))
            << name.toStdString();
    }
}

TEST(DemoUpdateServer, DataSetListsAndIndexesMatchLineForLine)
{
    const QDir data(kDataFolder);
    const QString list[] = { QStringLiteral("mutations_eng.txt"), QStringLiteral("mutations.txt"),
        QStringLiteral("mutations_mod.txt") };
    const QString index[] = { QStringLiteral("mut_index.txt"), QStringLiteral("mut_index.txt"),
        QStringLiteral("mut_index_mod.txt") };
    // Values the launcher accepts in a command line: one plain token.
    const QRegularExpression token(QStringLiteral("^[A-Za-z0-9_.][A-Za-z0-9_.-]*$"));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(list[i].toStdString());
        const QByteArray listBytes = readListBytes(data.filePath(list[i]));
        const QStringList entries = decodeListFile(listBytes);
        const QStringList modes = decodeListFile(readListBytes(data.filePath(index[i])));
        ASSERT_EQ(entries.size(), modes.size());
        EXPECT_TRUE(listBytes.endsWith("\r\n"));
        EXPECT_EQ(listBytes.count("\r\n"), listBytes.count('\n'));
        for (qsizetype n = 0; n < entries.size(); ++n) {
            EXPECT_TRUE(entries[n].contains(u'=')) << entries[n].toStdString();
            EXPECT_TRUE(token.match(modes[n]).hasMatch()) << modes[n].toStdString();
        }
    }
    EXPECT_TRUE(
        readListBytes(data.filePath(QStringLiteral("mutations.txt"))).startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(readListBytes(data.filePath(QStringLiteral("version.txt"))), "3.1");
}

TEST(DemoUpdateServer, ServesOnlyPlainFileNamesOfItsFolder)
{
    const test::GameFolder folder;
    folder.write(QStringLiteral("served/notes.txt"), "served\r\n\xFF");
    folder.write(QStringLiteral("secret.txt"), "outside");
    folder.write(QStringLiteral("served/.hidden"), "hidden");
    folder.makeDir(QStringLiteral("served/sub"));
    const DemoServer server(folder.file(QStringLiteral("served")));
    ASSERT_FALSE(server.url().isEmpty());

    QByteArray body;
    EXPECT_EQ(
        server.statusLine("GET /notes.txt HTTP/1.1\r\nHost: x\r\n\r\n", &body), "HTTP/1.1 200 OK");
    EXPECT_EQ(body, QByteArray("served\r\n\xFF"));

    struct Case {
        QByteArray request;
        QByteArray status;
    };
    const Case cases[] = {
        { "GET /notes.txt?v=2 HTTP/1.1\r\n\r\n", "HTTP/1.1 200 OK" },
        { "GET /missing.txt HTTP/1.1\r\n\r\n", "HTTP/1.1 404 Not Found" },
        { "GET / HTTP/1.1\r\n\r\n", "HTTP/1.1 404 Not Found" },
        { "GET /sub HTTP/1.1\r\n\r\n", "HTTP/1.1 404 Not Found" },
        { "GET /.hidden HTTP/1.1\r\n\r\n", "HTTP/1.1 404 Not Found" },
        { "GET /../secret.txt HTTP/1.1\r\n\r\n", "HTTP/1.1 404 Not Found" },
        { "GET /..%2Fsecret.txt HTTP/1.1\r\n\r\n", "HTTP/1.1 404 Not Found" },
        { "GET /..%5Csecret.txt HTTP/1.1\r\n\r\n", "HTTP/1.1 404 Not Found" },
        { "GET /%2E%2E%2Fsecret.txt HTTP/1.1\r\n\r\n", "HTTP/1.1 404 Not Found" },
        { "POST /notes.txt HTTP/1.1\r\nContent-Length: 0\r\n\r\n",
            "HTTP/1.1 405 Method Not Allowed" },
        { "nonsense\r\n\r\n", "HTTP/1.1 400 Bad Request" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(server.statusLine(c.request), c.status) << c.request.toStdString();
}

} // namespace
} // namespace corvane
