#include "app/update_progress.h"

#include "update/mutation_update.h"

#include <QProgressDialog>
#include <QWidget>

namespace corvane {

UpdateProgress::UpdateProgress(HttpClient &client, const QString &baseUrl, bool english,
                               QWidget *window)
    : QObject(window)
    , update_(std::make_unique<MutationUpdate>(client, baseUrl, english))
    , dialog_(new QProgressDialog(window))
{
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setWindowTitle(QStringLiteral("Corvane update"));
    dialog_->setCancelButtonText(tr("Отмена"));
    dialog_->setRange(0, MutationUpdate::kStepCount);
    dialog_->setMinimumDuration(0);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);

    connect(update_.get(), &MutationUpdate::stepStarted, dialog_,
        [this](int step, int count, const QString &fileName) {
            dialog_->setLabelText(
                tr("Загрузка %1 (шаг %2 из %3)...").arg(fileName).arg(step).arg(count));
            dialog_->setValue(step - 1);
        });
    connect(dialog_, &QProgressDialog::canceled, update_.get(), &MutationUpdate::cancel);
    connect(update_.get(), &MutationUpdate::cancelled, this, &UpdateProgress::end);
    connect(update_.get(), &MutationUpdate::failed, this, [this](const QString &errorText) {
        end();
        Q_EMIT failed(errorText);
    });
    connect(update_.get(), &MutationUpdate::succeeded, this, [this] {
        end();
        Q_EMIT succeeded();
    });
}

UpdateProgress::~UpdateProgress()
{
    delete dialog_;
}

void UpdateProgress::start()
{
    dialog_->show();
    update_->start();
}

// The box goes before anything else is shown; the objects go once the
// signal that ended the run has returned.
void UpdateProgress::end()
{
    dialog_->hide();
    deleteLater();
    Q_EMIT ended();
}

} // namespace corvane
