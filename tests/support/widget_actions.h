#pragma once

#include <QComboBox>
#include <QStringList>

// What the player does to a window's controls.
namespace corvane::test {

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
