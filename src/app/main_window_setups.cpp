// The main window's saved setups, its "copy command line" and the starts
// asked for on the command line.

#include "app/main_window.h"

#include "catalogue/game_modes.h"
#include "common/failure.h"
#include "common/text_excerpt.h"
#include "forms/art.h"
#include "forms/error_box.h"
#include "forms/warning_box.h"
#include "forms/window_setup.h"
#include "launch/difficulty.h"
#include "platform/desktop.h"
#include "setups/setups_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QToolButton>

using namespace corvane;

namespace {

// Shift held while the copy is chosen shows the password.
bool shiftHeld()
{
    return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
}

} // namespace

// A button of our own in the free space right of the picture; its menu
// offers the saved setups and the command line.
void TForm1::setUpSetups()
{
    setupsButton_ = new QToolButton(TabSheet1);
    setupsButton_->setObjectName(QStringLiteral("setupsButton"));
    setupsButton_->setGeometry(404, 288, 29, 25);
    setupsButton_->setIcon(QIcon(drawMenuGlyph(QSize(16, 16))));
    setupsButton_->setToolTip(tr("Наборы настроек и командная строка"));
    setupsButton_->setPopupMode(QToolButton::InstantPopup);
    setupsMenu_ = new QMenu(setupsButton_);
    setupsMenu_->setObjectName(QStringLiteral("setupsMenu"));
    setupsMenu_->setToolTipsVisible(true);
    // Hundreds of setups scroll in one column rather than spread into
    // columns past the screen's edge.
    setupsMenu_->setStyleSheet(QStringLiteral("QMenu { menu-scrollable: 1; }"));
    setupsButton_->setMenu(setupsMenu_);
    QObject::connect(setupsMenu_, &QMenu::aboutToShow, this,
                     [this] { guarded(desktop_, this, [this] { showSetupsMenu(); }); });
}

// Made afresh each time, in the interface language, from the setups as saved.
// A setups file that cannot be read leaves the command line to copy.
void TForm1::showSetupsMenu()
{
    setupsMenu_->clear();
    QAction *manage = setupsMenu_->addAction(tr("Наборы настроек…"));
    manage->setObjectName(QStringLiteral("manageSetups"));
    QObject::connect(manage, &QAction::triggered, this,
                     [this] { guarded(desktop_, this, [this] { openSetups(); }); });
    QAction *copy = setupsMenu_->addAction(tr("Копировать командную строку"));
    copy->setObjectName(QStringLiteral("copyCommandLine"));
    copy->setToolTip(tr("С нажатой клавишей Shift пароль копируется открытым"));
    QObject::connect(copy, &QAction::triggered, this, [this] {
        guarded(desktop_, this, [this] { copyCreateCommandLine(shiftHeld()); });
    });
    for (const SavedSetup &setup : setups().setups()) {
        // Shown short, whole in its tooltip; "&" is no shortcut mark here.
        const QString shown = excerpt(setup.name, kQuotedText);
        auto *action = new QAction(QString(shown).replace(u'&', QStringLiteral("&&")), setupsMenu_);
        if (shown != setup.name)
            action->setToolTip(setup.name);
        action->setProperty("setupName", setup.name);
        setupsMenu_->insertAction(manage, action);
        QObject::connect(action, &QAction::triggered, this, [this, name = setup.name] {
            guarded(desktop_, this, [&] {
                if (const SavedSetup *chosen = setups().find(name))
                    fillFromSetup(*chosen);
            });
        });
    }
    if (!setups().setups().empty())
        setupsMenu_->insertSeparator(manage);
}

SetupList &TForm1::setups()
{
    if (!setupsLoaded_) {
        setups_.load();
        setupsLoaded_ = true;
    }
    return setups_;
}

void TForm1::openSetups()
{
    if (!setupsWindow_) {
        SetupsWindow::Hooks hooks{[this] { return createSetup(); },
                                  [this](const SavedSetup &setup) { fillFromSetup(setup); },
                                  QCoreApplication::applicationFilePath()};
        setupsWindow_ = new SetupsWindow(desktop_, setups(), std::move(hooks), this);
    }
    setupsWindow_->setTexts();
    setupsWindow_->showSetups(setupsWindow_->nameField->text());
    showModeless(setupsWindow_);
}

