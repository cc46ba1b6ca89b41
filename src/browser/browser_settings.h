#pragma once

#include "browser/server_rows.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <utility>

namespace corvane {

class IniFile;

// What config.ini's [browser] section holds. Every source can be pointed
// elsewhere, at a loopback stand-in above all.
struct BrowserSettings {
    static constexpr char kDefaultWebApi[] = "https://api.steampowered.com";
    static constexpr char kDefaultMaster[] = "hl2master.steampowered.com:27011";
    static constexpr char kDefaultLanAddress[] = "255.255.255.255";
    static constexpr char kDefaultLanPorts[] = "27015-27020";
    static constexpr int kDefaultMaxQueries = 64;
    static constexpr int kMaxMaxQueries = 512;

    QString webApi = QString::fromLatin1(kDefaultWebApi); // web_api
    QString webApiKey; // web_api_key, unsealed
    bool webApiKeyUnreadable = false; // sealed for another user or machine
    QString masterServer = QString::fromLatin1(kDefaultMaster); // master_server
    QString lanAddress = QString::fromLatin1(kDefaultLanAddress); // lan_address
    QString lanPorts = QString::fromLatin1(kDefaultLanPorts); // lan_ports
    int maxQueries = kDefaultMaxQueries; // max_queries, 1 to kMaxMaxQueries

    // The view, kept from one opening to the next.
    QString filterText; // filter
    RowConditions conditions; // filter_not_full, filter_not_empty, ...
    // sort_<name> of each list by its name (sort_saved, sort_internet,
    // sort_lan, sort_history): "<column> <a|d>", -1 for the list's own order.
    struct Sort {
        int column = -1;
        bool descending = false;
        bool operator==(const Sort &) const = default;
    };
    // In the order the lists were named in.
    QList<std::pair<QString, Sort>> sorts;
    // The list's own order when none is kept.
    Sort sortOf(const QString &list) const;
    void setSort(const QString &list, const Sort &sort);
};

// Reads the sorts of the lists of these names.
BrowserSettings readBrowserSettings(const IniFile &file, const QStringList &lists = {});
// The filter and the sort orders. throws Failure "Unable to write to ...".
void writeBrowserView(const IniFile &file, const BrowserSettings &settings);
// The key as protectSecret() keeps it; on Linux the file becomes the owner's
// alone. An empty key removes what was kept. throws Failure.
void writeWebApiKey(const IniFile &file, const QString &key);

// Whether a GET may go to this base URL with the key: HTTPS, or plain HTTP
// to a loopback address (the demo's and the tests' stand-in).
bool webApiAllowed(const QUrl &base);

// A map name the map filter takes: what the game's map names are made of
// (letters, digits, '_', '-', '.'), at most kMaxMapFilter characters. Nothing
// else may reach the sources' filter string, whose fields a backslash separates.
inline constexpr int kMaxMapFilter = 64;
bool isMapFilter(const QString &map);

// The filter string of the legacy master protocol and of the Web API for
// these conditions: this game, and what the sources can sort out themselves.
QByteArray sourceFilter(const RowConditions &conditions);

} // namespace corvane
