#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace corvane {

// A step that could not be done. The text is exactly what the player reads in
// the error box, so it is built where the failure is understood best.
class Failure : public std::exception {
public:
    explicit Failure(QString text) : text_(std::move(text)), utf8_(text_.toUtf8()) {}

    const QString &text() const noexcept { return text_; }
    const char *what() const noexcept override { return utf8_.constData(); }

private:
    QString text_;
    QByteArray utf8_;
};

// The texts of a file that cannot be read or written, naming it by its full
// name (fullFileName) and giving the system's reason.
QString cannotOpenText(const QString &name, const QString &reason);
QString cannotCreateText(const QString &name, const QString &reason);

} // namespace corvane
