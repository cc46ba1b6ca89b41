#include "browser/server_browser.h"

#include "browser/browser_text.h"
#include "browser/play_history.h"
#include "browser/player_list.h"
#include "common/server_address.h"
#include "forms/link_label.h"
#include "forms/window_setup.h"
#include "query/lan_search.h"
#include "query/master_server.h"
#include "query/web_api_source.h"
#include "servers/server_list.h"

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

namespace corvane {

namespace {

// The game type tags a server puts among its keywords.
constexpr std::array<const char *, 5> kModeTags { "coop", "versus", "survival", "scavenge",
    "realism" };

BrowserTab tabAt(int index)
{
    return BrowserTab(std::clamp(index, 0, kBrowserTabCount - 1));
}

// What each tab's settings are kept under.
constexpr std::array<const char *, kBrowserTabCount> kListNames { "saved", "internet", "lan",
    "history" };

QString listName(BrowserTab tab)
{
    return QString::fromLatin1(kListNames[std::size_t(tab)]);
}

} // namespace

ServerBrowser::ServerBrowser(const ServerList &list, NetworkTransport &network, QWidget *parent)
    : QWidget(parent, Qt::Window), list_(list), master_(new MasterServerSource(network, this)),
      webApi_(new WebApiSource(network, this)), lan_(new LanSearch(network, this)),
      tabs_(new QTabWidget(this)), filterLabel_(new QLabel(this)),
      filterEdit_(new QLineEdit(this)), notFull_(new QCheckBox(this)),
      notEmpty_(new QCheckBox(this)), noPassword_(new QCheckBox(this)),
      maxPingLabel_(new QLabel(this)), maxPing_(new QSpinBox(this)), modeLabel_(new QLabel(this)),
      mode_(new QComboBox(this)), mapLabel_(new QLabel(this)), map_(new QLineEdit(this)),
      secure_(new QCheckBox(this)), dedicated_(new QCheckBox(this)),
      refresh_(new QPushButton(this)), stop_(new QPushButton(this)),
      keyLabel_(new QLabel(this)), keyEdit_(new QLineEdit(this)), keyHelp_(new LinkLabel(this)),
      status_(new QLabel(this)), players_(new PlayerList(network, this)),
      count_(new QLabel(this)), join_(new QPushButton(this)), wait_(new QPushButton(this)),
      save_(new QPushButton(this)), import_(new QPushButton(this)),
      export_(new QPushButton(this)), close_(new QPushButton(this)), importMenu_(new QMenu(this)),
      exportMenu_(new QMenu(this)), rowMenu_(new QMenu(this)), playersPause_(new QTimer(this))
{
    setObjectName(QStringLiteral("serverBrowser"));
    for (QLabel *label :
        { filterLabel_, count_, status_, maxPingLabel_, modeLabel_, mapLabel_, keyLabel_ })
        label->setTextFormat(Qt::PlainText);
    filterLabel_->setBuddy(filterEdit_);
    filterEdit_->setClearButtonEnabled(true);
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
    for (int i = 0; i <= int(kModeTags.size()); ++i)
        mode_->addItem(QString(), i == 0 ? QString() : QString::fromLatin1(kModeTags[std::size_t(i - 1)]));
    keyEdit_->setEchoMode(QLineEdit::Password);
    keyEdit_->setClearButtonEnabled(true);
    keyLabel_->setBuddy(keyEdit_);
    // Drawn as the launcher's other links are.
    keyHelp_->setCursor(Qt::PointingHandCursor);
    QFont linkFont = keyHelp_->font();
    linkFont.setUnderline(true);
    keyHelp_->setFont(linkFont);
    QPalette linkPalette = keyHelp_->palette();
    linkPalette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    keyHelp_->setPalette(linkPalette);
    stop_->setEnabled(false);

    pages_[0].rows = new ServerRows(list, network, this);
    for (std::size_t i = 1; i < pages_.size(); ++i)
        pages_[i].rows = new ServerRows(network, this);
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        Page &page = pages_[i];
        page.filter = new ServerFilter(page.rows, this);
        page.table = makeTable(page.filter);
        page.table->setColumnHidden(ServerRows::Played, BrowserTab(i) != BrowserTab::History);
        if (BrowserTab(i) == BrowserTab::History) {
            // Room for the time it was played.
            QHeaderView *header = page.table->horizontalHeader();
            header->resizeSection(ServerRows::Name, 200);
            header->resizeSection(ServerRows::Status, 90);
            header->resizeSection(ServerRows::Played, 150);
        }
        const BrowserTab tab = BrowserTab(i);
        connect(page.table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this, tab](int column, Qt::SortOrder order) { sortChanged(tab, column, order); });
        connect(page.rows, &ServerRows::progressed, this, [this, tab] {
            if (tab == currentTab()) {
                updateCount();
                updateStatus();
            }
        });
        connect(page.rows, &QAbstractItemModel::dataChanged, this, &ServerBrowser::updateButtons);
        connect(page.table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ServerBrowser::currentChanged);
    }
    // The History tab lists the latest first until the player sorts.
    for (int i = 0; i < kBrowserTabCount; ++i)
        settings_.setSort(listName(BrowserTab(i)), {});
    settings_.setSort(listName(BrowserTab::History), { ServerRows::Played, true });

    // The Internet tab: the key above its list.
    auto *internet = new QWidget(tabs_);
    auto *keyRow = new QHBoxLayout;
    keyRow->addWidget(keyLabel_);
    keyRow->addWidget(keyEdit_, 1);
    keyRow->addWidget(keyHelp_);
    auto *internetLayout = new QVBoxLayout(internet);
    internetLayout->setContentsMargins(0, 4, 0, 0);
    internetLayout->addLayout(keyRow);
    internetLayout->addWidget(page(BrowserTab::Internet).table, 1);
    tabs_->addTab(page(BrowserTab::Saved).table, QString());
    tabs_->addTab(internet, QString());
    tabs_->addTab(page(BrowserTab::Lan).table, QString());
    tabs_->addTab(page(BrowserTab::History).table, QString());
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
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);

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

    playersPause_->setSingleShot(true);
    playersPause_->setInterval(300);
    connect(playersPause_, &QTimer::timeout, this, [this] {
        const ServerRows::Row *server = currentServer();
        if (!server || server->address.trimmed().isEmpty()) {
            players_->clear();
            return;
        }
        players_->ask(server->address, server->shownName());
    });

    connect(filterEdit_, &QLineEdit::textChanged, this, [this](const QString &text) {
        for (Page &page : pages_)
            page.filter->setFilterWords(text);
        settings_.filterText = text;
        if (!applyingView_)
            Q_EMIT viewChanged();
    });
    for (QCheckBox *box : { notFull_, notEmpty_, noPassword_, secure_, dedicated_ })
        connect(box, &QCheckBox::toggled, this, &ServerBrowser::conditionsChanged);
    connect(map_, &QLineEdit::textChanged, this, &ServerBrowser::conditionsChanged);
    // Enter asks the Internet's source again with the map.
    connect(map_, &QLineEdit::returnPressed, this, [this] {
        if (currentTab() == BrowserTab::Internet)
            refresh();
    });
    connect(maxPing_, &QSpinBox::valueChanged, this, &ServerBrowser::conditionsChanged);
    connect(mode_, &QComboBox::currentIndexChanged, this, &ServerBrowser::conditionsChanged);
    connect(keyEdit_, &QLineEdit::editingFinished, this, [this] {
        const QString key = keyEdit_->text().trimmed();
        if (key == settings_.webApiKey)
            return;
        settings_.webApiKey = key;
        settings_.webApiKeyUnreadable = false;
        Q_EMIT webApiKeyChanged(key);
    });
    connect(keyHelp_, &LinkLabel::clicked, this, &ServerBrowser::keyHelpRequested);
    connect(tabs_, &QTabWidget::currentChanged, this, &ServerBrowser::tabShown);
    connect(refresh_, &QPushButton::clicked, this, &ServerBrowser::refresh);
    connect(stop_, &QPushButton::clicked, this, &ServerBrowser::stop);
    connect(join_, &QPushButton::clicked, this, &ServerBrowser::join);
    connect(wait_, &QPushButton::clicked, this, &ServerBrowser::waitForSlot);
    connect(save_, &QPushButton::clicked, this, &ServerBrowser::saveServer);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    connect(importPlatform_, &QAction::triggered, this, &ServerBrowser::importPlatformRequested);
    connect(importFile_, &QAction::triggered, this, &ServerBrowser::importFileRequested);
    connect(exportAll_, &QAction::triggered, this, [this] { Q_EMIT exportRequested({}); });
    connect(exportSelected_, &QAction::triggered, this,
        [this] { Q_EMIT exportRequested(selectedListRows()); });
    connect(exportMenu_, &QMenu::aboutToShow, this,
        [this] { exportSelected_->setEnabled(!selectedListRows().isEmpty()); });
    connect(joinAction_, &QAction::triggered, this, &ServerBrowser::join);
    connect(waitAction_, &QAction::triggered, this, &ServerBrowser::waitForSlot);
    connect(saveAction_, &QAction::triggered, this, &ServerBrowser::saveServer);
    connect(copyAction_, &QAction::triggered, this, &ServerBrowser::copyAddress);

    const auto sourceConnections = [this](ServerSource *source, BrowserTab tab) {
        connect(source, &ServerSource::found, this,
            [this, tab](const QStringList &addresses) { sourceFound(tab, addresses); });
        connect(source, &ServerSource::finished, this,
            [this, tab](const SourceEnd &end, int count) { sourceFinished(tab, end, count); });
    };
    sourceConnections(master_, BrowserTab::Internet);
    sourceConnections(webApi_, BrowserTab::Internet);
    sourceConnections(lan_, BrowserTab::Lan);

    // A re-read of the list keeps the player on the server they had chosen.
    ServerRows *saved = pages_[0].rows;
    connect(saved, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        const QModelIndex current = table()->currentIndex();
        keptAddress_ = current.isValid()
            ? rows().row(filter().mapToSource(current).row()).address
            : QString();
    });
    connect(saved, &QAbstractItemModel::modelReset, this, [this] {
        for (int shown = 0; shown < filter().rowCount() && !keptAddress_.isEmpty(); ++shown) {
            if (rows().row(filter().rowAt(shown)).address == keptAddress_) {
                table()->setCurrentIndex(filter().index(shown, ServerRows::Name));
                break;
            }
        }
        updateButtons();
    });

    // While open, the window follows the list's changes, asking only new servers.
    auto *follow = new QTimer(this);
    follow->setSingleShot(true);
    follow->setInterval(0);
    connect(follow, &QTimer::timeout, this, [this] {
        if (isVisible())
            rows().followList();
    });
    for (auto signal : { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
        connect(&list_, signal, follow, qOverload<>(&QTimer::start));
    connect(&list_, &QAbstractItemModel::dataChanged, follow, qOverload<>(&QTimer::start));
    connect(&list_, &QAbstractItemModel::modelReset, follow, qOverload<>(&QTimer::start));

    setTexts();
    applySettingsView();
}

ServerBrowser::~ServerBrowser() = default;

QTableView *ServerBrowser::makeTable(ServerFilter *filter)
{
    auto *table = new QTableView(this);
    table->setModel(filter);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    table->setShowGrid(false);
    table->setAlternatingRowColors(true);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(20);
    QHeaderView *header = table->horizontalHeader();
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(ServerRows::Lock, QHeaderView::Fixed);
    header->setStretchLastSection(true);
    // The list's own order until the player sorts.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    table->setSortingEnabled(true);
    const int widths[] = { 24, 230, 130, 100, 60, 160, 120 };
    for (int column = 0; column < int(std::size(widths)); ++column)
        header->resizeSection(column, widths[column]);
    table->installEventFilter(this);
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table, &QWidget::customContextMenuRequested, this, &ServerBrowser::showRowMenu);
    connect(table, &QTableView::doubleClicked, this, &ServerBrowser::join);
    return table;
}

