/*
 * Tests SplitAnswerAssembler, whose add() takes one datagram at a time and returns Whole with the
 * joined answer, Pending while parts are missing, or Refused with a reason. It also tests
 * splitAnswer, which cuts an answer into parts. A plain datagram passes straight through; parts
 * are grouped by answer id and joined by part number in whatever order they come. Each table case
 * feeds its datagrams in order to one assembler, then compares the per-datagram states, the
 * answers handed over, the refusals and whether parts are still held at the end.
 */
#include "query/a2s_split.h"

#include "packet_bytes.h"
#include "support/named_cases.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvane {
namespace {

using test::bytes;
using Refusal = SplitAnswerAssembler::Refusal;
using State = SplitAnswerAssembler::Outcome::State;

// One part as a server sends it, written out by hand: FE FF FF FF, the
// answer id, the number of parts, this part's number, the part size.
QByteArray part(quint32 id, int total, int number, const QByteArray &payload)
{
    // The id goes low byte first, and total and number take one byte each. E0 04 is the part size,
    // the same for every part built here whatever the payload length.
    return bytes({ 0xFE, 0xFF, 0xFF, 0xFF }) + char(id & 0xFF) + char((id >> 8) & 0xFF)
        + char((id >> 16) & 0xFF) + char(id >> 24) + char(total) + char(number)
        + bytes({ 0xE0, 0x04 }) + payload;
}

// A 16-byte answer of the info type, cut below into pieces of 8, 4 and 4 bytes.
const QByteArray kAnswer = bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0x49, 17 }) + "0123456789";
const QByteArray kPiece0 = kAnswer.first(8);
const QByteArray kPiece1 = kAnswer.sliced(8, 4);
const QByteArray kPiece2 = kAnswer.sliced(12);
// A second answer, different from kAnswer, for the interleaving case.
const QByteArray kOther = bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0x44, 0 });

// count parts of one id, each claiming total parts. Each payload is size bytes of one letter: part
// 0 all 'a', part 1 all 'b', and so on.
std::vector<QByteArray> parts(quint32 id, int total, int count, qsizetype size)
{
    std::vector<QByteArray> out;
    for (int number = 0; number < count; ++number)
        out.push_back(part(id, total, number, QByteArray(size, char('a' + number))));
    return out;
}

