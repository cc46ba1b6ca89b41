// 100,000 saved servers: loading them into the server list, and the grid over
// that list, which must paint only the rows in sight and make no widget per
// row.
#include "servers/server_list.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace corvane;

namespace {

constexpr int kServers = 100000;

// A folder holding launcher_config/server.txt with that many entries, made
// the working directory while it lives (the list reads a relative name).
class ServerFolder {
public:
    explicit ServerFolder(int count) : previous_(QDir::currentPath())
    {
        QDir(dir_.path()).mkpath(QStringLiteral("launcher_config"));
        QByteArray bytes;
        char line[64];
        for (int i = 1; i <= count; ++i) {
            const int length = std::snprintf(line, sizeof line, "Server %06d=10.%d.%d.%d:%d\r\n",
                                             i, i / 65536 % 256, i / 256 % 256, i % 256,
                                             27015 + i % 10);
            bytes.append(line, length);
        }
        QFile file(dir_.filePath(QStringLiteral("launcher_config/server.txt")));
        ok_ = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        file.close();
        QDir::setCurrent(dir_.path());
    }
    ~ServerFolder() { QDir::setCurrent(previous_); }
    ServerFolder(const ServerFolder &) = delete;
    ServerFolder &operator=(const ServerFolder &) = delete;

    bool ok() const { return ok_; }

private:
    QTemporaryDir dir_;
    QString previous_;
    bool ok_ = false;
};

// As the connect tab's grid is set up, at its size on the form.
void setUpGrid(QTableView &view, ServerList &list)
{
    view.setModel(&list);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setWordWrap(false);
    view.verticalHeader()->hide();
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.verticalHeader()->setDefaultSectionSize(18);
    view.horizontalHeader()->setStretchLastSection(true);
    view.horizontalHeader()->resizeSection(0, 150);
    view.resize(417, 161);
}

void BM_ServerListLoad(benchmark::State &state)
{
    const ServerFolder folder(kServers);
    if (!folder.ok()) {
        state.SkipWithError("cannot write server.txt");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto list = std::make_unique<ServerList>();
        state.ResumeTiming();
        list->load();
        benchmark::DoNotOptimize(list->count());
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kServers);
}

// Loading into the list while the grid shows it, until the grid has laid
// itself out and painted.
void BM_ServerListLoadIntoGrid(benchmark::State &state)
{
    const ServerFolder folder(kServers);
    if (!folder.ok()) {
        state.SkipWithError("cannot write server.txt");
        return;
    }
    ServerList list;
    QTableView view;
    setUpGrid(view, list);
    view.show();
    QApplication::processEvents();
    for (auto _ : state) {
        list.load();
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * kServers);
    state.counters["rows"] = double(view.model()->rowCount());
}

// Page by page from the first row to the last, painting each page.
void BM_ServerGridScrollThrough(benchmark::State &state)
{
    const ServerFolder folder(kServers);
    if (!folder.ok()) {
        state.SkipWithError("cannot write server.txt");
        return;
    }
    ServerList list;
    list.load();
    QTableView view;
    setUpGrid(view, list);
    view.show();
    QApplication::processEvents();
    const qsizetype widgetsBefore = view.findChildren<QWidget *>().size();

    QScrollBar *bar = view.verticalScrollBar();
    qint64 pages = 0;
    for (auto _ : state) {
        bar->setValue(0);
        for (;;) {
            view.viewport()->repaint();
            ++pages;
            if (bar->value() >= bar->maximum())
                break;
            bar->setValue(bar->value() + bar->pageStep());
        }
    }
    QApplication::processEvents();
    const qsizetype widgetsAfter = view.findChildren<QWidget *>().size();

    state.SetItemsProcessed(state.iterations() * list.count());
    state.counters["pages"] = double(pages) / double(state.iterations());
    state.counters["widgets_before"] = double(widgetsBefore);
    state.counters["widgets_after"] = double(widgetsAfter);
    // The view's own parts (viewport, header, scroll bars and their
    // corners) are a few dozen at most; more means rows got widgets.
    if (widgetsAfter > widgetsBefore || widgetsAfter > 50)
        state.SkipWithError("scrolling made widgets for rows");
}

} // namespace

BENCHMARK(BM_ServerListLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerListLoadIntoGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerGridScrollThrough)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
