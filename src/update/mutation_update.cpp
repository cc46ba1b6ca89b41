#include "update/mutation_update.h"

#include "catalogue/data_files.h"
#include "common/failure.h"
#include "common/safe_write.h"

namespace corvane {

namespace {

// The files in the order they are fetched; each is asked for by its own
// name at the server's root.
QStringList stepFiles(bool english)
{
    return {mutationListFile(english), mutationIndexFile(), versionNoteFile(),
            modMutationIndexFile(), modMutationListFile()};
}

} // namespace

QString defaultUpdateUrl()
{
    return QStringLiteral(CORVANE_UPDATE_URL);
}

MutationUpdate::MutationUpdate(HttpClient &client, QString baseUrl, bool english, QObject *parent)
    : QObject(parent), client_(client),
      baseUrl_(baseUrl.isEmpty() ? defaultUpdateUrl() : std::move(baseUrl)),
      files_(stepFiles(english))
{
    while (baseUrl_.endsWith(u'/'))
        baseUrl_.chop(1);
}

MutationUpdate::~MutationUpdate()
{
    if (request_)
        request_->abort();
}

QString MutationUpdate::stepFileName(int step) const
{
    return files_.value(step - 1).section(u'\\', -1);
}

QUrl MutationUpdate::stepUrl(int step) const
{
    return QUrl(baseUrl_ + u'/' + stepFileName(step));
}

void MutationUpdate::start()
{
    if (isRunning())
        return;
    step_ = 1;
    runStep();
}

void MutationUpdate::cancel()
{
    if (!isRunning())
        return;
    end();
    Q_EMIT cancelled();
}

void MutationUpdate::runStep()
{
    Q_EMIT stepStarted(step_, kStepCount, stepFileName(step_));
    // A slot of stepStarted may have cancelled.
    if (!isRunning())
        return;
    request_ = client_.get(stepUrl(step_));
    connect(request_, &HttpRequest::finished, this, &MutationUpdate::store);
    connect(request_, &HttpRequest::failed, this, [this](const QString &errorText) {
        end();
        Q_EMIT failed(errorText);
    });
}

void MutationUpdate::store(const QByteArray &body)
{
    request_ = nullptr;
    try {
        writeFileBytes(files_.at(step_ - 1), body);
    } catch (const Failure &failure) {
        end();
        Q_EMIT failed(failure.text());
        return;
    }
    if (step_ == kStepCount) {
        end();
        Q_EMIT succeeded();
        return;
    }
    ++step_;
    runStep();
}

void MutationUpdate::end()
{
    step_ = 0;
    if (request_)
        request_->abort();
    request_ = nullptr;
}

} // namespace corvane
