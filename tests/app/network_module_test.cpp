#include "support/launcher_fixture.h"
#include "support/speaking.h"

#include "app/server_status_panel.h"
#include "browser/browser_host.h"
#include "browser/server_browser.h"
#include "common/base_folder.h"
#include "common/failure.h"
#include "forms/plain_text.h"
#include "network_access/network_loader.h"
#include "network_access/unavailable_network.h"
#include "query/server_info_query.h"
#include "support/fake_a2s_server.h"
#include "support/http_test_server.h"
#include "support/wait.h"
#include "transport/network_transport.h"
#include "update/http_client.h"
#include "update/mutation_update.h"

#include "support/named_cases.h"
#include "support/named_pipe.h"
#include "support/starting_desktop.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <dlfcn.h>
#endif

using namespace corvane;
using namespace corvane::test;

namespace {

QString builtModule()
{
    return QStringLiteral(CORVANE_NETWORK_MODULE);
}

// The launcher with no network module to load: it looks in a folder that
// holds none.
class MissingNetworkModuleTest : public LauncherTest, public ::testing::WithParamInterface<bool> {
protected:
    MissingNetworkModuleTest()
    {
        useNetworkModuleFile(empty.filePath(networkModuleFileName()));
    }
    ~MissingNetworkModuleTest() override { useNetworkModuleFile(builtModule()); }

    bool english() const { return GetParam(); }
    QString expectedStart() const
    {
        return english() ? QStringLiteral("Cannot load the network module \"")
                         : QStringLiteral("Не удалось загрузить сетевой модуль \"");
    }
    void startInLanguage()
    {
        if (!english())
            folder.makeRussian();
        folder.writeUtf8(QStringLiteral("launcher_config/server.txt"),
                         QStringLiteral("One=%1\r\n").arg(QString::fromLatin1(server.address())));
        folder.writeUtf8(QStringLiteral("launcher_config/config.ini"),
                         QStringLiteral("[config]\r\nupdate_url=http://127.0.0.1:9\r\n"));
        start();
        form->show();
    }

    // The reason the launcher is given when it asks for the network now.
    static QString loadFailure()
    {
        try {
            networkTransport();
        } catch (const Failure &failure) {
            return failure.text();
        }
        return QStringLiteral("<the module loaded>");
    }

    QTemporaryDir empty;
    FakeA2sServer server;
};

TEST_P(MissingNetworkModuleTest, TheStatusPanelSaysItInItsLineAndNoBoxComesUp)
{
    startInLanguage();
    QCoreApplication::processEvents();
    // The launcher starts without the module: nothing needs it before the
    // connect tab is shown, and showing it, which asks at once, shows no box.
    openTab(form, "TabSheet2");
    ServerStatusPanel &panel = *form->serverStatus();
    const QString status = english() ? QStringLiteral("No network") : QStringLiteral("Сеть недоступна");
    EXPECT_EQ(panel.statusText(), status);
    const QString reason = loadFailure();
    EXPECT_TRUE(reason.startsWith(expectedStart())) << reason.toStdString();
    EXPECT_EQ(panel.statusLabel()->toolTip(), plainToolTip(reason));

    // Nor does any later ask: a refresh, another address, the tab again.
    QTest::mouseClick(panel.refreshButton(), Qt::LeftButton);
    child<QLineEdit>(form, "Edit7")->setText(QStringLiteral("127.0.0.2"));
    panel.askNow();
    openTab(form, "TabSheet1");
    openTab(form, "TabSheet2");
    EXPECT_TRUE(desktop.messages.empty()) << desktop.messages.front().text.toStdString();
    EXPECT_EQ(panel.statusText(), status);
    EXPECT_TRUE(server.received().isEmpty());
}

TEST_P(MissingNetworkModuleTest, TheUpdateSaysItInItsBoxAndTheBrowserInItsLine)
{
    startInLanguage();
    click(child(form, "Label16"));
    ASSERT_EQ(errorTexts().size(), 1);
    EXPECT_TRUE(errorTexts().first().startsWith(expectedStart()));
    EXPECT_EQ(form->runningUpdate(), nullptr);
    EXPECT_EQ(form->updateProgress(), nullptr);

    // The browser opens with the saved server in it, and on every tab the
    // line below the lists says why no server answers.
    openTab(form, "TabSheet2");
    BrowserHost *host = form->browserHost();
    ASSERT_NE(host, nullptr);
    host->openBrowser();
    EXPECT_EQ(errorTexts().size(), 1);
    ServerBrowser *browser = host->browser();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->isVisible());
    EXPECT_EQ(browser->rowsOf(BrowserTab::Saved).rowCount(), 1);
    const QString line = english() ? QStringLiteral("No network: the network module is not loaded")
                                   : QStringLiteral("Сеть недоступна: сетевой модуль не загружен");
    for (const BrowserTab tab : {BrowserTab::Saved, BrowserTab::Internet, BrowserTab::Lan, BrowserTab::History}) {
        SCOPED_TRACE(int(tab));
        browser->showTab(tab);
        EXPECT_EQ(browser->sourceText(), line);
    }
    EXPECT_TRUE(waitUntil([&] { return browser->rowsOf(BrowserTab::Saved).waitingCount() == 0; }));
    EXPECT_TRUE(server.received().isEmpty());
    EXPECT_EQ(errorTexts().size(), 1);
}