// Joins two part lists, so a case can mix generated and hand-made parts.
std::vector<QByteArray> operator+(std::vector<QByteArray> a, const std::vector<QByteArray> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct SplitCase {
    const char *name;
    std::vector<QByteArray> datagrams;
    const char *states; // per datagram: W whole answer, P pending, R refused
    std::vector<QByteArray> wholes; // the answers handed over, in order
    std::vector<Refusal> refusals;
    // Whether the assembler still holds parts after the last datagram.
    bool pendingAtTheEnd;
};

using corvane::test::PrintTo;

class SplitAnswerTest : public ::testing::TestWithParam<SplitCase> { };

TEST_P(SplitAnswerTest, PutsAnswersTogether)
{
    const SplitCase &c = GetParam();
    // Guards the table itself: one state letter per datagram.
    ASSERT_EQ(std::strlen(c.states), c.datagrams.size());
    SplitAnswerAssembler assembler;
    std::string states;
    std::vector<QByteArray> wholes;
    std::vector<Refusal> refusals;
    for (const QByteArray &datagram : c.datagrams) {
        const SplitAnswerAssembler::Outcome outcome = assembler.add(datagram);
        switch (outcome.state) {
        case State::Whole:
            states += 'W';
            wholes.push_back(outcome.answer);
            break;
        case State::Pending:
            states += 'P';
            break;
        case State::Refused:
            states += 'R';
            refusals.push_back(outcome.refusal);
            break;
        }
    }
    EXPECT_EQ(states, c.states);
    EXPECT_EQ(wholes, c.wholes);
    EXPECT_EQ(refusals, c.refusals);
    EXPECT_EQ(assembler.hasPending(), c.pendingAtTheEnd);
}

// Written on the wire as 01 02 03 04, the order the encoder test below expects.
const quint32 kId = 0x04030201;
// Half of kMaxAnswerBytes: two parts of this size make the largest answer the cases build, and one
// more byte is refused.
const qsizetype kHalf = SplitAnswerAssembler::kMaxAnswerBytes / 2;

// A refusal drops what that id had gathered, so the next part opens afresh and stays pending, as
// in ConflictingDuplicate and RefusalDropsTheCollectedParts. Compressed sets the id's top bit. The
// SixteenParts string, with its last letter chopped, is three each of 'a' to 'p'. An empty part
// still counts as received.
INSTANTIATE_TEST_SUITE_P(SplitAnswer, SplitAnswerTest,
    ::testing::Values(SplitCase { "NotSplit", { kAnswer }, "W", { kAnswer }, {}, false },
        SplitCase { "OnePartOfOne", { part(kId, 1, 0, kAnswer) }, "W", { kAnswer }, {}, false },
        SplitCase { "InOrder",
            { part(kId, 3, 0, kPiece0), part(kId, 3, 1, kPiece1), part(kId, 3, 2, kPiece2) }, "PPW",
            { kAnswer }, {}, false },
        SplitCase { "OutOfOrder",
            { part(kId, 3, 2, kPiece2), part(kId, 3, 0, kPiece0), part(kId, 3, 1, kPiece1) }, "PPW",
            { kAnswer }, {}, false },
        SplitCase { "MissingPart", { part(kId, 3, 0, kPiece0), part(kId, 3, 2, kPiece2) }, "PP", {},
            {}, true },
        SplitCase { "DuplicatePartIgnored",
            { part(kId, 3, 1, kPiece1), part(kId, 3, 1, kPiece1), part(kId, 3, 0, kPiece0),
                part(kId, 3, 2, kPiece2) },
            "PPPW", { kAnswer }, {}, false },
        SplitCase { "ConflictingDuplicate",
            { part(kId, 2, 0, kPiece0), part(kId, 2, 0, kPiece1), part(kId, 2, 1, kPiece1) }, "PRP",
            {}, { Refusal::ConflictingPart }, true },
        SplitCase { "EmptyPartCounts", { part(kId, 2, 1, {}), part(kId, 2, 0, kAnswer) }, "PW",
            { kAnswer }, {}, false },
        SplitCase { "Compressed", { part(0x80000001, 2, 0, kPiece0) }, "R", {},
            { Refusal::Compressed }, false },
        SplitCase { "SixteenParts", parts(kId, 16, 16, 3), "PPPPPPPPPPPPPPPW",
            { QByteArray("aaabbbcccdddeeefffggghhhiiijjjkkklllmmmnnnooopppp").chopped(1) }, {},
            false },
        SplitCase { "SeventeenParts", { part(kId, 17, 0, kPiece0) }, "R", {},
            { Refusal::TooManyParts }, false },
        SplitCase { "SizeLimitReached", parts(kId, 2, 2, kHalf), "PW",
            { QByteArray(kHalf, 'a') + QByteArray(kHalf, 'b') }, {}, false },
        SplitCase { "SizeLimitPassed",
            parts(kId, 2, 1, kHalf) + std::vector { part(kId, 2, 1, QByteArray(kHalf + 1, 'b')) },
            "PR", {}, { Refusal::TooLarge }, false },
        SplitCase { "MismatchedTotals", { part(kId, 3, 0, kPiece0), part(kId, 2, 1, kPiece1) },
            "PR", {}, { Refusal::MismatchedTotal }, false },
        SplitCase { "NumberBeyondTotal", { part(kId, 2, 2, kPiece0) }, "R", {},
            { Refusal::Malformed }, false },
        SplitCase {
            "NoParts", { part(kId, 0, 0, kPiece0) }, "R", {}, { Refusal::Malformed }, false },
        SplitCase { "ShortHeader", { bytes({ 0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 2, 0, 0xE0 }) },
            "R", {}, { Refusal::Malformed }, false },
        SplitCase { "ShortHeaderKeepsOthers",
            { part(0, 2, 0, kPiece0), bytes({ 0xFE, 0xFF, 0xFF, 0xFF, 0 }),
                part(0, 2, 1, kAnswer.sliced(8)) },
            "PRW", { kAnswer }, { Refusal::Malformed }, false },
        SplitCase { "TwoAnswersInterleaved",
            { part(1, 2, 0, kPiece0), part(2, 2, 1, kOther.sliced(3)),
                part(1, 2, 1, kAnswer.sliced(8)), part(2, 2, 0, kOther.first(3)) },
            "PPWW", { kAnswer, kOther }, {}, false },
        // A fifth answer pushes out the oldest: its last part then opens a new one.
        SplitCase { "OldestOpenAnswerDropped",
            { part(1, 2, 0, kPiece0), part(2, 2, 0, kPiece0), part(3, 2, 0, kPiece0),
                part(4, 2, 0, kPiece0), part(5, 2, 0, kPiece0), part(1, 2, 1, kAnswer.sliced(8)),
                part(5, 2, 1, kAnswer.sliced(8)) },
            "PPPPPPW", { kAnswer }, {}, true },
        SplitCase { "RefusalDropsTheCollectedParts",
            { part(kId, 2, 0, kPiece0), part(kId, 3, 1, kPiece1),
                part(kId, 2, 1, kAnswer.sliced(8)) },
            "PRP", {}, { Refusal::MismatchedTotal }, true }),
    corvane::test::caseName);

TEST(SplitAnswerEncoderTest, WritesPartsAsAServerDoes)
{
    // Part size 8 splits the 16-byte answer into two parts. The size field 8 0 is the part size
    // given, not each payload's length.
    const QList<QByteArray> written = splitAnswer(kAnswer, kId, 8);
    const QList<QByteArray> expected = {
        bytes({ 0xFE, 0xFF, 0xFF, 0xFF, 0x01, 0x02, 0x03, 0x04, 2, 0, 8, 0 }) + kPiece0,
        bytes({ 0xFE, 0xFF, 0xFF, 0xFF, 0x01, 0x02, 0x03, 0x04, 2, 1, 8, 0 }) + kAnswer.sliced(8),
    };
    EXPECT_EQ(written, expected);
}

TEST(SplitAnswerEncoderTest, EverySplitGoesBackTogether)
{
    // An empty answer, one that fits in a part, and 3000 bytes, which in parts of 1 would need
    // 3000.
    const QByteArray answers[] = { QByteArray(), kAnswer, QByteArray(3000, 'x') };
    for (const QByteArray &answer : answers) {
        for (const int partSize : { 1, 7, 300, 1248 }) {
            SCOPED_TRACE(testing::Message() << answer.size() << " bytes in parts of " << partSize);
            const QList<QByteArray> written = splitAnswer(answer, kId, partSize);
            ASSERT_GE(written.size(), 1);
            // The part count is one byte, so even an empty answer gives one part and no split
            // gives more than 255.
            ASSERT_LE(written.size(), 255);
            SplitAnswerAssembler assembler;
            std::optional<QByteArray> whole;
            // Backwards, so that the order is the assembler's work.
            for (qsizetype i = written.size() - 1; i >= 0; --i) {
                const SplitAnswerAssembler::Outcome outcome = assembler.add(written.at(i));
                if (outcome.state == State::Whole)
                    whole = outcome.answer;
            }
            // Above kMaxParts the assembler refuses, so no whole answer comes back; at or below,
            // the answer must come back byte for byte.
            if (written.size() <= SplitAnswerAssembler::kMaxParts)
                EXPECT_EQ(whole, answer);
            else
                EXPECT_FALSE(whole);
        }
    }
}

} // namespace
} // namespace corvane
