#pragma once

#include "network/http_client.h"
#include "update/update_run.h"

#include <QObject>
#include <QPointer>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace corvane {

// The base address used when the update_url setting is empty.
QString defaultUpdateUrl();

// Downloads the mutation lists, their indexes and the version note one after
// the other into memory, checking each as it arrives (downloadRefusal); only
// when all five are in are their files in launcher_config/ replaced, together
// (writeFilesTogether). A failure, a refused download or a cancel at any step
// leaves all five files as they were, so names and index lines never come
// from different versions.
class MutationUpdate final : public UpdateRun {
    Q_OBJECT

public:
    // english picks the interface language's mutation list for step 1.
    MutationUpdate(HttpClient &client, QString baseUrl, bool english, QObject *parent = nullptr);
    ~MutationUpdate() override;

    void start() override;
    void cancel() override;
    bool isRunning() const override { return step_ > 0; }

    // "<base>/mut_index.txt" for step 2, for instance.
    QUrl stepUrl(int step) const;
    // The downloaded file's name in launcher_config/, step 1..kStepCount.
    QString stepFileName(int step) const;

private:
    void runStep();
    void take(const QByteArray &body);
    void storeAll();
    void end();

    HttpClient &client_;
    QString baseUrl_;
    QStringList files_;
    QList<QByteArray> bodies_; // of the steps so far
    QPointer<HttpRequest> request_;
    int step_ = 0;
};

} // namespace corvane
