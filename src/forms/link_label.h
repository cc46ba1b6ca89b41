#pragma once

#include <QLabel>

namespace corvane {

// A label that acts as a link: it reports a click of the left button.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace corvane
