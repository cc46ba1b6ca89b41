#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace corvane {

// One entry of an A2S_PLAYER answer. Bots are listed too, often nameless.
struct PlayerInfo {
    quint8 index = 0; // the server's own slot number; many servers send 0 for all
    QString name;
    qint32 score = 0;
    float durationSeconds = 0; // time on the server

    bool operator==(const PlayerInfo &) const = default;
};

// FF FF FF FF 55 and the challenge. Without one the request carries
// FF FF FF FF, which asks the server for a challenge.
QByteArray playerRequest(QByteArrayView challenge = {});

// An A2S_PLAYER answer (FF FF FF FF 44, a count, then each player) in one
// piece; anything else gives nullopt. The entries that are there are read,
// at most the count of them: fewer when the answer ends early (an entry cut
// short is left out), and bytes after the last one are ignored.
std::optional<QList<PlayerInfo>> parsePlayerAnswer(QByteArrayView packet);

// The answer a server with these players sends: at most 255 of them, the
// count byte's limit, each name stopping at its first NUL.
QByteArray encodePlayerAnswer(const QList<PlayerInfo> &players);

} // namespace corvane
