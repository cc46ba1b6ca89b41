// The saved setups' file: what goes in, what comes back, and what a file
// that was not written by us gives.

#include "setups/setup_list.h"

#include "catalogue/data_files.h"
#include "common/base_folder.h"
#include "common/failure.h"
#include "common/text_excerpt.h"
#include "support/game_folder.h"
#include "support/named_cases.h"
#include "support/test_text.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace corvane {
namespace {

using test::PrintTo;
using test::str;

// Gives a setup with a non-ASCII name, an options line holding a quoted path with a blank, and no
// password or mutation. Tests compare file contents against a fresh call, so each call must build
// an equal value.
SavedSetup versusNight()
{
    SavedSetup saved;
    saved.name = QStringLiteral("Вечер сражений");
    CreateSetup &setup = saved.setup;
    setup.mode = GameModeId::Versus;
    setup.map = QStringLiteral("c2m1_highway");
    setup.difficulty = QStringLiteral("Impossible");
    setup.port = QStringLiteral("27016");
    setup.slots = QStringLiteral("8");
    setup.options = {true, false, true, true, QStringLiteral("+exec \"our server.cfg\"")};
    return saved;
}

// The name carries a quote, a backslash and a percent sign, and the password a blank, a semicolon
// and a quote. A round trip through the file only matches if every one of them is escaped and read
// back exactly.
SavedSetup mutationWithPassword()
{
    SavedSetup saved;
    saved.name = QStringLiteral("Last Man \"on\" Earth \\ 100%");
    CreateSetup &setup = saved.setup;
    setup.mode = GameModeId::Mutations;
    setup.mutation = QStringLiteral("mutation1");
    setup.map = QStringLiteral("c1m1_hotel");
    setup.port = QStringLiteral("27015");
    setup.slots = QStringLiteral("4");
    setup.password = QStringLiteral("a b;\"c");
    return saved;
}

TEST(SetupFile, KeepsEveryValueAndThePasswordOnlyWhenRemembered)
{
    test::GameFolder folder;
    // The folder is made first so that the later read of launcher_config/setups.json finds the
    // saved file there.
    folder.makeDir(QStringLiteral("launcher_config"));
    SetupList list;
    list.put(versusNight());
    list.put(mutationWithPassword());
    list.save();

    // A second list reads the file back, so the equality checks test what the file holds rather
    // than what the first list kept in memory.
    SetupList read;
    read.load();
    ASSERT_EQ(read.setups().size(), 2u);
    EXPECT_EQ(read.setups()[0], versusNight());
    EXPECT_EQ(read.setups()[1], mutationWithPassword());
    // Not remembered: not a word of it in the file.
    const QByteArray bytes = folder.read(QStringLiteral("launcher_config/setups.json"));
    // Exactly one occurrence: only the mutation setup has a password. The count matches the quoted
    // key rather than the value, so the check holds however a stored password is encoded.
    EXPECT_EQ(bytes.count("\"password\""), 1) << bytes.toStdString();
    // Remembered: at rest as other secrets are, sealed for the player on
    // Windows, in a file of the owner's alone elsewhere.
#ifdef Q_OS_WIN
    EXPECT_FALSE(bytes.contains("a b;")) << bytes.toStdString();
#else
    // Every group and other bit is masked in, so any one of them set fails the check; only owner
    // bits may remain.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeGroup | QFile::ExeOther;
    EXPECT_FALSE(QFile::permissions(folder.file(QStringLiteral("launcher_config/setups.json")))
        & others);
#endif
}

TEST(SetupFile, MissingIsEmptyAndNotOursIsAFailureNamingIt)
{
    test::GameFolder folder;
    SetupList list;
    list.put(versusNight());
    // The list already holds one setup and there is no file, yet load leaves it empty. A missing
    // file is no failure, and loading replaces what the list held.
    list.load();
    EXPECT_TRUE(list.setups().empty());

    // Three ways to be not ours: text that is not JSON, JSON whose top level is an array, and an
    // object whose "setups" is a number. Each must throw a Failure.
    for (const QByteArray &bytes : {QByteArray("not json"), QByteArray("[1, 2]"),
                                    QByteArray("{\"setups\": 3}")}) {
        folder.write(QStringLiteral("launcher_config/setups.json"), bytes);
        try {
            list.load();
            // Reaching this line means load returned without throwing; the failure names the bytes
            // that were accepted.
            ADD_FAILURE() << "read " << bytes.toStdString();
        } catch (const Failure &failure) {
            // The text must carry the file's full name, as fullFileName(setupListFile()) gives it,
            // so the player can find the file in question.
            EXPECT_TRUE(failure.text().contains(fullFileName(setupListFile()))) << failure.what();
        }
    }
}

struct EntryCase {
    const char *name;
    // Raw JSON spliced into the array as it stands, so it must be one complete JSON value.
    const char *entry;
    std::optional<QString> readName; // none: the entry is skipped
    QString map;
    size_t count = 2; // setups read, the second entry's included
};

class SetupEntryTest : public ::testing::TestWithParam<EntryCase> {};

// Entries of a file edited by hand: only what can fill the tab is kept, and
// nothing with a line break reaches a field.
TEST_P(SetupEntryTest, ReadsWhatCanFillTheTab)
{
    const EntryCase &c = GetParam();
    // For example, Plain gives {"setups": [{"name": "One", ...}, {"name": "Second", "mode":
    // "campaign"}]}. The trailing Second entry shows that a bad first entry is skipped rather than
    // ending the whole read.
    const QByteArray bytes = QByteArray("{\"setups\": [") + c.entry
                             + ", {\"name\": \"Second\", \"mode\": \"campaign\"}]}";
    const std::vector<SavedSetup> setups = SetupList::fromBytes(bytes);
    // A skipped entry leaves only Second, so the size is 1. A kept one gives c.count: 2 normally,
    // and 1 for RepeatedName, where the first entry already holds the name Second.
    ASSERT_EQ(setups.size(), c.readName ? c.count : 1u);
    // For RepeatedName, back() is the first entry itself, which is why its map reads "first".
    EXPECT_EQ(setups.back().name, QStringLiteral("Second"));
    if (c.readName) {
        EXPECT_EQ(str(setups.front().name), str(*c.readName));
        EXPECT_EQ(str(setups.front().setup.map), str(c.map));
    }
}

// Traced: "One\nTwo" reads as "One Two", and "c1m1\r\n+exec x" as "c1m1 +exec x", since the \r\n
// pair becomes a single blank. A name of only blanks trims to empty and drops its entry. "holdout"
// is no known mode, and a bare string is no object; both are skipped.
INSTANTIATE_TEST_SUITE_P(Entries, SetupEntryTest, ::testing::Values(
    EntryCase{"Plain", R"({"name": "One", "mode": "survival", "map": "c1m4_atrium"})",
              QStringLiteral("One"), QStringLiteral("c1m4_atrium")},
    EntryCase{"NameTrimmed", R"({"name": "  One ", "mode": "versus"})", QStringLiteral("One"), {}},
    EntryCase{"LineBreaksDropped", R"({"name": "One\nTwo", "mode": "versus", "map": "c1m1\r\n+exec x"})",
              QStringLiteral("One Two"), QStringLiteral("c1m1 +exec x")},
    EntryCase{"NoName", R"({"name": " ", "mode": "versus"})", std::nullopt, {}},
    EntryCase{"UnknownMode", R"({"name": "One", "mode": "holdout"})", std::nullopt, {}},
    EntryCase{"NotAnObject", R"("One")", std::nullopt, {}},
    // The first of two with one name wins.
    EntryCase{"RepeatedName", R"({"name": "Second", "mode": "versus", "map": "first"})",
              QStringLiteral("Second"), QStringLiteral("first"), 1}),
    test::caseName);

// A file another program filled: the first setups are read, the entries
// past them written back as they were, and no new setup goes past the limit.
TEST(SetupFile, ReadsTheFirstFiveHundredAndWritesTheRestBackAsItWas)
{
    test::GameFolder folder;
    // Builds one entry's JSON text from a number and a map. The map goes in as Latin-1, which is
    // enough for the ASCII maps used here.
    const auto entry = [](int number, const char *map) {
        return QStringLiteral(R"({"name": "Setup %1", "mode": "campaign", "map": "%2"})")
            .arg(number)
            .arg(QLatin1StringView(map))
            .toUtf8();
    };
    // Setup 1 appears twice, with map "first" and then "repeated", followed by Setup 2 to Setup
    // 600. That is 601 named objects before the two extras.
    QByteArrayList entries{entry(1, "first"), entry(1, "repeated")};
    for (int number = 2; number <= 600; ++number)
        entries.append(entry(number, "plain"));
    // Past the limit even a password entry and one that is no setup are kept.
    entries.append(R"({"name": "Sealed", "mode": "versus", "password": "x"})");
    entries.append(R"("not a setup")");
    folder.write(QStringLiteral("launcher_config/setups.json"),
                 "{\"setups\": [" + entries.join(",\n") + "]}");

    SetupList list;
    list.load();
    // The duplicate Setup 1 is dropped, so the kept setups are Setup 1 to Setup 500 in order, with
    // Setup 1 keeping the map "first".
    ASSERT_EQ(qsizetype(list.setups().size()), SetupList::kMaxSetups);
    EXPECT_EQ(list.setups().front().setup.map, QStringLiteral("first"));
    EXPECT_EQ(list.setups().back().name, QStringLiteral("Setup 500"));
    // At the limit, putting a new name returns false and adds nothing. Putting a name already held
    // (Setup 7) still replaces it.
    EXPECT_TRUE(list.full());
    SavedSetup added = versusNight();
    EXPECT_FALSE(list.put(added));
    EXPECT_EQ(list.find(added.name), nullptr);
    SavedSetup changed = *list.find(QStringLiteral("Setup 7"));
    changed.setup.map = QStringLiteral("changed");
    EXPECT_TRUE(list.put(changed));
    // Removing Setup 3 brings the count to one below the limit, so full() turns false.
    list.remove(QStringLiteral("Setup 3"));
    EXPECT_FALSE(list.full());
    list.save();

    const QJsonArray written
        = QJsonDocument::fromJson(folder.read(QStringLiteral("launcher_config/setups.json")))
              .object()
              .value(QStringLiteral("setups"))
              .toArray();
    QStringList names;
    // Non-object entries are listed by their string value, so "not a setup" shows up among the
    // names.
    for (const QJsonValue &value : written)
        names.append(value.isObject() ? value.toObject().value(QStringLiteral("name")).toString()
                                      : value.toString());
    // Only one Setup 1 is expected, so the repeated entry is not written back. Setup 3 is gone.
    // The entries past the limit follow in their original order.
    QStringList expected;
    for (int number = 1; number <= 600; ++number)
        if (number != 3)
            expected.append(QStringLiteral("Setup %1").arg(number));
    expected += {QStringLiteral("Sealed"), QStringLiteral("not a setup")};
    EXPECT_EQ(names, expected);
    // Index 5 is Setup 7, since indexes 0 to 5 hold Setup 1, 2, 4, 5, 6 and 7. The change lands in
    // place.
    EXPECT_EQ(written.at(5).toObject().value(QStringLiteral("map")).toString(), QStringLiteral("changed"));
    // Indexes 0 to 598 hold the 599 remaining numbered setups, so index 599 is Sealed. Its
    // password is written back as it was read.
    EXPECT_EQ(written.at(599).toObject().value(QStringLiteral("password")).toString(), QStringLiteral("x"));

    // Read again, the first after the gap comes in.
    list.load();
    // The gap left by Setup 3 lets one more in: Setup 1 to 501 without 3, which ends at Setup 501.
    ASSERT_EQ(qsizetype(list.setups().size()), SetupList::kMaxSetups);
    EXPECT_EQ(list.setups().back().name, QStringLiteral("Setup 501"));
}

TEST(SetupListNames, ALongNameIsKeptCutWhereACharacterEnds)
{
    const QString flag = QStringLiteral("\U0001F1F7\U0001F1FA"); // two pairs, one character
    // The flag is four UTF-16 units. Cutting at kKeptNameLength would keep only the first unit of
    // its first pair, so the cut falls before the whole flag instead.
    EXPECT_EQ(setupName(QString(kKeptNameLength - 1, u'n') + flag), QString(kKeptNameLength - 1, u'n'));
    // Leading blanks go first, leaving kKeptNameLength-1 n's followed by " tail". The cut keeps
    // the n's and one blank, and that trailing blank is trimmed as well.
    EXPECT_EQ(setupName(QStringLiteral("  ") + QString(kKeptNameLength - 1, u'n') + QStringLiteral(" tail")),
              QString(kKeptNameLength - 1, u'n'));
    // A name of 63000 characters does not make the entry rejected; it is read and cut to
    // kKeptNameLength.
    const QByteArray huge = "{\"setups\": [{\"name\": \"" + QByteArray(63000, 'x')
                            + "\", \"mode\": \"versus\"}]}";
    const std::vector<SavedSetup> setups = SetupList::fromBytes(huge);
    ASSERT_EQ(setups.size(), 1u);
    EXPECT_EQ(setups.front().name, QString(kKeptNameLength, u'x'));
}

TEST(SetupListNames, RenameRefusesATakenOrEmptyNameAndRemoveTakesOne)
{
    SetupList list;
    SavedSetup one = versusNight();
    one.name = QStringLiteral("One");
    SavedSetup two = one;
    two.name = QStringLiteral("Two");
    list.put(one);
    list.put(two);

    // A taken name and a name of only blanks are both refused; " Three " is accepted trimmed, and
    // the old name no longer finds anything.
    EXPECT_FALSE(list.rename(QStringLiteral("One"), QStringLiteral("Two")));
    EXPECT_FALSE(list.rename(QStringLiteral("One"), QStringLiteral("  ")));
    EXPECT_TRUE(list.rename(QStringLiteral("One"), QStringLiteral(" Three ")));
    ASSERT_NE(list.find(QStringLiteral("Three")), nullptr);
    EXPECT_EQ(list.find(QStringLiteral("One")), nullptr);
    // Saved again under its name: replaced in its place.
    two.setup.port = QStringLiteral("28000");
    // Putting a name already held replaces that setup at its index (1) instead of appending, so
    // the size stays 2.
    list.put(two);
    ASSERT_EQ(list.setups().size(), 2u);
    EXPECT_EQ(list.setups()[1].setup.port, QStringLiteral("28000"));
    // Removal goes by the setup's new name.
    list.remove(QStringLiteral("Three"));
    ASSERT_EQ(list.setups().size(), 1u);
    EXPECT_EQ(list.setups()[0].name, QStringLiteral("Two"));
}

} // namespace
} // namespace corvane
