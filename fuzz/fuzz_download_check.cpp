// Qt's HTTP client frames the bodies (lengths, chunks, codings it was not
// asked for are refused before a body is kept); what is ours is the check of
// a body before the update stores it. Any body must be judged without harm,
// and one that passes holds what the check promises.
//
// The first byte of the input picks the kind of file and its name.

#include "common/list_file.h"
#include "fuzz_check.h"
#include "update/download_check.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const corvane::DownloadKind kind
        = (data[0] & 1) ? corvane::DownloadKind::VersionNote : corvane::DownloadKind::List;
    const QString name
        = (data[0] & 2) ? QStringLiteral("mutations_eng.txt") : QStringLiteral("Version.txt");
    const QByteArray body(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const std::optional<QString> refusal = corvane::downloadRefusal(body, kind, name);
    if (refusal) {
        FUZZ_CHECK(!refusal->isEmpty(),
            QString::fromLatin1(body.first(qMin<qsizetype>(body.size(), 64)).toHex()));
        return 0;
    }
    // Text in its encoding, whole, of a bounded number of lines; a list not blank.
    const QString text = corvane::decodeListText(body);
    FUZZ_CHECK(corvane::readsBackWhole(body) && !text.contains(QChar(u'\0')),
        QString::fromLatin1(body.first(qMin<qsizetype>(body.size(), 64)).toHex()));
    FUZZ_CHECK(corvane::countListLines(body) <= corvane::kMaxDownloadedLines,
        QString::number(corvane::countListLines(body)));
    if (kind == corvane::DownloadKind::List)
        FUZZ_CHECK(!text.trimmed().isEmpty(),
            QString::fromLatin1(body.first(qMin<qsizetype>(body.size(), 64)).toHex()));
    return 0;
}
