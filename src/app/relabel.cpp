/*
 * Puts the launcher's windows into the interface language after their forms are built. Each window
 * has a static table of Relabel rows, and each row names a control by object name and the kind of
 * text to change, with an optional context, disambiguation, grid column or list of source labels.
 * applyRelabelling walks a table in order, finds each control under the window, and replaces the
 * text it shows with QCoreApplication::translate's result. The context is the row's own when set,
 * else the window's class name.
 */
#include "app/relabel.h"

#include "catalogue/game_modes.h"
#include "launch/difficulty.h"
#include "servers/server_list.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace corvane {

namespace {

// A group title, button text or label text, translated from what the control shows; the
// disambiguation tells apart entries that share one source text.
Relabel caption(const char *control, const char *disambiguation = nullptr)
{
    return { control, TextKind::Caption, disambiguation };
}

Relabel tab(const char *page, const char *disambiguation = nullptr)
{
    return { page, TextKind::TabText, disambiguation };
}

// Names no control, so applyRelabelling handles it before any lookup by name.
Relabel windowTitle()
{
    return { nullptr, TextKind::WindowTitle };
}

// Looked up under kServerGridContext rather than the window's class name.
Relabel columnTitle(const char *control, int column)
{
    return { control, TextKind::ColumnTitle, nullptr, kServerGridContext, column };
}

// The mode list in the order the translated list shows it: Scavenge before
// Realism. Labels decide which mode is meant, so the entries only take
// their new places.
Relabel modeItems(const char *control, bool withMutations)
{
    // Russian labels in this fixed order, one per matching catalogue entry; Mutations is dropped
    // for lists without it, so such a list gets one label fewer.
    QStringList labels;
    for (GameModeId id : {GameModeId::Campaign, GameModeId::Versus, GameModeId::Survival,
                          GameModeId::Scavenge, GameModeId::Realism, GameModeId::Mutations}) {
        if (id == GameModeId::Mutations && !withMutations)
            continue;
        for (const GameMode &mode : gameModes())
            if (mode.id == id)
                labels.append(mode.russian);
    }
    return { control, TextKind::Items, nullptr, kGameModeContext, 0, labels };
}

Relabel difficultyItems(const char *control)
{
    QStringList labels;
    // Items are relabelled by position, so the catalogue's order must match the order of the
    // list's entries.
    for (const DifficultyLevel &level : difficultyLevels())
        labels.append(QString::fromUtf8(level.russian));
    return { control, TextKind::Items, nullptr, kDifficultyContext, 0, labels };
}

// The add-server and edit-server dialogs differ only in their texts.
std::vector<Relabel> serverDialogRelabelling()
{
    // Both dialogs use the same names; their rows are looked up under each dialog's own class
    // name, which is what keeps their texts apart.
    return {
        caption("GroupBox1"),
        caption("GroupBox2"),
        caption("Button1"),
        caption("Button2"),
        windowTitle(),
    };
}

QString translated(const char *context, const QString &source, const char *disambiguation)
{
    // translate takes its source as a C string, hence the UTF-8 bytes; with no translation found,
    // the source text comes back unchanged.
    return QCoreApplication::translate(context, source.toUtf8().constData(), disambiguation);
}

QString captionOf(QWidget *control)
{
    // Only group boxes, buttons and labels have a caption here; any other control gives an empty
    // source, and setCaption leaves it alone.
    if (auto *group = qobject_cast<QGroupBox *>(control))
        return group->title();
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    return {};
}

void setCaption(QWidget *control, const QString &text)
{
    if (auto *group = qobject_cast<QGroupBox *>(control))
        group->setTitle(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(text);
}

QTabWidget *tabsOf(QWidget *page)
{
    // A QTabWidget parents its pages to an inner stack, so the search climbs to the nearest
    // QTabWidget ancestor.
    for (QWidget *parent = page->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(parent))
            return tabs;
    }
    return nullptr;
}

} // namespace

