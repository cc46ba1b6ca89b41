#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace corvane {

// An answer too long for one datagram comes in parts, in the uncompressed
// multi-packet form of the Source engine: FE FF FF FF, a 32-bit answer id,
// the number of parts, this part's number from 0, the largest part size
// (16 bits), then the next piece of the single-datagram answer.

// The parts a server sends for answer, each holding at most partSize bytes of
// it (at least one part; parts grow when 255 of partSize would not do).
QList<QByteArray> splitAnswer(QByteArrayView answer, quint32 answerId, int partSize);

// Puts split answers back together as their parts arrive, in any order.
// A datagram that is not a part is handed back at once, as it came.
class SplitAnswerAssembler {
public:
    static constexpr int kMaxParts = 16;
    static constexpr qsizetype kMaxAnswerBytes = 64 * 1024;
    // Answers collected at the same time, e.g. the late parts of a first try
    // while those of a retry come in.
    static constexpr int kMaxOpenAnswers = 4;

    enum class Refusal {
        Compressed, // bit 31 of the answer id: the bzip2 form, not supported
        Malformed, // short header, no parts, or a part number beyond the total
        TooManyParts,
        TooLarge,
        MismatchedTotal, // parts of one answer disagree on how many there are
        ConflictingPart, // the same part twice with different bytes
    };

    struct Outcome {
        enum class State { Whole, Pending, Refused };

        State state = State::Pending;
        QByteArray answer; // when Whole: the single-datagram form
        Refusal refusal = Refusal::Malformed; // when Refused
    };

    // A refused part drops what was collected of its answer; an identical
    // copy of a part already held is ignored.
    Outcome add(QByteArrayView datagram);
    bool hasPending() const { return !open_.empty(); }
    void clear() { open_.clear(); }

private:
    struct OpenAnswer {
        quint32 id = 0;
        QList<std::optional<QByteArray>> parts; // one per part number
        int received = 0;
        qsizetype bytes = 0;
    };

    Outcome refuse(quint32 id, Refusal refusal);

    std::vector<OpenAnswer> open_; // oldest first
};

} // namespace corvane
