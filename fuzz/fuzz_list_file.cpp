// List files come from disk and from downloads, so any bytes at all must
// decode without harm, and whatever was decoded must survive being saved and
// loaded again.

#include "common/text_encoding.h"
#include "common/list_file.h"
#include "fuzz_check.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

using corvane::fuzz::shown;

bool startsWithByteOrderMark(const QByteArray &bytes)
{
    return bytes.startsWith(QByteArrayView("\xFF\xFE", 2))
        || bytes.startsWith(QByteArrayView("\xFE\xFF", 2))
        || bytes.startsWith(QByteArrayView("\xEF\xBB\xBF", 3));
}

// Whether saving and loading is expected to give the entries back. Two things
// cannot: half a surrogate pair has no encoding at all, and a text whose
// first bytes read as a byte-order mark loads in another encoding; both are
// how every other program treats such files too.
bool canRoundTrip(const QStringList &entries)
{
    const QString text = entries.join(QStringLiteral("\r\n"));
    if (!QStringView(text).isValidUtf16())
        return false;
    if (text.startsWith(QChar(0xFEFF)))
        return false;
    const std::optional<QByteArray> plain = corvane::encodeSystemCodePage(text);
    return !(plain && startsWithByteOrderMark(*plain));
}

void checkBreaks(const QString &normalized)
{
    for (qsizetype i = 0; i < normalized.size(); ++i) {
        if (normalized[i] == u'\r')
            FUZZ_CHECK(i + 1 < normalized.size() && normalized[i + 1] == u'\n', shown(normalized));
        if (normalized[i] == u'\n')
            FUZZ_CHECK(i > 0 && normalized[i - 1] == u'\r', shown(normalized));
    }
}

void checkBytes(QByteArrayView bytes)
{
    const QString text = corvane::decodeListText(bytes);
    FUZZ_CHECK(!text.contains(QChar(0)), shown(text));

    const QStringList entries = corvane::decodeListFile(bytes);
    FUZZ_CHECK(entries == corvane::splitEntries(text), shown(text));
    for (const QString &entry : entries)
        FUZZ_CHECK(!entry.contains(u'\r') && !entry.contains(u'\n'), shown(entry));

    const QString normalized = corvane::normalizeLineBreaks(text);
    checkBreaks(normalized);
    FUZZ_CHECK(corvane::splitEntries(normalized) == entries, shown(normalized));

    const QByteArray encoded = corvane::encodeListFile(entries);
    FUZZ_CHECK(encoded.isEmpty() == entries.isEmpty(), shown(text));
    if (canRoundTrip(entries)) {
        const QStringList again = corvane::decodeListFile(encoded);
        FUZZ_CHECK(again == entries,
            shown(entries.join(u'|')) + QStringLiteral(" -> ") + shown(again.join(u'|')));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    // The locale's own code page (UTF-8 here) and a single-byte one, where
    // every byte is some character and a text can look like a byte-order mark.
    corvane::setSystemCodePageOverride({});
    checkBytes(bytes);
    corvane::setSystemCodePageOverride(QByteArrayLiteral("windows-1251"));
    checkBytes(bytes);
    corvane::setSystemCodePageOverride({});
    return 0;
}
