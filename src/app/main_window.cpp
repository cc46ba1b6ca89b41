#include "app/main_window.h"

#include "app/dialog_source.h"
#include "app/server_status_panel.h"
#include "app/update_runs.h"
#include "browser/browser_host.h"
#include "catalogue/game_modes.h"
#include "common/base_folder.h"
#include "forms/art.h"
#include "forms/error_box.h"
#include "forms/failed_save.h"
#include "forms/plain_text.h"
#include "forms/window_setup.h"
#include "launch/connect_command.h"
#include "launch/difficulty.h"
#include "maps/add_map_dialog.h"
#include "platform/desktop.h"
#include "platform/file_system.h"
#include "servers/add_server_dialog.h"
#include "servers/edit_server_dialog.h"
#include "servers/server_clear.h"
#include "servers/server_grid.h"
#include "update/update_messages.h"

#include <QCloseEvent>
#include <QCoreApplication>

using namespace corvane;

TForm1::TForm1(Desktop &desktop, LauncherState &state, QWidget *parent)
    : QWidget(parent)
    , connectPage_([this](ConnectPage &page) { makeConnectPage(page); })
    , settingsPage_([this](SettingsPage &page) { makeSettingsPage(page); })
    , desktop_(desktop), state_(state), createTab_(state)
{
    setWindowFlags(fixedWindowFlags());
    setupUi(this);
    // Labels decide which mode or level an entry is; neither list has a
    // selection until the preparation makes one.
    ComboBox5->addItems(modeListLabels(true));
    ComboBox5->setCurrentIndex(-1);
    ComboBox3->addItems(difficultyLabels());
    ComboBox3->setCurrentIndex(-1);
    settings_.emplace(
        SettingsControls{PageControl1, TabSheet3, Label16, ComboBox3, ComboBox4, Edit1, Edit2}, state_);
    gameStart_.emplace(desktop_, state_, history_, this, [this] { return settings_->autoExit(); });
    GroupBox4->hide();
    QFont versionFont = Label10->font();
    versionFont.setPixelSize(12);
    Label10->setFont(versionFont);
    versionFont.setBold(true);
    Label11->setFont(versionFont);
    Image3->setPixmap(drawEmblem(Image3->size()));
    PageControl1->setCurrentWidget(TabSheet1);
    // The laid-out map names stand for no file: Qt selected the first of
    // them by itself, which would offer a map without an internal name.
    ComboBox2->setCurrentIndex(-1);
    updates_ = new UpdateRuns(state_, this);
    QObject::connect(updates_, &UpdateRuns::failed, this,
                     [this](const QString &error) { showErrorBox(desktop_, this, error); });
    QObject::connect(updates_, &UpdateRuns::succeeded, this,
                     [this] { guarded(desktop_, this, [this] { finishUpdate(); }); });
    // Fitted once the preparation has put in the texts to show.
    setUpFixedWindow(this, LabelFit::Later);
    connectHandlers();
    guarded(desktop_, this, [this] { FormCreate(); });
    setUpSetups(); // its texts in the language the preparation picked
    finishPagesWhenShown(PageControl1, [this](QWidget *page) { finishPage(page); });
}

QString TForm1::connectAddress() const
{
    const QString typed = connectPage_.built() ? connectPage_.get().Edit7->text() : QString();
    return chooseAddress(typed, typed.isEmpty() ? servers_.address(servers_.targetRow()) : QString());
}

void TForm1::connectHandlers()
{
    connectHandler(desktop_, this, ComboBox5, &QComboBox::activated, [this] { ComboBox5Change(); });
    connectHandler(desktop_, this, ComboBox1, &QComboBox::activated, [this] { ComboBox1Change(); });
    connectHandler(desktop_, this, Button1, &QPushButton::clicked, [this] { Button1Click(); });
    connectHandler(desktop_, this, Label16, &LinkLabel::clicked, [this] { Label16Click(); });
}

TForm1::~TForm1() = default;

// Preparation: a failed step ends it, and the window opens as far as it got.
void TForm1::FormCreate()
{
    settings_->readConfig();
    loadMutationCatalogue();
    settings_->readSaved();
    servers_.load();
    fillVersionLabels();
    settings_->close();
    selectFirstMode();
    showMaps(createTab_.loadFirstModeMaps());
}

void TForm1::loadMutationCatalogue()
{
    ComboBox1->setEnabled(createTab_.mutationsEnabled()); // off until Mutations is picked
    const std::optional<QString> warning = createTab_.loadMutations();
    fillMutationList();
    warn(warning);
}

void TForm1::warn(const std::optional<QString> &warning)
{
    if (warning)
        desktop_.showMessage(this, *warning, desktop_.applicationTitle(), MessageIcon::Warning);
}

void TForm1::fillMutationList()
{
    ComboBox1->clear();
    ComboBox1->addItems(createTab_.mutationNames());
    ComboBox1->setCurrentIndex(0);
    ComboBox1Change();
}

