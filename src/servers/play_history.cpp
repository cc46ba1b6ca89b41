#include "servers/play_history.h"

#include "catalogue/data_files.h"
#include "common/failure.h"
#include "common/file_read.h"
#include "common/hidden_marks.h"
#include "common/list_file.h"
#include "common/server_address.h"
#include "common/text_excerpt.h"

#include <QSet>

#include <algorithm>

namespace corvane {

namespace {

// A history of 200 short lines is a few kilobytes. Only this much of the
// file is read, newest lines first as the launcher writes them, so that a
// file grown by hand or by another program cannot stall the browser.
constexpr qint64 kMaxReadBytes = 1024 * 1024;

QString cleanName(QStringView name)
{
    QString clean = withoutHiddenMarks(name);
    for (QChar &c : clean)
        if (c.category() == QChar::Other_Control || c == u'\u2028' || c == u'\u2029')
            c = u' ';
    return clean.simplified();
}

// A server's name as the history keeps it: on one line, at most
// kKeptNameLength long.
QString keptName(QStringView name)
{
    return cutAtCharacter(cleanName(name), kKeptNameLength);
}

} // namespace

PlayHistory::PlayHistory(QObject *parent) : QObject(parent) { }

std::vector<PlayHistory::Entry> PlayHistory::readLines(const QStringList &lines)
{
    // The times first, cheaply, then the lines newest first: the first line
    // of a server seen is its latest play, and the reading stops at the
    // 200th server, however many lines there are.
    struct Dated {
        qint64 seconds;
        qsizetype line;
    };
    std::vector<Dated> dated;
    dated.reserve(lines.size());
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const QString &line = lines.at(at);
        const qsizetype firstBlank = line.indexOf(u' ');
        if (firstBlank <= 0)
            continue;
        bool number = false;
        const qint64 seconds = QStringView(line).first(firstBlank).toLongLong(&number);
        if (number && seconds > 0)
            dated.push_back({seconds, at});
    }
    std::stable_sort(dated.begin(), dated.end(),
        [](const Dated &a, const Dated &b) { return a.seconds > b.seconds; });

    std::vector<Entry> entries;
    QSet<QStringView> seenTexts; // an address written alike is parsed once
    QSet<QString> seenServers;
    for (const Dated &date : dated) {
        if (int(entries.size()) >= kMaxEntries)
            break;
        const QString &line = lines.at(date.line);
        const qsizetype firstBlank = line.indexOf(u' ');
        const qsizetype secondBlank = line.indexOf(u' ', firstBlank + 1);
        const QStringView text = QStringView(line).mid(
            firstBlank + 1, secondBlank < 0 ? -1 : secondBlank - firstBlank - 1);
        // Cut, an address would be another server's.
        if (text.size() > kKeptNameLength || seenTexts.contains(text))
            continue;
        seenTexts.insert(text);
        const std::optional<ServerAddress> address = parseServerAddress(text);
        if (!address || seenServers.contains(address->key()))
            continue;
        seenServers.insert(address->key());
        const QStringView name = secondBlank < 0 ? QStringView() : QStringView(line).sliced(secondBlank + 1);
        entries.push_back({*address, keptName(name), QDateTime::fromSecsSinceEpoch(date.seconds, Qt::UTC)});
    }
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
    const FileReading reading = readFileStart(file, kMaxReadBytes);
    if (reading.missing) {
        entries_.clear();
        return;
    }
    if (!reading.bytes)
        throw Failure(cannotOpenText(file, reading.reason));
    QStringList lines = decodeListFile(*reading.bytes);
    // The last line read may go on past what was read.
    if (reading.cut && !lines.isEmpty())
        lines.removeLast();
    entries_ = readLines(lines);
}

void PlayHistory::put(Entry entry)
{
    // Such an address would not be read back (readLines).
    if (entry.address.text().size() > kKeptNameLength)
        return;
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
    put({ address, keptName(name), played.toUTC() });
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
        put({ server.address, keptName(server.name), server.played.toUTC() });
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
