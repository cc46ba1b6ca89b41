#include "forms/error_box.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

struct TextCase {
    const char16_t *in;
    const char16_t *out;
};

TEST(ErrorBoxText, FullStopOnlyAfterCharactersAboveIt)
{
    const TextCase cases[] = {
        {u"", u""},
        {u"abc", u"abc."},
        {u"abc.", u"abc."},
        {u"abc ", u"abc "},
        {u"a-", u"a-"}, // '-' sorts just below '.'
        {u"a/", u"a/."}, // '/' just above it
        {u"a!", u"a!"},
        {u"a?", u"a?."},
        {u"a)", u"a)"},
        {u"a\r\n", u"a\r\n"},
        {u"7", u"7."},
        {u"Ошибка", u"Ошибка."},
        {u"a.b", u"a.b."},
    };
    for (const TextCase &c : cases) {
        const QString in = QString::fromUtf16(c.in);
        SCOPED_TRACE(in.toStdString());
        EXPECT_EQ(errorBoxText(in).toStdString(), QString::fromUtf16(c.out).toStdString());
    }
}

TEST(ApplicationTitle, NameUpToTheFirstDotCapitalised)
{
    const TextCase cases[] = {
        {u"CORVANE.EXE", u"Corvane"},
        {u"Corvane", u"Corvane"},
        {u"corvane.x.exe", u"corvane"},
        {u"a.b", u"a"},
        {u"A", u"A"},
        {u"", u""},
        {u"LAUNCHER", u"Launcher"},
        {u"MY LAUNCHER.EXE", u"My launcher"},
    };
    for (const TextCase &c : cases) {
        const QString in = QString::fromUtf16(c.in);
        SCOPED_TRACE(in.toStdString());
        EXPECT_EQ(applicationTitle(in).toStdString(), QString::fromUtf16(c.out).toStdString());
    }
}

} // namespace
} // namespace corvane