const std::vector<Relabel> &mainWindowRelabelling()
{
    // Built once, on the first call, and shared after that.
    static const std::vector<Relabel> rows = {
        caption("Label14"),
        caption("Label10"),
        caption("Button1", "button"),
        caption("GroupBox6"),
        caption("GroupBox5", "group"),
        caption("GroupBox3"),
        caption("GroupBox14"),
        caption("GroupBox7"),
        caption("GroupBox2"),
        caption("Label16"),
        caption("Label1"),
        caption("Label2"),
        caption("Label15"),
        tab("TabSheet1"),
        tab("TabSheet2"),
        tab("TabSheet3"),
        modeItems("ComboBox5", true),
        difficultyItems("ComboBox3"),
    };
    return rows;
}

const std::vector<Relabel> &connectPageRelabelling()
{
    static const std::vector<Relabel> rows = {
        columnTitle("ValueListEditor1", 0),
        columnTitle("ValueListEditor1", 1),
    };
    return rows;
}

const std::vector<Relabel> &addMapRelabelling()
{
    static const std::vector<Relabel> rows = {
        caption("GroupBox1"),
        caption("GroupBox2"),
        caption("GroupBox3"),
        caption("Label1"),
        caption("Label2"),
        caption("Button1"),
        caption("Button2"),
        windowTitle(),
        modeItems("ComboBox1", false),
    };
    return rows;
}

const std::vector<Relabel> &addServerRelabelling()
{
    // Add and edit each hold a copy of the same rows.
    static const std::vector<Relabel> rows = serverDialogRelabelling();
    return rows;
}

const std::vector<Relabel> &editServerRelabelling()
{
    static const std::vector<Relabel> rows = serverDialogRelabelling();
    return rows;
}

void applyRelabelling(QWidget *window, const std::vector<Relabel> &rows)
{
    const char *windowContext = window->metaObject()->className();
    for (const Relabel &row : rows) {
        // Rows with their own context share translations across windows; the rest are keyed by the
        // window's class.
        const char *context = row.context ? row.context : windowContext;
        if (row.kind == TextKind::WindowTitle) {
            window->setWindowTitle(translated(context, window->windowTitle(), row.disambiguation));
            continue;
        }
        // A name with no matching control under this window is skipped.
        QWidget *control = window->findChild<QWidget *>(QString::fromLatin1(row.control));
        if (!control)
            continue;
        switch (row.kind) {
        case TextKind::Caption:
            // The shown caption is the lookup key, so this must run while the control still holds
            // the form's source text; a second pass would look up the already translated text.
            setCaption(control, translated(context, captionOf(control), row.disambiguation));
            break;
        case TextKind::Hint:
            control->setToolTip(translated(context, control->toolTip(), row.disambiguation));
            break;
        case TextKind::TabText:
            if (QTabWidget *tabs = tabsOf(control)) {
                const int index = tabs->indexOf(control);
                tabs->setTabText(
                    index, translated(context, tabs->tabText(index), row.disambiguation));
            }
            break;
        case TextKind::ColumnTitle:
            if (auto *view = qobject_cast<QAbstractItemView *>(control); view && view->model()) {
                QAbstractItemModel *model = view->model();
                // The header's current text is the source; the result is written back under
                // EditRole.
                const QString title = model->headerData(row.column, Qt::Horizontal).toString();
                model->setHeaderData(
                    row.column, Qt::Horizontal, translated(context, title, nullptr), Qt::EditRole);
            }
            break;
        case TextKind::Items:
            // Entries take the row's labels by position, not their current text. The loop stops at
            // the shorter of the two, so five labels on a six-entry list leave the last entry as
            // it was.
            if (auto *list = qobject_cast<QComboBox *>(control))
                for (int i = 0; i < row.items.size() && i < list->count(); ++i)
                    list->setItemText(i, translated(context, row.items.at(i), nullptr));
            break;
        case TextKind::WindowTitle:
            break;
        }
    }
}

} // namespace corvane
