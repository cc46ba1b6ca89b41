#include "app/relabel.h"

#include "catalogue/game_modes.h"
#include "launch/difficulty.h"
#include "servers/server_list.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace corvane {

namespace {

Relabel caption(QStringView control, QStringView english)
{
    return {control.toString(), TextKind::Caption, {english.toString()}};
}

Relabel hint(QStringView control, QStringView english)
{
    return {control.toString(), TextKind::Hint, {english.toString()}};
}

Relabel tab(QStringView page, QStringView english)
{
    return {page.toString(), TextKind::TabText, {english.toString()}};
}

Relabel windowTitle(QStringView english)
{
    return {QString(), TextKind::WindowTitle, {english.toString()}};
}

Relabel columnTitle(QStringView control, int column, QStringView english)
{
    return {control.toString(), TextKind::ColumnTitle, {english.toString()}, column};
}

Relabel items(QStringView control, QStringList english)
{
    return {control.toString(), TextKind::Items, std::move(english)};
}

// The English mode list puts Scavenge before Realism.
QStringList englishModeItems(bool withMutations)
{
    QStringList labels;
    for (GameModeId id : {GameModeId::Campaign, GameModeId::Versus, GameModeId::Survival,
                          GameModeId::Scavenge, GameModeId::Realism, GameModeId::Mutations}) {
        if (id == GameModeId::Mutations && !withMutations)
            continue;
        for (const GameMode &mode : gameModes())
            if (mode.id == id)
                labels.append(mode.english);
    }
    return labels;
}

QStringList englishDifficultyItems()
{
    QStringList labels;
    for (const DifficultyLevel &level : difficultyLevels())
        labels.append(level.english.toString());
    return labels;
}

// The add-server and edit-server dialogs differ only in their button and title.
std::vector<Relabel> serverDialogRelabelling(QStringView button, QStringView title)
{
    return {
        caption(u"GroupBox1", kEnglishGridTitles.name),
        caption(u"GroupBox2", kEnglishGridTitles.address),
        caption(u"Button1", button),
        caption(u"Button2", u"Cancel"),
        windowTitle(title),
    };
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

void setTabText(QWidget *page, const QString &text)
{
    for (QWidget *parent = page->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(parent)) {
            tabs->setTabText(tabs->indexOf(page), text);
            return;
        }
    }
}

} // namespace

const std::vector<Relabel> &mainWindowRelabelling()
{
    static const std::vector<Relabel> rows = {
        caption(u"Label14", u"Protocol version"),
        caption(u"Label10", u"Game version"),
        caption(u"Button1", u"Create server!"),
        caption(u"GroupBox6", u"Password"),
        caption(u"GroupBox5", u"Connection parameters"),
        caption(u"GroupBox3", u"Dificulty"),
        caption(u"GroupBox14", u"Mutations"),
        caption(u"GroupBox7", u"Game mode"),
        caption(u"GroupBox2", u"Map"),
        caption(u"Label16", u"Update Mutations"),
        caption(u"Label1", u"Port:"),
        caption(u"Label2", u"Slots:"),
        caption(u"Label15", u"Mutations description:"),
        columnTitle(u"ValueListEditor1", 0, kEnglishGridTitles.name),
        columnTitle(u"ValueListEditor1", 1, kEnglishGridTitles.address),
        caption(u"Button2", u"Add server"),
        caption(u"Button6", u"Change server"),
        caption(u"Button3", u"Clear list"),
        caption(u"GroupBox11", u"Fast connection"),
        caption(u"GroupBox13", u"Password"),
        caption(u"Button4", u"Connect to server!"),
        tab(u"TabSheet1", u"Create server"),
        tab(u"TabSheet2", u"Connection"),
        tab(u"TabSheet3", u"Settings"),
        caption(u"GroupBox1", u"Runing"),
        caption(u"GroupBox8", u"Program"),
        caption(u"GroupBox9", u"Maps"),
        caption(u"GroupBox10", u"About"),
        caption(u"Label4", u"Additional parameters of start"),
        caption(u"CheckBox3", u"Automatic exit from the program"),
        caption(u"CheckBox1", u"Show console"),
        caption(u"CheckBox6", u"No Intro"),
        caption(u"Label5", u"Version:"),
        caption(u"Label6", u"Developer:"),
        hint(u"ValueListEditor1",
             u"Allocate with a mouse the necessary server and press to \"Connect to server!\""),
        hint(u"Button5", u"Add custom maps"),
        caption(u"Button5", u"Add maps..."),
        hint(u"addonCampaignsButton", u"Add a campaign from an installed addon"),
        caption(u"addonCampaignsButton", u"Addon campaigns..."),
        hint(u"Edit7",
             u"Insert here the address of the server and press to \"Connect to server!\""),
        hint(u"Label9", u"Updatings and support"),
        caption(u"Label9", u"Official page"),
        items(u"ComboBox5", englishModeItems(true)),
        items(u"ComboBox3", englishDifficultyItems()),
    };
    return rows;
}

const std::vector<Relabel> &addMapRelabelling()
{
    static const std::vector<Relabel> rows = {
        caption(u"GroupBox1", u"Game mod"),
        caption(u"GroupBox2", u"Map"),
        caption(u"GroupBox3", u"Map file name"),
        caption(u"Label1", u"Map file name. Example: c1m1_hotel"),
        caption(u"Label2", u"Map name. Example: Dead Center - Hotel"),
        caption(u"Button1", u"Add map"),
        caption(u"Button2", u"Cancel"),
        windowTitle(u"Adding map"),
        items(u"ComboBox1", englishModeItems(false)),
    };
    return rows;
}

const std::vector<Relabel> &addServerRelabelling()
{
    static const std::vector<Relabel> rows = serverDialogRelabelling(u"Add server", u"Adding server");
    return rows;
}

const std::vector<Relabel> &editServerRelabelling()
{
    static const std::vector<Relabel> rows =
        serverDialogRelabelling(u"Change server", u"Change server");
    return rows;
}

void applyRelabelling(QWidget *window, const std::vector<Relabel> &rows)
{
    for (const Relabel &row : rows) {
        if (row.kind == TextKind::WindowTitle) {
            window->setWindowTitle(row.english.first());
            continue;
        }
        QWidget *control = window->findChild<QWidget *>(row.control);
        if (!control)
            continue;
        switch (row.kind) {
        case TextKind::Caption:
            setCaption(control, row.english.first());
            break;
        case TextKind::Hint:
            control->setToolTip(row.english.first());
            break;
        case TextKind::TabText:
            setTabText(control, row.english.first());
            break;
        case TextKind::ColumnTitle:
            if (auto *view = qobject_cast<QAbstractItemView *>(control); view && view->model())
                view->model()->setHeaderData(row.column, Qt::Horizontal, row.english.first(),
                                             Qt::EditRole);
            break;
        case TextKind::Items:
            if (auto *list = qobject_cast<QComboBox *>(control))
                for (int i = 0; i < row.english.size() && i < list->count(); ++i)
                    list->setItemText(i, row.english.at(i));
            break;
        case TextKind::WindowTitle:
            break;
        }
    }
}

} // namespace corvane
