// A save at close that fails shows its error box and then lets the player
// choose: try again, close without saving, or keep the window open.

#include "support/launcher_fixture.h"

#include "platform/ini_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>

#include <map>
#include <ostream>

using namespace corvane;
using namespace corvane::test;

namespace {

// Each value is one way to make the save at close fail. SetUp puts it in place and repair()
// removes it for a retry. With the settings fault the first key already fails and nothing is
// written. With the servers fault the settings are written and the server list fails. The two
// extra-parameter faults leave one value out while the rest is still written.
enum class Fault {
    SettingsFolderInPlace, // config.ini is a folder: the first key fails
    ServersFolderInPlace,  // server.txt became a folder: the settings go through first
    LineBreakInExtraParameters,
    ExtraParametersTooLong,
};

// One parametrised case. answer is what the question handler returns, and russian marks the game
// folder so the refusal and question texts are expected in Russian. name is both the test's name
// and its printed form.
struct CloseCase {
    const char *name;
    Fault fault;
    Answer answer;
    bool russian = false;
};

void PrintTo(const CloseCase &c, std::ostream *out)
{
    *out << c.name;
}

using Files = std::map<QString, QByteArray>;

// Snapshots every file under root, hidden ones included and subfolders walked, keyed by its path
// relative to root so two snapshots compare with ==. Folders are not entries, so a folder standing
// where config.ini should be shows as that key missing. A file that cannot be opened is kept with
// the content "?", so it still takes part in the comparison.
Files filesBelow(const QString &root)
{
    Files files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        files[QDir(root).relativeFilePath(file.fileName())] = file.open(QIODevice::ReadOnly) ? file.readAll() : "?";
    }
    return files;
}

class CloseAfterFailedSave : public LauncherTest, public ::testing::WithParamInterface<CloseCase> {
protected:
    const QString kConfig = QStringLiteral("launcher_config/config.ini");
    const QString kServers = QStringLiteral("launcher_config/server.txt");

    // Builds the state close() meets: seeded files, a started and shown window, a port changed to
    // 28000, and the fault. The settings fault is in place before start(). server.txt turns into a
    // folder only after start(), so the window still holds Alpha from the file it read.
    void SetUp() override
    {
        if (GetParam().russian)
            folder.makeRussian();
        folder.writeUtf8(kConfig, QStringLiteral("[config]\r\nap=-console\r\n[save]\r\nport=27015\r\n"));
        folder.writeUtf8(kServers, QStringLiteral("Alpha=127.0.0.11:27015\r\n"));
        if (GetParam().fault == Fault::SettingsFolderInPlace) {
            folder.remove(kConfig);
            folder.makeDir(kConfig);
        }
        start();
        form->show();
        // Differs from the seeded 27015, so config.ini reading 28000 afterwards proves the
        // settings were written, and 27015 would prove they were not.
        child<QLineEdit>(form, "Edit1")->setText(QStringLiteral("28000"));
        if (refusesAValue())
            openTab(form, "TabSheet3");
        switch (GetParam().fault) {
        case Fault::SettingsFolderInPlace:
            break;
        case Fault::ServersFolderInPlace:
            folder.remove(kServers);
            folder.makeDir(kServers);
            break;
        case Fault::LineBreakInExtraParameters:
            // The field keeps to one line by itself; this is what the file
            // layer does should a line break get past it.
            extraParameters()->setValidator(nullptr);
            // The part after the line break has the form of another key, so a file holding it as
            // is would yield a gameexe key; the test body checks that key stays absent.
            extraParameters()->setText(QStringLiteral("-novid\r\ngameexe=other.exe"));
            break;
        case Fault::ExtraParametersTooLong:
            // 2048 characters, one more than the 2047 the refusal message names as the longest
            // value that reads back.
            extraParameters()->setText(QString(2048, u'x'));
            break;
        }
        // Beta exists only in the window's list and never on disk before the close, so finding it
        // in server.txt afterwards proves the list was written after the value was refused.
        if (refusesAValue())
            form->servers().append(QStringLiteral("Beta=127.0.0.12:27015"));
    }

