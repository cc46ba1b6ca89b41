#pragma once

#include <QStringList>

#include <vector>

class QWidget;

namespace corvane {

enum class TextKind { Caption, Hint, TabText, WindowTitle, ColumnTitle, Items };

// One text of a window put into the interface language. Captions, hints,
// tab texts and the window title are translated from what the control shows
// (the form's source text), in the window's translation context unless the
// row names another; `disambiguation` tells apart a source text that reads
// differently on two controls. A column title is translated from the model's
// header; a list's entries come from `items`, one source text each (their
// order may differ from the form's).
struct Relabel {
    const char *control;
    TextKind kind;
    const char *disambiguation = nullptr;
    const char *context = nullptr;
    int column = 0;
    QStringList items = {};
};

// The main window's own controls; its connect and settings pages are made
// in the interface language when first wanted, the connect page's grid then
// taking its column titles from its rows.
const std::vector<Relabel> &mainWindowRelabelling();
const std::vector<Relabel> &connectPageRelabelling();
const std::vector<Relabel> &addMapRelabelling();
const std::vector<Relabel> &addServerRelabelling();
const std::vector<Relabel> &editServerRelabelling();

// Applies the rows in order. List entries are replaced at their index, so
// their number, positions and the selection stay as they were. Labels are
// left for the caller to fit (fitLabels) once their texts are final.
void applyRelabelling(QWidget *window, const std::vector<Relabel> &rows);

} // namespace corvane
