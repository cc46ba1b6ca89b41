#include "browser/server_rows.h"

#include "browser/browser_text.h"
#include "common/key_value_list.h"
#include "forms/art.h"
#include "forms/one_line_field.h"
#include "forms/plain_text.h"
#include "servers/server_list.h"

#include <QBrush>
#include <QHash>
#include <QLocale>
#include <QPalette>

#include <algorithm>
#include <limits>

namespace corvane {

namespace {

constexpr int kUnknown = -1;
// Rows without a ping sort after every ping.
constexpr int kNoPing = std::numeric_limits<int>::max();

} // namespace

QString ServerRows::Row::shownName() const
{
    return state == State::Answered ? oneLine(info.name) : oneLine(savedName);
}

ServerRows::ServerRows(const ServerList &list, NetworkTransport &network, QObject *parent)
    : ServerRows(network, parent)
{
    list_ = &list;
}

ServerRows::ServerRows(NetworkTransport &network, QObject *parent)
    : QAbstractTableModel(parent), query_(std::make_unique<ManyServersQuery>(network))
{
    changes_.setSingleShot(true);
    changes_.setInterval(30);
    connect(&changes_, &QTimer::timeout, this, &ServerRows::flushChanges);
    connect(query_.get(), &ManyServersQuery::answered, this,
        [this](int index, const ServerInfo &info, int pingMs) {
            const int at = asked_.at(std::size_t(index));
            Row &row = rows_[std::size_t(at)];
            row.state = State::Answered;
            row.info = info;
            row.pingMs = pingMs;
            markChanged(at);
        });
    connect(query_.get(), &ManyServersQuery::noAnswer, this,
        [this](int index, const QString &, QueryFailure failure) {
            const int at = asked_.at(std::size_t(index));
            Row &row = rows_[std::size_t(at)];
            row.state = State::NoAnswer;
            row.failure = failure;
            markChanged(at);
        });
}

void ServerRows::refresh()
{
    if (list_) {
        rebuild(false);
        return;
    }
    query_->cancel();
    for (Row &row : rows_)
        row.state = State::Asking;
    if (!rows_.empty())
        Q_EMIT dataChanged(index(0, 0), index(int(rows_.size()) - 1, ColumnCount - 1));
    askWaitingRows();
    Q_EMIT progressed();
}

void ServerRows::followList()
{
    if (list_)
        rebuild(true);
}

void ServerRows::stop()
{
    query_->cancel();
    asked_.clear();
}

void ServerRows::clear()
{
    setRows({}, false);
}

void ServerRows::add(const std::vector<Found> &servers)
{
    if (servers.empty())
        return;
    const int first = int(rows_.size());
    QStringList addresses;
    addresses.reserve(qsizetype(servers.size()));
    beginInsertRows(QModelIndex(), first, first + int(servers.size()) - 1);
    for (const Found &found : servers) {
        Row row;
        row.savedName = found.name;
        row.address = found.address;
        row.played = found.played;
        asked_.push_back(int(rows_.size()));
        addresses.append(found.address);
        rows_.push_back(std::move(row));
    }
    endInsertRows();
    // After a stop or a clear the query numbers afresh.
    if (int(asked_.size()) == addresses.size())
        query_->start(addresses);
    else
        query_->append(addresses);
    Q_EMIT progressed();
}

void ServerRows::replace(const std::vector<Found> &servers)
{
    std::vector<Row> rows;
    rows.reserve(servers.size());
    for (const Found &found : servers) {
        Row row;
        row.savedName = found.name;
        row.address = found.address;
        row.played = found.played;
        rows.push_back(std::move(row));
    }
    setRows(std::move(rows), true);
}

void ServerRows::rebuild(bool keepKnown)
{
    std::vector<Row> rows;
    const QStringList &entries = list_->entries();
    rows.reserve(std::size_t(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        Row row;
        row.listRow = int(i) + 1;
        row.savedName = KeyValueList::nameOf(entries.at(i));
        row.address = KeyValueList::valueOf(entries.at(i)).trimmed();
        if (row.savedName.isEmpty() && row.address.isEmpty())
            continue; // a blank line of the file
        rows.push_back(std::move(row));
    }
    setRows(std::move(rows), keepKnown);
}

void ServerRows::setRows(std::vector<Row> rows, bool keepKnown)
{
    query_->cancel();
    asked_.clear();
    QHash<QString, const Row *> known;
    if (keepKnown) {
        for (const Row &row : rows_)
            if (row.state != State::Asking && !known.contains(row.address))
                known.insert(row.address, &row);
    }
    for (Row &row : rows) {
        if (const Row *old = known.value(row.address)) {
            row.state = old->state;
            row.info = old->info;
            row.pingMs = old->pingMs;
            row.failure = old->failure;
        }
    }
    changes_.stop();
    firstChanged_ = lastChanged_ = -1;
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
    askWaitingRows();
    Q_EMIT progressed();
}

void ServerRows::askWaitingRows()
{
    asked_.clear();
    QStringList addresses;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].state != State::Asking)
            continue;
        asked_.push_back(int(i));
        addresses.append(rows_[i].address);
    }
    if (!addresses.isEmpty())
        query_->start(addresses);
}

