// The real question box: each button gives its answer, Enter the first one,
// Escape the way out.

#include "app/widget_desktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace corvane;

namespace {

// One parameter: what is done to the box once it appears, and the Answer ask() must then return;
// name labels the case in test output.
struct AskCase {
    const char *name;
    std::function<void(QMessageBox *)> act;
    Answer expected;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const AskCase &c, std::ostream *out)
{
    *out << c.name;
}

// Finds a button by its shown text; returns nullptr when no button matches.
QAbstractButton *buttonNamed(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *button : box->buttons())
        if (button->text() == text)
            return button;
    return nullptr;
}

class WidgetDesktopAsk : public ::testing::TestWithParam<AskCase> {};

} // namespace

TEST_P(WidgetDesktopAsk, AnswersByTheButtonOrKey)
{
    // The text holds markup on purpose: the box must show it as plain text, unchanged.
    const Question question{QStringLiteral("<b>Saved?</b>"), QStringLiteral("Corvane"),
                            QStringLiteral("Try again"), QStringLiteral("Close without saving"),
                            QStringLiteral("Cancel")};
    QMessageBox *seen = nullptr;
    QString shownText;
    // Polled: the box exists only once ask() has started its own loop.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Acts on the first box only; once seen is set, later ticks return at once.
        if (!box || seen)
            return;
        seen = box;
        shownText = box->text();
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->buttons().size(), 3);
        // The click or key closes the box, which ends ask()'s loop.
        GetParam().act(box);
    });
    poll.start();

    WidgetDesktop desktop;
    // ask() runs its own loop until the box closes; no parent widget is given.
    EXPECT_EQ(desktop.ask(nullptr, question), GetParam().expected);
    // Fails if ask() returned without a box ever being found.
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(shownText, question.text);
}

// Enter picks the first button and Escape the Cancel one; the last argument names each instance
// after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, WidgetDesktopAsk,
    ::testing::Values(
        AskCase{"FirstButton", [](QMessageBox *box) { buttonNamed(box, QStringLiteral("Try again"))->click(); },
                Answer::First},
        AskCase{"SecondButton",
                [](QMessageBox *box) { buttonNamed(box, QStringLiteral("Close without saving"))->click(); },
                Answer::Second},
        AskCase{"CancelButton", [](QMessageBox *box) { buttonNamed(box, QStringLiteral("Cancel"))->click(); },
                Answer::Cancel},
        AskCase{"Enter", [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); }, Answer::First},
        AskCase{"Escape", [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); }, Answer::Cancel}),
    [](const auto &info) { return std::string(info.param.name); });

// Whatever the text (an answer of 60 KB without a blank, a list of 100,000
// lines), the box and its button stay on the screen; a text that fits is
// shown whole.
TEST(WidgetDesktopMessage, TheBoxNeverOutgrowsTheScreen)
{
    // whole marks the case that must be shown unchanged; the others must be cut, keeping their
    // start and ending with an ellipsis.
    const struct {
        const char *what;
        QString text;
        bool whole = false;
    } cases[] = {
        {"one run of 60 KB", QStringLiteral("HTTP 400 ") + QString(60000, u'r')},
        {"100,000 lines", QStringLiteral("/home/player/library\n").repeated(100000)},
        {"long lines of words", QStringLiteral("word ").repeated(20000)},
        {"a long path and a few lines",
         QStringLiteral("Cannot open file C:\\Program Files (x86)\\Steam\\steamapps\\common\\"
                        "Left 4 Dead 2\\launcher_config\\config.ini.\n")
             + QStringLiteral("line\n").repeated(12),
         true},
    };
    for (const auto &c : cases) {
        QRect shown;
        QRect available;
        QString shownText;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Measures only a visible box, and only the first time; frameGeometry includes the
            // window frame.
            if (!box || !box->isVisible() || !shown.isNull())
                return;
            shown = box->frameGeometry();
            available = box->screen()->availableGeometry();
            shownText = box->text();
            // Clicking OK closes the box so that showMessage returns and the loop can go on to the
            // next case.
            box->button(QMessageBox::Ok)->click();
        });
        poll.start();
        WidgetDesktop desktop;
        desktop.showMessage(nullptr, c.text, QStringLiteral("Corvane"), MessageIcon::Error);
        ASSERT_FALSE(shown.isNull()) << c.what;
        EXPECT_LE(shown.width(), available.width()) << c.what;
        EXPECT_LE(shown.height(), available.height()) << c.what;
        if (c.whole) {
            EXPECT_EQ(shownText, c.text) << c.what;
        } else {
            // The first 9 characters survive the cut: "HTTP 400 " for the first case, "/home/pla"
            // for the second, "word word" for the third.
            EXPECT_TRUE(shownText.startsWith(c.text.first(9))) << c.what;
            EXPECT_TRUE(shownText.endsWith(QChar(0x2026))) << c.what;
        }
    }
}
