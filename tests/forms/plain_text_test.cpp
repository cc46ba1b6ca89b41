#include "forms/plain_text.h"

#include "support/qt_printers.h"

#include <QLabel>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace corvane {
namespace {

// What a tooltip shows: Qt takes it for rich text when it looks like markup.
QString shownToolTip(const QString &tip)
{
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

const QString kOutsideTexts[] = {
    QStringLiteral("<img src=\"/etc/passwd\">"),
    QStringLiteral("<b>bold</b> & <i>more</i>"),
    QStringLiteral("<qt><a href=\"x\">link</a></qt>"),
    QStringLiteral("a  b   c"),
    QStringLiteral("first\nsecond"),
    QStringLiteral("&lt;not an entity&gt;"),
    QStringLiteral("Сервер \"№1\" <3"),
    QStringLiteral("plain"),
    QStringLiteral("<b>long</b> name ").repeated(30),
};

TEST(PlainText, LabelsAndToolTipsShowOutsideTextAsItIs)
{
    QLabel label;
    for (const QString &text : kOutsideTexts) {
        SCOPED_TRACE(text.toStdString());
        setPlainText(&label, text);
        EXPECT_EQ(label.textFormat(), Qt::PlainText);
        EXPECT_EQ(label.text(), text);

        setPlainToolTip(&label, text);
        EXPECT_EQ(shownToolTip(label.toolTip()), text);
        QTextDocument document;
        document.setHtml(label.toolTip());
        EXPECT_FALSE(document.toHtml().contains(QStringLiteral("<img")));
    }
    setPlainToolTip(&label, QString());
    EXPECT_TRUE(label.toolTip().isEmpty());
}

} // namespace
} // namespace corvane
