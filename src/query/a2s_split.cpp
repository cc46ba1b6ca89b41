#include "query/a2s_split.h"

#include "query/a2s_wire.h"

#include <algorithm>

namespace corvane {

namespace {

constexpr qsizetype kPartHeaderBytes = 12;
constexpr quint32 kCompressedBit = 0x80000000u;
constexpr int kMostPartsOnTheWire = 255;

QByteArrayView splitHeader()
{
    return QByteArrayView("\xFE\xFF\xFF\xFF", 4);
}

} // namespace

QList<QByteArray> splitAnswer(QByteArrayView answer, quint32 answerId, int partSize)
{
    const qsizetype fewestBytes = (answer.size() + kMostPartsOnTheWire - 1) / kMostPartsOnTheWire;
    const qsizetype size = std::max<qsizetype>({ partSize, fewestBytes, 1 });
    const qsizetype total = std::max<qsizetype>(1, (answer.size() + size - 1) / size);
    QList<QByteArray> parts;
    for (qsizetype number = 0; number < total; ++number) {
        QByteArray part = splitHeader().toByteArray();
        a2s::appendLittleEndian(part, answerId, 4);
        part += char(total);
        part += char(number);
        a2s::appendLittleEndian(part, quint64(std::min<qsizetype>(size, 0xFFFF)), 2);
        part.append(answer.sliced(number * size, std::min(size, answer.size() - number * size)));
        parts.append(part);
    }
    return parts;
}

SplitAnswerAssembler::Outcome SplitAnswerAssembler::add(QByteArrayView datagram)
{
    if (!datagram.startsWith(splitHeader()))
        return { Outcome::State::Whole, datagram.toByteArray(), {} };
    a2s::Reader in(datagram.sliced(4));
    const auto id = quint32(in.littleEndian(4));
    const int total = in.byte();
    const int number = in.byte();
    in.littleEndian(2); // the server's part size says nothing the parts do not
    if (!in.ok())
        return { Outcome::State::Refused, {}, Refusal::Malformed };
    if (total == 0 || number >= total)
        return refuse(id, Refusal::Malformed);
    if (id & kCompressedBit)
        return refuse(id, Refusal::Compressed);
    if (total > kMaxParts)
        return refuse(id, Refusal::TooManyParts);
    const QByteArrayView payload = datagram.sliced(kPartHeaderBytes);

    auto open = std::find_if(
        open_.begin(), open_.end(), [id](const OpenAnswer &answer) { return answer.id == id; });
    if (open == open_.end()) {
        if (int(open_.size()) >= kMaxOpenAnswers)
            open_.erase(open_.begin());
        OpenAnswer answer;
        answer.id = id;
        answer.parts.resize(total);
        open_.push_back(std::move(answer));
        open = open_.end() - 1;
    } else if (open->parts.size() != total) {
        return refuse(id, Refusal::MismatchedTotal);
    }

    std::optional<QByteArray> &slot = open->parts[number];
    if (slot) {
        if (*slot == payload)
            return {};
        return refuse(id, Refusal::ConflictingPart);
    }
    if (open->bytes + payload.size() > kMaxAnswerBytes)
        return refuse(id, Refusal::TooLarge);
    slot = payload.toByteArray();
    open->bytes += payload.size();
    if (++open->received < total)
        return {};

    QByteArray whole;
    whole.reserve(open->bytes);
    for (const std::optional<QByteArray> &part : std::as_const(open->parts))
        whole += *part;
    open_.erase(open);
    return { Outcome::State::Whole, whole, {} };
}

SplitAnswerAssembler::Outcome SplitAnswerAssembler::refuse(quint32 id, Refusal refusal)
{
    std::erase_if(open_, [id](const OpenAnswer &answer) { return answer.id == id; });
    return { Outcome::State::Refused, {}, refusal };
}

} // namespace corvane
