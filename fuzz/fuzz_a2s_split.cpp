// The parts of a split answer come from the network in any order, any
// number of times, mixed with the parts of other answers: no run of them may
// do harm, what comes out whole stays within the size limit, and the parts a
// server makes of an answer give that very answer back in whatever order
// they arrive.
//
// The input's first byte picks the part size, its second how the parts
// arrive (bit 0 last first, bit 1 each twice, bit 2 a stray part of another
// answer in between), and the rest is the answer. The whole input is also
// read as a run of datagrams cut before every split header.

#include "a2s_checks.h"
#include "fuzz_check.h"
#include "query/a2s_split.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

using corvane::SplitAnswerAssembler;
using State = SplitAnswerAssembler::Outcome::State;
using corvane::fuzz::hex;

void checkRoundTrip(int partSize, int order, QByteArrayView answer)
{
    constexpr quint32 kId = 0x1234;
    QList<QByteArray> parts = corvane::splitAnswer(answer, kId, partSize);
    FUZZ_CHECK(!parts.isEmpty() && parts.size() <= 255, hex(answer));
    QByteArray joined;
    for (const QByteArray &part : std::as_const(parts))
        joined += part.sliced(12);
    FUZZ_CHECK(joined == answer, hex(answer));

    if (order & 1)
        std::reverse(parts.begin(), parts.end());
    const bool fits = parts.size() <= SplitAnswerAssembler::kMaxParts
        && answer.size() <= SplitAnswerAssembler::kMaxAnswerBytes;
    SplitAnswerAssembler assembler;
    int wholes = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if ((order & 4) && i == 1)
            assembler.add(corvane::splitAnswer("stray", kId + 1, 2).constFirst());
        for (int copy = 0; copy < ((order & 2) ? 2 : 1); ++copy) {
            const SplitAnswerAssembler::Outcome outcome = assembler.add(parts.at(i));
            if (outcome.state == State::Whole) {
                ++wholes;
                FUZZ_CHECK(fits && outcome.answer == answer, hex(answer));
                // A copy of an answer's one part is that whole answer again.
                FUZZ_CHECK(i == parts.size() - 1 && (copy == 0 || parts.size() == 1), hex(answer));
            } else if (outcome.state == State::Refused) {
                FUZZ_CHECK(!fits, hex(answer));
            }
        }
    }
    const int copies = (order & 2) && parts.size() == 1 ? 2 : 1;
    FUZZ_CHECK(wholes == (fits ? copies : 0), hex(answer));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    corvane::fuzz::checkSplitDatagrams(input, [](const QByteArray &) {});
    if (size >= 2)
        checkRoundTrip(data[0], data[1], input.sliced(2));
    return 0;
}
