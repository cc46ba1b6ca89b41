#include "browser/server_import.h"

#include "browser/browser_text.h"
#include "common/key_value_list.h"
#include "common/keyvalues.h"
#include "common/list_file.h"
#include "common/message_text.h"
#include "common/server_address.h"
#include "common/text_encoding.h"
#include "servers/server_list.h"

#include <QSet>

namespace corvane {

namespace {

constexpr QStringView kGameAppId = u"550";
constexpr qsizetype kLongestName = 200;
constexpr int kRefusedShown = 5;

// Where an address leads: "Host:27015" and "host" are the same server.
QString serverKey(const QString &address)
{
    if (const std::optional<ServerAddress> parsed = parseServerAddress(address))
        return parsed->host.toLower() + u':' + QString::number(parsed->port);
    return address.trimmed();
}

QString cleanName(const QString &name, const QString &address)
{
    QString clean = messageExcerpt(name, kLongestName);
    clean.replace(u'=', u' ');
    clean = clean.simplified();
    return clean.isEmpty() ? address : clean;
}

void collect(const KeyValuesNode *block, PlatformServers &out)
{
    if (!block)
        return;
    for (const KeyValuesNode &entry : block->children) {
        if (!entry.isBlock)
            continue;
        const QString appId = entry.valueOf(u"appid").trimmed();
        if (!appId.isEmpty() && appId != kGameAppId) {
            ++out.otherGames;
            continue;
        }
        out.servers.push_back({ entry.valueOf(u"name"), entry.valueOf(u"address") });
    }
}

} // namespace

PlatformServers readPlatformHistory(QByteArrayView bytes, const QString &sourceName, bool english)
{
    KeyValuesLimits limits;
    limits.maxBytes = kMaxImportBytes;
    const KeyValuesNode root = readKeyValues(bytes, sourceName, english, limits);
    // The file's one top-level block is "Filters"; a file without it is taken
    // as its contents.
    const KeyValuesNode *filters = root.findBlock(u"Filters");
    if (!filters)
        filters = &root;
    PlatformServers servers;
    collect(filters->findBlock(u"Favorites"), servers);
    collect(filters->findBlock(u"History"), servers);
    return servers;
}

std::vector<OfferedServer> readSharedList(QByteArrayView bytes)
{
    QString text = decodeForeignText(bytes);
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    std::vector<OfferedServer> servers;
    for (const QString &line : splitEntries(text)) {
        if (line.trimmed().isEmpty())
            continue;
        servers.push_back({ KeyValueList::nameOf(line), KeyValueList::valueOf(line) });
    }
    return servers;
}

ImportCount addServers(ServerList &list, const std::vector<OfferedServer> &offered)
{
    QSet<QString> saved;
    for (const QString &entry : list.entries())
        saved.insert(serverKey(KeyValueList::valueOf(entry)));
    ImportCount count;
    for (const OfferedServer &server : offered) {
        const QString address = server.address.trimmed();
        if (!isServerAddress(address)) {
            count.refused.append(address);
            continue;
        }
        const QString key = serverKey(address);
        if (saved.contains(key)) {
            ++count.known;
            continue;
        }
        saved.insert(key);
        list.append(KeyValueList::join(cleanName(server.name, address), address));
        ++count.added;
    }
    return count;
}

QString importReport(const ImportCount &count, int otherGames, bool english)
{
    QString text = pickText(english, "Добавлено серверов: %1. Уже были в списке: %2.",
        "Servers added: %1. Already in the list: %2.")
                       .arg(count.added)
                       .arg(count.known);
    if (!count.refused.isEmpty())
        text += u' '
            + pickText(english, "Отклонено (не простой адрес сервера): %1.",
                "Refused (not one plain server address): %1.")
                  .arg(count.refused.size());
    if (otherGames > 0)
        text += u' '
            + pickText(english, "Серверы других игр пропущены: %1.",
                "Servers of other games left out: %1.")
                  .arg(otherGames);
    if (!count.refused.isEmpty()) {
        QStringList shown;
        for (const QString &address :
            count.refused.first(std::min<qsizetype>(kRefusedShown, count.refused.size())))
            shown.append(u'"' + messageExcerpt(address) + u'"');
        if (count.refused.size() > kRefusedShown)
            shown.append(QStringLiteral("…"));
        text += QStringLiteral("\n\n")
            + pickText(english, "Отклонены: %1", "Refused: %1")
                  .arg(shown.join(QStringLiteral(", ")));
    }
    return text;
}

QStringList exportedEntries(const ServerList &list, const QList<int> &listRows)
{
    if (listRows.isEmpty())
        return list.entries();
    QStringList entries;
    for (const int row : listRows)
        if (row >= 1 && row <= list.count())
            entries.append(list.entries().at(row - 1));
    return entries;
}

} // namespace corvane
