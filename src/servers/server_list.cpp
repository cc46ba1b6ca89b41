#include "servers/server_list.h"

#include "catalogue/data_files.h"
#include "common/base_folder.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace corvane {

ServerList::ServerList(QObject *parent) : QAbstractTableModel(parent)
{
    // The title row, in the interface language.
    list_.setTitles(QCoreApplication::translate("ServerGrid", "Сервер"),
        QCoreApplication::translate("ServerGrid", "Адрес"));
}

void ServerList::setCell(int column, int row, const QString &text)
{
    const qsizetype before = list_.count();
    if (row >= 1 && row <= before) {
        list_.setCell(column, row, text);
        Q_EMIT dataChanged(index(row - 1, 0), index(row - 1, 1));
        return;
    }
    append(KeyValueList::join(column == 0 ? text : QString(), column == 0 ? QString() : text));
}

void ServerList::append(const QString &entry)
{
    if (list_.isEmpty()) {
        // The blank row of the empty list becomes the first entry.
        list_.append(entry);
        Q_EMIT dataChanged(index(0, 0), index(0, 1));
        return;
    }
    const int row = int(list_.count());
    beginInsertRows(QModelIndex(), row, row);
    list_.append(entry);
    endInsertRows();
}

void ServerList::clear()
{
    if (list_.count() > 1) {
        beginRemoveRows(QModelIndex(), 1, int(list_.count()) - 1);
        list_.setEntries({list_.entries().first()});
        endRemoveRows();
    }
    list_.clear();
    Q_EMIT dataChanged(index(0, 0), index(0, 1));
}

int ServerList::targetRow() const
{
    return selectedRow_ == 0 ? 1 : selectedRow_;
}

bool ServerList::maySave() const
{
    if (inSync_)
        return true;
    // A link to nothing counts as a file: writing would replace the link.
    const QFileInfo file(localFileName(serverListFile()));
    return !file.exists() && !file.isSymLink();
}

void ServerList::load()
{
    KeyValueList loaded;
    loaded.load(serverListFile());
    beginResetModel();
    list_.setEntries(loaded.entries());
    endResetModel();
    inSync_ = true;
}

void ServerList::save()
{
    list_.save(serverListFile());
    inSync_ = true;
}

int ServerList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(std::max<qsizetype>(1, list_.count()));
}

int ServerList::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant ServerList::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= list_.count())
        return {};
    const QString &entry = list_.entries().at(index.row());
    return index.column() == 0 ? KeyValueList::nameOf(entry) : KeyValueList::valueOf(entry);
}

QVariant ServerList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 1)
        return {};
    return list_.title(section);
}

bool ServerList::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                               int role)
{
    if (orientation != Qt::Horizontal || role != Qt::EditRole || section < 0 || section > 1)
        return false;
    if (section == 0)
        list_.setTitles(value.toString(), list_.title(1));
    else
        list_.setTitles(list_.title(0), value.toString());
    Q_EMIT headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags ServerList::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace corvane