void ServerBrowser::setTexts()
{
    setWindowTitle(tr("Браузер серверов"));
    tabs_->setTabText(int(BrowserTab::Saved), tr("Сохранённые"));
    tabs_->setTabText(int(BrowserTab::Internet), tr("Интернет"));
    tabs_->setTabText(int(BrowserTab::Lan), tr("Локальная сеть"));
    tabs_->setTabText(int(BrowserTab::History), tr("История"));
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
    const QString modes[] = { tr("любой"), tr("Кампания"), tr("Сражение"), tr("Выживание"),
        tr("Сбор"), tr("Реализм") };
    for (int i = 0; i < mode_->count() && i < int(std::size(modes)); ++i)
        mode_->setItemText(i, modes[i]);
    refresh_->setText(tr("Обновить"));
    refresh_->setToolTip(tr("Опросить все серверы снова"));
    stop_->setText(tr("Стоп"));
    stop_->setToolTip(tr("Прекратить поиск и опрос"));
    keyLabel_->setText(tr("&Ключ Web API:"));
    keyEdit_->setPlaceholderText(tr("без ключа список берётся у главного сервера"));
    keyHelp_->setText(tr("Как получить ключ"));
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
    for (Page &page : pages_)
        page.rows->query().setTimeout(timeout);
    players_->setTimeout(timeout);
}

