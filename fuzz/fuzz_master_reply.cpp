// A master server's reply comes from the network: any datagram must read
// without harm, and one that reads must be exactly a run of six-byte entries
// whose addresses are written back as the same bytes.

#include "fuzz_check.h"
#include "query/master_server.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

constexpr qsizetype kHeaderSize = 6;
constexpr qsizetype kEntrySize = 6;

QString hex(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.toByteArray().toHex());
}

// The six bytes of "a.b.c.d:port", as the reply carries them.
std::optional<QByteArray> entryOf(const QString &address)
{
    const qsizetype colon = address.indexOf(u':');
    if (colon < 0)
        return std::nullopt;
    const QStringList octets = address.first(colon).split(u'.');
    if (octets.size() != 4)
        return std::nullopt;
    QByteArray entry;
    for (const QString &octet : octets) {
        bool ok = false;
        const uint value = octet.toUInt(&ok);
        if (!ok || value > 255 || octet != QString::number(value))
            return std::nullopt;
        entry += char(value);
    }
    bool ok = false;
    const QString portText = address.sliced(colon + 1);
    const uint port = portText.toUInt(&ok);
    if (!ok || port > 65535 || portText != QString::number(port))
        return std::nullopt;
    entry += char(port >> 8);
    entry += char(port & 0xFF);
    return entry;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView reply(data, qsizetype(size));
    const std::optional<corvane::MasterBatch> batch = corvane::readMasterReply(reply);
    if (!batch)
        return 0;
    FUZZ_CHECK(
        reply.size() >= kHeaderSize && (reply.size() - kHeaderSize) % kEntrySize == 0, hex(reply));
    const qsizetype entries = (reply.size() - kHeaderSize) / kEntrySize;
    // Every entry before the end mark is an address; the end mark stops the list.
    FUZZ_CHECK(batch->addresses.size() + (batch->last ? 1 : 0) <= entries, hex(reply));
    FUZZ_CHECK(batch->last || batch->addresses.size() == entries, hex(reply));
    for (qsizetype i = 0; i < batch->addresses.size(); ++i) {
        const QString &address = batch->addresses.at(i);
        const std::optional<QByteArray> entry = entryOf(address);
        FUZZ_CHECK(entry, address);
        FUZZ_CHECK(*entry == reply.sliced(kHeaderSize + i * kEntrySize, kEntrySize), address);
        FUZZ_CHECK(*entry != QByteArray(kEntrySize, '\0'), hex(reply));
    }
    if (batch->last) {
        const qsizetype mark = kHeaderSize + batch->addresses.size() * kEntrySize;
        FUZZ_CHECK(reply.sliced(mark, kEntrySize) == QByteArray(kEntrySize, '\0'), hex(reply));
    }

    // The request that follows names the last address, which must go out as it came.
    if (!batch->addresses.isEmpty()) {
        const QString &seed = batch->addresses.constLast();
        const QByteArray request = corvane::masterRequest(0xFF, seed, "\\appid\\550");
        FUZZ_CHECK(request.sliced(2).startsWith(seed.toLatin1() + '\0'), hex(request));
    }
    return 0;
}
