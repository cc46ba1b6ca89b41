#include "app/main_window.h"

#include "app/dialog_source.h"
#include "app/relabel.h"
#include "app/server_status_panel.h"
#include "app/update_progress.h"
#include "browser/browser_host.h"
#include "catalogue/data_files.h"
#include "catalogue/game_modes.h"
#include "common/list_file.h"
#include "common/text_excerpt.h"
#include "forms/art.h"
#include "forms/error_box.h"
#include "forms/plain_text.h"
#include "forms/warning_box.h"
#include "forms/window_setup.h"
#include "launch/game_executable.h"
#include "launch/launch_checks.h"
#include "maps/add_map_dialog.h"
#include "platform/desktop.h"
#include "platform/file_system.h"
#include "servers/add_server_dialog.h"
#include "servers/edit_server_dialog.h"
#include "settings/launcher_settings.h"
#include "network_access/network_loader.h"
#include "update/http_client.h"
#include "update/mutation_update.h"
#include "update/update_messages.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>

#include <utility>

using namespace corvane;

namespace {

const QString kSupportUrl = QStringLiteral(CORVANE_SUPPORT_URL);

// Asked after the error box of a save at close that failed, so that a full
// disk or a file that cannot be written never keeps the player from leaving.
Question saveFailedQuestion(bool english, const QString &title)
{
    if (english)
        return {QStringLiteral("Your settings and server list could not be saved. Try again, or close "
                               "without saving? What is already on disk stays as it is."),
                title, QStringLiteral("Try again"), QStringLiteral("Close without saving"),
                QStringLiteral("Cancel")};
    return {QStringLiteral("Не удалось сохранить настройки и список серверов. Повторить попытку "
                           "или закрыть без сохранения? То, что уже записано на диск, останется "
                           "как есть."),
            title, QStringLiteral("Повторить"), QStringLiteral("Закрыть без сохранения"),
            QStringLiteral("Отмена")};
}

} // namespace

TForm1::TForm1(Desktop &desktop, LauncherState &state, QWidget *parent)
    : QWidget(parent), desktop_(desktop), state_(state)
{
    setWindowFlags(fixedWindowFlags());
    setupUi(this);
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
    setUpServerGrid();
    setUpServerStatus();
    setUpServerBrowser();
    // Fitted once the preparation has put in the texts to show.
    setUpFixedWindow(this, LabelFit::Later);
    connectHandlers();
    guarded(desktop_, this, [this] { FormCreate(); });
    finishPage(PageControl1->currentWidget());
    QObject::connect(PageControl1, &QTabWidget::currentChanged, this,
                     [this] { finishPage(PageControl1->currentWidget()); });
}

// A page is finished when it is first shown: the player sees none before,
// and the start-up is spared the work for pages opened later or never.
void TForm1::finishPage(QWidget *page)
{
    if (!page || finishedPages_.contains(page))
        return;
    finishedPages_.insert(page);
    if (page == TabSheet3)
        Image4->setPixmap(drawEmblem(Image4->size()));
    fitLabels(page);
}

void TForm1::setUpServerGrid()
{
    ValueListEditor1->setModel(&servers_);
    ValueListEditor1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ValueListEditor1->setSelectionMode(QAbstractItemView::SingleSelection);
    ValueListEditor1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ValueListEditor1->setShowGrid(true);
    ValueListEditor1->setWordWrap(false);
    ValueListEditor1->verticalHeader()->hide();
    ValueListEditor1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ValueListEditor1->verticalHeader()->setDefaultSectionSize(18);
    QHeaderView *header = ValueListEditor1->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    header->resizeSection(0, 150);
}

// The panel sits in the free space right of the password group and moves
// nothing; it asks again a moment after anything its address depends on changed.
void TForm1::setUpServerStatus()
{
    statusPanel_ = new ServerStatusPanel(desktop_, [this] { return connectAddress(); }, TabSheet2);
    statusPanel_->setGeometry(240, 258, 193, 62);
    statusPanel_->follow(&servers_);
    QObject::connect(Edit7, &QLineEdit::textChanged, statusPanel_, &ServerStatusPanel::askSoon);
    QObject::connect(PageControl1, &QTabWidget::currentChanged, statusPanel_,
                     &ServerStatusPanel::askNow);
}

