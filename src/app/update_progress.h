#pragma once

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

#include <memory>

class QWidget;

namespace corvane {

class HttpClient;
class MutationUpdate;

// One run of the mutation update behind a window-modal progress box that
// names the file being fetched and can cancel the run, so the window keeps
// painting while the downloads go on. It ends with ended() and then one of
// succeeded(), failed() or nothing (cancelled), and deletes itself later.
class UpdateProgress : public QObject {
    Q_OBJECT

public:
    UpdateProgress(HttpClient &client, const QString &baseUrl, bool english, QWidget *window);
    ~UpdateProgress() override;

    void start();

    MutationUpdate *update() const { return update_.get(); }
    QProgressDialog *dialog() const { return dialog_; }

Q_SIGNALS:
    void ended();
    void succeeded();
    void failed(const QString &errorText);

private:
    void end();

    std::unique_ptr<MutationUpdate> update_;
    QPointer<QProgressDialog> dialog_; // a child of the window, for its modality
};

} // namespace corvane
