/*
 * Builds the server browser window and keeps its controls, its four lists and the BrowserSettings
 * in settings_ in step. The constructor makes every widget, then runs the set-up steps in a fixed
 * order. addList wires each list: its sort, current row, progress and join or wait requests flow
 * into the window, which re-emits them or refreshes count, status and buttons for the current tab
 * only. Filter text and conditions always go to every list at once. applyingView_ marks settings
 * being pushed into the controls, so the signals this raises update state but do not emit
 * viewChanged. Programmatic shows and hides open or stop every list.
 */
#include "browser/server_browser.h"

#include "browser/history_list.h"
#include "browser/internet_list.h"
#include "browser/lan_list.h"
#include "browser/player_list.h"
#include "browser/saved_list.h"
#include "forms/plain_text.h"
#include "forms/window_setup.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>
#include <array>

namespace corvane {

namespace {

// The game type tags a server puts among its keywords.
constexpr std::array<const char *, 5> kModeTags { "coop", "versus", "survival", "scavenge",
    "realism" };

} // namespace

ServerBrowser::ServerBrowser(const ServerList &list, NetworkTransport &network, QWidget *parent)
    : QWidget(parent, Qt::Window), tabs_(new QTabWidget(this)), filterLabel_(new QLabel(this)),
      filterEdit_(new QLineEdit(this)), notFull_(new QCheckBox(this)),
      notEmpty_(new QCheckBox(this)), noPassword_(new QCheckBox(this)),
      maxPingLabel_(new QLabel(this)), maxPing_(new QSpinBox(this)), modeLabel_(new QLabel(this)),
      mode_(new QComboBox(this)), mapLabel_(new QLabel(this)), map_(new QLineEdit(this)),
      secure_(new QCheckBox(this)), dedicated_(new QCheckBox(this)),
      refresh_(new QPushButton(this)), stop_(new QPushButton(this)), status_(new QLabel(this)),
      players_(new PlayerList(network, this)), count_(new QLabel(this)),
      join_(new QPushButton(this)), wait_(new QPushButton(this)), save_(new QPushButton(this)),
      import_(new QPushButton(this)), export_(new QPushButton(this)), close_(new QPushButton(this)),
      importMenu_(new QMenu(this)), exportMenu_(new QMenu(this)), rowMenu_(new QMenu(this)),
      playersPause_(new QTimer(this))
{
    setObjectName(QStringLiteral("serverBrowser"));
    // The order matters: mode_'s items exist before applySettingsView looks up a mode; the lists
    // exist before layOut uses the Internet key edit and before connectControls connects to it;
    // the menus and lists exist before setTexts names them; applySettingsView runs last, after the
    // connections, so the controls' signals carry the settings into the lists.
    setUpFilterBar();
    makeLists(list, network);
    layOut();
    makeMenus();
    connectControls();
    setTexts();
    applySettingsView();
}

ServerBrowser::~ServerBrowser() = default;

// One list a tab, in BrowserTab's order.
void ServerBrowser::makeLists(const ServerList &list, NetworkTransport &network)
{
    // lists_ must follow BrowserTab's order, because list(tab) indexes lists_ by the enum value.
    saved_ = addList(new SavedList(list, network, this));
    internet_ = addList(new InternetList(network, settings_, this));
    lan_ = addList(new LanList(network, settings_, this));
    history_ = addList(new HistoryList(network, this));
}

template <typename List> List *ServerBrowser::addList(List *list)
{
    lists_.push_back(list);
    // Each list's own default sort is put in settings_ first, so a sort is kept for it even before
    // setSettings is called.
    settings_.setSort(list->name(), list->defaultSort());
    QTableView *table = list->table();
    // Lets eventFilter turn Enter in the table into a join.
    table->installEventFilter(this);
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table, &QWidget::customContextMenuRequested, this, &ServerBrowser::showRowMenu);
    connect(table, &QTableView::doubleClicked, this, &ServerBrowser::join);
    connect(table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
        [this, name = list->name()](int column, Qt::SortOrder order) {
            // A column below 0 means no sort, stored as ascending: column -1 gives {-1, false}.
            settings_.setSort(name, { column, column >= 0 && order == Qt::DescendingOrder });
            // setSortIndicator in applySettingsView raises this signal too; the sort is still
            // stored, but no viewChanged is emitted.
            if (!applyingView_)
                Q_EMIT viewChanged();
        });
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        &ServerBrowser::currentChanged);
    connect(&list->rows(), &ServerRows::progressed, this, [this, list] {
        // A tab in the background makes progress silently; tabShown refreshes count and status
        // when it comes to the front.
        if (list == &current()) {
            updateCount();
            updateStatus();
        }
    });
    // A row's data, such as its player count, decides whether Wait is enabled, so button states
    // are checked again.
    connect(&list->rows(), &QAbstractItemModel::dataChanged, this, &ServerBrowser::updateButtons);
    connect(list, &BrowserList::changed, this, [this] {
        updateStatus();
        updateButtons();
    });
    connect(list, &BrowserList::joinRequested, this, &ServerBrowser::joinRequested);
    connect(list, &BrowserList::waitRequested, this, &ServerBrowser::waitRequested);
    connect(list, &BrowserList::joinAddressRequested, this, &ServerBrowser::joinAddressRequested);
    connect(list, &BrowserList::waitAddressRequested, this, &ServerBrowser::waitAddressRequested);
    // Tab titles stay empty until setTexts.
    tabs_->addTab(list->page(), QString());
    return list;
}