void TForm1::setUpServerBrowser()
{
    browser_ = new BrowserHost(
        desktop_, state_, servers_, ValueListEditor1,
        [this](int row) { guarded(desktop_, this, [&] { joinListedServer(row); }); }, this);
    QObject::connect(statusPanel_, &ServerStatusPanel::browserRequested, browser_,
                     &BrowserHost::openBrowser);
    QObject::connect(this, &TForm1::closed, browser_, &BrowserHost::shutDown);
}

QString TForm1::connectAddress() const
{
    const QString typed = Edit7->text();
    return chooseAddress(typed, typed.isEmpty() ? servers_.cell(1, servers_.targetRow()) : QString());
}

void TForm1::connectHandlers()
{
    connectHandler(desktop_, this, ComboBox5, &QComboBox::activated, [this] { ComboBox5Change(); });
    connectHandler(desktop_, this, ComboBox1, &QComboBox::activated, [this] { ComboBox1Change(); });
    connectHandler(desktop_, this, Button1, &QPushButton::clicked, [this] { Button1Click(); });
    connectHandler(desktop_, this, Label16, &LinkLabel::clicked, [this] { Label16Click(); });
    connectHandler(desktop_, this, Button4, &QPushButton::clicked, [this] { Button4Click(); });
    connectHandler(desktop_, this, Button3, &QPushButton::clicked, [this] { Button3Click(); });
    connectHandler(desktop_, this, Button2, &QPushButton::clicked, [this] { Button2Click(); });
    connectHandler(desktop_, this, Button6, &QPushButton::clicked, [this] { Button6Click(); });
    connectHandler(desktop_, this, Button5, &QPushButton::clicked, [this] { Button5Click(); });
    connectHandler(desktop_, this, addonCampaignsButton, &QPushButton::clicked,
                   [this] { openAddonCampaigns(); });
    connectHandler(desktop_, this, Label9, &LinkLabel::clicked, [this] { Label9Click(); });
    QObject::connect(ValueListEditor1->selectionModel(), &QItemSelectionModel::currentChanged, this,
                     [this](const QModelIndex &current) {
                         if (current.isValid())
                             guarded(desktop_, this, [&] {
                                 ValueListEditor1SelectCell(current.column(), current.row() + 1);
                             });
                         statusPanel_->askSoon();
                     });
}

TForm1::~TForm1() = default;

int TForm1::currentServerRow() const
{
    const QModelIndex current = ValueListEditor1->currentIndex();
    return current.isValid() ? current.row() + 1 : 1;
}

// Preparation: a failed step ends it, and the window opens as far as it got.
void TForm1::FormCreate()
{
    testLanguage();
    readConfigSettings();
    loadMutationCatalogue();
    readSavedValues();
    loadServerList();
    fillVersionLabels();
    closeSettings();
    selectFirstMode();
    fillInitialMaps();
}

void TForm1::testLanguage()
{
    if (isDirectory(russianLanguageFolder()))
        return;
    state_.englishInterface = true;
    applyRelabelling(this, mainWindowRelabelling());
    statusPanel_->setEnglish(true);
}

bool TForm1::settingsTabVisible() const
{
    return PageControl1->isTabVisible(PageControl1->indexOf(TabSheet3));
}

ConfigSettings TForm1::configFromControls() const
{
    ConfigSettings settings;
    settings.showSettings = settingsTabVisible();
    settings.showUpdate = !Label16->isHidden();
    settings.addServerEnabled = Button2->isEnabled();
    settings.clearListEnabled = Button3->isEnabled();
    settings.changeServerEnabled = Button6->isEnabled();
    settings.console = CheckBox1->isChecked();
    settings.lan = CheckBox2->isChecked();
    settings.autoExit = CheckBox3->isChecked();
    settings.noIntro = CheckBox6->isChecked();
    settings.lobby = CheckBox7->isChecked();
    settings.mutationsMod = state_.mutationsMod;
    settings.extraParameters = Edit5->text();
    settings.gameExe = state_.gameExe;
    settings.updateUrl = state_.updateUrl;
    return settings;
}

SavedValues TForm1::savedFromControls() const
{
    SavedValues values;
    values.difficulty = ComboBox3->currentIndex();
    values.person = ComboBox4->currentIndex();
    values.port = Edit1->text();
    values.slots = Edit2->text();
    return values;
}

