#include "servers/play_history.h"

#include "catalogue/data_files.h"
#include "common/base_folder.h"
#include "common/hidden_marks.h"
#include "common/list_file.h"
#include "common/server_address.h"

#include <QFileInfo>

#include <algorithm>

namespace corvane {

namespace {

QString cleanName(const QString &name)
{
    QString clean = withoutHiddenMarks(name);
    for (QChar &c : clean)
        if (c.category() == QChar::Other_Control || c == u'\u2028' || c == u'\u2029')
            c = u' ';
    return clean.simplified();
}

} // namespace

PlayHistory::PlayHistory(QObject *parent) : QObject(parent) { }

std::vector<PlayHistory::Entry> PlayHistory::readLines(const QStringList &lines)
{
    std::vector<Entry> entries;
    for (const QString &line : lines) {
        const qsizetype firstBlank = line.indexOf(u' ');
        if (firstBlank <= 0)
            continue;
        bool number = false;
        const qint64 seconds = line.first(firstBlank).toLongLong(&number);
        if (!number || seconds <= 0)
            continue;
        const qsizetype secondBlank = line.indexOf(u' ', firstBlank + 1);
        const std::optional<ServerAddress> address = parseServerAddress(QStringView(line).mid(
            firstBlank + 1, secondBlank < 0 ? -1 : secondBlank - firstBlank - 1));
        if (!address)
            continue;
        const QString name = secondBlank < 0 ? QString() : line.mid(secondBlank + 1);
        Entry entry { *address, cleanName(name), QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC) };
        const bool known = std::any_of(entries.begin(), entries.end(),
            [&](const Entry &other) { return other.address == *address; });
        if (!known && int(entries.size()) < kMaxEntries)
            entries.push_back(std::move(entry));
    }
    std::stable_sort(entries.begin(), entries.end(),
        [](const Entry &a, const Entry &b) { return a.played > b.played; });
    return entries;
}

QStringList PlayHistory::writeLines(const std::vector<Entry> &entries)
{
    QStringList lines;
    for (const Entry &entry : entries) {
        QString line = QString::number(entry.played.toSecsSinceEpoch()) + u' ' + entry.address.text();
        if (!entry.name.isEmpty())
            line += u' ' + entry.name;
        lines.append(line);
    }
    return lines;
}

void PlayHistory::load()
{
    read();
    loaded_ = true;
    Q_EMIT changed();
}

void PlayHistory::loadOnce()
{
    if (!loaded_)
        load();
}

// The file as it is now: another launcher may have written it meanwhile.
void PlayHistory::read()
{
    const QString file = playHistoryFile();
    std::vector<Entry> entries;
    if (QFileInfo::exists(localFileName(file)))
        entries = readLines(readListFile(file));
    entries_ = std::move(entries);
}

void PlayHistory::put(Entry entry)
{
    std::erase_if(entries_, [&](const Entry &other) { return other.address == entry.address; });
    const auto at = std::find_if(entries_.begin(), entries_.end(),
        [&](const Entry &other) { return other.played <= entry.played; });
    entries_.insert(at, std::move(entry));
    if (int(entries_.size()) > kMaxEntries)
        entries_.resize(kMaxEntries);
}

void PlayHistory::save()
{
    writeListFile(playHistoryFile(), writeLines(entries_));
}

void PlayHistory::record(const ServerAddress &address, const QString &name, const QDateTime &played)
{
    read();
    loaded_ = true;
    put({ address, cleanName(name), played.toUTC() });
    save();
    Q_EMIT changed();
}

int PlayHistory::merge(const std::vector<Entry> &servers)
{
    read();
    loaded_ = true;
    int changedCount = 0;
    for (const Entry &server : servers) {
        const auto known = std::find_if(entries_.begin(), entries_.end(),
            [&](const Entry &entry) { return entry.address == server.address; });
        if (known != entries_.end() && known->played >= server.played)
            continue;
        put({ server.address, cleanName(server.name), server.played.toUTC() });
        ++changedCount;
    }
    if (changedCount > 0) {
        save();
        Q_EMIT changed();
    }
    return changedCount;
}

std::optional<ServerAddress> ownServerAddress(const QString &port)
{
    bool number = false;
    const uint value = port.trimmed().toUInt(&number);
    if (!number || value == 0 || value > 65535)
        return std::nullopt;
    return ServerAddress { QStringLiteral("127.0.0.1"), quint16(value), true };
}

} // namespace corvane
