/*
 * Reads and writes the browser section of an ini file as BrowserSettings. It also checks where the
 * Web API key may be sent and builds the filter string the list sources are given.
 * readBrowserSettings reads everything from one IniSnapshot, falls back to the struct's defaults
 * for blank text, and clamps numbers into range. writeBrowserView writes back only the view, which
 * is the filter, the conditions and the sorts, while writeWebApiKey stores the key on its own
 * through protectSecret. isMapFilter is checked on reading, on writing and when building the
 * filter, so a map name with a backslash never reaches the filter string.
 */
#include "browser/browser_settings.h"

#include "common/text_excerpt.h"

#include "platform/ini_file.h"
#include "platform/protected_secret.h"

#include <QRegularExpression>

#include <algorithm>

namespace corvane {

namespace {

// Every key this file reads or writes sits under this one section.
const QString kSection = QStringLiteral("browser");

// One key per list: the list "lan" gives "sort_lan".
QString sortKey(const QString &list)
{
    return QStringLiteral("sort_") + list;
}

// Accepts exactly two space-separated parts, the first an integer from 0 to ColumnCount - 1, and
// only "d" means descending. With a column in range, "3 d" gives column 3 descending and "3 x"
// gives column 3 ascending. "-1", "3" alone or "7 d 1" give the default Sort, column -1, which is
// the list's own order.
BrowserSettings::Sort readSort(const QString &text)
{
    BrowserSettings::Sort sort;
    const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
    bool number = false;
    const int column = parts.value(0).toInt(&number);
    if (parts.size() == 2 && number && column >= 0 && column < ServerRows::ColumnCount) {
        sort.column = column;
        sort.descending = parts.at(1) == u"d";
    }
    return sort;
}

// The inverse of readSort: any negative column is written as "-1", and column 4 descending is
// written as "4 d".
QString sortText(const BrowserSettings::Sort &sort)
{
    return sort.column < 0 ? QStringLiteral("-1")
                           : QStringLiteral("%1 %2").arg(sort.column).arg(QChar(sort.descending ? u'd' : u'a'));
}

} // namespace

// A linear search by name; a list with no kept entry gets the default Sort, column -1.
BrowserSettings::Sort BrowserSettings::sortOf(const QString &list) const
{
    for (const auto &[name, sort] : sorts)
        if (name == list)
            return sort;
    return {};
}

// Replaces an entry in place so each name appears once and keeps its first position; a new name is
// appended, which keeps the order the lists were named in.
void BrowserSettings::setSort(const QString &list, const Sort &sort)
{
    for (auto &[name, kept] : sorts) {
        if (name == list) {
            kept = sort;
            return;
        }
    }
    sorts.append({ list, sort });
}

// The text lambda trims the value and treats an empty result as absent, so a key that is present
// but blank still gives the struct's default.
BrowserSettings readBrowserSettings(const IniFile &file, const QStringList &lists)
{
    const IniSnapshot ini(file);
    BrowserSettings settings;
    const auto text = [&](const char *key, const QString &fallback) {
        const QString value = ini.readString(kSection, QString::fromLatin1(key), fallback).trimmed();
        return value.isEmpty() ? fallback : value;
    };
    settings.webApi = text("web_api", settings.webApi);
    // When unprotectSecret yields nothing, webApiKey stays empty and webApiKeyUnreadable is set
    // instead.
    const QString stored = ini.readString(kSection, QStringLiteral("web_api_key"), QString()).trimmed();
    if (const std::optional<QString> key = unprotectSecret(stored))
        settings.webApiKey = key->trimmed();
    else
        settings.webApiKeyUnreadable = true;
    settings.masterServer = text("master_server", settings.masterServer);
    settings.lanAddress = text("lan_address", settings.lanAddress);
    settings.lanPorts = text("lan_ports", settings.lanPorts);
    // Out-of-range counts are pulled to the nearest bound: 0 becomes 1 and 1000 becomes
    // kMaxMaxQueries (512).
    settings.maxQueries = std::clamp(
        ini.readInteger(kSection, QStringLiteral("max_queries"), settings.maxQueries), 1,
        BrowserSettings::kMaxMaxQueries);
    // Read untrimmed, as the player typed it; writeBrowserView has already made it one line.
    settings.filterText = ini.readString(kSection, QStringLiteral("filter"), QString());
    RowConditions &conditions = settings.conditions;
    conditions.notFull = ini.readBool(kSection, QStringLiteral("filter_not_full"), false);
    conditions.notEmpty = ini.readBool(kSection, QStringLiteral("filter_not_empty"), false);
    conditions.noPassword = ini.readBool(kSection, QStringLiteral("filter_no_password"), false);
    // Absent means 0, and any stored value is kept within 0 to 9999.
    conditions.maxPingMs
        = std::clamp(ini.readInteger(kSection, QStringLiteral("filter_max_ping"), 0), 0, 9999);
    conditions.mode = ini.readString(kSection, QStringLiteral("filter_mode"), QString()).trimmed();
    conditions.map = ini.readString(kSection, QStringLiteral("filter_map"), QString()).trimmed();
    // A hand-edited map that isMapFilter refuses is dropped here, so it can never reach
    // sourceFilter.
    if (!isMapFilter(conditions.map))
        conditions.map.clear();
    conditions.secure = ini.readBool(kSection, QStringLiteral("filter_secure"), false);
    conditions.dedicated = ini.readBool(kSection, QStringLiteral("filter_dedicated"), false);
    // Sorts are read only for the names passed; with the default empty list, sorts stays empty and
    // sortOf returns the default for every list.
    for (const QString &list : lists)
        settings.setSort(list, readSort(ini.readString(kSection, sortKey(list), QString())));
    return settings;
}

// Writes the view only; the source addresses, the ports and max_queries are left untouched.
void writeBrowserView(const IniFile &file, const BrowserSettings &settings)
{
    // One line, whatever was typed.
    QString filter = settings.filterText;
    // CR and LF become spaces and NUL characters are removed, then cutAtCharacter limits the text
    // to 200 characters.
    filter.replace(u'\r', u' ').replace(u'\n', u' ').remove(QChar(0));
    file.writeString(kSection, QStringLiteral("filter"), cutAtCharacter(filter, 200));
    const RowConditions &conditions = settings.conditions;
    file.writeBool(kSection, QStringLiteral("filter_not_full"), conditions.notFull);
    file.writeBool(kSection, QStringLiteral("filter_not_empty"), conditions.notEmpty);
    file.writeBool(kSection, QStringLiteral("filter_no_password"), conditions.noPassword);
    file.writeInteger(kSection, QStringLiteral("filter_max_ping"), conditions.maxPingMs);
    file.writeString(kSection, QStringLiteral("filter_mode"), conditions.mode);
    // The map is checked again on the way out, and a value that fails is written as empty.
    file.writeString(kSection, QStringLiteral("filter_map"),
        isMapFilter(conditions.map) ? conditions.map : QString());
    file.writeBool(kSection, QStringLiteral("filter_secure"), conditions.secure);
    file.writeBool(kSection, QStringLiteral("filter_dedicated"), conditions.dedicated);
    // Every kept sort is written, including those at -1, so a reset to the list's own order
    // persists.
    for (const auto &[list, sort] : settings.sorts)
        file.writeString(kSection, sortKey(list), sortText(sort));
}

// The key is trimmed before protection, as readBrowserSettings trims it after unprotecting.
void writeWebApiKey(const IniFile &file, const QString &key)
{
    // The owner's alone before the key goes in, its temporary file too.
    file.writeString(kSection, QStringLiteral("web_api_key"), protectSecret(key.trimmed()),
                     kOwnerOnly);
}

bool webApiAllowed(const QUrl &base)
{
    if (!base.isValid() || base.host().isEmpty())
        return false;
    if (base.scheme() == u"https")
        return true;
    if (base.scheme() != u"http")
        return false;
    // Loopback in numbers only: a name could lead anywhere.
    static const QRegularExpression loopback(
        QStringLiteral("^127\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}$"));
    return base.host() == u"::1" || loopback.match(base.host()).hasMatch();
}

bool isMapFilter(const QString &map)
{
    // The * also matches the empty string, so an empty map passes and means no map filter.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_.\\-]*$"));
    return map.size() <= kMaxMapFilter && name.match(map).hasMatch();
}

// Starts with the fixed appid field and appends one backslash-separated field for each condition
// that is set. With the map "de_dust2", notEmpty and noPassword, the result is
// \appid\550\map\de_dust2\empty\1\password\0. maxPingMs and mode never go into this string.
// toLatin1 loses nothing, because isMapFilter admits ASCII only.
QByteArray sourceFilter(const RowConditions &conditions)
{
    QByteArray filter = "\\appid\\550";
    if (!conditions.map.isEmpty() && isMapFilter(conditions.map))
        filter += "\\map\\" + conditions.map.toLatin1();
    if (conditions.notEmpty)
        filter += "\\empty\\1";
    if (conditions.notFull)
        filter += "\\full\\1";
    if (conditions.noPassword)
        filter += "\\password\\0";
    if (conditions.secure)
        filter += "\\secure\\1";
    if (conditions.dedicated)
        filter += "\\dedicated\\1";
    return filter;
}

} // namespace corvane