void TForm1::readConfigSettings()
{
    settingsFile_.emplace(IniFile(settingsFile()));
    ConfigSettings settings = configFromControls();
    corvane::readConfigSettings(*settingsFile_, settings);

    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet3), settings.showSettings);
    Label16->setVisible(settings.showUpdate);
    Button2->setEnabled(settings.addServerEnabled);
    Button3->setEnabled(settings.clearListEnabled);
    Button6->setEnabled(settings.changeServerEnabled);
    CheckBox1->setChecked(settings.console);
    CheckBox2->setChecked(settings.lan);
    CheckBox3->setChecked(settings.autoExit);
    CheckBox6->setChecked(settings.noIntro);
    CheckBox7->setChecked(settings.lobby);
    state_.mutationsMod = settings.mutationsMod;
    Edit5->setText(settings.extraParameters);
    state_.gameExe = settings.gameExe;
    state_.updateUrl = settings.updateUrl;
}

void TForm1::loadMutationCatalogue()
{
    ComboBox1->setEnabled(false);
    const MutationFiles files = mutationFiles(state_.mutationsMod, state_.englishInterface);
    ValueListEditor3.load(files.list);
    Memo3.load(files.index);
    refillMutationList();
    warnIfLineCountsDiffer({files.list, ValueListEditor3.count()}, {files.index, Memo3.lineCount()});
}

void TForm1::warnIfLineCountsDiffer(const ListFileLines &first, const ListFileLines &second)
{
    if (const std::optional<QString> text = lineCounts_.check(first, second, state_.englishInterface))
        desktop_.showMessage(this, *text, desktop_.applicationTitle(), MessageIcon::Warning);
}

void TForm1::refillMutationList()
{
    shownMutations_ = ValueListEditor3.entries();
    ComboBox1->clear();
    for (const QString &entry : ValueListEditor3.entries())
        ComboBox1->addItem(KeyValueList::nameOf(entry));
    ComboBox1->setCurrentIndex(0);
    ComboBox1Change();
}

void TForm1::readSavedValues()
{
    SavedValues values = savedFromControls();
    corvane::readSavedValues(*settingsFile_, values);

    // An index the list cannot show leaves it without a selection.
    auto select = [](QComboBox *list, int index) {
        list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
    };
    select(ComboBox3, values.difficulty);
    select(ComboBox4, values.person);
    Edit1->setText(values.port);
    Edit2->setText(values.slots);
    savedValuesRead_ = true;
}

void TForm1::loadServerList()
{
    servers_.load();
}

// The version file is only shown, so a file that cannot be read or is too
// short is reported once and the start-up goes on; a label it cannot fill
// reads as unknown.
void TForm1::fillVersionLabels()
{
    const QString unknown = state_.englishInterface ? QStringLiteral("Unknown")
                                                    : QStringLiteral("Неопределено");
    if (!isFile(gameVersionFile())) {
        Label11->setText(unknown);
        return;
    }
    try {
        ValueListEditor2.load(gameVersionFile());
    } catch (const Failure &failure) {
        ValueListEditor2.clear();
        Label11->setText(unknown);
        Label17->setText(unknown);
        showErrorBox(desktop_, this, failure.text());
        return;
    }
    bool reported = false;
    const auto fill = [&](QLabel *label, int row) {
        try {
            label->setText(ValueListEditor2.cell(1, row));
        } catch (const Failure &failure) {
            label->setText(unknown);
            if (!std::exchange(reported, true))
                showErrorBox(desktop_, this, failure.text());
        }
    };
    fill(Label11, 7);
    fill(Label17, 6);
}

void TForm1::closeSettings()
{
    settingsFile_.reset();
}

void TForm1::selectFirstMode()
{
    // From code: the mode switch does not run, so the mutation list stays disabled.
    ComboBox5->setCurrentIndex(0);
    shownMode_ = 0;
}

void TForm1::fillInitialMaps()
{
    showMapLists(readMapLists(gameModes().front().stem));
}

TForm1::MapLists TForm1::readMapLists(const QString &stem) const
{
    MapLists lists;
    lists.displayFile = displayMapFile(stem, state_.englishInterface);
    lists.internalFile = internalMapFile(stem);
    lists.names = readListFile(lists.displayFile);
    lists.internalText = readListText(lists.internalFile);
    return lists;
}