    // On the settings tab, which SetUp opens when a fault needs it.
    QLineEdit *extraParameters() const { return child<QLineEdit>(form, "Edit5"); }

    bool refusesAValue() const
    {
        return GetParam().fault == Fault::LineBreakInExtraParameters
            || GetParam().fault == Fault::ExtraParametersTooLong;
    }

    // What trying again after the player dealt with the fault finds.
    void repair()
    {
        // Runs inside the question handler before Try again is returned, so the retry finds the
        // obstacle gone. With the folder removed, the path is free for the file, and the extra
        // parameters hold a short single-line value.
        switch (GetParam().fault) {
        case Fault::SettingsFolderInPlace:
            folder.remove(kConfig);
            break;
        case Fault::ServersFolderInPlace:
            folder.remove(kServers);
            break;
        case Fault::LineBreakInExtraParameters:
        case Fault::ExtraParametersTooLong:
            extraParameters()->setText(QStringLiteral("-novid"));
            break;
        }
    }

    // The error box text each fault must give. The servers fault names server.txt by its native
    // path, and the settings fault has one fixed English text. The refusing faults name the key ap
    // in the folder's language, so the Russian servers cases still expect the English texts.
    QString refusedText() const
    {
        if (GetParam().fault == Fault::ServersFolderInPlace)
            return QStringLiteral("Cannot create file \"%1\". Is a directory.").arg(nativePath(folder.file(kServers)));
        if (GetParam().fault == Fault::SettingsFolderInPlace)
            return QStringLiteral("Unable to write to launcher_config\\config.ini.");
        // The value alone is left out, and named.
        return GetParam().russian
            ? QStringLiteral("Не записано в launcher_config\\config.ini: \"ap\". Значение длиннее "
                             "2047 знаков или с переносом строки не прочитать обратно таким, как "
                             "оно есть. Остальное сохранено.")
            : QStringLiteral("Not written to launcher_config\\config.ini: \"ap\". A value longer "
                             "than 2047 characters or holding a line break cannot be read back as "
                             "it is. Everything else was saved.");
    }
};

} // namespace

