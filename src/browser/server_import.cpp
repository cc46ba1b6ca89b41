#include "browser/server_import.h"

#include "browser/browser_text.h"
#include "common/hidden_marks.h"
#include "common/key_value_list.h"
#include "common/keyvalues.h"
#include "common/list_file.h"
#include "common/server_address.h"
#include "common/text_excerpt.h"
#include "common/text_encoding.h"
#include "servers/server_list.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace corvane {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ServerImport)
};

constexpr QStringView kGameAppId = u"550";
constexpr ShownLength kQuotedName{1, 200, true};
constexpr int kRefusedShown = 5;


QString cleanName(const QString &name, const QString &address)
{
    QString clean = excerpt(withoutHiddenMarks(name), kQuotedName);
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
        // Steam writes "0" where it does not know the game: only another
        // game's number leaves a server out.
        const QString appId = entry.valueOf(u"appid").trimmed();
        if (!appId.isEmpty() && appId != u"0" && appId != kGameAppId) {
            ++out.otherGames;
            continue;
        }
        out.servers.push_back({ entry.valueOf(u"name"), entry.valueOf(u"address"),
            std::max<qint64>(entry.valueOf(u"LastPlayed").trimmed().toLongLong(), 0) });
    }
}

} // namespace

QString serverKey(const QString &address)
{
    if (const std::optional<ServerAddress> parsed = parseServerAddress(address))
        return parsed->key();
    return address.trimmed();
}

PlatformServers readPlatformHistory(QByteArrayView bytes, const QString &sourceName)
{
    KeyValuesLimits limits;
    limits.maxBytes = kMaxImportBytes;
    const KeyValuesNode root = readKeyValues(bytes, sourceName, limits);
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

QString importReport(const ImportCount &count, int otherGames)
{
    QString text = Texts::tr("Добавлено серверов: %n.", nullptr, count.added) + u' '
        + Texts::tr("Уже были в списке: %n.", nullptr, count.known);
    if (!count.refused.isEmpty())
        text += u' '
            + Texts::tr(
                "Отклонено (не простой адрес сервера): %n.", nullptr, int(count.refused.size()));
    if (otherGames > 0)
        text += u' ' + Texts::tr("Серверы других игр пропущены: %n.", nullptr, otherGames);
    if (!count.refused.isEmpty()) {
        QStringList shown;
        for (const QString &address :
            count.refused.first(std::min<qsizetype>(kRefusedShown, count.refused.size())))
            shown.append(u'"' + excerpt(address, kQuotedText) + u'"');
        if (count.refused.size() > kRefusedShown)
            shown.append(kEllipsis);
        text += QStringLiteral("\n\n")
            + Texts::tr("Отклонены: %1").arg(shown.join(QStringLiteral(", ")));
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
