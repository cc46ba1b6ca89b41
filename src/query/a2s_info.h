#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace corvane {

// What a Source server says about itself in answer to A2S_INFO.
struct ServerInfo {
    // Bits of extraDataFlags, each announcing one of the optional fields.
    static constexpr quint8 kHasGamePort = 0x80;
    static constexpr quint8 kHasSteamId = 0x10;
    static constexpr quint8 kHasSourceTv = 0x40;
    static constexpr quint8 kHasKeywords = 0x20;
    static constexpr quint8 kHasGameId = 0x01;

    quint8 protocol = 0;
    QString name;
    QString map;
    QString folder;
    QString game;
    quint16 appId = 0;
    int players = 0; // bots included
    int maxPlayers = 0;
    int bots = 0;
    char serverType = 0; // 'd' dedicated, 'l' listen, 'p' SourceTV relay
    char environment = 0; // 'l' Linux, 'w' Windows, 'm' or 'o' macOS
    bool password = false;
    bool vac = false;
    QString version;
    std::optional<quint8> extraDataFlags; // absent when the answer ends after the version
    std::optional<quint16> gamePort;
    std::optional<quint64> steamId;
    std::optional<quint16> sourceTvPort;
    QString sourceTvName; // set together with sourceTvPort
    std::optional<QString> keywords;
    std::optional<quint64> gameId;

    // Some servers count more bots than players; they have no humans then.
    int humans() const { return players > bots ? players - bots : 0; }

    bool operator==(const ServerInfo &) const = default;
};

// The datagram that asks for a ServerInfo; a server that wants a challenge
// answered gets the 4 bytes it sent appended.
QByteArray infoRequest(QByteArrayView challenge = {});

// The 4 bytes of an S2C_CHALLENGE answer (FF FF FF FF 41 + 4 bytes).
std::optional<QByteArray> parseChallengeAnswer(QByteArrayView packet);
// FF FF FF FF 41 and the 4 challenge bytes, as a server sends them.
QByteArray encodeChallengeAnswer(QByteArrayView challenge);

// An A2S_INFO answer (FF FF FF FF 49 ...) in a single datagram; anything
// else, truncated or malformed gives nullopt.
std::optional<ServerInfo> parseInfoAnswer(QByteArrayView packet);

// The single-datagram answer a server with these fields sends. The flags byte
// is extraDataFlags together with the bit of every optional field that is set,
// and it is written when either is there. Counts beyond a byte are written as
// 255, and a text stops at its first NUL, as it would on the wire. For every
// ServerInfo that parseInfoAnswer() gave, parsing the encoding gives it back.
QByteArray encodeInfoAnswer(const ServerInfo &info);

} // namespace corvane
