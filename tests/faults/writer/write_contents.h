#pragma once

#include "common/list_file.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the interrupted-write child saves, shared with the test that checks
// the files it leaves: two versions per kind, each megabytes long and
// differing from the other in length and in every line, so that a file cut
// short or mixed from both matches neither.
namespace corvane::test::writes {

enum class Kind { ServerList, Settings, Download };

inline QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::ServerList:
        return QStringLiteral("servers");
    case Kind::Settings:
        return QStringLiteral("settings");
    case Kind::Download:
        break;
    }
    return QStringLiteral("download");
}

// The file each kind saves, relative to the game folder.
inline QString fileOf(Kind kind)
{
    switch (kind) {
    case Kind::ServerList:
        return QStringLiteral("launcher_config/server.txt");
    case Kind::Settings:
        return QStringLiteral("launcher_config/config.ini");
    case Kind::Download:
        break;
    }
    return QStringLiteral("launcher_config/mutations_eng.txt");
}

inline QStringList serverEntries(int version)
{
    const int count = version == 0 ? 32000 : 40000;
    QStringList entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i)
        entries.append(
            QStringLiteral("Server %1 of version %2=10.%3.%4.%5:27015 padding to make it long")
                .arg(i)
                .arg(version)
                .arg(version)
                .arg(i / 256 % 256)
                .arg(i % 256));
    return entries;
}

// Values within what the settings file may hold (2047 characters), in a
// file made long by comments, just under the 1 MiB a settings file may have.
inline QString settingsValue(int version)
{
    return QString(version == 0 ? 2047 : 1500, version == 0 ? u'a' : u'b');
}

inline QByteArray settingsBytes(int version)
{
    // The same comments in both versions: a save changes only the value.
    QByteArray comments;
    for (int i = 0; comments.size() < 1000 * 1024; ++i)
        comments += QByteArrayLiteral("; comment line ") + QByteArray::number(i)
            + QByteArrayLiteral(" that the launcher keeps as it is\r\n");
    return QByteArrayLiteral("[config]\r\nap=") + settingsValue(version).toLatin1()
        + QByteArrayLiteral("\r\n[save]\r\nport=27015\r\n") + comments;
}

inline QByteArray downloadBytes(int version)
{
    QByteArray bytes(version == 0 ? 2 * 1024 * 1024 : 3 * 1024 * 1024, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * (version == 0 ? 31 : 17) + version) & 0xFF);
    return bytes;
}

inline QByteArray bytesOf(Kind kind, int version)
{
    switch (kind) {
    case Kind::ServerList:
        return encodeListFile(serverEntries(version));
    case Kind::Settings:
        return settingsBytes(version);
    case Kind::Download:
        break;
    }
    return downloadBytes(version);
}

} // namespace corvane::test::writes
