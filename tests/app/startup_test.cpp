/*
 * Runs the launcher's start-up through the LauncherTest fixture. Each test writes files into the
 * fixture's folder, calls start(), then looks at the main form, its tabs and the three dialogs by
 * object name. The language tests depend on whether a Russian folder exists before start(). The
 * parameterised VersionLabels suite feeds variants of the version file and checks the two version
 * labels, the single error box, and that the mode, maps and servers are still filled. The
 * remaining tests cover dialog reuse, clearing the server list, window geometry, plain-text
 * labels, single-line fields and label sizing.
 */
#include "support/launcher_fixture.h"

#include "maps/add_map_dialog.h"
#include "servers/add_server_dialog.h"
#include "servers/edit_server_dialog.h"
#include "support/named_cases.h"
#include "support/named_pipe.h"
#include "support/system_texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <optional>

using namespace corvane;
using namespace corvane::test;

namespace {

// The server grid's title, on the connect tab.
QString headerText(const TForm1 *form, int column)
{
    // Callers open TabSheet2 first, because ValueListEditor1 only exists once the connect page has
    // been shown; the header texts come from the view's model.
    const QAbstractItemModel *grid = child<QTableView>(form, "ValueListEditor1")->model();
    return grid->headerData(column, Qt::Horizontal).toString();
}

// Every text a window shows or hints, with the control it belongs to.
QStringList visibleTexts(QWidget *window)
{
    // The window title is the first entry, so a Russian title would be caught even though it
    // belongs to no child control.
    QStringList texts{window->windowTitle()};
    // findChildren searches recursively, so controls inside group boxes and tab pages are included
    // too.
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        // Each entry starts with the object name and a marker (" hint: ", ": " or " item: "), so
        // the English test can allow exceptions by prefix, as in "Edit3 hint: ...".
        if (!widget->toolTip().isEmpty())
            texts.append(name + QStringLiteral(" hint: ") + widget->toolTip());
        // These checks are independent, so one widget can add several entries, for example both
        // its hint and its own text.
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts.append(name + QStringLiteral(": ") + label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts.append(name + QStringLiteral(": ") + button->text());
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            texts.append(name + QStringLiteral(": ") + group->title());
        // Each combo item gets its own entry, so a list with four items adds four "name item: "
        // lines.
        if (auto *list = qobject_cast<QComboBox *>(widget))
            for (int i = 0; i < list->count(); ++i)
                texts.append(name + QStringLiteral(" item: ") + list->itemText(i));
    }
    return texts;
}

// The connect and settings pages are made when the player first opens them:
// every control is there once each tab was shown.
void openEveryTab(const TForm1 *form)
{
    // TabSheet1 comes last, which leaves the form on the page it starts on.
    for (const char *page : {"TabSheet2", "TabSheet3", "TabSheet1"})
        openTab(form, page);
}

// Matches any character in the Unicode range U+0400 to U+04FF; one such character is enough for a
// text to count as Russian.
const QRegularExpression kCyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

} // namespace

