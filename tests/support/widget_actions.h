#pragma once

#include <QComboBox>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// What the player does to a window's controls.
namespace corvane::test {

// Presses and releases the left mouse button over the control, so that its
// own connection to the handler is what runs. Qt hands a click to a control
// that is not on screen as well; such a control fails the test instead,
// since the player could not have clicked it.
inline void click(QWidget *control)
{
    if (!control->isVisible()) {
        ADD_FAILURE() << control->objectName().toStdString() << " is not on screen";
        return;
    }
    QTest::mouseClick(control, Qt::LeftButton);
}

// Brings a tab page to the front, as a click on its tab does; false when no
// tabs hold it.
inline bool bringToFront(QWidget *page)
{
    for (QWidget *parent = page->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(parent)) {
            tabs->setCurrentWidget(page);
            return true;
        }
    }
    return false;
}

// Brings a tab page to the front, as the player would, and clicks a control on it.
inline void clickOnTab(QWidget *page, QWidget *control)
{
    bringToFront(page);
    click(control);
}

// Picks an entry as the player would, so the change handler runs.
inline void pick(QComboBox *list, int index)
{
    list->setCurrentIndex(index);
    Q_EMIT list->activated(index);
}

// The entries a list offers, in order.
inline QStringList items(const QComboBox *list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result.append(list->itemText(i));
    return result;
}

} // namespace corvane::test
