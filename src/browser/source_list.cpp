/*
 * Turns what server sources report into rows and a status line. Each followed source's found
 * addresses are appended as rows with empty names and times, and its end becomes a status text
 * that begins with the source name. statusText shows a running count while any source is still
 * active and rows exist, and otherwise the last text set by finished or setStatus.
 */
#include "browser/source_list.h"

#include "common/text_excerpt.h"
#include "query/server_source.h"

#include <algorithm>
#include <vector>

namespace corvane {

namespace {

// A source's reason comes from the system or a server and can be of any
// length; the status is one line that must not widen the window.
constexpr ShownLength kReasonText{1, 120, true};

} // namespace

void SourceList::follow(ServerSource *source)
{
    sources_.append(source);
    // Each batch of addresses is handed to the rows in one add call.
    connect(source, &ServerSource::found, this, [this](const QStringList &addresses) {
        std::vector<ServerRows::Found> found;
        found.reserve(std::size_t(addresses.size()));
        for (const QString &address : addresses)
            found.push_back({ address, QString(), QDateTime() });
        rows().add(found);
    });
    connect(source, &ServerSource::finished, this, &SourceList::finished);
}

bool SourceList::isSearching() const
{
    return std::any_of(sources_.begin(), sources_.end(),
        [](const ServerSource *source) { return source->isActive(); });
}

void SourceList::stopSource()
{
    for (ServerSource *source : sources_)
        source->stop();
}

QString SourceList::statusText() const
{
    const int found = rows().rowCount();
    // With no rows yet, the last set status is shown rather than a count of zero.
    if (isSearching() && found > 0)
        return sourceName_ + tr(": найдено серверов: %n…", nullptr, found);
    return status_;
}

void SourceList::setStatus(const QString &text)
{
    status_ = text;
    Q_EMIT changed();
}

void SourceList::finished(const SourceEnd &end, int count)
{
    const QString &name = sourceName_;
    QString text;
    switch (end.kind) {
    case SourceEnd::Kind::Complete:
        text = name + tr(": найдено серверов: %n", nullptr, count);
        break;
    case SourceEnd::Kind::Cut:
        text = name
            + tr(": список оборван на %n серверах: источник повторяется или слишком длинный",
                nullptr, count);
        break;
    case SourceEnd::Kind::Silent:
        text = tr("%1 не отвечает; главный сервер Valve часто молчит, с ключом Web API список "
                  "берётся у Steam")
                   .arg(name);
        break;
    case SourceEnd::Kind::Stalled:
        text = name + tr(" перестал отвечать; найдено серверов: %n", nullptr, count);
        break;
    case SourceEnd::Kind::Failed:
        // The reason is shortened by kReasonText so the one-line status stays narrow.
        text = tr("%1: ошибка: %2").arg(name, excerpt(end.reason, kReasonText));
        break;
    case SourceEnd::Kind::Broken:
        text = tr("%1: ответ не читается: %2").arg(name, excerpt(end.reason, kReasonText));
        break;
    case SourceEnd::Kind::Stopped:
        text = name + tr(": остановлено; найдено серверов: %n", nullptr, count);
        break;
    }
    // setStatus also emits changed, so views redraw the line.
    setStatus(text);
}

} // namespace corvane
