// Steam's Web API answers GetServerList with JSON from the network: any body
// must read without harm, and what is read keeps to the limit, holds every
// address once and only plain addresses, and says why when it reads nothing.
//
// The first byte of the input is the limit, so that cuts are tried too.

#include "common/server_address.h"
#include "fuzz_check.h"
#include "query/web_api_source.h"

#include <QByteArrayView>
#include <QSet>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int limit = data[0];
    const QByteArrayView json(data + 1, qsizetype(size - 1));
    const corvane::WebApiServers read = corvane::readServerList(json, limit);
    const QString shown = QString::fromUtf8(json.first(qMin<qsizetype>(json.size(), 200)));
    if (!read.error.isEmpty()) {
        FUZZ_CHECK(read.addresses.isEmpty() && !read.cut, read.error);
        return 0;
    }
    FUZZ_CHECK(read.addresses.size() <= limit, shown);
    FUZZ_CHECK(!read.cut || read.addresses.size() == limit, shown);
    QSet<QString> seen;
    for (const QString &address : read.addresses) {
        FUZZ_CHECK(corvane::isServerAddress(address), corvane::fuzz::shown(address));
        FUZZ_CHECK(!seen.contains(address), corvane::fuzz::shown(address));
        seen.insert(address);
    }
    // A whole list read again with room for all gives the same addresses.
    if (!read.cut) {
        const corvane::WebApiServers again = corvane::readServerList(json, limit + 1);
        FUZZ_CHECK(again.addresses == read.addresses && !again.cut, shown);
    }
    return 0;
}
