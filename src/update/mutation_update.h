#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace corvane {

class HttpClient;
class HttpRequest;

// The base address used when the update_url setting is empty.
QString defaultUpdateUrl();

// One run of the online mutation update: the mutation list of the interface's
// language, the two indexes, the version note and the mod list, downloaded
// one after the other into memory and checked as each arrives
// (downloadRefusal); only when all five are in are their files in
// launcher_config/ replaced, together (writeFilesTogether). A failure, a
// refused download or a cancel at any step leaves all five files as they
// were, so names and index lines never come from different versions.
class MutationUpdate final : public QObject {
    Q_OBJECT

public:
    static constexpr int kStepCount = 5;

    // english picks the interface language's mutation list for step 1; an
    // empty baseUrl means the built-in update server.
    MutationUpdate(HttpClient &client, QString baseUrl, bool english, QObject *parent = nullptr);
    ~MutationUpdate() override;

    // Does nothing while running; may be called again once the run ended.
    void start();
    // Ends a running update at its current step and emits cancelled() before
    // returning; no other signal follows.
    void cancel();
    bool isRunning() const { return step_ > 0; }

    // "<base>/mut_index.txt" for step 2, for instance.
    QUrl stepUrl(int step) const;
    // The downloaded file's name in launcher_config/, step 1..kStepCount.
    QString stepFileName(int step) const;

Q_SIGNALS:
    void stepStarted(int step, int stepCount, const QString &fileName);
    void succeeded();
    // The download's or the file system's text, ready for the error box.
    void failed(const QString &errorText);
    void cancelled();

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
