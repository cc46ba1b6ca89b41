/*
 * PlayerList shows one server's players from a PlayerListQuery in a three-column model, and
 * PlayersWindow puts one PlayerList in a window with refresh and close buttons. ask clears the
 * rows, updates the heading and starts a query. An answer goes to showPlayers and a failure to
 * showFailure, and both emit settled. address_ and name_ keep the last server for the heading and
 * for askAgain, and clear empties them after cancelling the query.
 */
#include "browser/player_list.h"

#include "browser/browser_text.h"
#include "forms/one_line_field.h"
#include "forms/plain_text.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace corvane {

namespace {

// A sort role apart from the display text lets score and time sort as numbers, so 10 sorts above 9
// instead of text order putting "9" after "10".
constexpr int kSortRole = Qt::UserRole + 1;

// Each cell is read-only and carries its display text plus a separate value to sort by.
QStandardItem *item(const QString &text, const QVariant &sortKey)
{
    auto *cell = new QStandardItem(text);
    cell->setData(sortKey, kSortRole);
    cell->setEditable(false);
    return cell;
}

} // namespace

PlayerList::PlayerList(NetworkTransport &network, QWidget *parent)
    : QWidget(parent), query_(std::make_unique<PlayerListQuery>(network)), heading_(new QLabel(this)), table_(new QTableView(this)),
      players_(new QStandardItemModel(0, 3, this)), status_(new QLabel(this))
{
    setObjectName(QStringLiteral("playerList"));
    heading_->setTextFormat(Qt::PlainText);
    status_->setTextFormat(Qt::PlainText);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    players_->setSortRole(kSortRole);
    table_->setModel(players_);
    table_->setSortingEnabled(true);
    // Sorted by score, highest first, until the player clicks another header.
    table_->sortByColumn(1, Qt::DescendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(18);
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading_);
    layout->addWidget(table_, 1);
    layout->addWidget(status_);

    connect(query_.get(), &PlayerListQuery::answered, this,
        [this](const QList<PlayerInfo> &players) { showPlayers(players); });
    connect(query_.get(), &PlayerListQuery::noAnswer, this,
        [this](const QString &, QueryFailure failure) { showFailure(failure); });
    // setHeadings runs last, so a new list starts with the no-server heading and an empty tooltip.
    players_->setHorizontalHeaderLabels({ tr("Игрок"), tr("Счёт"), tr("Время") });
    setHeadings();
}

void PlayerList::setHeadings()
{
    // The name is flattened to one line for the heading, and the tooltip carries the address, or
    // nothing when no server is chosen.
    heading_->setText(address_.isEmpty() ? tr("Игроки: сервер не выбран")
                                         : tr("Игроки на сервере %1").arg(oneLine(name_)));
    heading_->setToolTip(plainToolTip(address_.isEmpty() ? QString() : oneLine(address_)));
}

void PlayerList::ask(const QString &address, const QString &name)
{
    address_ = address;
    // An empty name falls back to the address, so the heading always names the server.
    name_ = name.isEmpty() ? address : name;
    // The old rows go before the query starts, so one server's players never show under another's
    // heading.
    players_->removeRows(0, players_->rowCount());
    setHeadings();
    status_->setText(tr("Опрос…"));
    query_->query(address);
}

void PlayerList::askAgain()
{
    // Before any ask, or after clear, there is no address and nothing happens.
    if (!address_.isEmpty())
        ask(address_, name_);
}

void PlayerList::clear()
{
    query_->cancel();
    address_.clear();
    name_.clear();
    players_->removeRows(0, players_->rowCount());
    status_->clear();
    setHeadings();
}

void PlayerList::showPlayers(const QList<PlayerInfo> &players)
{
    players_->removeRows(0, players_->rowCount());
    // The disabled text brush of the default palette marks players without a name.
    const QBrush dim = QPalette().brush(QPalette::Disabled, QPalette::Text);
    for (const PlayerInfo &player : players) {
        const QString name = oneLine(player.name);
        // A nameless player shows a placeholder but sorts by its empty name, so such rows sort
        // together.
        QStandardItem *nameCell = item(name.isEmpty() ? tr("(без имени)") : name, name);
        if (name.isEmpty())
            nameCell->setForeground(dim);
        else
            nameCell->setToolTip(plainToolTip(name));
        // Score is stored as an int and time as a double for sorting, while durationText builds
        // only the shown text.
        QStandardItem *score = item(QString::number(player.score), player.score);
        score->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QStandardItem *time
            = item(durationText(player.durationSeconds), double(player.durationSeconds));
        time->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        players_->appendRow({ nameCell, score, time });
    }
    const QHeaderView *header = table_->horizontalHeader();
    // Rows appended to the model are not placed in order, so they are sorted again by the column
    // and direction the header shows.
    players_->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    // An empty answer shows its own message instead of a count of zero.
    status_->setText(players.isEmpty() ? tr("На сервере никого нет")
                                       : tr("Игроков: %n", nullptr, int(players.size())));
    Q_EMIT settled();
}

void PlayerList::showFailure(QueryFailure failure)
{
    // A failure also removes any rows, so no old list stands beside the failure text.
    players_->removeRows(0, players_->rowCount());
    status_->setText(failureText(failure));
    Q_EMIT settled();
}

QString PlayerList::headingText() const
{
    return heading_->text();
}

QString PlayerList::statusText() const
{
    return status_->text();
}

PlayersWindow::PlayersWindow(NetworkTransport &network, QWidget *parent)
    : QWidget(parent, Qt::Window), list_(new PlayerList(network, this)), refresh_(new QPushButton(this)),
      close_(new QPushButton(this))
{
    setObjectName(QStringLiteral("playersWindow"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(refresh_);
    buttons->addWidget(close_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    // Refresh repeats the last ask through askAgain, and does nothing before the first one.
    connect(refresh_, &QPushButton::clicked, list_, &PlayerList::askAgain);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    resize(380, 320);
    setWindowTitle(tr("Игроки"));
    refresh_->setText(tr("Обновить"));
    close_->setText(tr("Закрыть"));
}

// Only passes the request on; the window is not shown or raised here.
void PlayersWindow::ask(const QString &address, const QString &name)
{
    list_->ask(address, name);
}

} // namespace corvane
