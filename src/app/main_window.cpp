#include "app/main_window.h"

#include "app/dialog_source.h"
#include "app/relabel.h"
#include "app/server_status_panel.h"
#include "app/update_progress.h"
#include "catalogue/data_files.h"
#include "catalogue/game_modes.h"
#include "common/list_file.h"
#include "forms/art.h"
#include "forms/error_box.h"
#include "forms/window_setup.h"
#include "launch/connect_command.h"
#include "launch/create_server_command.h"
#include "launch/game_executable.h"
#include "maps/add_map_dialog.h"
#include "platform/desktop.h"
#include "platform/file_system.h"
#include "servers/add_server_dialog.h"
#include "servers/edit_server_dialog.h"
#include "settings/launcher_settings.h"
#include "update/http_client.h"
#include "update/update_messages.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QShowEvent>

using namespace corvane;

namespace {

const QString kSupportUrl = QStringLiteral(CORVANE_SUPPORT_URL);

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
    setUpServerGrid();
    setUpServerStatus();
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
    if (isDirectory(desktop_.launcherFolder() + russianLanguageFolder()))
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
    settingsFile_.emplace(IniFile(desktop_.launcherFolder() + settingsFile()));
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
}

void TForm1::refillMutationList()
{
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

void TForm1::fillVersionLabels()
{
    if (!isFile(desktop_.launcherFolder() + gameVersionFile())) {
        Label11->setText(state_.englishInterface ? QStringLiteral("Unknown")
                                                 : QStringLiteral("Неопределено"));
        return;
    }
    ValueListEditor2.load(gameVersionFile());
    Label11->setText(ValueListEditor2.cell(1, 7));
    Label17->setText(ValueListEditor2.cell(1, 6));
}

void TForm1::closeSettings()
{
    settingsFile_.reset();
}

void TForm1::selectFirstMode()
{
    // From code: the mode switch does not run, so the mutation list stays disabled.
    ComboBox5->setCurrentIndex(0);
}

void TForm1::fillInitialMaps()
{
    loadMapLists(gameModes().front().stem);
}

// A failed read leaves the list that was being read as it was: new display
// names may then stand beside the previous mode's internal names.
void TForm1::loadMapLists(const QString &stem)
{
    const QStringList names = readListFile(displayMapFile(stem, state_.englishInterface));
    ComboBox2->clear();
    ComboBox2->addItems(names);
    Memo1.load(internalMapFile(stem));
    ComboBox2->setCurrentIndex(0);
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

void TForm1::closeEvent(QCloseEvent *event)
{
    if (!guarded(desktop_, this, [this] { FormClose(); })) {
        event->ignore();
        return;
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

// Campaign's lists are read before the mutation list is disabled, every
// other mode's after; Mutations reads Campaign's and enables the list.
void TForm1::ComboBox5Change()
{
    const GameMode *mode = findGameMode(ComboBox5->currentText());
    if (mode && mode->id == GameModeId::Campaign)
        loadMapLists(mode->stem);
    ComboBox1->setEnabled(false);
    if (!mode || mode->id == GameModeId::Campaign)
        return;
    loadMapLists(mode->stem);
    if (mode->id == GameModeId::Mutations)
        ComboBox1->setEnabled(true);
}

void TForm1::ComboBox1Change()
{
    const int index = ComboBox1->currentIndex();
    const QStringList &entries = ValueListEditor3.entries();
    Label13->setText(index >= 0 && index < entries.size() ? KeyValueList::valueOf(entries.at(index))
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
    desktop_.startProgram(program, parameters);
    if (CheckBox3->isChecked())
        close();
}

void TForm1::Button1Click()
{
    const QString program = gameExecutable(state_.gameExe);
    CreateServerInputs inputs;
    const GameMode *mode = findGameMode(ComboBox5->currentText());
    if (mode && mode->id != GameModeId::Mutations)
        inputs.modePiece = mode->commandPiece;
    inputs.mapName = Memo1.line(ComboBox2->currentIndex());
    inputs.mutationListEnabled = ComboBox1->isEnabled();
    inputs.mutationIndexLine = Memo3.line(ComboBox1->currentIndex());
    inputs.difficultyLabel = ComboBox3->currentText();
    inputs.port = Edit1->text();
    inputs.slots = Edit2->text();
    inputs.password = Edit3->text();
    inputs.options = startOptions();
    launchGame(program, createServerParameters(inputs));
}

void TForm1::Label16Click()
{
    if (update_)
        return;
    if (!IdHTTP1)
        IdHTTP1 = std::make_unique<HttpClient>();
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
// read again, index first, and the list refilled when the count changed.
void TForm1::finishUpdate()
{
    const bool english = state_.englishInterface;
    Memo4.load(versionNoteFile());
    if (const std::optional<UpdateMessage> message = newVersionMessage(Memo4.text(), english))
        desktop_.showMessage(this, message->text, message->title, MessageIcon::Information);

    const MutationFiles files = mutationFiles(state_.mutationsMod, english);
    Memo3.load(files.index);
    ValueListEditor3.load(files.list);

    const qsizetype oldCount = ComboBox1->count();
    const qsizetype newCount = ValueListEditor3.count();
    if (newCount != oldCount)
        refillMutationList();
    const UpdateMessage message = mutationCountMessage(oldCount, newCount, english);
    desktop_.showMessage(this, message.text, message.title, MessageIcon::Information);
}

void TForm1::Button4Click()
{
    const QString program = gameExecutable(state_.gameExe);
    ConnectInputs inputs;
    inputs.password = Edit6->text();
    inputs.options = startOptions();
    inputs.address = connectAddress();
    launchGame(program, connectParameters(inputs));
}

void TForm1::ValueListEditor1SelectCell(int, int row)
{
    servers_.setSelectedRow(row);
}

void TForm1::Button3Click()
{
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