CreateSetup TForm1::createSetup() const
{
    CreateSetup setup;
    createTab_.readChoices(setup, ComboBox2->currentIndex(), ComboBox1->currentIndex());
    setup.difficulty = difficultyOfLabel(ComboBox3->currentText());
    setup.port = Edit1->text();
    setup.slots = Edit2->text();
    setup.password = Edit3->text();
    setup.options = startOptions();
    return setup;
}

SelectionGaps TForm1::selectionGaps() const
{
    return createTab_.selectionGaps(ComboBox2->currentIndex(), ComboBox1->currentIndex());
}

namespace {

// The list's line that holds the value, blanks around it aside; -1 for none.
int lineOf(const TextLines &lines, const QString &value)
{
    const QStringList &all = lines.lines();
    for (int at = 0; at < all.size(); ++at)
        if (all.at(at).trimmed() == value)
            return at;
    return -1;
}

} // namespace

bool TForm1::fillFromSetup(const SavedSetup &saved)
{
    const CreateSetup &setup = saved.setup;
    const GameModeId mode = setup.mode.value_or(GameModeId::Campaign);
    for (int at = 0; at < ComboBox5->count(); ++at) {
        const GameMode *shown = findGameMode(ComboBox5->itemText(at));
        if (shown && shown->id == mode) {
            ComboBox5->setCurrentIndex(at);
            ComboBox5Change();
            break;
        }
    }
    QStringList missing;
    if (mode == GameModeId::Mutations) {
        const int at = lineOf(createTab_.mutationIndex(), setup.mutation);
        if (at >= 0 && at < ComboBox1->count()) {
            ComboBox1->setCurrentIndex(at);
            ComboBox1Change();
        } else {
            missing.append(tr("мутации \"%1\"").arg(setup.mutation));
        }
    }
    const int map = lineOf(createTab_.internalMapNames(), setup.map);
    if (map >= 0 && map < ComboBox2->count())
        ComboBox2->setCurrentIndex(map);
    else
        missing.append(tr("карты \"%1\"").arg(setup.map));
    ComboBox3->setCurrentIndex(difficultyPosition(setup.difficulty));
    Edit1->setText(setup.port);
    Edit2->setText(setup.slots);
    Edit3->setText(setup.password.value_or(QString()));
    settings_->setStartOptions(setup.options);
    if (missing.isEmpty())
        return true;
    showWarning(desktop_, this,
                tr("Набор \"%1\" заполнил вкладку не полностью: %2 больше нет в списках")
                    .arg(saved.name, missing.join(QStringLiteral(", "))));
    return false;
}

// Joined again on this machine at the port it was given, and named as the
// create tab shows it: the launcher passes no host name, and the game's own
// default says nothing of which server it was.
std::optional<PlayedServer> TForm1::createdServer(const CreateSetup &setup) const
{
    const std::optional<ServerAddress> address = ownServerAddress(setup.port);
    if (!address)
        return std::nullopt;
    const QString mode = createTab_.mutationsEnabled() ? ComboBox1->currentText()
                                                       : ComboBox5->currentText();
    return PlayedServer{*address, QStringLiteral("%1 (%2)").arg(ComboBox2->currentText(), mode)};
}

// The same setup and checks as the create button's; only the password may
// be hidden.
void TForm1::copyCreateCommandLine(bool revealPassword)
{
    gameStart_->copyCreateLine(createSetup(), selectionGaps(), revealPassword);
}

void TForm1::copyJoinCommandLine(const JoinRequest &request, bool revealPassword)
{
    gameStart_->copyJoinLine(withTabPassword(request), startOptions(), revealPassword);
}

void TForm1::createFromSetup(const QString &name)
{
    const SavedSetup *setup = setups().find(name);
    if (!setup)
        throw Failure(tr("Набора настроек \"%1\" нет").arg(name));
    if (fillFromSetup(*setup))
        Button1Click();
}

void TForm1::joinFromCommandLine(const QString &address, const std::optional<QString> &password)
{
    std::optional<JoinRequest> request = requestFor(address, JoinRequest::From::CommandLine);
    if (request)
        request->password = password;
    if (request && join(*request) && settings_->autoExit())
        return;
    // Still open: the join on its tab, to put right or to join again.
    PageControl1->setCurrentWidget(TabSheet2);
    connectPage_.get().Edit7->setText(address);
    if (password)
        connectPage_.get().Edit6->setText(*password);
}
