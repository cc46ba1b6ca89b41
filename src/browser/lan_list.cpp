/*
 * A SourceList named "lan" that runs a LanSearch with the address, ports and per-port limit read
 * from settings_ at each search. settings_ is a reference, so its owner must outlive this list.
 * When the search finishes with refused replies, their count is appended to the status line.
 */
#include "browser/lan_list.h"

#include "common/text_excerpt.h"

#include "query/lan_search.h"

namespace corvane {

LanList::LanList(NetworkTransport &network, const BrowserSettings &settings, QWidget *window)
    : SourceList(QStringLiteral("lan"), new ServerRows(network), window), settings_(settings),
      lan_(new LanSearch(network, this))
{
    follow(lan_);
    // After the line of how the search went, which follow() writes first.
    connect(lan_, &ServerSource::finished, this, [this] {
        // Nothing is added when no reply was refused, so the line follow() wrote stays as it is.
        if (lan_->refusedCount() > 0)
            setStatus(statusText()
                + tr("; отклонено ответов: %n (не с опрошенных портов, не ответ сервера "
                     "или сверх предела)",
                    nullptr, lan_->refusedCount()));
    });
}

QString LanList::title() const
{
    return tr("Локальная сеть");
}

void LanList::search()
{
    lan_->stop();
    rows().clear();
    const std::optional<QList<quint16>> ports = readLanPorts(settings_.lanPorts);
    setSourceName(tr("Локальная сеть"));
    // A port text that cannot be read, or that yields no ports, only sets the status; the rows
    // were already cleared and no search starts.
    if (!ports || ports->isEmpty()) {
        setStatus(tr("%1: порты «%2» не годятся")
                      .arg(sourceName(), excerpt(settings_.lanPorts, kQuotedText)));
        return;
    }
    lan_->setAddress(settings_.lanAddress);
    lan_->setPorts(*ports);
    // max_queries serves here as the limit of servers taken per port.
    lan_->setServersPerPort(settings_.maxQueries);
    lan_->start();
    setStatus(tr("%1: поиск серверов…").arg(sourceName()));
}

} // namespace corvane