void ServerBrowser::setUpFilterBar()
{
    // These labels show text that can come from servers and sources, so it is never read as rich
    // text.
    for (QLabel *label : { filterLabel_, count_, status_, maxPingLabel_, modeLabel_, mapLabel_ })
        label->setTextFormat(Qt::PlainText);
    filterLabel_->setBuddy(filterEdit_);
    filterEdit_->setClearButtonEnabled(true);
    // 0 is the spin box minimum, which setTexts shows as the special "any" value.
    maxPing_->setRange(0, 999);
    maxPing_->setSingleStep(25);
    maxPingLabel_->setBuddy(maxPing_);
    modeLabel_->setBuddy(mode_);
    // The sources take a whole map name; only what map names are made of can be typed.
    map_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[A-Za-z0-9_.\\-]{0,%1}").arg(kMaxMapFilter)), map_));
    map_->setMaxLength(kMaxMapFilter);
    map_->setClearButtonEnabled(true);
    mapLabel_->setBuddy(map_);
    // Item 0 carries empty data (any mode); items 1 to 5 carry the tags in kModeTags order. The
    // texts are set in setTexts.
    for (int i = 0; i <= int(kModeTags.size()); ++i)
        mode_->addItem(
            QString(), i == 0 ? QString() : QString::fromLatin1(kModeTags[std::size_t(i - 1)]));
    // Stays disabled until updateStatus finds a search or queries running.
    stop_->setEnabled(false);
}

void ServerBrowser::layOut()
{
    tabs_->setDocumentMode(true);

    auto *top = new QHBoxLayout;
    top->addWidget(filterLabel_);
    top->addWidget(filterEdit_, 1);
    top->addSpacing(12);
    top->addWidget(mapLabel_);
    top->addWidget(map_);
    top->addWidget(refresh_);
    top->addWidget(stop_);

    auto *conditions = new QHBoxLayout;
    conditions->addWidget(notFull_);
    conditions->addWidget(notEmpty_);
    conditions->addWidget(noPassword_);
    conditions->addWidget(secure_);
    conditions->addWidget(dedicated_);
    conditions->addSpacing(12);
    conditions->addWidget(maxPingLabel_);
    conditions->addWidget(maxPing_);
    conditions->addSpacing(12);
    conditions->addWidget(modeLabel_);
    conditions->addWidget(mode_);
    conditions->addStretch(1);

    auto *listArea = new QWidget(this);
    auto *listLayout = new QVBoxLayout(listArea);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(tabs_, 1);
    listLayout->addWidget(status_);

    auto *split = new QSplitter(Qt::Vertical, this);
    split->addWidget(listArea);
    split->addWidget(players_);
    // The lists get three parts of the height, the player list one.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(count_, 1);
    bottom->addWidget(join_);
    bottom->addWidget(wait_);
    bottom->addWidget(save_);
    bottom->addSpacing(12);
    bottom->addWidget(import_);
    bottom->addWidget(export_);
    bottom->addSpacing(12);
    bottom->addWidget(close_);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(conditions);
    layout->addWidget(split, 1);
    layout->addLayout(bottom);
    resize(940, 600);
    // From the keyboard, the key comes right after the search buttons.
    setTabOrder(stop_, internet_->keyEdit());
}