int ServerRows::answeredCount() const
{
    return int(std::count_if(
        rows_.begin(), rows_.end(), [](const Row &row) { return row.state == State::Answered; }));
}

int ServerRows::waitingCount() const
{
    return int(std::count_if(
        rows_.begin(), rows_.end(), [](const Row &row) { return row.state == State::Asking; }));
}

void ServerRows::markChanged(int row)
{
    firstChanged_ = firstChanged_ < 0 ? row : std::min(firstChanged_, row);
    lastChanged_ = std::max(lastChanged_, row);
    if (!changes_.isActive())
        changes_.start();
}

void ServerRows::flushChanges()
{
    if (firstChanged_ >= 0)
        Q_EMIT dataChanged(index(firstChanged_, 0), index(lastChanged_, ColumnCount - 1));
    firstChanged_ = lastChanged_ = -1;
    Q_EMIT progressed();
}

int ServerRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int ServerRows::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ServerRows::display(const Row &row, int column) const
{
    const bool answered = row.state == State::Answered;
    switch (column) {
    case Name:
        return row.shownName();
    case Map:
        return answered ? oneLine(row.info.map) : QString();
    case Players:
        return answered ? playersText(row.info) : QString();
    case Ping:
        return answered ? tr("%1 мс").arg(row.pingMs) : QString();
    case Address:
        return oneLine(row.address);
    case Played:
        return row.played.isValid()
            ? QLocale().toString(row.played.toLocalTime(), QLocale::ShortFormat)
            : QString();
    case Status:
        switch (row.state) {
        case State::Asking:
            return tr("Опрос…");
        case State::NoAnswer:
            return failureText(row.failure);
        case State::Answered:
            return row.isFull() ? tr("Мест нет") : QString();
        }
        break;
    default:
        break;
    }
    return {};
}

QVariant ServerRows::sortKey(const Row &row, int column) const
{
    const bool answered = row.state == State::Answered;
    switch (column) {
    case Lock:
        return answered ? int(row.info.password) : kUnknown;
    case Players:
        // By players, then by slots.
        return answered ? qint64(row.info.humans()) * 1000 + row.info.maxPlayers : qint64(kUnknown);
    case Ping:
        return answered ? row.pingMs : kNoPing;
    case Played:
        return row.played.isValid() ? row.played.toSecsSinceEpoch() : qint64(0);
    default:
        return display(row, column);
    }
}

QVariant ServerRows::toolTip(const Row &row, int column) const
{
    switch (column) {
    case Lock:
        return row.state == State::Answered && row.info.password ? tr("Нужен пароль") : QVariant();
    case Name: {
        QString text = row.shownName();
        if (row.state == State::Answered && row.info.name != row.savedName)
            text += u'\n' + tr("В списке: %1").arg(oneLine(row.savedName));
        return plainToolTip(text);
    }
    case Players:
        if (row.state == State::Answered)
            return plainToolTip(tr("Игроков: %1, ботов: %2, мест: %3")
                                    .arg(row.info.humans())
                                    .arg(row.info.bots)
                                    .arg(row.info.maxPlayers));
        return {};
    default: {
        const QString text = display(row, column).toString();
        return text.isEmpty() ? QVariant() : plainToolTip(text);
    }
    }
}

