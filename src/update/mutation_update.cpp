#include "update/mutation_update.h"

#include "catalogue/data_files.h"
#include "common/failure.h"
#include "common/safe_write.h"
#include "update/download_check.h"
#include "update/http_client.h"

#include <vector>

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
    bodies_.clear();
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
    connect(request_, &HttpRequest::finished, this, &MutationUpdate::take);
    connect(request_, &HttpRequest::failed, this, [this](const QString &errorText) {
        end();
        Q_EMIT failed(errorText);
    });
}

void MutationUpdate::take(const QByteArray &body)
{
    request_ = nullptr;
    const QString &file = files_.at(step_ - 1);
    const DownloadKind kind = file == versionNoteFile() ? DownloadKind::VersionNote : DownloadKind::List;
    if (const std::optional<QString> refusal = downloadRefusal(body, kind, stepFileName(step_))) {
        end();
        Q_EMIT failed(*refusal);
        return;
    }
    bodies_.append(body);
    if (step_ < kStepCount) {
        ++step_;
        runStep();
        return;
    }
    storeAll();
}

void MutationUpdate::storeAll()
{
    std::vector<FileContent> contents;
    for (qsizetype i = 0; i < files_.size(); ++i)
        contents.push_back({files_.at(i), bodies_.at(i)});
    end();
    try {
        writeFilesTogether(contents);
    } catch (const Failure &failure) {
        Q_EMIT failed(failure.text());
        return;
    }
    Q_EMIT succeeded();
}

void MutationUpdate::end()
{
    step_ = 0;
    bodies_.clear();
    if (request_)
        request_->abort();
    request_ = nullptr;
}

} // namespace corvane
