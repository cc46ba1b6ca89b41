/*
 * A SourceList whose page puts a Web API key row above the server table and fills the rows from
 * either a WebApiSource or a MasterServerSource. settings_ is a reference read at every search, so
 * its owner must keep it alive and current. The key edit only emits keyChanged, and the kept key
 * comes back into the field through settingsChanged. search stops both sources, clears the rows,
 * chooses a source by whether a key is kept, and reports the outcome in the status line.
 */
#include "browser/internet_list.h"

#include "common/server_address.h"
#include "common/text_excerpt.h"
#include "forms/link_label.h"
#include "query/master_server.h"
#include "query/web_api_source.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace corvane {

InternetList::InternetList(
    NetworkTransport &network, const BrowserSettings &settings, QWidget *window)
    : SourceList(QStringLiteral("internet"), new ServerRows(network), window), settings_(settings),
      master_(new MasterServerSource(network, this)), webApi_(new WebApiSource(network, this)),
      keyLabel_(new QLabel(window)), keyEdit_(new QLineEdit(window)),
      keyHelp_(new LinkLabel(window)), page_(new QWidget(window))
{
    // Both sources are followed once here, while each search starts at most one of them.
    follow(master_);
    follow(webApi_);
    keyLabel_->setTextFormat(Qt::PlainText);
    keyEdit_->setEchoMode(QLineEdit::Password);
    keyEdit_->setClearButtonEnabled(true);
    keyLabel_->setBuddy(keyEdit_);
    // Drawn as the launcher's other links are.
    keyHelp_->setCursor(Qt::PointingHandCursor);
    QFont linkFont = keyHelp_->font();
    linkFont.setUnderline(true);
    keyHelp_->setFont(linkFont);
    QPalette linkPalette = keyHelp_->palette();
    linkPalette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    keyHelp_->setPalette(linkPalette);

    // The key above the list.
    auto *keyRow = new QHBoxLayout;
    keyRow->addWidget(keyLabel_);
    keyRow->addWidget(keyEdit_, 1);
    keyRow->addWidget(keyHelp_);
    auto *layout = new QVBoxLayout(page_);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addLayout(keyRow);
    layout->addWidget(table(), 1);

    keyLabel_->setText(tr("&Ключ Web API:"));
    keyEdit_->setPlaceholderText(tr("без ключа список берётся у главного сервера"));
    keyHelp_->setText(tr("Как получить ключ"));

    // editingFinished fires on Return or on loss of focus. Comparing trimmed text with the kept
    // key means leaving the field unchanged, or adding spaces, emits nothing.
    connect(keyEdit_, &QLineEdit::editingFinished, this, [this] {
        const QString key = keyEdit_->text().trimmed();
        if (key != settings_.webApiKey)
            Q_EMIT keyChanged(key);
    });
    connect(keyHelp_, &LinkLabel::clicked, this, &InternetList::keyHelpRequested);
}

QString InternetList::title() const
{
    return tr("Интернет");
}

void InternetList::settingsChanged()
{
    // Shows the kept key; since the edit handler compares against settings_, an updated key does
    // not emit keyChanged again.
    keyEdit_->setText(settings_.webApiKey);
}

void InternetList::search()
{
    // Stops both sources, not just the last one used, because the key may have been added or
    // removed since the previous search.
    master_->stop();
    webApi_->stop();
    rows().clear();
    const QByteArray filter = sourceFilter(this->filter().conditions());
    // A non-empty key chooses the Web API, and an empty one chooses the master server.
    if (!settings_.webApiKey.isEmpty()) {
        const QUrl base(settings_.webApi);
        setSourceName(tr("Web API Steam"));
        // A refused base URL only sets the status, shown without user info or query and shortened
        // by excerpt; no request starts.
        if (!webApiAllowed(base)) {
            setStatus(tr("%1: адрес %2 не годится: нужен https://")
                          .arg(sourceName(),
                              excerpt(base.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery), kQuotedText)));
            return;
        }
        webApi_->setBase(base);
        webApi_->setKey(settings_.webApiKey);
        webApi_->setFilter(filter);
        webApi_->start();
    } else {
        // An unparsable master_server also only sets the status, and the rows stay cleared.
        const std::optional<ServerAddress> master = parseServerAddress(settings_.masterServer);
        setSourceName(tr("Главный сервер %1").arg(excerpt(settings_.masterServer, kQuotedText)));
        if (!master) {
            setStatus(tr("%1: адрес не годится").arg(sourceName()));
            return;
        }
        master_->setMaster(master->host, master->port);
        master_->setFilter(filter);
        master_->start();
    }
    // Reached only after one of the sources has been started.
    setStatus(tr("%1: запрос списка…").arg(sourceName()));
}

} // namespace corvane