void TForm1::fillVersionLabels()
{
    const QString unknown = QCoreApplication::translate("MainWindow", "Неопределено");
    const GameVersion version = createTab_.readGameVersion();
    Label11->setText(version.game.value_or(unknown));
    Label17->setText(version.protocol.value_or(unknown));
    if (version.failure)
        showErrorBox(desktop_, this, *version.failure);
}

void TForm1::selectFirstMode()
{
    // From code: the mode switch does not run, so the mutation list stays disabled.
    ComboBox5->setCurrentIndex(0);
    createTab_.selectFirstMode();
}

void TForm1::showMaps(const MapListsRead &read, int keep)
{
    if (!read.changed)
        return;
    ComboBox2->clear();
    ComboBox2->addItems(createTab_.mapTitles());
    const int count = ComboBox2->count();
    ComboBox2->setCurrentIndex(keep >= 0 && keep < count ? keep : (count > 0 ? 0 : -1));
    warn(read.warning);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (!saveBeforeClosing(desktop_, this, [this] { FormClose(); })) {
        event->ignore();
        return;
    }
    event->accept();
    Q_EMIT closed();
}

void TForm1::FormClose()
{
    const QStringList unwritten = settings_->write();
    if (servers_.maySave())
        servers_.save();
    throwIfUnwritten(unwritten);
}

// A mode whose files cannot be read leaves the previous one selected.
void TForm1::ComboBox5Change()
{
    MapListsRead read;
    try {
        read = createTab_.switchMode(ComboBox5->currentIndex(), ComboBox5->currentText());
    } catch (...) {
        ComboBox5->setCurrentIndex(createTab_.modePosition());
        throw;
    }
    ComboBox1->setEnabled(createTab_.mutationsEnabled());
    showMaps(read);
}

void TForm1::ComboBox1Change()
{
    setPlainTextFitted(Label13, createTab_.mutationDescription(ComboBox1->currentIndex()));
}

StartOptions TForm1::startOptions() const
{
    return settings_->startOptions();
}

void TForm1::Button1Click()
{
    const CreateSetup setup = createSetup();
    gameStart_->create(setup, selectionGaps(), createdServer(setup));
}

void TForm1::Label16Click()
{
    updates_->start();
}

// After the five files are in: the version check, then the catalogue is
// read again and the mutation list refilled when its entries changed.
void TForm1::finishUpdate()
{
    createTab_.loadVersionNote();
    if (const auto message = newVersionMessage(createTab_.versionNote().text()))
        desktop_.showMessage(this, message->text, message->title, MessageIcon::Information);
    const MutationsReread reread = createTab_.reloadMutations();
    if (reread.changed)
        fillMutationList();
    const UpdateMessage message = mutationCountMessage(reread.shownBefore, reread.now);
    desktop_.showMessage(this, message.text, message.title, MessageIcon::Information);
    warn(reread.warning);
}

void TForm1::Button4Click()
{
    if (const std::optional<JoinRequest> request = connectRequest())
        join(*request);
}

std::optional<JoinRequest> TForm1::connectRequest()
{
    const QString typed = connectPage_.get().Edit7->text();
    if (!typed.isEmpty())
        return requestFor(typed, JoinRequest::From::FastConnection);
    const int row = servers_.targetRow();
    return requestFor(servers_.address(row), JoinRequest::From::ServerList, servers_.cell(0, row));
}

// The address is read once, here. A typed one that is saved goes into the
// history under its saved name.
std::optional<JoinRequest> TForm1::requestFor(const QString &address, JoinRequest::From from,
                                              const QString &name)
{
    std::optional<JoinRequest> request = joinRequestFor(desktop_, this, address, name, from);
    for (int row = 1; request && request->name.isEmpty() && row <= servers_.count(); ++row)
        if (parseServerAddress(servers_.address(row)) == request->address)
            request->name = servers_.cell(0, row);
    return request;
}

bool TForm1::join(const JoinRequest &request)
{
    return gameStart_->join(withTabPassword(request), startOptions());
}

JoinRequest TForm1::withTabPassword(JoinRequest request) const
{
    if (!request.password && connectPage_.built() && !connectPage_.get().Edit6->text().isEmpty())
        request.password = connectPage_.get().Edit6->text();
    return request;
}

void TForm1::ValueListEditor1SelectCell(int, int row)
{
    servers_.setSelectedRow(row);
}

void TForm1::Button3Click()
{
    clearServerList(desktop_, this, servers_);
}

void TForm1::Button2Click()
{
    if (dialogs_)
        showModeless(&dialogs_->addServerDialog());
}

void TForm1::Button6Click()
{
    if (dialogs_)
        showModeless(&dialogs_->editServerDialog());
}

void TForm1::Button5Click()
{
    if (dialogs_)
        showModeless(&dialogs_->addMapDialog());
}

void TForm1::Label9Click()
{
    desktop_.openUrl(QStringLiteral(CORVANE_SUPPORT_URL));
}