// What the browser asks through without the module fails as the module
// would: from the event loop, never from inside the call, never after the
// one that asked is gone, with the module's reason.
TEST(UnavailableNetwork, FailsFromTheEventLoopWithTheReason)
{
    const QString reason = QStringLiteral("Cannot load the network module \"x\". The file does not exist.");
    const std::unique_ptr<NetworkTransport> network = unavailableNetwork(reason);
    QStringList failures;
    DatagramChannel::Events channelEvents;
    channelEvents.failed = [&](DatagramChannel::Error, const QString &why) { failures.append(QStringLiteral("channel: ") + why); };
    std::unique_ptr<DatagramChannel> channel = network->openDatagramChannel(QStringLiteral("127.0.0.1"), 27015, channelEvents);
    BroadcastChannel::Events broadcastEvents;
    broadcastEvents.failed = [&](DatagramChannel::Error, const QString &why) { failures.append(QStringLiteral("broadcast: ") + why); };
    std::unique_ptr<BroadcastChannel> broadcast = network->openBroadcastChannel(QStringLiteral("127.0.0.1"), broadcastEvents);
    std::unique_ptr<HttpSession> session = network->openHttpSession();
    HttpSession::Events getEvents;
    getEvents.failed = [&](const HttpError &error) { failures.append(QStringLiteral("get: ") + error.reason); };
    HttpGet get;
    get.url = QUrl(QStringLiteral("http://127.0.0.1:9/"));
    std::unique_ptr<HttpTransfer> transfer = session->get(get, getEvents);
    std::unique_ptr<HttpTransfer> dropped = session->get(get, getEvents);
    EXPECT_EQ(network->openDatagramPort({}), nullptr);
    EXPECT_TRUE(failures.isEmpty());
    dropped.reset();

    ASSERT_TRUE(waitUntil([&] { return failures.size() >= 3; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(failures, (QStringList{QStringLiteral("channel: ") + reason, QStringLiteral("broadcast: ") + reason, QStringLiteral("get: ") + reason}));
    EXPECT_EQ(channel->send("x"), reason);
}

// A module file cut short would crash the launcher when mapped; it is
// refused as a missing one is, naming the file with its suffix.
TEST_P(MissingNetworkModuleTest, ACutShortModuleIsRefusedBeforeItIsLoaded)
{
    const QString path = empty.filePath(networkModuleFileName());
    QFile built(builtModule());
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    QFile cut(path);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(built.read(built.size() / 2));
    cut.close();
    startInLanguage();

    openTab(form, "TabSheet2");

    EXPECT_TRUE(errorTexts().isEmpty());
    const QString reason = loadFailure();
    EXPECT_TRUE(reason.startsWith(expectedStart() + QDir::toNativeSeparators(path) + QStringLiteral("\". ")))
        << reason.toStdString();
    EXPECT_EQ(form->serverStatus()->statusLabel()->toolTip(), plainToolTip(reason));
    EXPECT_EQ(form->serverStatus()->statusText(),
        english() ? QStringLiteral("No network") : QStringLiteral("Сеть недоступна"));
    EXPECT_TRUE(server.received().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, MissingNetworkModuleTest, ::testing::Values(true, false),
                         [](const auto &info) { return info.param ? "English" : "Russian"; });

// The module file as the launcher loads it.
TEST(NetworkModuleFile, LoadsAndAsksAServer)
{
    NetworkTransport &transport = loadNetworkModule(builtModule());
    FakeA2sServer server;
    FakeServerInfo info;
    info.name = "From the module";
    server.setInfo(info);
    ServerInfoQuery query(transport);
    QString answeredName;
    QObject::connect(&query, &ServerInfoQuery::answered,
                     [&](const ServerInfo &answer) { answeredName = answer.name; });
    query.query(QString::fromLatin1(server.address()));
    ASSERT_TRUE(waitUntil([&] { return !answeredName.isEmpty(); }));
    EXPECT_EQ(answeredName, QStringLiteral("From the module"));
}

// The update over the module stores in the launcher's folder, not in the
// working folder: the module only fetches, and has no file layer of its own.
TEST(NetworkModuleFile, UpdateStoresItsFilesInTheLaunchersFolder)
{
    GameFolder launcherFolder(false);
    GameFolder workingFolder; // entered: the working folder, and for now the base
    setBaseFolder(launcherFolder.path());
    launcherFolder.makeDir(QStringLiteral("launcher_config"));
    workingFolder.makeDir(QStringLiteral("launcher_config"));
    HttpTestServer server;
    const QStringList files = { QStringLiteral("mutations_eng.txt"),
        QStringLiteral("mut_index.txt"), QStringLiteral("version.txt"),
        QStringLiteral("mut_index_mod.txt"), QStringLiteral("mutations_mod.txt") };
    for (const QString &name : files)
        server.setAnswer('/' + name.toUtf8(), HttpAnswer::ok("new " + name.toUtf8() + "\r\n"));

    HttpClient client(loadNetworkModule(builtModule()));
    MutationUpdate update(client, server.baseUrl().toString(), true);
    bool succeeded = false;
    QString failure;
    QObject::connect(&update, &MutationUpdate::succeeded, [&] { succeeded = true; });
    QObject::connect(
        &update, &MutationUpdate::failed, [&](const QString &text) { failure = text; });
    update.start();
    ASSERT_TRUE(waitUntil([&] { return succeeded || !failure.isEmpty(); }));

    EXPECT_TRUE(succeeded) << failure.toStdString();
    for (const QString &name : files) {
        EXPECT_EQ(launcherFolder.read(configFile(name)), "new " + name.toUtf8() + "\r\n")
            << name.toStdString();
        EXPECT_FALSE(QFile::exists(workingFolder.file(configFile(name)))) << name.toStdString();
    }
}

TEST(NetworkModuleFile, MissingFileIsAFailureNamingIt)
{
    QTemporaryDir empty;
    const QString path = empty.filePath(networkModuleFileName());
    const test::Speaking english(englishLanguage());
    try {
        loadNetworkModule(path);
        FAIL() << "a missing module loaded";
    } catch (const Failure &failure) {
        EXPECT_TRUE(failure.text().startsWith(QStringLiteral("Cannot load the network module \"")))
            << failure.what();
        EXPECT_TRUE(failure.text().contains(QDir::toNativeSeparators(path))) << failure.what();
    }
}

// Unless told otherwise, the module is looked for beside the program and
// nowhere else: a test program's folder holds none.
TEST(NetworkModuleFile, IsLookedForBesideTheProgram)
{
    useNetworkModuleFile(QString());
    const QString beside = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + u'/'
                                                    + networkModuleFileName());
    try {
        networkTransport();
        ADD_FAILURE() << "a module loaded beside the test program";
    } catch (const Failure &failure) {
        EXPECT_TRUE(failure.text().startsWith(
            QStringLiteral("Не удалось загрузить сетевой модуль \"%1").arg(beside)))
            << failure.what();
    }
    useNetworkModuleFile(builtModule());
    EXPECT_EQ(&networkTransport(), &loadNetworkModule(builtModule()));
}

// What may lie where the launcher looks for its module. Only the file the
// build made is loaded; anything else is refused before the system maps it,
// with the loader's reason.
struct ModuleFileCase {
    const char *name;
    // Lays out the folder: the module file itself is at `module`.
    std::function<void(const QString &folder, const QString &module)> layOut;
    // After "Cannot load the network module "<file>". "; none: it loads.
    QString (*reason)() = nullptr;
};

QByteArray builtModuleBytes()
{
    QFile file(builtModule());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.errorString().toStdString();
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
    file.write(bytes);
}

// Another library of the same kind: Qt's own core library, which every test
// program has loaded.
QString anotherLibrary()
{
#ifdef Q_OS_WIN
    wchar_t name[MAX_PATH] = {};
    ::GetModuleFileNameW(::GetModuleHandleW(L"Qt6Core.dll"), name, MAX_PATH);
    return QString::fromWCharArray(name);
#else
    Dl_info info {};
    ::dladdr(reinterpret_cast<void *>(&qVersion), &info);
    return QFile::decodeName(info.dli_fname);
#endif
}

QString moduleSizeText(qint64 size)
{
    return QStringLiteral("It is not the module this Corvane was built with: it holds %1 bytes "
                          "instead of %2.")
        .arg(size)
        .arg(QFileInfo(builtModule()).size());
}

class NetworkModuleFiles : public ::testing::TestWithParam<ModuleFileCase> { };

TEST_P(NetworkModuleFiles, OnlyTheBuiltModuleLoads)
{
    const ModuleFileCase &c = GetParam();
    const test::Speaking english(englishLanguage());
    QTemporaryDir folder;
    const QString module = folder.filePath(networkModuleFileName());
    c.layOut(folder.path(), module);

    QString failure;
    try {
        NetworkTransport &transport = loadNetworkModule(module);
        EXPECT_NE(transport.openHttpSession(), nullptr);
    } catch (const Failure &error) {
        failure = error.text();
    }

    if (!c.reason) {
        EXPECT_EQ(failure, QString());
        return;
    }
    EXPECT_EQ(failure,
        QStringLiteral("Cannot load the network module \"%1\". %2")
            .arg(QDir::toNativeSeparators(module), c.reason()));
}

const qint64 kBuiltSize = QFileInfo(builtModule()).size();

INSTANTIATE_TEST_SUITE_P(Files, NetworkModuleFiles,
    ::testing::Values(
        ModuleFileCase { "TheBuiltFile",
            [](const QString &, const QString &module) { writeFile(module, builtModuleBytes()); },
            nullptr },
        // A file or a folder with the name without its suffix is no module
        // and is not looked at.
        ModuleFileCase { "BesideAFolderOfTheBareName",
            [](const QString &folder, const QString &module) {
                QDir(folder).mkdir(QStringLiteral("corvane_network"));
                QDir(folder).mkdir(QStringLiteral("libcorvane_network"));
                writeFile(module, builtModuleBytes());
            },
            nullptr },
        ModuleFileCase { "BesideAFileOfTheBareName",
            [](const QString &folder, const QString &module) {
                writeFile(QDir(folder).filePath(QStringLiteral("corvane_network")), "not a module");
                writeFile(module, builtModuleBytes());
            },
            nullptr },
        ModuleFileCase { "Missing", [](const QString &, const QString &) {},
            [] { return QStringLiteral("The file does not exist."); } },
        ModuleFileCase { "CutToOnePercent",
            [](const QString &, const QString &module) {
                writeFile(module, builtModuleBytes().first(kBuiltSize / 100));
            },
            [] { return moduleSizeText(kBuiltSize / 100); } },
        ModuleFileCase { "CutToSixtyPercent",
            [](const QString &, const QString &module) {
                writeFile(module, builtModuleBytes().first(kBuiltSize * 6 / 10));
            },
            [] { return moduleSizeText(kBuiltSize * 6 / 10); } },
        ModuleFileCase { "OneByteChanged",
            [](const QString &, const QString &module) {
                QByteArray bytes = builtModuleBytes();
                bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x20);
                writeFile(module, bytes);
            },
            [] {
                return QStringLiteral(
                    "It is not the module this Corvane was built with: its contents differ.");
            } },
        ModuleFileCase { "AnotherLibrary",
            [](const QString &, const QString &module) {
                ASSERT_TRUE(QFile::copy(anotherLibrary(), module)) << anotherLibrary().toStdString();
            },
            [] { return moduleSizeText(QFileInfo(anotherLibrary()).size()); } },
        ModuleFileCase { "AFolder",
            [](const QString &folder, const QString &module) {
                QDir(folder).mkdir(QFileInfo(module).fileName());
            },
            [] { return QStringLiteral("It is not a file."); } },
        ModuleFileCase { "Fifo",
            [](const QString &, const QString &module) {
                ASSERT_TRUE(test::makeNamedPipe(module));
            },
            [] { return QStringLiteral("It is not a file."); } }),
    test::caseName);

// Starting the game needs nothing online: the launcher copied where no module
// lies beside it joins from its command line at once and closes itself.
TEST(RealLauncher, JoinsFromTheCommandLineWithoutTheNetworkModule)
{
    GameFolder folder;
    writeSmallCatalogue(folder);
    QFile::copy(QStringLiteral(CORVANE_STAND_IN_GAME), folder.file(QStringLiteral("left4dead2.exe")));
    folder.writeUtf8(QStringLiteral("launcher_config/config.ini"), QStringLiteral("[config]\r\nclose=1\r\n"));
    const QString program = folder.file(QFileInfo(QStringLiteral(CORVANE_LAUNCHER)).fileName());
    ASSERT_TRUE(QFile::copy(QStringLiteral(CORVANE_LAUNCHER), program));
    ASSERT_FALSE(QFileInfo::exists(folder.file(networkModuleFileName())));

    QProcess process;
    process.setProgram(program);
    process.setArguments({QStringLiteral("--connect"), QStringLiteral("127.0.0.1:27015"),
                          QStringLiteral("--password"), QStringLiteral("two words")});
    process.setWorkingDirectory(folder.path());
    process.start();
    // A box would hold the launcher open: it ends only once the game started.
    ASSERT_TRUE(process.waitForFinished(60000)) << "the launcher did not end";
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(recordedArguments(folder),
              QStringList({QStringLiteral("+password"), QStringLiteral("two words"),
                           QStringLiteral("+connect"), QStringLiteral("127.0.0.1:27015")}));
}

#ifdef Q_OS_LINUX
// The point of the module: the launcher starts without Qt Network and the
// libraries it brings. The dynamic linker lists what the real executable
// would load, transitively, without running it.
TEST(RealLauncher, StartsWithoutQtNetwork)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CORVANE_LAUNCHER), {});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString loaded = QString::fromLocal8Bit(process.readAllStandardOutput());
    ASSERT_TRUE(loaded.contains(QStringLiteral("libQt6Widgets"))) << loaded.toStdString();
    EXPECT_FALSE(loaded.contains(QStringLiteral("libQt6Network"))) << loaded.toStdString();
}
#endif

} // namespace
