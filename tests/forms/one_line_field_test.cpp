#include "forms/one_line_field.h"

#include "support/qt_printers.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace corvane {
namespace {

QString u16(const char16_t *text)
{
    return QString::fromUtf16(text);
}

TEST(OneLine, LineBreaksBecomeOneBlankInsideAndGoAtTheEndsOtherControlsGo)
{
    const struct {
        QString in;
        QString out;
    } cases[] = {
        { u16(u""), u16(u"") },
        { u16(u"-novid -console"), u16(u"-novid -console") },
        { u16(u"-novid\r\ngameexe=other.exe"), u16(u"-novid gameexe=other.exe") },
        { u16(u"a\nb\rc"), u16(u"a b c") },
        { u16(u"a\r\n\r\n\nb"), u16(u"a b") },
        { u16(u"27015\r\n"), u16(u"27015") },
        { u16(u"\r\n1.2.3.4"), u16(u"1.2.3.4") },
        { u16(u"\n\n"), u16(u"") },
        { u16(u"a\tb"), u16(u"a b") },
        { u16(u"a\x0b"
              u"b\x0c"
              u"c"),
            u16(u"a b c") },
        { u16(u"a\u0085b\u2028c\u2029d"), u16(u"a b c d") },
        { QStringView(u"pass\0word", 9).toString(), u16(u"password") },
        { u16(u"\x01\x1b[31mred\x7f"), u16(u"[31mred") },
        { u16(u"a\u0080\u009f"
              u"b"),
            u16(u"ab") },
        { u16(u"a\r\nb\tc\u2028d\u0007e"), u16(u"a b c de") },
        { u16(u"  blanks stay  "), u16(u"  blanks stay  ") },
        { u16(u"Сервер № 1 \U0001F600"), u16(u"Сервер № 1 \U0001F600") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        EXPECT_EQ(oneLine(c.in), c.out);
    }
}

TEST(OneLine, TheCursorStaysAtTheSamePlaceInTheText)
{
    int cursor = 5; // after "ab\r\nc"
    EXPECT_EQ(oneLine(u"ab\r\ncd", &cursor), QStringLiteral("ab cd"));
    EXPECT_EQ(cursor, 4);
    cursor = 2;
    EXPECT_EQ(oneLine(u"\x01\x02xy", &cursor), QStringLiteral("xy"));
    EXPECT_EQ(cursor, 0);
    cursor = 3;
    EXPECT_EQ(oneLine(u"abc", &cursor), QStringLiteral("abc"));
    EXPECT_EQ(cursor, 3);
}

// A window with the kinds of fields the launcher has, set up as every window is.
class OneLineWindow : public ::testing::Test {
protected:
    OneLineWindow()
    {
        field->setObjectName(QStringLiteral("field"));
        password->setObjectName(QStringLiteral("password"));
        combo->setEditable(true);
        keepFieldsOnOneLine(&window);
        window.show();
    }

    QWidget window;
    QLineEdit *field = new QLineEdit(&window);
    QLineEdit *password = new QLineEdit(&window);
    QComboBox *combo = new QComboBox(&window);
};

TEST_F(OneLineWindow, PasteDropInsertAndSetTextKeepOneLine)
{
    password->setEchoMode(QLineEdit::Password);
    combo->lineEdit()->setObjectName(QStringLiteral("combo"));
    for (QLineEdit *edit : { field, password, combo->lineEdit() }) {
        SCOPED_TRACE(edit->objectName().toStdString());

        edit->setText(QStringLiteral("-novid"));
        edit->setFocus();
        edit->end(false);
        QGuiApplication::clipboard()->setText(QStringLiteral("\r\ngameexe=other.exe\r\n"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QStringLiteral("-novid gameexe=other.exe"));

        edit->clear();
        edit->insert(QStringView(u"a\nb\0c", 5).toString());
        EXPECT_EQ(edit->text(), QStringLiteral("a bc"));

        edit->setText(QStringLiteral("x\r\ny"));
        EXPECT_EQ(edit->text(), QStringLiteral("x y"));

        edit->clear();
        QMimeData mime;
        mime.setText(QStringLiteral("dropped\nline"));
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
        EXPECT_EQ(edit->text(), QStringLiteral("dropped line"));
    }
}

TEST_F(OneLineWindow, FieldsTakeTextsLongerThanQtsDefaultLimit)
{
    const QString longText(100000, u'p');
    for (QLineEdit *edit : { field, password, combo->lineEdit() }) {
        edit->setText(longText);
        EXPECT_EQ(edit->text().size(), longText.size());
        QGuiApplication::clipboard()->setText(longText);
        edit->clear();
        edit->paste();
        EXPECT_EQ(edit->text().size(), longText.size());
    }
}

} // namespace
} // namespace corvane
