#include "app/update_runs.h"

#include "app/update_progress.h"
#include "network_access/network_loader.h"
#include "update/http_client.h"
#include "update/mutation_update.h"

#include <QWidget>

namespace corvane {

UpdateRuns::UpdateRuns(const LauncherState &state, QWidget *window)
    : QObject(window), state_(state), window_(window)
{
}

UpdateRuns::~UpdateRuns() = default;

void UpdateRuns::start()
{
    if (run_)
        return;
    if (!IdHTTP1)
        IdHTTP1 = std::make_unique<HttpClient>(networkTransport());
    run_ = new UpdateProgress(*IdHTTP1, state_.updateUrl, state_.englishInterface, window_);
    connect(run_, &UpdateProgress::ended, this, [this] { run_ = nullptr; });
    connect(run_, &UpdateProgress::failed, this, &UpdateRuns::failed);
    connect(run_, &UpdateProgress::succeeded, this, &UpdateRuns::succeeded);
    run_->start();
}

MutationUpdate *UpdateRuns::running() const
{
    return run_ ? run_->update() : nullptr;
}

QProgressDialog *UpdateRuns::progress() const
{
    return run_ ? run_->dialog() : nullptr;
}

} // namespace corvane