TEST_P(CloseAfterFailedSave, ShowsTheErrorThenLetsThePlayerChoose)
{
    const CloseCase &c = GetParam();
    const Files before = filesBelow(folder.path());
    std::vector<std::size_t> messagesBeforeQuestion;
    // Stores the message count at each question; the asserts require exactly one entry, 1, so the
    // error box came before the question. repair() runs only for Try again and only at the first
    // question, so the retry succeeds without a second question.
    desktop.onQuestion = [&](const RecordedQuestion &) {
        messagesBeforeQuestion.push_back(desktop.messages.size());
        if (c.answer == Answer::First && desktop.questions.size() == 1)
            repair();
        return c.answer;
    };

    const bool closed = form->close();

    ASSERT_EQ(desktop.questions.size(), 1u);
    ASSERT_EQ(messagesBeforeQuestion, std::vector<std::size_t>{1});
    ASSERT_EQ(desktop.errors().size(), 1u);
    EXPECT_EQ(desktop.errors().front().text, refusedText());
    const Question &question = desktop.questions.front().question;
    EXPECT_EQ(desktop.questions.front().owner, form);
    EXPECT_EQ(question.title, QStringLiteral("Corvane"));
    if (c.russian) {
        EXPECT_EQ(question.text,
                  QStringLiteral("Не удалось сохранить настройки и список серверов. Повторить попытку "
                                 "или закрыть без сохранения? То, что уже записано на диск, останется "
                                 "как есть."));
        EXPECT_EQ(question.first, QStringLiteral("Повторить"));
        EXPECT_EQ(question.second, QStringLiteral("Закрыть без сохранения"));
        EXPECT_EQ(question.cancel, QStringLiteral("Отмена"));
    } else {
        EXPECT_EQ(question.text,
                  QStringLiteral("Your settings and server list could not be saved. Try again, or "
                                 "close without saving? What is already on disk stays as it is."));
        EXPECT_EQ(question.first, QStringLiteral("Try again"));
        EXPECT_EQ(question.second, QStringLiteral("Close without saving"));
        EXPECT_EQ(question.cancel, QStringLiteral("Cancel"));
    }

    // Read once here, but port is checked only in branches where config.ini is a file again; after
    // the settings fault with Close without saving it is still a folder.
    const IniFile config(kConfig);
    const QString port = config.readString(QStringLiteral("save"), QStringLiteral("port"), QString());
    switch (c.answer) {
    case Answer::First:
        EXPECT_TRUE(closed);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(port, QStringLiteral("28000"));
        EXPECT_EQ(folder.read(kServers),
            refusesAValue() ? QByteArray("Alpha=127.0.0.11:27015\r\nBeta=127.0.0.12:27015\r\n")
                            : QByteArray("Alpha=127.0.0.11:27015\r\n"));
        break;
    case Answer::Second: {
        EXPECT_TRUE(closed);
        EXPECT_FALSE(form->isVisible());
        // Nothing already on disk is lost: only the settings written before
        // the failing step differ, and they hold the window's values.
        Files after = filesBelow(folder.path());
        // The settings were written before the server list failed, so config.ini is taken out of
        // both snapshots, and server.txt out of the expected one. Every other file must match byte
        // for byte.
        if (c.fault == Fault::ServersFolderInPlace) {
            EXPECT_EQ(port, QStringLiteral("28000"));
            after.erase(kConfig);
            Files expected = before;
            expected.erase(kConfig);
            expected.erase(kServers);
            EXPECT_EQ(after, expected);
        } else if (c.fault == Fault::SettingsFolderInPlace) {
            EXPECT_EQ(after, before);
        } else {
            // Only the refused value is lost: the keys after it and the
            // server list were written.
            EXPECT_EQ(port, QStringLiteral("28000"));
            // ap keeps its old -console because the refused value was left out. The gameexe lookup
            // returns its default "none", so the line break did not become a key of its own.
            EXPECT_EQ(config.readString(QStringLiteral("config"), QStringLiteral("ap"), QString()),
                      QStringLiteral("-console"));
            EXPECT_EQ(config.readString(QStringLiteral("config"), QStringLiteral("gameexe"), QStringLiteral("none")),
                      QStringLiteral("none"));
            EXPECT_EQ(folder.read(kServers), QByteArray("Alpha=127.0.0.11:27015\r\nBeta=127.0.0.12:27015\r\n"));
        }
        break;
    }
    // The second close() runs the save again; since nothing was repaired the same question comes,
    // the handler answers Cancel again, and the window stays.
    case Answer::Cancel:
        EXPECT_FALSE(closed);
        EXPECT_TRUE(form->isVisible());
        // Closing again asks again.
        form->close();
        EXPECT_EQ(desktop.questions.size(), 2u);
        EXPECT_TRUE(form->isVisible());
        break;
    }
}

// The lambda makes each case's name its gtest test name, so names must stay unique and made of
// letters, digits and underscores. Russian text is covered by the two servers cases and one
// line-break case.
INSTANTIATE_TEST_SUITE_P(
    Cases, CloseAfterFailedSave,
    ::testing::Values(CloseCase{"SettingsTryAgain", Fault::SettingsFolderInPlace, Answer::First},
                      CloseCase{"SettingsCloseWithoutSaving", Fault::SettingsFolderInPlace, Answer::Second},
                      CloseCase{"SettingsCancel", Fault::SettingsFolderInPlace, Answer::Cancel},
                      CloseCase{"ServersTryAgainRussian", Fault::ServersFolderInPlace, Answer::First, true},
                      CloseCase{"ServersCloseWithoutSavingRussian", Fault::ServersFolderInPlace,
                                Answer::Second, true},
                      CloseCase{"LineBreakCloseWithoutSaving", Fault::LineBreakInExtraParameters,
                                Answer::Second},
                      CloseCase{"LineBreakTryAgainRussian", Fault::LineBreakInExtraParameters, Answer::First,
                                true},
                      CloseCase{"TooLongCloseWithoutSaving", Fault::ExtraParametersTooLong, Answer::Second},
                      CloseCase{"TooLongCancel", Fault::ExtraParametersTooLong, Answer::Cancel}),
    [](const auto &info) { return std::string(info.param.name); });