void TForm1::showMapLists(const MapLists &lists)
{
    ComboBox2->clear();
    ComboBox2->addItems(lists.names);
    Memo1.setText(lists.internalText);
    ComboBox2->setCurrentIndex(lists.names.isEmpty() ? -1 : 0);
    warnIfLineCountsDiffer({lists.displayFile, lists.names.size()},
                           {lists.internalFile, Memo1.lineCount()});
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        guarded(desktop_, this, [this] { FormShow(); });
}

void TForm1::FormShow()
{
    if (state_.englishInterface && dialogs_)
        dialogs_->relabelDialogs();
}

// A save that fails is followed by a choice: try again, close without
// saving (what is on disk stays), or cancel and keep the window open.
void TForm1::closeEvent(QCloseEvent *event)
{
    while (!guarded(desktop_, this, [this] { FormClose(); })) {
        const Answer answer = desktop_.ask(
            this, saveFailedQuestion(state_.englishInterface, desktop_.applicationTitle()));
        if (answer == Answer::Second)
            break;
        if (answer == Answer::Cancel) {
            event->ignore();
            return;
        }
    }
    event->accept();
    Q_EMIT closed();
}

void TForm1::FormClose()
{
    const IniFile file(settingsFile());
    writeConfigSettings(file, configFromControls());
    if (savedValuesRead_)
        writeSavedValues(file, savedFromControls());
    if (servers_.inSyncWithFile())
        servers_.save();
}

// Both of the mode's files are read before anything changes: when one cannot
// be read, the previous mode stays selected with its lists, its map and the
// mutation list as it was, so the window never shows one mode and starts
// another. Mutations reads Campaign's lists and enables the mutation list.
void TForm1::ComboBox5Change()
{
    const GameMode *mode = findGameMode(ComboBox5->currentText());
    if (!mode) {
        ComboBox1->setEnabled(false);
        shownMode_ = ComboBox5->currentIndex();
        return;
    }
    MapLists lists;
    try {
        lists = readMapLists(mode->stem);
    } catch (...) {
        ComboBox5->setCurrentIndex(shownMode_);
        throw;
    }
    shownMode_ = ComboBox5->currentIndex();
    ComboBox1->setEnabled(mode->id == GameModeId::Mutations);
    showMapLists(lists);
}

void TForm1::ComboBox1Change()
{
    const int index = ComboBox1->currentIndex();
    const QStringList &entries = ValueListEditor3.entries();
    setPlainTextFitted(Label13, index >= 0 && index < entries.size()
                                    ? excerpt(KeyValueList::valueOf(entries.at(index)))
                                    : QString());
}

StartOptions TForm1::startOptions() const
{
    StartOptions options;
    options.console = CheckBox1->isChecked();
    options.noIntro = CheckBox6->isChecked();
    options.lan = CheckBox2->isChecked();
    options.lobby = CheckBox7->isChecked();
    options.extra = Edit5->text();
    return options;
}

// A start that fails is reported by the error box, and the launcher then
// stays open instead of closing itself.
void TForm1::launchGame(const QString &program, const QString &parameters)
{
    desktop_.startProgram(this, program, parameters);
    if (CheckBox3->isChecked())
        close();
}

// Nothing starts while a field holds what the game could not take or a piece
// of the command line is missing.
bool TForm1::refused(const std::optional<LaunchRefusal> &refusal)
{
    if (!refusal)
        return false;
    if (refusal->box == LaunchRefusal::Box::Error)
        throw Failure(refusal->text);
    showWarning(desktop_, this, refusal->text, state_.englishInterface);
    return true;
}

void TForm1::Button1Click()
{
    const QString program = gameExecutable(state_.gameExe);
    CreateServerInputs inputs;
    const GameMode *mode = findGameMode(ComboBox5->currentText());
    if (mode && mode->id != GameModeId::Mutations)
        inputs.modePiece = mode->commandPiece;
    inputs.mapLine = ComboBox2->currentIndex();
    inputs.mapName = Memo1.line(inputs.mapLine);
    inputs.mapFile = shownFileName(internalMapFile(mode ? mode->stem : gameModes().front().stem));
    inputs.mutationListEnabled = ComboBox1->isEnabled();
    inputs.mutationLine = ComboBox1->currentIndex();
    inputs.mutationIndexLine = Memo3.line(inputs.mutationLine);
    inputs.mutationIndexFile =
        shownFileName(mutationFiles(state_.mutationsMod, state_.englishInterface).index);
    inputs.difficultyLabel = ComboBox3->currentText();
    inputs.port = Edit1->text();
    inputs.slots = Edit2->text();
    inputs.password = Edit3->text();
    inputs.options = startOptions();
    if (refused(checkCreateServer(inputs, state_.englishInterface)))
        return;
    launchGame(program, createServerParameters(inputs));
}

