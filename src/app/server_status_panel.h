#pragma once

#include <QGroupBox>

class QLabel;
class QToolButton;

namespace corvane {

struct ServerInfo;

// The connect tab's live status of the server the connect button would join:
// name, map, players, ping, password lock and VAC, or that it gave no answer.
class ServerStatusPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit ServerStatusPanel(QWidget *parent = nullptr);

    // Chooses the language, before the first query.
    void setEnglish(bool english);

    void showNoServer();
    void showQuerying(const QString &address);
    void showAnswer(const ServerInfo &info, int pingMs);
    void showNoAnswer(const QString &reason);

    // Texts as shown, for tests and accessibility.
    QString nameText() const;
    QString detailsText() const;
    QString statusText() const;
    bool showsLock() const;

    QToolButton *refreshButton() const { return refresh_; }

Q_SIGNALS:
    void refreshRequested();

private:
    QString text(const char *russian, const char *english) const;
    void setName(const QString &name);

    bool english_ = false;
    QLabel *name_;
    QLabel *details_;
    QLabel *status_;
    QLabel *lock_;
    QToolButton *refresh_;
};

} // namespace corvane
