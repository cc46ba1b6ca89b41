#include "forms/plain_text.h"
#include "support/test_text.h"

#include <QLabel>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace corvane;
using namespace corvane::test;

// A tooltip is markup whenever its text looks like markup; an outside text
// must read back exactly as it was, whatever it holds.
TEST(PlainTextTest, ToolTipShowsTheTextAsItIs)
{
    for (const QString &text : qs({ "<img src=\"x.png\">", "<b>bold</b> & more", "a  b\tc", "plain",
             "<p>two\nlines</p>" })) {
        const QString tip = plainToolTip(text);
        ASSERT_TRUE(Qt::mightBeRichText(tip)) << str(tip);
        QTextDocument document;
        document.setHtml(tip);
        EXPECT_EQ(str(document.toPlainText()), str(text));
        EXPECT_FALSE(tip.contains(QStringLiteral("<img"))) << str(tip);
    }
    EXPECT_TRUE(plainToolTip(QString()).isEmpty());
}

TEST(PlainTextTest, OneLineTurnsBreaksAndControlsIntoBlanks)
{
    EXPECT_EQ(str(oneLine(q(u"a\r\nb\tc\u2028d\u0007e"))), str(q(u"a  b c d e")));
    EXPECT_EQ(str(oneLine(q(u"Сервер «Дом»"))), str(q(u"Сервер «Дом»")));
}
