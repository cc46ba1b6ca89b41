#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace corvane {

// One run of the online mutation update: the mutation lists, their indexes
// and the version note, fetched one after the other and stored together only
// when all five are in.
class UpdateRun : public QObject {
    Q_OBJECT

public:
    static constexpr int kStepCount = 5;

    // Does nothing while running; may be called again once the run ended.
    virtual void start() = 0;
    // Ends a running update at its current step and emits cancelled() before
    // returning; no other signal follows.
    virtual void cancel() = 0;
    virtual bool isRunning() const = 0;

Q_SIGNALS:
    void stepStarted(int step, int stepCount, const QString &fileName);
    void succeeded();
    // The download's or the file system's text, ready for the error box.
    void failed(const QString &errorText);
    void cancelled();

protected:
    UpdateRun() = default;
};

// The HTTP client of the update: the cookies servers set last as long as it
// does, across runs.
class UpdateClient {
public:
    virtual ~UpdateClient() = default;

    // english picks the interface language's mutation list; an empty baseUrl
    // means the built-in update server.
    virtual std::unique_ptr<UpdateRun> mutationUpdate(const QString &baseUrl, bool english) = 0;
};

} // namespace corvane