void TForm1::Label16Click()
{
    if (update_)
        return;
    if (!IdHTTP1)
        IdHTTP1 = std::make_unique<HttpClient>(networkTransport(state_.englishInterface));
    update_ = new UpdateProgress(*IdHTTP1, state_.updateUrl, state_.englishInterface, this);
    QObject::connect(update_, &UpdateProgress::ended, this, [this] { update_ = nullptr; });
    QObject::connect(update_, &UpdateProgress::failed, this,
                     [this](const QString &error) { showErrorBox(desktop_, this, error); });
    QObject::connect(update_, &UpdateProgress::succeeded, this,
                     [this] { guarded(desktop_, this, [this] { finishUpdate(); }); });
    update_->start();
}

MutationUpdate *TForm1::runningUpdate() const
{
    return update_ ? update_->update() : nullptr;
}

QProgressDialog *TForm1::updateProgress() const
{
    return update_ ? update_->dialog() : nullptr;
}

// After the five files are in: the version check, then the catalogue is
// read again, both files before either list changes, and the mutation list
// refilled when its entries differ from those it shows.
void TForm1::finishUpdate()
{
    const bool english = state_.englishInterface;
    Memo4.load(versionNoteFile());
    if (const std::optional<UpdateMessage> message = newVersionMessage(Memo4.text(), english))
        desktop_.showMessage(this, message->text, message->title, MessageIcon::Information);

    const MutationFiles files = mutationFiles(state_.mutationsMod, english);
    TextLines index;
    index.load(files.index);
    KeyValueList entries;
    entries.load(files.list);
    Memo3 = index;
    ValueListEditor3.setEntries(entries.entries());

    const qsizetype oldCount = ComboBox1->count();
    const qsizetype newCount = ValueListEditor3.count();
    if (ValueListEditor3.entries() != shownMutations_)
        refillMutationList();
    const UpdateMessage message = mutationCountMessage(oldCount, newCount, english);
    desktop_.showMessage(this, message.text, message.title, MessageIcon::Information);
    warnIfLineCountsDiffer({files.list, ValueListEditor3.count()}, {files.index, Memo3.lineCount()});
}

void TForm1::Button4Click()
{
    connectTo(connectAddress(), !Edit7->text().isEmpty());
}

// A server joined from the browser is the one the player chose there: a
// typed address does not stand in for it.
void TForm1::joinListedServer(int row)
{
    ValueListEditor1->setCurrentIndex(servers_.index(row - 1, 0));
    PageControl1->setCurrentWidget(TabSheet2);
    connectTo(servers_.cell(1, row), false);
}

void TForm1::connectTo(const QString &address, bool typed)
{
    const QString program = gameExecutable(state_.gameExe);
    ConnectInputs inputs;
    inputs.password = Edit6->text();
    inputs.options = startOptions();
    inputs.address = address;
    inputs.addressTyped = typed;
    if (refused(checkConnect(inputs, state_.englishInterface)))
        return;
    launchGame(program, connectParameters(inputs));
}

void TForm1::ValueListEditor1SelectCell(int, int row)
{
    servers_.setSelectedRow(row);
}

// Like Add and Change, Clear never writes over a list the start-up could not
// read: the file may hold servers the player has never seen.
void TForm1::Button3Click()
{
    if (!servers_.inSyncWithFile()) {
        const bool english = state_.englishInterface;
        showWarning(desktop_, this,
                    english ? QStringLiteral("The server list could not be read at start, so it "
                                             "is not cleared: servers you have not seen would be "
                                             "lost!")
                            : QStringLiteral("Список серверов не удалось прочитать при запуске, "
                                             "поэтому он не очищается: пропали бы серверы, "
                                             "которых вы не видели!"),
                    english);
        return;
    }
    servers_.clear();
    servers_.save();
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
    desktop_.openUrl(kSupportUrl);
}
