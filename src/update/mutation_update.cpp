#include "update/mutation_update.h"

#include "common/failure.h"
#include "common/list_file.h"

namespace corvane {

namespace {

const QString kConfigFolder = QStringLiteral("launcher_config/");

QStringList stepFileNames(bool english)
{
    return {
        english ? QStringLiteral("mutations_eng.txt") : QStringLiteral("mutations.txt"),
        QStringLiteral("mut_index.txt"),
        QStringLiteral("version.txt"),
        QStringLiteral("mut_index_mod.txt"),
        QStringLiteral("mutations_mod.txt"),
    };
}

} // namespace

QString defaultUpdateUrl()
{
    return QStringLiteral(CORVANE_UPDATE_URL);
}

MutationUpdate::MutationUpdate(HttpClient &client, QString baseUrl, bool english, QObject *parent)
    : QObject(parent), client_(client),
      baseUrl_(baseUrl.isEmpty() ? defaultUpdateUrl() : std::move(baseUrl)),
      fileNames_(stepFileNames(english))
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
    return fileNames_.value(step - 1);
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
        writeFileBytes(kConfigFolder + stepFileName(step_), body);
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