QVariant ServerRows::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const Row &row = rows_[std::size_t(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return column == Lock ? QVariant() : display(row, column);
    case kSortRole:
        return sortKey(row, column);
    case Qt::ToolTipRole:
        return toolTip(row, column);
    case Qt::DecorationRole:
        if (column == Lock && row.state == State::Answered && row.info.password) {
            if (lock_.isNull())
                lock_ = drawLock(QSize(12, 14));
            return lock_;
        }
        return {};
    case Qt::TextAlignmentRole:
        if (column == Players || column == Ping)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::ForegroundRole:
        if (row.state != State::Answered && (column == Name || column == Status))
            return QPalette().brush(QPalette::Disabled, QPalette::Text);
        return {};
    default:
        return {};
    }
}

QVariant ServerRows::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::ToolTipRole && section == Lock)
        return tr("Нужен пароль");
    // The busiest servers and the latest played first; every other column
    // from the least.
    if (role == Qt::InitialSortOrderRole)
        return int(section == Players || section == Played ? Qt::DescendingOrder
                                                            : Qt::AscendingOrder);
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Lock:
        return QString();
    case Name:
        return tr("Сервер");
    case Map:
        return tr("Карта");
    case Players:
        return tr("Игроки");
    case Ping:
        return tr("Пинг");
    case Address:
        return tr("Адрес");
    case Status:
        return tr("Состояние");
    case Played:
        return tr("Последняя игра");
    default:
        return {};
    }
}

ServerFilter::ServerFilter(ServerRows *rows, QObject *parent)
    : QSortFilterProxyModel(parent), rows_(rows)
{
    setSourceModel(rows);
    setSortRole(ServerRows::kSortRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setSortLocaleAware(true);
}

void ServerFilter::setFilterWords(const QString &text)
{
    words_ = text.split(u' ', Qt::SkipEmptyParts);
    invalidateRowsFilter();
}

void ServerFilter::setConditions(const RowConditions &conditions)
{
    if (conditions == conditions_)
        return;
    conditions_ = conditions;
    invalidateRowsFilter();
}

bool meetsConditions(const ServerRows::Row &row, const RowConditions &conditions)
{
    if (!conditions.any())
        return true;
    if (row.state != ServerRows::State::Answered)
        return false;
    const ServerInfo &info = row.info;
    if ((conditions.notFull && row.isFull()) || (conditions.notEmpty && row.isEmpty())
        || (conditions.noPassword && info.password)
        || (conditions.maxPingMs > 0 && row.pingMs > conditions.maxPingMs)
        || (conditions.secure && !info.vac) || (conditions.dedicated && info.serverType != 'd')
        || (!conditions.map.isEmpty() && info.map.compare(conditions.map, Qt::CaseInsensitive) != 0))
        return false;
    if (!conditions.mode.isEmpty() && info.keywords && !info.keywords->isEmpty()) {
        const QStringList tags = info.keywords->split(u',', Qt::SkipEmptyParts);
        const bool tagged = std::any_of(tags.begin(), tags.end(), [&](const QString &tag) {
            return tag.trimmed().compare(conditions.mode, Qt::CaseInsensitive) == 0;
        });
        if (!tagged)
            return false;
    }
    return true;
}

int ServerFilter::rowAt(int shownRow) const
{
    return mapToSource(index(shownRow, 0)).row();
}

bool ServerFilter::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    const ServerRows::Row &row = rows_->row(sourceRow);
    if (!meetsConditions(row, conditions_))
        return false;
    if (words_.isEmpty())
        return true;
    const QString map = row.state == ServerRows::State::Answered ? row.info.map : QString();
    const QString name = row.state == ServerRows::State::Answered ? row.info.name : QString();
    for (const QString &word : words_) {
        const bool found = row.savedName.contains(word, Qt::CaseInsensitive)
            || name.contains(word, Qt::CaseInsensitive) || map.contains(word, Qt::CaseInsensitive)
            || row.address.contains(word, Qt::CaseInsensitive);
        if (!found)
            return false;
    }
    return true;
}

} // namespace corvane
