#include "launch/game_executable.h"

#include "support/game_folder.h"
#include "support/test_text.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

using test::str;

class GameExecutableTest : public ::testing::Test {
protected:
    test::GameFolder folder_;
    const std::string bare_ = "left4dead2.exe";
};

TEST_F(GameExecutableTest, FallsBackToTheBareNameWhenNothingIsThere)
{
    folder_.makeDir(QStringLiteral("Steam"));
    EXPECT_EQ(str(gameExecutable(QString())), bare_);
    EXPECT_EQ(str(gameExecutable(QStringLiteral("Steam"))), bare_);
    EXPECT_EQ(str(gameExecutable(folder_.file(QStringLiteral("Steam")))), bare_);
    EXPECT_EQ(str(gameExecutable(QStringLiteral("Steam\\left4dead2.exe"))), bare_);
    EXPECT_EQ(str(gameExecutable(folder_.file(QStringLiteral("missing/game.exe")))), bare_);
}

TEST_F(GameExecutableTest, KeepsAnExistingFileInAnotherFolderAsWritten)
{
    folder_.makeDir(QStringLiteral("Steam"));
    folder_.write(QStringLiteral("Steam/left4dead2.exe"), "MZ");
    const QString absolute = folder_.file(QStringLiteral("Steam/left4dead2.exe"));
    EXPECT_EQ(str(gameExecutable(absolute)), str(absolute));
    EXPECT_EQ(str(gameExecutable(QStringLiteral("Steam\\left4dead2.exe"))), "Steam\\left4dead2.exe");
    EXPECT_EQ(str(gameExecutable(QStringLiteral("Steam/left4dead2.exe"))), "Steam/left4dead2.exe");
}

TEST_F(GameExecutableTest, LooksAgainAtEveryCall)
{
    const QString name = QStringLiteral("Game/l4d2.exe");
    folder_.makeDir(QStringLiteral("Game"));
    EXPECT_EQ(str(gameExecutable(name)), bare_);
    folder_.write(name, "MZ");
    EXPECT_EQ(str(gameExecutable(name)), str(name));
    folder_.remove(name);
    EXPECT_EQ(str(gameExecutable(name)), bare_);
}

} // namespace
} // namespace corvane