void ServerBrowser::makeMenus()
{
    // Menu texts are filled in by setTexts.
    importPlatform_ = importMenu_->addAction(QString());
    importFile_ = importMenu_->addAction(QString());
    exportAll_ = exportMenu_->addAction(QString());
    exportSelected_ = exportMenu_->addAction(QString());
    import_->setMenu(importMenu_);
    export_->setMenu(exportMenu_);
    joinAction_ = rowMenu_->addAction(QString());
    waitAction_ = rowMenu_->addAction(QString());
    saveAction_ = rowMenu_->addAction(QString());
    copyAction_ = rowMenu_->addAction(QString());
}

void ServerBrowser::connectControls()
{
    playersPause_->setSingleShot(true);
    // currentChanged restarts this timer, so while the player moves quickly through the rows,
    // players are asked only for the row where the selection stays for 300 ms.
    playersPause_->setInterval(300);
    connect(playersPause_, &QTimer::timeout, this, [this] {
        const ServerRows::Row *server = currentServer();
        // No current row, or a blank address, leaves nothing to ask, so the old players are
        // cleared.
        if (!server || server->address.trimmed().isEmpty()) {
            players_->clear();
            return;
        }
        players_->ask(server->address, server->shownName());
    });

    connect(filterEdit_, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Every list gets the words, so switching tabs keeps the same filter.
        for (BrowserList *list : lists_)
            list->filter().setFilterWords(text);
        settings_.filterText = text;
        if (!applyingView_)
            Q_EMIT viewChanged();
    });
    // Every condition control goes through conditionsChanged, which reads all of them again.
    for (QCheckBox *box : { notFull_, notEmpty_, noPassword_, secure_, dedicated_ })
        connect(box, &QCheckBox::toggled, this, &ServerBrowser::conditionsChanged);
    connect(map_, &QLineEdit::textChanged, this, &ServerBrowser::conditionsChanged);
    // Enter asks a source that takes the map again.
    connect(map_, &QLineEdit::returnPressed, this, [this] {
        // On other tabs Enter in the map field does nothing.
        if (current().searchesByMap())
            refresh();
    });
    connect(maxPing_, &QSpinBox::valueChanged, this, &ServerBrowser::conditionsChanged);
    connect(mode_, &QComboBox::currentIndexChanged, this, &ServerBrowser::conditionsChanged);
    connect(internet_, &InternetList::keyChanged, this, &ServerBrowser::keyChanged);
    connect(internet_, &InternetList::keyHelpRequested, this, &ServerBrowser::keyHelpRequested);
    connect(tabs_, &QTabWidget::currentChanged, this, &ServerBrowser::tabShown);
    connect(refresh_, &QPushButton::clicked, this, &ServerBrowser::refresh);
    connect(stop_, &QPushButton::clicked, this, &ServerBrowser::stop);
    connect(join_, &QPushButton::clicked, this, &ServerBrowser::join);
    connect(wait_, &QPushButton::clicked, this, &ServerBrowser::waitForSlot);
    connect(save_, &QPushButton::clicked, this, &ServerBrowser::saveServer);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    connect(importPlatform_, &QAction::triggered, this, &ServerBrowser::importPlatformRequested);
    connect(importFile_, &QAction::triggered, this, &ServerBrowser::importFileRequested);
    // An empty list stands for the whole list.
    connect(exportAll_, &QAction::triggered, this, [this] { Q_EMIT exportRequested({}); });
    connect(exportSelected_, &QAction::triggered, this,
        [this] { Q_EMIT exportRequested(selectedListRows()); });
    // Selected rows always come from the Saved tab, whatever tab is current; the action is enabled
    // afresh each time the menu opens.
    connect(exportMenu_, &QMenu::aboutToShow, this,
        [this] { exportSelected_->setEnabled(!selectedListRows().isEmpty()); });
    connect(joinAction_, &QAction::triggered, this, &ServerBrowser::join);
    connect(waitAction_, &QAction::triggered, this, &ServerBrowser::waitForSlot);
    connect(saveAction_, &QAction::triggered, this, &ServerBrowser::saveServer);
    connect(copyAction_, &QAction::triggered, this, &ServerBrowser::copyAddress);
}