void ServerBrowser::setSettings(const BrowserSettings &settings)
{
    settings_ = settings;
    for (int i = 0; i < kBrowserTabCount; ++i) {
        // Every tab's sort is kept, the list's own order when none came.
        const QString name = listName(BrowserTab(i));
        settings_.setSort(name, settings.sortOf(name));
    }
    for (Page &page : pages_)
        page.rows->query().setMaxInFlight(settings.maxQueries);
    keyEdit_->setText(settings.webApiKey);
    applySettingsView();
}

QStringList ServerBrowser::listNames() const
{
    QStringList names;
    for (int i = 0; i < kBrowserTabCount; ++i)
        names.append(listName(BrowserTab(i)));
    return names;
}

void ServerBrowser::applySettingsView()
{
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
    mode_->setCurrentIndex(mode < 0 ? 0 : mode);
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        const BrowserSettings::Sort sort = settings_.sortOf(listName(BrowserTab(i)));
        pages_[i].filter->setFilterWords(settings_.filterText);
        pages_[i].filter->setConditions(conditions);
        pages_[i].table->horizontalHeader()->setSortIndicator(
            sort.column, sort.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    }
    applyingView_ = false;
}

void ServerBrowser::conditionsChanged()
{
    RowConditions conditions;
    conditions.notFull = notFull_->isChecked();
    conditions.notEmpty = notEmpty_->isChecked();
    conditions.noPassword = noPassword_->isChecked();
    conditions.maxPingMs = maxPing_->value();
    conditions.mode = mode_->currentData().toString();
    conditions.map = map_->text().trimmed();
    conditions.secure = secure_->isChecked();
    conditions.dedicated = dedicated_->isChecked();
    for (Page &page : pages_)
        page.filter->setConditions(conditions);
    settings_.conditions = conditions;
    if (!applyingView_)
        Q_EMIT viewChanged();
}

