// The main window's saved setups, its "copy command line" and the starts
// asked for on the command line.

#include "app/main_window.h"

#include "app/game_start.h"
#include "browser/browser_host.h"
#include "catalogue/game_modes.h"
#include "common/failure.h"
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

// Shown in place of a password on a copied command line.
const QString kHiddenPassword = QStringLiteral("********");

QString hidden(const QString &password, bool reveal)
{
    return reveal || password.isEmpty() ? password : kHiddenPassword;
}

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
        auto *action = new QAction(setup.name, setupsMenu_);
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
        SetupsWindow::Hooks hooks{[this] { return currentSetup(); },
                                  [this](const SavedSetup &setup) { fillFromSetup(setup); },
                                  QCoreApplication::applicationFilePath()};
        setupsWindow_ = new SetupsWindow(desktop_, setups(), std::move(hooks), this);
    }
    setupsWindow_->setTexts();
    setupsWindow_->showSetups(setupsWindow_->nameField->text());
    showModeless(setupsWindow_);
}

SavedSetup TForm1::currentSetup() const
{
    SavedSetup setup;
    setup.mode = createTab_.mode() ? createTab_.mode()->id : GameModeId::Campaign;
    if (setup.mode == GameModeId::Mutations)
        setup.mutation = createTab_.mutationIndex().line(ComboBox1->currentIndex());
    setup.map = createTab_.internalMapNames().line(ComboBox2->currentIndex());
    const auto levels = difficultyLevels();
    const int difficulty = ComboBox3->currentIndex();
    if (difficulty >= 0 && difficulty < int(levels.size()))
        setup.difficulty = levels[difficulty].level.toString();
    setup.port = Edit1->text();
    setup.slots = Edit2->text();
    setup.password = Edit3->text();
    setup.options = startOptions();
    return setup;
}

bool TForm1::fillFromSetup(const SavedSetup &setup)
{
    for (int at = 0; at < ComboBox5->count(); ++at) {
        const GameMode *mode = findGameMode(ComboBox5->itemText(at));
        if (mode && mode->id == setup.mode) {
            ComboBox5->setCurrentIndex(at);
            ComboBox5Change();
            break;
        }
    }
    QStringList missing;
    if (setup.mode == GameModeId::Mutations) {
        const int at = int(createTab_.mutationIndex().lines().indexOf(setup.mutation));
        if (at >= 0 && at < ComboBox1->count()) {
            ComboBox1->setCurrentIndex(at);
            ComboBox1Change();
        } else {
            missing.append(tr("мутации \"%1\"").arg(setup.mutation));
        }
    }
    const int map = int(createTab_.internalMapNames().lines().indexOf(setup.map));
    if (map >= 0 && map < ComboBox2->count())
        ComboBox2->setCurrentIndex(map);
    else
        missing.append(tr("карты \"%1\"").arg(setup.map));
    const auto levels = difficultyLevels();
    const auto level = std::find_if(levels.begin(), levels.end(), [&](const DifficultyLevel &l) {
        return l.level == setup.difficulty;
    });
    ComboBox3->setCurrentIndex(level == levels.end() ? -1 : int(level - levels.begin()));
    Edit1->setText(setup.port);
    Edit2->setText(setup.slots);
    Edit3->setText(setup.password.value_or(QString()));
    settings_->setStartOptions(setup.options);
    if (missing.isEmpty())
        return true;
    showWarning(desktop_, this,
                tr("Набор \"%1\" заполнил вкладку не полностью: %2 больше нет в списках")
                    .arg(setup.name, missing.join(QStringLiteral(", "))));
    return false;
}

CreateServerInputs TForm1::createInputs() const
{
    return createTab_.createServerInputs({ComboBox2->currentIndex(), ComboBox1->currentIndex(),
                                          ComboBox3->currentText(), Edit1->text(), Edit2->text(),
                                          Edit3->text(), startOptions()});
}

// Joined again on this machine at the port it was given, and named as the
// create tab shows it: the launcher passes no host name, and the game's own
// default says nothing of which server it was.
PlayedServer TForm1::createdServer(const CreateServerInputs &inputs) const
{
    const QString mode = createTab_.mutationsEnabled() ? ComboBox1->currentText()
                                                       : ComboBox5->currentText();
    return {ownServerAddress(inputs.port),
            QStringLiteral("%1 (%2)").arg(ComboBox2->currentText(), mode)};
}

// The same inputs and checks as the create button's; only the password may
// be hidden.
void TForm1::copyCreateCommandLine(bool revealPassword)
{
    const CreateServerInputs inputs = createInputs();
    copyGameCommandLine(desktop_, this, state_, checkCreateServer(inputs), [&] {
        CreateServerInputs shown = inputs;
        shown.password = hidden(inputs.password, revealPassword);
        return createServerParameters(shown);
    });
}

void TForm1::copyConnectCommandLine(const QString &address, bool typed, bool revealPassword)
{
    const ConnectInputs inputs{.password = Edit6->text(), .address = address,
                               .options = startOptions(), .addressTyped = typed};
    copyGameCommandLine(desktop_, this, state_, checkConnect(inputs), [&] {
        ConnectInputs shown = inputs;
        shown.password = hidden(inputs.password, revealPassword);
        return connectParameters(shown);
    });
}

void TForm1::createFromSetup(const QString &name)
{
    const SavedSetup *setup = setups().find(name);
    if (!setup)
        throw Failure(tr("Набора настроек \"%1\" нет").arg(name));
    if (fillFromSetup(*setup))
        Button1Click();
}

void TForm1::connectFromCommandLine(const QString &address, const std::optional<QString> &password)
{
    PageControl1->setCurrentWidget(TabSheet2);
    Edit7->setText(address);
    if (password)
        Edit6->setText(*password);
    Button4Click();
}