TEST_F(LauncherTest, RussianFolderKeepsEveryTextRussian)
{
    // The Russian folder has to exist before start(), because the language is chosen during
    // start-up.
    folder.makeRussian();
    start();
    form->show();

    EXPECT_FALSE(launcher->state().englishInterface);
    EXPECT_EQ(child<QPushButton>(form, "Button1")->text(), QStringLiteral("Создать сервер"));
    EXPECT_EQ(child<QTabWidget>(form, "PageControl1")->tabText(1), QStringLiteral("Подключение"));
    EXPECT_EQ(items(child<QComboBox>(form, "ComboBox5")),
              QStringList({QStringLiteral("Кооператив"), QStringLiteral("Сражение"),
                           QStringLiteral("Выживание"), QStringLiteral("Реализм"),
                           QStringLiteral("Сбор"), QStringLiteral("Мутации")}));
    // The connect page has to be opened before its grid header can be read.
    openTab(form, "TabSheet2");
    EXPECT_EQ(headerText(form, 0), QStringLiteral("Сервер"));
    EXPECT_EQ(launcher->addMapDialog().windowTitle(), QStringLiteral("Добавление карты"));
    EXPECT_EQ(launcher->addServerDialog().Button1->text(), QStringLiteral("Добавить"));
    EXPECT_EQ(launcher->editServerDialog().Button1->text(), QStringLiteral("Изменить"));
    // The window title is the same in both languages.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Corvane"));
    // desktop.messages records the boxes shown; an empty list means start-up reported nothing.
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(LauncherTest, MissingRussianFolderOrAFileOfThatNameMeansEnglish)
{
    // A plain file at the Russian folder's path still means English: only a folder switches the
    // language.
    folder.write(QStringLiteral("left4dead2_russian"), "not a folder");
    start();
    form->show();

    EXPECT_TRUE(launcher->state().englishInterface);
    const auto *tabs = child<QTabWidget>(form, "PageControl1");
    EXPECT_EQ(items(child<QComboBox>(form, "ComboBox5")),
              QStringList({QStringLiteral("Campaign"), QStringLiteral("Versus"),
                           QStringLiteral("Survival"), QStringLiteral("Scavenge"),
                           QStringLiteral("Realism"), QStringLiteral("Mutations")}));
    EXPECT_EQ(items(child<QComboBox>(form, "ComboBox3")),
              QStringList({QStringLiteral("Easy"), QStringLiteral("Normal"), QStringLiteral("Hard"),
                           QStringLiteral("Impossible")}));
    // Start-up selects the first mode.
    EXPECT_EQ(child<QComboBox>(form, "ComboBox5")->currentText(), QStringLiteral("Campaign"));
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Create server"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("Settings"));
    EXPECT_EQ(child<QGroupBox>(form, "GroupBox3")->title(), QStringLiteral("Dificulty"));
    openTab(form, "TabSheet2");
    EXPECT_EQ(headerText(form, 0), QStringLiteral("Server name:"));
    EXPECT_EQ(headerText(form, 1), QStringLiteral("IP:"));
    // Without a type argument, child returns a plain widget; only its tooltip is compared here.
    EXPECT_EQ(child(form, "Edit7")->toolTip(),
              QStringLiteral("Insert here the address of the server and press to \"Connect to server!\""));
    openTab(form, "TabSheet3");
    EXPECT_EQ(child<QGroupBox>(form, "GroupBox1")->title(), QStringLiteral("Runing"));
    auto *support = child<QLabel>(form, "Label9");
    EXPECT_EQ(support->text(), QStringLiteral("Official page"));
    EXPECT_EQ(support->toolTip(), QStringLiteral("Updatings and support"));
    EXPECT_EQ(child<QLabel>(form, "Label18")->text(), QStringLiteral("Dervatt"));
    EXPECT_EQ(child<QLabel>(form, "Label19")->text(), QStringLiteral("3.0"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Corvane"));

    // Asking the launcher for a dialog gives the dialog without showing it; only its texts are
    // checked.
    TForm2 &addMap = launcher->addMapDialog();
    EXPECT_EQ(addMap.windowTitle(), QStringLiteral("Adding map"));
    EXPECT_EQ(addMap.GroupBox1->title(), QStringLiteral("Game mod"));
    // Index 3 is "Scavenge", the same order as the main form's English mode list.
    EXPECT_EQ(addMap.ComboBox1->itemText(3), QStringLiteral("Scavenge"));
    EXPECT_EQ(addMap.ComboBox1->currentText(), QStringLiteral("Campaign"));
    EXPECT_EQ(launcher->addServerDialog().windowTitle(), QStringLiteral("Adding server"));
    EXPECT_EQ(launcher->editServerDialog().Button1->text(), QStringLiteral("Change server"));
}

// What stays Russian in English is only what has no translation: a few
// hints; the map list and the mutation description come from data files.
TEST_F(LauncherTest, EnglishLeavesOnlyTheUntranslatedHintsInRussian)
{
    // No folder is prepared, so there is no Russian folder and the interface is English.
    start();
    form->show();
    // Each prefix follows visibleTexts' format. "Edit3 hint" allows only that tooltip, while the
    // bare "GroupBox4" allows every entry of that control, and "ComboBox4 item" allows every item
    // of that list.
    const QStringList allowed = {
        QStringLiteral("Label10 hint"),   QStringLiteral("Edit3 hint"),
        QStringLiteral("Edit5 hint"),     QStringLiteral("Button2 hint"),
        QStringLiteral("Button3 hint"),   QStringLiteral("Button6 hint"),
        QStringLiteral("CheckBox3 hint"), QStringLiteral("GroupBox4"),
        QStringLiteral("ComboBox4 item"),
    };
    // Every page is built first, so that controls made on a tab's first display are checked too.
    openEveryTab(form);
    QWidget *windows[] = {form, &launcher->addMapDialog(), &launcher->addServerDialog(),
                          &launcher->editServerDialog()};
    for (QWidget *window : windows) {
        for (const QString &text : visibleTexts(window)) {
            if (!text.contains(kCyrillic))
                continue;
            // The text passes if any allowed prefix starts it.
            const bool isAllowed = std::any_of(allowed.begin(), allowed.end(), [&](const QString &a) {
                return text.startsWith(a);
            });
            // The offending text is streamed into the failure, so the message names the control.
            EXPECT_TRUE(isAllowed) << text.toStdString();
        }
    }
}

namespace {

// Describes one version-file scenario: what to put at the file's path, the language, and the label
// texts and error expected.
struct VersionCase {
    // caseName turns this into the test's name.
    const char *name;
    bool russian;
    std::optional<QByteArray> steamInf; // none: no file; "<fifo>": a named pipe
    // The expected text of Label11.
    const char *gameVersion;
    // The expected text of Label17.
    const char *protocolVersion;
    const char *error;    // the error box's text, or nullptr
};
using corvane::test::PrintTo;

} // namespace

// Joins the launcher fixture with a VersionCase parameter.
class VersionLabels : public LauncherTest, public ::testing::WithParamInterface<VersionCase> {};

// The version file only fills two labels: whatever is wrong with it, the
// start-up goes on to the mode, the maps and the server list.
TEST_P(VersionLabels, ComeFromTheSixthAndSeventhLinesAndNeverStopTheStartUp)
{
    const VersionCase &c = GetParam();
    const QString file = QStringLiteral("left4dead2/steam.inf");
    if (c.russian)
        folder.makeRussian();
    // An empty optional never equals a QByteArray, so the nullopt cases skip both branches and no
    // file is written.
    if (c.steamInf == QByteArray("<fifo>")) {
        // Nothing else creates the file's parent folder in this test, so it is made before the
        // pipe.
        folder.makeDir(QStringLiteral("left4dead2"));
        ASSERT_TRUE(makeNamedPipe(folder.file(file)));
    } else if (c.steamInf) {
        // An empty QByteArray still writes a file, which is what separates the "Empty" case from
        // the missing-file cases.
        folder.write(file, *c.steamInf);
    }
    // One server line is written so that the count check below can expect exactly 1.
    folder.writeUtf8(QStringLiteral("launcher_config/server.txt"), QStringLiteral("Alpha=127.0.0.11\r\n"));
    start();

    EXPECT_EQ(child<QLabel>(form, "Label11")->text(), QString::fromUtf8(c.gameVersion));
    EXPECT_EQ(child<QLabel>(form, "Label17")->text(), QString::fromUtf8(c.protocolVersion));
    if (c.error) {
        // Exactly one error box is required, so a version file that fails never produces a second
        // report.
        ASSERT_EQ(desktop.errors().size(), 1u);
        QString expected = QString::fromUtf8(c.error);
        // Only the NamedPipe case has %1, which is filled with the pipe's full path.
        if (expected.contains(u"%1"))
            expected = expected.arg(folder.file(file));
        EXPECT_EQ(desktop.errors().front().text, expected);
        EXPECT_EQ(desktop.errors().front().title, QStringLiteral("Corvane"));
    } else {
        EXPECT_TRUE(desktop.errors().empty());
    }
    // These checks show that start-up went on past the version file: first mode selected, two
    // maps, one server, and no difficulty selected (index -1).
    EXPECT_EQ(child<QComboBox>(form, "ComboBox5")->currentIndex(), 0);
    const auto *maps = child<QComboBox>(form, "ComboBox2");
    EXPECT_EQ(maps->count(), 2);
    EXPECT_EQ(maps->currentIndex(), 0);
    EXPECT_EQ(form->servers().count(), 1);
    EXPECT_EQ(child<QComboBox>(form, "ComboBox3")->currentIndex(), -1);
}

// Traced cases: SevenLines shows its sixth line "Protocol" whole in Label17, and the text after
// the first '=' of its seventh line, "2.1=beta", in Label11. SixLines fills Label17 with "2.2" but
// reports one index error and keeps the language's default in Label11. A missing file gives the
// default and an empty protocol label with no error, and an empty file leaves both labels empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, VersionLabels,
    ::testing::Values(
        VersionCase{"MissingRussian", true, std::nullopt, "Неопределено", "", nullptr},
        VersionCase{"MissingEnglish", false, std::nullopt, "Unknown", "", nullptr},
        VersionCase{"Empty", false, QByteArray(), "", "", nullptr},
        VersionCase{"SevenLines", true, QByteArray("a=1\r\nb=2\r\nc=3\r\nd=4\r\ne=5\r\nProtocol\r\nPatchVersion=2.1=beta\r\n"),
                    "2.1=beta", "Protocol", nullptr},
        VersionCase{"SixLines", false, QByteArray("a=1\r\nb=2\r\nc=3\r\nd=4\r\ne=5\r\nProtocolVersion=2.2\r\n"),
                    "Unknown", "2.2", "List index out of bounds (6)"},
        VersionCase{"ThreeLines", false, QByteArray("a=1\nb=2\nc=3\n"), "Unknown", "Unknown",
                    "List index out of bounds (6)"},
        VersionCase{"ThreeLinesRussian", true, QByteArray("a=1\nb=2\nc=3\n"), "Неопределено", "Неопределено",
                    "List index out of bounds (6)"},
        VersionCase{"NamedPipe", false, QByteArray("<fifo>"), "Unknown", "Unknown",
                    "Cannot open file \"%1\". Not a regular file."}),
    caseName);

TEST_F(LauncherTest, DialogButtonsShowEachDialogOnceAndOnlyRaiseAnOpenOne)
{
    start();
    form->show();
    TForm3 &addServer = launcher->addServerDialog();
    openTab(form, "TabSheet2");
    // Button2 on the connect page opens the add-server dialog.
    click(child(form, "Button2"));
    ASSERT_TRUE(addServer.isVisible());
    addServer.Edit1->setText(QStringLiteral("typed"));
    // A second click on a dialog that is already open only raises it, so the typed text survives.
    click(child(form, "Button2"));
    EXPECT_EQ(addServer.Edit1->text(), QStringLiteral("typed"));

    openTab(form, "TabSheet3");
    // Button5 on the settings page opens the add-map dialog, and Button6 on the connect page opens
    // the edit-server dialog.
    click(child(form, "Button5"));
    openTab(form, "TabSheet2");
    click(child(form, "Button6"));
    EXPECT_TRUE(launcher->addMapDialog().isVisible());
    EXPECT_TRUE(launcher->editServerDialog().isVisible());
    // All three dialogs and the form can be visible at the same time.
    EXPECT_TRUE(addServer.isVisible());
    EXPECT_TRUE(form->isVisible());

    addServer.close();
    EXPECT_FALSE(addServer.isVisible());
    // Once the dialog has been closed, opening it again starts with an empty name field.
    click(child(form, "Button2"));
    EXPECT_TRUE(addServer.Edit1->text().isEmpty());
}

TEST_F(LauncherTest, ClearButtonEmptiesTheGridAndItsFile)
{
    folder.writeUtf8(QStringLiteral("launcher_config/server.txt"),
                     QStringLiteral("Mine=127.0.0.1:27015\r\nOther=127.0.0.1:27016\r\n"));
    start();
    form->show();
    openTab(form, "TabSheet2");
    // Button3 clears the server list.
    click(child(form, "Button3"));
    EXPECT_EQ(form->servers().count(), 0);
    // The grid keeps one blank row even with no servers.
    EXPECT_EQ(child<QTableView>(form, "ValueListEditor1")->model()->rowCount(), 1); // the blank row
    // The server file is left empty, so the next start-up loads no servers.
    EXPECT_TRUE(folder.read(QStringLiteral("launcher_config/server.txt")).isEmpty());
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(LauncherTest, SupportLinkOpensTheSupportPage)
{
    start();
    form->show();
    openTab(form, "TabSheet3");
    // Label9 works as a link; desktop.openedUrls records each URL opened.
    click(child(form, "Label9"));
    // Exactly one URL is opened, the build's support address.
    EXPECT_EQ(desktop.openedUrls, QStringList({QStringLiteral(CORVANE_SUPPORT_URL)}));
}

TEST_F(LauncherTest, WindowIsFixedSizeWithoutMinimiseOrMaximise)
{
    start();
    EXPECT_EQ(form->size(), QSize(467, 437));
    // Equal minimum and maximum sizes fix the window at 467 by 437.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The form starts on TabSheet1.
    EXPECT_EQ(child<QTabWidget>(form, "PageControl1")->currentWidget(), child(form, "TabSheet1"));
    EXPECT_EQ(child<QLineEdit>(form, "Edit3")->echoMode(), QLineEdit::Password);
    // isVisibleTo(form) ignores the fact that the form itself is never shown here; GroupBox4
    // starts hidden.
    EXPECT_FALSE(child(form, "GroupBox4")->isVisibleTo(form));
    openTab(form, "TabSheet2");
    // The password field on the connect page exists only after that tab has been opened.
    EXPECT_EQ(child<QLineEdit>(form, "Edit6")->echoMode(), QLineEdit::Password);
}

// Descriptions, version notes and server names come from files and the
// network; none of them may be taken for markup (an <img> tag, say).
TEST_F(LauncherTest, NoLabelTakesItsTextForMarkup)
{
    // The mutation description is read from a data file, so it can contain any tags.
    folder.writeUtf8(QStringLiteral("launcher_config/mutations_eng.txt"),
                     QStringLiteral("Tagged=<img src=\"x.png\"> <b>bold</b>\r\n"));
    start();
    // Label13 shows the description with its tags as literal text.
    EXPECT_EQ(child<QLabel>(form, "Label13")->text(),
              QStringLiteral("<img src=\"x.png\"> <b>bold</b>"));
    openEveryTab(form);
    QWidget *windows[] = {form, &launcher->addMapDialog(), &launcher->addServerDialog(),
                          &launcher->editServerDialog()};
    // Every label of every window must use Qt::PlainText, not only those that show file text.
    for (QWidget *window : windows)
        for (QLabel *label : window->findChildren<QLabel *>())
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
}

// Every field of every window keeps to one line and takes long texts, the
// add-map dialog's editable map list included.
TEST_F(LauncherTest, EveryFieldOfEveryWindowKeepsToOneLine)
{
    start();
    // Opening every tab first means the fields on lazily built pages are counted.
    openEveryTab(form);
    QWidget *windows[] = { form, &launcher->addMapDialog(), &launcher->addServerDialog(),
        &launcher->editServerDialog() };
    int fields = 0;
    for (QWidget *window : windows) {
        for (QLineEdit *field : window->findChildren<QLineEdit *>()) {
            SCOPED_TRACE(field->objectName().toStdString());
            ++fields;
            // CR LF and tab each become one space ("a\r\nb\tc" gives "a b c"), and all 40000 x's
            // are kept, so no length cap applies up to that size.
            field->setText(QStringLiteral("a\r\nb\tc") + QString(40000, u'x'));
            EXPECT_EQ(field->text(), QStringLiteral("a b c") + QString(40000, u'x'));
        }
    }
    // Port, slots, two passwords, address, extra parameters; map and title;
    // name and address in each server dialog.
    EXPECT_EQ(fields, 12);

    auto *extra = child<QLineEdit>(form, "Edit5");
    extra->clear();
    extra->setFocus();
    // A pasted text goes through the same rule: the inner CR LF becomes one space and the trailing
    // one disappears.
    QGuiApplication::clipboard()->setText(QStringLiteral("-novid\r\ngameexe=other.exe\r\n"));
    // Pasting with Ctrl+V on the focused field reads from the clipboard, not from setText.
    QTest::keyClick(extra, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(extra->text(), QStringLiteral("-novid gameexe=other.exe"));
}

namespace {

template <typename Window>
Window *existing()
{
    // Searches the application's top-level widgets and returns the first one of the Window class.
    // A null result shows that no such dialog has been made yet.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<Window *>(window))
            return found;
    return nullptr;
}

} // namespace

// Nothing the player cannot see yet is built before the main window shows:
// each dialog is made, prepared and put into English at its first opening.
TEST_F(LauncherTest, DialogsAreMadeAtTheirFirstOpening)
{
    start();
    form->show();
    // Showing the main window must not create any of the three dialogs.
    EXPECT_EQ(existing<TForm2>(), nullptr);
    EXPECT_EQ(existing<TForm3>(), nullptr);
    EXPECT_EQ(existing<TForm4>(), nullptr);
    // The map folder is listed when the dialog is made.
    folder.write(QStringLiteral("left4dead2/maps/late_map.bsp"), "x");

    openTab(form, "TabSheet3");
    // Opening the dialog for the first time creates it, which also lists the map folder written
    // after start().
    click(child(form, "Button5"));
    TForm2 *addMap = existing<TForm2>();
    ASSERT_NE(addMap, nullptr);
    EXPECT_TRUE(addMap->isVisible());
    EXPECT_EQ(addMap->windowTitle(), QStringLiteral("Adding map"));
    EXPECT_EQ(addMap->ComboBox1->currentText(), QStringLiteral("Campaign"));
    // Only the map file written after start-up is listed, with its extension removed.
    EXPECT_EQ(items(addMap->ComboBox2), QStringList({QStringLiteral("late_map")}));
    // The two memos hold the default mode's map names and titles, each line ended by CR LF.
    EXPECT_EQ(addMap->Memo1.text(), QStringLiteral("coop_map1\r\ncoop_map2\r\n"));
    EXPECT_EQ(addMap->Memo2.text(), QStringLiteral("Map coop 1\r\nMap coop 2\r\n"));
    // The launcher returns the same dialog that the button created.
    EXPECT_EQ(&launcher->addMapDialog(), addMap);

    openTab(form, "TabSheet2");
    click(child(form, "Button2"));
    ASSERT_NE(existing<TForm3>(), nullptr);
    EXPECT_EQ(existing<TForm3>()->windowTitle(), QStringLiteral("Adding server"));
    // Making the add-server dialog does not make the edit-server one.
    EXPECT_EQ(existing<TForm4>(), nullptr);
    click(child(form, "Button6"));
    ASSERT_NE(existing<TForm4>(), nullptr);
    EXPECT_EQ(existing<TForm4>()->Button1->text(), QStringLiteral("Change server"));
    EXPECT_TRUE(desktop.messages.empty());
}

// A list the add-map dialog cannot read as it is made is reported when the
// player opens it; the dialog still opens, with no mode selected.
TEST_F(LauncherTest, AddMapPreparationFailureIsReportedAtTheFirstOpening)
{
    folder.makeRussian();
    start();
    form->show();
    // No error at start shows that the map lists are not read during start-up.
    ASSERT_TRUE(errorTexts().isEmpty());
    // Removing the list after start-up means the failure can only come from making the dialog.
    folder.remove(QStringLiteral("launcher_config/map_coop.txt"));

    openTab(form, "TabSheet3");
    click(child(form, "Button5"));
    const QString missing = folder.path() + QStringLiteral("/launcher_config/map_coop.txt");
    EXPECT_EQ(errorTexts(),
              QStringList({QStringLiteral("Cannot open file \"%1\". %2")
                               .arg(nativePath(missing), sentence(openFailureReason(missing)))}));
    TForm2 &addMap = launcher->addMapDialog();
    EXPECT_TRUE(addMap.isVisible());
    EXPECT_EQ(addMap.windowTitle(), QStringLiteral("Добавление карты"));
    // The dialog still opens, but with no mode selected and no maps listed.
    EXPECT_EQ(addMap.ComboBox1->currentIndex(), -1);
    EXPECT_EQ(addMap.ComboBox2->count(), 0);
    // A second opening reuses the dialog that was already made, so the error is not reported
    // again.
    click(child(form, "Button5"));
    EXPECT_EQ(errorTexts().size(), 1);
}

// Labels size themselves to their text (in the interface's language) by the
// time their page is on the screen; those with a size of their own keep it.
TEST_F(LauncherTest, LabelsFitTheirTextOnEveryPageShown)
{
    // Both languages run in one test, with a fresh launcher for each pass.
    for (const bool russian : {true, false}) {
        SCOPED_TRACE(russian ? "Russian" : "English");
        if (russian)
            folder.makeRussian();
        else
            folder.remove(QStringLiteral("left4dead2_russian"));
        start();
        form->show();
        for (const char *name : {"TabSheet1", "TabSheet2", "TabSheet3"}) {
            const QWidget *page = openTab(form, name);
            for (QLabel *label : page->findChildren<QLabel *>()) {
                // Labels that wrap, scale their content or have equal minimum and maximum sizes do
                // not size themselves to their text, so they are skipped.
                if (label->wordWrap() || label->hasScaledContents()
                    || label->minimumSize() == label->maximumSize())
                    continue;
                EXPECT_EQ(label->size(), label->sizeHint()) << label->objectName().toStdString();
            }
        }
        // The image label must have a pixmap loaded.
        EXPECT_FALSE(child<QLabel>(form, "Image4")->pixmap().isNull());
        // Label13 keeps its own fixed size of 189 by 56 whatever its text.
        EXPECT_EQ(child<QLabel>(form, "Label13")->size(), QSize(189, 56));
        // Resetting the launcher lets the next pass start from scratch.
        launcher.reset();
    }
}