void ServerBrowser::sortChanged(BrowserTab tab, int column, Qt::SortOrder order)
{
    settings_.setSort(listName(tab), { column, column >= 0 && order == Qt::DescendingOrder });
    if (!applyingView_)
        Q_EMIT viewChanged();
}

void ServerBrowser::setHistory(PlayHistory *history)
{
    if (history_)
        disconnect(history_, nullptr, this, nullptr);
    history_ = history;
    if (history_)
        connect(history_, &PlayHistory::changed, this, [this] {
            if (page(BrowserTab::History).searched)
                showHistory();
        });
}

BrowserTab ServerBrowser::currentTab() const
{
    return tabAt(tabs_->currentIndex());
}

void ServerBrowser::showTab(BrowserTab tab)
{
    tabs_->setCurrentIndex(int(tab));
}

// A tab searches when first shown in an opening of the window.
void ServerBrowser::tabShown()
{
    Page &shown = current();
    if (isVisible() && !shown.searched) {
        shown.searched = true;
        switch (currentTab()) {
        case BrowserTab::Saved:
            rows().refresh();
            break;
        case BrowserTab::Internet:
            searchInternet();
            break;
        case BrowserTab::Lan:
            searchLan();
            break;
        case BrowserTab::History:
            showHistory();
            break;
        }
    }
    players_->clear();
    updateButtons();
    updateCount();
    updateStatus();
}

