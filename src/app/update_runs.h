#pragma once

#include "common/launcher_state.h"

#include <QObject>

#include <memory>

class QProgressDialog;
class QWidget;

namespace corvane {

class HttpClient;
class MutationUpdate;
class UpdateProgress;

// The update link's runs: one at a time, each behind its progress box, all
// through one HTTP client made at the first run, whose cookies last for the
// launcher's run.
class UpdateRuns : public QObject {
    Q_OBJECT
public:
    UpdateRuns(const LauncherState &state, QWidget *window);
    ~UpdateRuns() override;

    // Starts a run unless one is under way. Throws when the network module
    // cannot be loaded.
    void start();

    // The run under way and its progress box; null when none runs.
    MutationUpdate *running() const;
    QProgressDialog *progress() const;

Q_SIGNALS:
    void succeeded();
    void failed(const QString &errorText);

private:
    const LauncherState &state_;
    QWidget *window_;
    std::unique_ptr<HttpClient> IdHTTP1; // the described HTTP client
    UpdateProgress *run_ = nullptr;
};

} // namespace corvane
