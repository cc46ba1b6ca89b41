#include "forms/window_setup.h"

#include "forms/interface_style.h"
#include "forms/lazy_page.h"
#include "forms/one_line_field.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace corvane {

Qt::WindowFlags fixedWindowFlags(Qt::WindowFlags kind)
{
    return kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
           | Qt::WindowCloseButtonHint;
}

void setUpFixedWindow(QWidget *window, LabelFit fit)
{
    // Texts come from data files, downloads and game servers: shown as they
    // are, never taken for markup.
    for (QLabel *label : window->findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    keepFieldsOnOneLine(window);
    window->setFixedSize(window->size());
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), window->size());
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    if (fit == LabelFit::Now)
        fitLabels(window);
}

void fitIntoScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // Room for the frame and title bar that the system draws around it.
    const QSize room = available.size() - QSize(16, 48);
    if (window->minimumSize() != window->maximumSize() && !window->isMaximized()) {
        const QSize size = window->size().boundedTo(room).expandedTo(window->minimumSize());
        if (size != window->size())
            window->resize(size);
    }
    const QRect frame(window->pos(), window->size() + QSize(16, 48));
    if (!available.contains(frame)) {
        QRect centred(QPoint(), window->size());
        centred.moveCenter(available.center());
        window->move(std::max(centred.left(), available.left()),
                     std::max(centred.top(), available.top()));
    }
}

void padButtons(QWidget *root)
{
    for (QPushButton *button : root->findChildren<QPushButton *>()) {
        // The style's own margins leave a text drawn a little wider (Wine's
        // hinting) touching the edges: a little room on each side.
        const int width = button->fontMetrics().horizontalAdvance(button->text()) + 24;
        button->setMinimumWidth(std::max(width, button->minimumSizeHint().width()));
    }
}

void showModeless(QWidget *window)
{
    if (!window->isVisible()) {
        fitIntoScreen(window);
        window->show();
    }
    window->raise();
    window->activateWindow();
}

void finishPagesWhenShown(QTabWidget *tabs, const std::function<void(QWidget *page)> &finish)
{
    const auto finished = std::make_shared<QSet<QWidget *>>();
    const auto finishShown = [tabs, finish, finished] {
        QWidget *page = tabs->currentWidget();
        if (!page || finished->contains(page))
            return;
        finished->insert(page);
        finish(page);
        fitLabels(page);
    };
    finishShown();
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, finishShown);
}

void setUpLaidOutPage(QWidget *page)
{
    for (QLabel *label : page->findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    keepFieldsOnOneLine(page);
    if (!page->isVisible())
        return;
    for (QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide))
            child->show();
}

void showPageOf(QWidget *widget)
{
    // A tab page sits in the tab widget's stack of pages.
    for (QWidget *page = widget; page && page->parentWidget(); page = page->parentWidget()) {
        auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget());
        if (tabs && tabs->indexOf(page) >= 0)
            tabs->setCurrentWidget(page);
    }
}

void fitLabels(QWidget *root)
{
    const QList<QLabel *> labels = root->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->wordWrap() || label->hasScaledContents()
            || label->minimumSize() == label->maximumSize())
            continue;
        label->adjustSize();
    }
}

QString wineFontRoot()
{
#ifdef Q_OS_WIN
    // Wine shows the Unix root as drive Z:; a path without a drive would be
    // looked for on the working folder's drive, C: when started from there.
    return QStringLiteral("Z:");
#else
    return QString();
#endif
}

void installInterfaceStyle()
{
    QFont font(QStringLiteral("Tahoma"));
    // Asking for one family's styles looks up that family alone; the list
    // of all families would have every font of the system looked at.
    if (QFontDatabase::styles(QStringLiteral("Tahoma")).isEmpty()) {
        // Wine's free Tahoma keeps the text the width the forms were laid
        // out for, where the system has no Tahoma of its own.
        for (const char *path : {"/usr/share/wine/fonts/tahoma.ttf",
                                 "/usr/share/wine/fonts/tahomabd.ttf"}) {
            const QString file = wineFontRoot() + QString::fromLatin1(path);
            if (QFile::exists(file))
                QFontDatabase::addApplicationFont(file);
        }
    }
    font.setPixelSize(11);
    // Widths as the font draws them: hinted to whole pixels on Windows (under
    // Wine at least) the text grew past its controls, "+sv_allow_lobby_connect_only 0"
    // past its box.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(font);
    QApplication::setStyle(new InterfaceStyle);
}

} // namespace corvane
