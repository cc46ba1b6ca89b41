#pragma once

// Checks on A2S answers shared by the fuzz targets that read them.

#include "common/hidden_marks.h"
#include "common/text_excerpt.h"
#include "fuzz_check.h"
#include "query/a2s_player.h"
#include "query/a2s_split.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <algorithm>
#include <optional>

namespace corvane::fuzz {

inline const QByteArrayView kSplitPacket("\xFE\xFF\xFF\xFF", 4);

inline QString hex(QByteArrayView bytes)
{
    return QString::fromLatin1(
        bytes.first(std::min<qsizetype>(bytes.size(), 256)).toByteArray().toHex());
}

// A player list keeps to what the answer holds (at most its count, each name
// at most a kept name's length and free of hidden marks), and written back
// as a server would send it, reads as the same list.
inline void checkPlayers(QByteArrayView packet)
{
    const std::optional<QList<PlayerInfo>> players = parsePlayerAnswer(packet);
    if (!players)
        return;
    FUZZ_CHECK(packet.size() >= 6 && packet.first(5) == QByteArrayView("\xFF\xFF\xFF\xFF\x44", 5),
        hex(packet));
    FUZZ_CHECK(players->size() <= quint8(packet.at(5)), hex(packet));
    for (const PlayerInfo &player : *players) {
        FUZZ_CHECK(player.name.size() <= kKeptNameLength, QString::number(player.name.size()));
        FUZZ_CHECK(withoutHiddenMarks(player.name) == player.name, shown(player.name));
    }
    // Durations compare as bytes: a NaN that came in must go out unchanged.
    const QByteArray again = encodePlayerAnswer(*players);
    const std::optional<QList<PlayerInfo>> reparsed = parsePlayerAnswer(again);
    FUZZ_CHECK(reparsed && reparsed->size() == players->size(), hex(again));
    FUZZ_CHECK(encodePlayerAnswer(*reparsed) == again, hex(again));
    for (qsizetype i = 0; i < players->size(); ++i) {
        const PlayerInfo &read = players->at(i);
        const PlayerInfo &back = reparsed->at(i);
        FUZZ_CHECK(read.index == back.index && read.name == back.name && read.score == back.score,
            shown(read.name));
    }
}

// The input read as a run of datagrams, cut before every split-part header,
// fed to the reassembler: a datagram that is no part comes back as it was,
// nothing whole outgrows the limit, and each whole answer goes to `whole`.
template<typename Whole>
void checkSplitDatagrams(QByteArrayView input, const Whole &whole)
{
    using State = SplitAnswerAssembler::Outcome::State;
    SplitAnswerAssembler assembler;
    qsizetype start = 0;
    while (start < input.size()) {
        qsizetype end = input.indexOf(kSplitPacket, start + 1);
        if (end < 0)
            end = input.size();
        const QByteArrayView datagram = input.sliced(start, end - start);
        const SplitAnswerAssembler::Outcome outcome = assembler.add(datagram);
        if (outcome.state == State::Whole) {
            if (!datagram.startsWith(kSplitPacket))
                FUZZ_CHECK(outcome.answer == datagram, hex(datagram));
            FUZZ_CHECK(outcome.answer.size() <= SplitAnswerAssembler::kMaxAnswerBytes,
                QString::number(outcome.answer.size()));
            whole(outcome.answer);
        } else {
            FUZZ_CHECK(datagram.startsWith(kSplitPacket), hex(datagram));
        }
        start = end;
    }
}

} // namespace corvane::fuzz