void ServerBrowser::setTexts()
{
    setWindowTitle(tr("Браузер серверов"));
    // Tab index and lists_ index match, because each list was added as a tab in turn.
    for (int tab = 0; tab < int(lists_.size()); ++tab)
        tabs_->setTabText(tab, lists_[std::size_t(tab)]->title());
    filterLabel_->setText(tr("&Фильтр:"));
    filterEdit_->setPlaceholderText(tr("Название, карта или адрес"));
    notFull_->setText(tr("Не заполненные"));
    notEmpty_->setText(tr("Не пустые"));
    noPassword_->setText(tr("Без пароля"));
    maxPingLabel_->setText(tr("Пинг до:"));
    maxPing_->setSpecialValueText(tr("любой"));
    maxPing_->setSuffix(tr(" мс"));
    modeLabel_->setText(tr("Режим:"));
    mapLabel_->setText(tr("Ка&рта:"));
    map_->setPlaceholderText(tr("например, c2m1_highway"));
    // Room for the example and the clear button, in either language.
    map_->setMinimumWidth(map_->fontMetrics().horizontalAdvance(map_->placeholderText()) + 40);
    map_->setToolTip(tr("Полное имя карты; Enter на вкладке «Интернет» ищет серверы с ней"));
    secure_->setText(tr("Только VAC"));
    secure_->setToolTip(tr("Только серверы под защитой VAC"));
    dedicated_->setText(tr("Только выделенные"));
    dedicated_->setToolTip(tr("Только выделенные серверы, без серверов на компьютерах игроков"));
    // Six texts, one per mode_ item: "any" first, then the modes in kModeTags order; the loop
    // stops at whichever count is smaller.
    const QString modes[] = { tr("любой"), tr("Кампания"), tr("Сражение"), tr("Выживание"),
        tr("Сбор"), tr("Реализм") };
    for (int i = 0; i < mode_->count() && i < int(std::size(modes)); ++i)
        mode_->setItemText(i, modes[i]);
    refresh_->setText(tr("Обновить"));
    refresh_->setToolTip(tr("Опросить все серверы снова"));
    stop_->setText(tr("Стоп"));
    stop_->setToolTip(tr("Прекратить поиск и опрос"));
    join_->setText(tr("Подключиться"));
    wait_->setText(tr("Подключиться, когда будет место"));
    wait_->setToolTip(tr("Опрашивать заполненный сервер и подключиться, как только "
                         "освободится место"));
    save_->setText(tr("В список"));
    save_->setToolTip(tr("Добавить сервер в сохранённые"));
    import_->setText(tr("Импорт"));
    export_->setText(tr("Экспорт"));
    close_->setText(tr("Закрыть"));
    importPlatform_->setText(tr("Избранное и история Steam…"));
    importFile_->setText(tr("Файл со строками «имя=адрес»…"));
    exportAll_->setText(tr("Весь список…"));
    exportSelected_->setText(tr("Выбранные серверы…"));
    joinAction_->setText(tr("Подключиться"));
    waitAction_->setText(tr("Подключиться, когда будет место"));
    saveAction_->setText(tr("Добавить в сохранённые"));
    copyAction_->setText(tr("Копировать адрес"));
    padButtons(this);
    updateCount();
    updateStatus();
}

