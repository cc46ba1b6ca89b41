#include "app/first_paint_stamp.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace corvane {

namespace {

class FirstPaintStamp : public QObject {
public:
    FirstPaintStamp(QWidget *window, QString file) : QObject(window), file_(std::move(file))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The paint event is only the start of the frame: the zero timer
            // fires once it has been drawn and flushed.
            QTimer::singleShot(0, this, [this] { stamp(); });
        }
        return false;
    }

private:
    void stamp()
    {
        // The monotonic clock (CLOCK_MONOTONIC on Linux), as the benchmark reads it.
        const qint64 now = QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs();
        QFile out(file_);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(QByteArray::number(now) + '\n');
        QCoreApplication::exit(0);
    }

    QString file_;
};

} // namespace

void stampFirstPaintIfAsked(QWidget *window)
{
    QString file = qEnvironmentVariable("CORVANE_FIRST_PAINT");
    if (!file.isEmpty())
        new FirstPaintStamp(window, std::move(file));
}

} // namespace corvane
