#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace corvane {

enum class TextKind { Caption, Hint, TabText, WindowTitle, ColumnTitle, Items };

// One text of a window put into English: the control, what is replaced and
// the English text (one per entry for lists; the column for column titles).
struct Relabel {
    QString control;
    TextKind kind;
    QStringList english;
    int column = 0;
};

const std::vector<Relabel> &mainWindowRelabelling();
const std::vector<Relabel> &addMapRelabelling();
const std::vector<Relabel> &addServerRelabelling();
const std::vector<Relabel> &editServerRelabelling();

// Applies the rows in order. List entries are replaced at their index, so
// their number, positions and the selection stay as they were. Labels are
// left for the caller to fit (fitLabels) once their texts are final.
void applyRelabelling(QWidget *window, const std::vector<Relabel> &rows);

} // namespace corvane
