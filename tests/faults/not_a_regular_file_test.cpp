// Data files that are no regular files (a FIFO, a device) fail at once
// instead of blocking the launcher or reading forever, and a settings file
// too large to be one is taken for an unreadable one.

#include "fault_fixture.h"

#include "common/failure.h"
#include "common/list_file.h"
#include "platform/ini_file.h"
#include "support/named_pipe.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

using namespace corvane;
using namespace corvane::test;

namespace {

using namespace std::chrono_literals;

enum class Kind { Fifo, Device };

struct SpecialCase {
    const char *name;
    Kind kind;
};

void PrintTo(const SpecialCase &c, std::ostream *out)
{
    *out << c.name;
}

// Puts the special entry in the file's place.
bool makeSpecial(const QString &path, Kind kind)
{
    QFile::remove(path);
    if (kind == Kind::Fifo)
        return makeNamedPipe(path);
    return QFile::link(QStringLiteral("/dev/zero"), path);
}

// Runs the step on a thread of its own, so that a step that blocks fails
// the test instead of hanging it.
template <typename Step> bool endsWithin(std::chrono::milliseconds limit, Step step)
{
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread([done, step] {
        step();
        *done = true;
    }).detach();
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!*done && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    return *done;
}

class SpecialFile : public LauncherFaultTest, public ::testing::WithParamInterface<SpecialCase> {
protected:
    void place(const QString &name)
    {
        ASSERT_TRUE(makeSpecial(folder.file(name), GetParam().kind)) << "cannot make " << GetParam().name;
    }
};

} // namespace

TEST_P(SpecialFile, ListAndSettingsReadsFailAtOnce)
{
    const QString servers = QStringLiteral("launcher_config/server.txt");
    const QString config = QStringLiteral("launcher_config/config.ini");
    place(servers);
    place(config);

    auto listError = std::make_shared<QString>();
    auto settingsValue = std::make_shared<QString>();
    const QString serversPath = folder.file(servers);
    const QString configPath = folder.file(config);
    ASSERT_TRUE(endsWithin(10s, [=] {
        try {
            readListFile(serversPath);
        } catch (const Failure &failure) {
            *listError = failure.text();
        }
        *settingsValue = IniFile(configPath).readString(QStringLiteral("save"), QStringLiteral("port"),
                                                        QStringLiteral("default"));
    })) << "a read blocked";

    EXPECT_EQ(*listError,
              QStringLiteral("Cannot open file \"%1\". Not a regular file").arg(shownPath(folder, servers)));
    EXPECT_EQ(*settingsValue, QStringLiteral("default"));
    try {
        IniFile(config).writeString(QStringLiteral("save"), QStringLiteral("port"), QStringLiteral("1"));
        ADD_FAILURE() << "the settings were written over a " << GetParam().name;
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.text(), QStringLiteral("Unable to write to launcher_config/config.ini"));
    }
    EXPECT_FALSE(QFileInfo(folder.file(config)).isFile());
}

TEST_P(SpecialFile, StartUpReportsTheServerListAndGoesOn)
{
    place(QStringLiteral("launcher_config/server.txt"));
    start();
    EXPECT_EQ(errorTexts(), QStringList({QStringLiteral("Cannot open file \"%1\". Not a regular file.")
                                             .arg(shownPath(folder, QStringLiteral("launcher_config/server.txt")))}));
    EXPECT_EQ(form->servers().count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialFile,
                         ::testing::Values(SpecialCase{"Fifo", Kind::Fifo}, SpecialCase{"Device", Kind::Device}),
                         [](const auto &info) { return std::string(info.param.name); });

// One MiB of settings is far beyond what the launcher writes; more is taken
// for something that is not a settings file, read as no file and never
// written over.
TEST(SettingsFileSize, OverOneMebibyteGivesTheDefaultsAndIsNotWrittenOver)
{
    GameFolder folder;
    const QString config = QStringLiteral("launcher_config/config.ini");
    const QByteArray head = "[save]\r\nport=28000\r\n;";
    for (const qint64 size : {kMaxIniFileBytes, kMaxIniFileBytes + 1}) {
        SCOPED_TRACE(size);
        const QByteArray bytes = head + QByteArray(size - head.size(), 'x');
        folder.write(config, bytes);
        const IniFile file(config);
        const bool fits = size <= kMaxIniFileBytes;
        EXPECT_EQ(file.readString(QStringLiteral("save"), QStringLiteral("port"), QStringLiteral("27015")),
                  fits ? QStringLiteral("28000") : QStringLiteral("27015"));
        if (fits)
            continue;
        EXPECT_THROW(file.writeString(QStringLiteral("save"), QStringLiteral("port"), QStringLiteral("1")),
                     Failure);
        EXPECT_TRUE(folder.read(config) == bytes);
    }
}