void ServerBrowser::searchInternet()
{
    Page &internet = page(BrowserTab::Internet);
    master_->stop();
    webApi_->stop();
    internet.rows->clear();
    const QByteArray filter = sourceFilter(settings_.conditions);
    if (!settings_.webApiKey.isEmpty()) {
        const QUrl base(settings_.webApi);
        internet.source = tr("Web API Steam");
        if (!webApiAllowed(base)) {
            internet.status = tr("%1: адрес %2 не годится: нужен https://")
                                  .arg(internet.source,
                                      base.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
            updateStatus();
            return;
        }
        webApi_->setBase(base);
        webApi_->setKey(settings_.webApiKey);
        webApi_->setFilter(filter);
        webApi_->start();
        internet.status = tr("%1: запрос списка…").arg(internet.source);
    } else {
        const std::optional<ServerAddress> master = parseServerAddress(settings_.masterServer);
        internet.source = tr("Главный сервер %1").arg(settings_.masterServer.left(100));
        if (!master) {
            internet.status = tr("%1: адрес не годится").arg(internet.source);
            updateStatus();
            return;
        }
        master_->setMaster(master->host, master->port);
        master_->setFilter(filter);
        master_->start();
        internet.status = tr("%1: запрос списка…").arg(internet.source);
    }
    updateStatus();
    updateButtons();
}

void ServerBrowser::searchLan()
{
    Page &lan = page(BrowserTab::Lan);
    lan_->stop();
    lan.rows->clear();
    const std::optional<QList<quint16>> ports = readLanPorts(settings_.lanPorts);
    lan.source = tr("Локальная сеть");
    if (!ports || ports->isEmpty()) {
        lan.status = tr("%1: порты «%2» не годятся").arg(lan.source, settings_.lanPorts.left(100));
        updateStatus();
        return;
    }
    lan_->setAddress(settings_.lanAddress);
    lan_->setPorts(*ports);
    lan_->start();
    lan.status = tr("%1: поиск серверов…").arg(lan.source);
    updateStatus();
    updateButtons();
}

void ServerBrowser::showHistory()
{
    std::vector<ServerRows::Found> found;
    if (history_) {
        for (const PlayHistory::Entry &entry : history_->entries())
            found.push_back({ entry.address, entry.name, entry.played });
    }
    page(BrowserTab::History).rows->replace(found);
}

void ServerBrowser::sourceFound(BrowserTab tab, const QStringList &addresses)
{
    std::vector<ServerRows::Found> found;
    found.reserve(std::size_t(addresses.size()));
    for (const QString &address : addresses)
        found.push_back({ address, QString(), QDateTime() });
    page(tab).rows->add(found);
}

void ServerBrowser::sourceFinished(BrowserTab tab, const SourceEnd &end, int count)
{
    const QString &name = page(tab).source;
    QString text;
    switch (end.kind) {
    case SourceEnd::Kind::Complete:
        text = name + tr(": найдено серверов: %n", nullptr, count);
        break;
    case SourceEnd::Kind::Cut:
        text = name
            + tr(": список оборван на %n серверах: источник повторяется или слишком длинный",
                nullptr, count);
        break;
    case SourceEnd::Kind::Silent:
        text = tr("%1 не отвечает; главный сервер Valve часто молчит, с ключом Web API список "
                  "берётся у Steam")
                   .arg(name);
        break;
    case SourceEnd::Kind::Stalled:
        text = name + tr(" перестал отвечать; найдено серверов: %n", nullptr, count);
        break;
    case SourceEnd::Kind::Failed:
        text = tr("%1: ошибка: %2").arg(name, end.reason);
        break;
    case SourceEnd::Kind::Broken:
        text = tr("%1: ответ не читается: %2").arg(name, end.reason);
        break;
    case SourceEnd::Kind::Stopped:
        text = name + tr(": остановлено; найдено серверов: %n", nullptr, count);
        break;
    }
    page(tab).status = text;
    updateStatus();
    updateButtons();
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
    const ServerRows &shown = *current().rows;
    const int total = shown.rowCount();
    const int waiting = shown.waitingCount();
    QString text = tr("Серверов: %n", nullptr, total)
        + tr(", ответили: %n", nullptr, shown.answeredCount());
    if (waiting > 0 && isVisible() && (shown.query().isActive() || currentTab() == BrowserTab::Saved))
        text += tr(", ждём: %n", nullptr, waiting);
    const int hidden = total - current().filter->rowCount();
    if (hidden > 0)
        text += tr(", скрыто фильтром: %n", nullptr, hidden);
    count_->setText(text);
}

void ServerBrowser::updateStatus()
{
    const BrowserTab tab = currentTab();
    const bool searching = tab == BrowserTab::Internet
        ? master_->isActive() || webApi_->isActive()
        : tab == BrowserTab::Lan && lan_->isActive();
    QString text = current().status;
    if (searching && current().rows->rowCount() > 0)
        text = current().source + tr(": найдено серверов: %n…", nullptr, current().rows->rowCount());
    status_->setText(text);
    status_->setVisible(tab == BrowserTab::Internet || tab == BrowserTab::Lan);
    stop_->setEnabled(searching || current().rows->query().isActive());
}

const ServerRows::Row *ServerBrowser::currentServer() const
{
    const int row = currentRow();
    return row >= 0 ? &current().rows->row(row) : nullptr;
}

int ServerBrowser::currentRow() const
{
    const QModelIndex index = current().table->currentIndex();
    return index.isValid() ? current().filter->mapToSource(index).row() : -1;
}

bool ServerBrowser::selectListRow(int listRow)
{
    for (int shown = 0; shown < filter().rowCount(); ++shown) {
        if (rows().row(filter().rowAt(shown)).listRow == listRow) {
            table()->setCurrentIndex(filter().index(shown, ServerRows::Name));
            return true;
        }
    }
    return false;
}

QList<int> ServerBrowser::selectedListRows() const
{
    QList<int> listRows;
    const auto &saved = pages_[0];
    for (const QModelIndex &index : saved.table->selectionModel()->selectedRows())
        listRows.append(saved.rows->row(saved.filter->mapToSource(index).row()).listRow);
    std::sort(listRows.begin(), listRows.end());
    return listRows;
}

void ServerBrowser::refresh()
{
    switch (currentTab()) {
    case BrowserTab::Internet:
        searchInternet();
        break;
    case BrowserTab::Lan:
        searchLan();
        break;
    case BrowserTab::History:
        showHistory();
        current().rows->refresh();
        break;
    case BrowserTab::Saved:
        rows().refresh();
        break;
    }
    current().searched = true;
    players_->askAgain();
    updateStatus();
}

void ServerBrowser::stop()
{
    const BrowserTab tab = currentTab();
    if (tab == BrowserTab::Internet) {
        master_->stop();
        webApi_->stop();
    } else if (tab == BrowserTab::Lan) {
        lan_->stop();
    }
    current().rows->stop();
    updateCount();
    updateStatus();
}

void ServerBrowser::join()
{
    const ServerRows::Row *server = currentServer();
    if (!server || server->address.trimmed().isEmpty())
        return;
    if (currentTab() == BrowserTab::Saved)
        Q_EMIT joinRequested(server->listRow);
    else
        Q_EMIT joinAddressRequested(server->address, server->shownName());
}

void ServerBrowser::waitForSlot()
{
    const ServerRows::Row *server = currentServer();
    if (!server || !server->isFull())
        return;
    if (currentTab() == BrowserTab::Saved)
        Q_EMIT waitRequested(server->listRow);
    else
        Q_EMIT waitAddressRequested(server->address, server->shownName());
}

void ServerBrowser::saveServer()
{
    const ServerRows::Row *server = currentServer();
    if (server && currentTab() != BrowserTab::Saved && !server->address.trimmed().isEmpty())
        Q_EMIT saveRequested(server->address, server->shownName());
}

void ServerBrowser::copyAddress()
{
    if (const ServerRows::Row *server = currentServer(); server && !server->address.isEmpty())
        QGuiApplication::clipboard()->setText(server->address);
}

void ServerBrowser::showRowMenu(const QPoint &position)
{
    QTableView *table = current().table;
    const QModelIndex index = table->indexAt(position);
    if (!index.isValid())
        return;
    table->setCurrentIndex(index);
    rowMenu_->popup(table->viewport()->mapToGlobal(position));
}

void ServerBrowser::currentChanged()
{
    updateButtons();
    playersPause_->start();
}

void ServerBrowser::updateButtons()
{
    const ServerRows::Row *server = currentServer();
    const bool hasAddress = server && !server->address.trimmed().isEmpty();
    const bool saved = currentTab() == BrowserTab::Saved;
    join_->setEnabled(hasAddress);
    wait_->setEnabled(server && server->isFull());
    save_->setEnabled(hasAddress && !saved);
    save_->setVisible(!saved);
    joinAction_->setEnabled(join_->isEnabled());
    waitAction_->setEnabled(wait_->isEnabled());
    saveAction_->setEnabled(save_->isEnabled());
    saveAction_->setVisible(!saved);
    copyAction_->setEnabled(hasAddress);
}

void ServerBrowser::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        for (Page &page : pages_)
            page.searched = false;
        // The saved list is asked at every opening; other tabs when shown.
        tabShown();
    }
}

void ServerBrowser::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous()) {
        master_->stop();
        webApi_->stop();
        lan_->stop();
        for (Page &page : pages_)
            page.rows->stop();
        players_->clear();
        updateCount();
        updateStatus();
    }
}

bool ServerBrowser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == current().table && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            join();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace corvane