void ServerBrowser::setQueryTimeout(std::chrono::milliseconds timeout)
{
    for (BrowserList *list : lists_)
        list->rows().query().setTimeout(timeout);
    players_->setTimeout(timeout);
}

void ServerBrowser::setSettings(const BrowserSettings &settings)
{
    // settings_ is replaced before any list is told settingsChanged.
    settings_ = settings;
    for (BrowserList *list : lists_) {
        // Every list's sort is kept, the list's own order when none came.
        settings_.setSort(list->name(), settings.sortOf(list->name()));
        // The cap on queries at a time applies to every list's query.
        list->rows().query().setMaxInFlight(settings.maxQueries);
        list->settingsChanged();
    }
    applySettingsView();
}

QStringList ServerBrowser::listNames() const
{
    QStringList names;
    for (const BrowserList *list : lists_)
        names.append(list->name());
    return names;
}

void ServerBrowser::applySettingsView()
{
    // Each control set below fires its change signal, which updates the lists and settings_; the
    // flag stops those signals from emitting viewChanged.
    applyingView_ = true;
    // A copy: each control set rewrites settings_ from the controls.
    const RowConditions conditions = settings_.conditions;
    filterEdit_->setText(settings_.filterText);
    notFull_->setChecked(conditions.notFull);
    notEmpty_->setChecked(conditions.notEmpty);
    noPassword_->setChecked(conditions.noPassword);
    secure_->setChecked(conditions.secure);
    dedicated_->setChecked(conditions.dedicated);
    map_->setText(conditions.map);
    maxPing_->setValue(conditions.maxPingMs);
    const int mode = mode_->findData(conditions.mode);
    // A mode not among the items falls back to item 0, any mode.
    mode_->setCurrentIndex(mode < 0 ? 0 : mode);
    // Qt emits no change signal when a control already holds the value, so the filter and
    // conditions are also set on each list directly.
    for (BrowserList *list : lists_) {
        const BrowserSettings::Sort sort = settings_.sortOf(list->name());
        list->filter().setFilterWords(settings_.filterText);
        list->filter().setConditions(conditions);
        // This raises sortIndicatorChanged, whose handler stores the same sort again in settings_.
        list->table()->horizontalHeader()->setSortIndicator(
            sort.column, sort.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    }
    applyingView_ = false;
}

void ServerBrowser::conditionsChanged()
{
    // The whole set is rebuilt from the controls, so each change sends every condition again.
    RowConditions conditions;
    conditions.notFull = notFull_->isChecked();
    conditions.notEmpty = notEmpty_->isChecked();
    conditions.noPassword = noPassword_->isChecked();
    conditions.maxPingMs = maxPing_->value();
    // Item 0's empty data means no mode condition.
    conditions.mode = mode_->currentData().toString();
    // Surrounding spaces are dropped before the map is compared.
    conditions.map = map_->text().trimmed();
    conditions.secure = secure_->isChecked();
    conditions.dedicated = dedicated_->isChecked();
    for (BrowserList *list : lists_)
        list->filter().setConditions(conditions);
    settings_.conditions = conditions;
    if (!applyingView_)
        Q_EMIT viewChanged();
}

void ServerBrowser::keyChanged(const QString &key)
{
    settings_.webApiKey = key;
    // The key now comes from what the player typed, so the unreadable mark is cleared.
    settings_.webApiKeyUnreadable = false;
    Q_EMIT webApiKeyChanged(key);
}

void ServerBrowser::setHistory(PlayHistory *history)
{
    history_->setHistory(history);
}

ServerRows &ServerBrowser::rows()
{
    return saved_->rows();
}

ServerFilter &ServerBrowser::filter()
{
    return saved_->filter();
}

QTableView *ServerBrowser::table() const
{
    return saved_->table();
}

BrowserList &ServerBrowser::list(BrowserTab tab) const
{
    return *lists_.at(std::size_t(tab));
}

ServerRows &ServerBrowser::rowsOf(BrowserTab tab)
{
    return list(tab).rows();
}

ServerFilter &ServerBrowser::filterOf(BrowserTab tab)
{
    return list(tab).filter();
}

QTableView *ServerBrowser::tableOf(BrowserTab tab) const
{
    return list(tab).table();
}

MasterServerSource &ServerBrowser::masterSource()
{
    return internet_->masterSource();
}

WebApiSource &ServerBrowser::webApiSource()
{
    return internet_->webApiSource();
}

LanSearch &ServerBrowser::lanSearch()
{
    return lan_->lanSearch();
}

QLineEdit *ServerBrowser::keyEdit() const
{
    return internet_->keyEdit();
}

LinkLabel *ServerBrowser::keyHelp() const
{
    return internet_->keyHelp();
}

BrowserTab ServerBrowser::currentTab() const
{
    // currentIndex is -1 when no tab is current; the clamp turns it into Saved (0), and any index
    // past the last list into the last list.
    return BrowserTab(std::clamp(tabs_->currentIndex(), 0, int(lists_.size()) - 1));
}

void ServerBrowser::showTab(BrowserTab tab)
{
    tabs_->setCurrentIndex(int(tab));
}

BrowserList &ServerBrowser::current() const
{
    return list(currentTab());
}

// A tab searches when first shown in an opening of the window.
void ServerBrowser::tabShown()
{
    // A tab shown while the window is hidden does not search; showEvent calls this again on
    // opening.
    if (isVisible())
        current().shown();
    // The previous tab's server is no longer current, so its players go.
    players_->clear();
    updateButtons();
    updateCount();
    updateStatus();
}

QString ServerBrowser::countText() const
{
    return count_->text();
}

QString ServerBrowser::sourceText() const
{
    return status_->text();
}

void ServerBrowser::updateCount()
{
    const BrowserList &shown = current();
    const ServerRows &rows = shown.rows();
    const int total = rows.rowCount();
    const int waiting = rows.waitingCount();
    // %n picks the plural form for each count.
    QString text
        = tr("Серверов: %n", nullptr, total) + tr(", ответили: %n", nullptr, rows.answeredCount());
    // Waiting rows are counted only while the window is open and on a list that shows them.
    if (waiting > 0 && isVisible() && shown.showsWaiting())
        text += tr(", ждём: %n", nullptr, waiting);
    // Rows left out by filter words or conditions: 50 rows with 42 shown reports 8 hidden.
    const int hidden = total - shown.filter().rowCount();
    if (hidden > 0)
        text += tr(", скрыто фильтром: %n", nullptr, hidden);
    count_->setText(text);
}

void ServerBrowser::setNetworkMissing(const QString &reason)
{
    networkMissing_ = reason;
    setPlainToolTip(status_, reason);
    updateStatus();
}

void ServerBrowser::updateStatus()
{
    const BrowserList &shown = current();
    // A missing network module overrides every tab's own status, and the line is then always
    // visible.
    if (networkMissing_.isEmpty()) {
        status_->setText(shown.statusText());
        status_->setVisible(shown.showsStatus());
    } else {
        status_->setText(tr("Сеть недоступна: сетевой модуль не загружен"));
        status_->setVisible(true);
    }
    // Stop stays enabled while either the source search or the server queries run.
    stop_->setEnabled(shown.isSearching() || shown.rows().query().isActive());
}

const ServerRows::Row *ServerBrowser::currentServer() const
{
    const int row = currentRow();
    // currentRow already maps through the filter, so the row is read from the rows model.
    return row >= 0 ? &current().rows().row(row) : nullptr;
}

int ServerBrowser::currentRow() const
{
    const QModelIndex index = current().table()->currentIndex();
    // The table shows filtered rows; mapToSource turns a view row into the rows-model row.
    return index.isValid() ? current().filter().mapToSource(index).row() : -1;
}

bool ServerBrowser::selectListRow(int listRow)
{
    return saved_->selectListRow(listRow);
}

QList<int> ServerBrowser::selectedListRows() const
{
    return saved_->selectedListRows();
}

void ServerBrowser::refresh()
{
    current().refresh();
    // Refresh also asks the current server's players again.
    players_->askAgain();
    updateStatus();
}

void ServerBrowser::stop()
{
    current().stop();
    updateCount();
    updateStatus();
}

void ServerBrowser::join()
{
    const ServerRows::Row *server = currentServer();
    // A row with a blank address cannot be joined.
    if (server && !server->address.trimmed().isEmpty())
        current().join(*server);
}

void ServerBrowser::waitForSlot()
{
    const ServerRows::Row *server = currentServer();
    // Waiting for a slot only makes sense on a full server.
    if (server && server->isFull())
        current().waitForSlot(*server);
}

void ServerBrowser::saveServer()
{
    const ServerRows::Row *server = currentServer();
    // On tabs that do not offer saving (the Saved tab), no save is requested.
    if (server && current().offersSave() && !server->address.trimmed().isEmpty())
        Q_EMIT saveRequested(server->address, server->shownName());
}

void ServerBrowser::copyAddress()
{
    if (const ServerRows::Row *server = currentServer(); server && !server->address.isEmpty())
        QGuiApplication::clipboard()->setText(server->address);
}

void ServerBrowser::showRowMenu(const QPoint &position)
{
    QTableView *table = current().table();
    const QModelIndex index = table->indexAt(position);
    // A right-click away from any row opens no menu.
    if (!index.isValid())
        return;
    // The menu's actions work on the current server, so the clicked row is made current first.
    table->setCurrentIndex(index);
    rowMenu_->popup(table->viewport()->mapToGlobal(position));
}

void ServerBrowser::currentChanged()
{
    updateButtons();
    // Restarts the pause before players are asked.
    playersPause_->start();
}

void ServerBrowser::updateButtons()
{
    const ServerRows::Row *server = currentServer();
    const bool hasAddress = server && !server->address.trimmed().isEmpty();
    const bool offersSave = current().offersSave();
    join_->setEnabled(hasAddress);
    wait_->setEnabled(server && server->isFull());
    save_->setEnabled(hasAddress && offersSave);
    // On tabs that do not offer saving, the button is hidden, not just disabled.
    save_->setVisible(offersSave);
    // The row menu's actions mirror the buttons' states.
    joinAction_->setEnabled(join_->isEnabled());
    waitAction_->setEnabled(wait_->isEnabled());
    saveAction_->setEnabled(save_->isEnabled());
    saveAction_->setVisible(offersSave);
    copyAction_->setEnabled(hasAddress);
}

void ServerBrowser::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, such as restoring a minimized window; only
    // show() and hide() from code count as opening or closing.
    if (!event->spontaneous()) {
        for (BrowserList *list : lists_)
            list->windowOpened();
        // The saved list is asked at every opening; other tabs when shown.
        tabShown();
    }
}

void ServerBrowser::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous()) {
        // Closing stops every list's searching and queries, not just the current tab's.
        for (BrowserList *list : lists_)
            list->stop();
        players_->clear();
        updateCount();
        updateStatus();
    }
}

bool ServerBrowser::eventFilter(QObject *watched, QEvent *event)
{
    // Only the current tab's table is handled; both Return and the keypad Enter join, and
    // returning true keeps the table from also acting on the key.
    if (watched == current().table() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            join();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace corvane
