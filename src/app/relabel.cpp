#include "app/relabel.h"

#include "forms/window_setup.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace corvane {

namespace {

Relabel caption(const char16_t *control, const char16_t *english)
{
    return {QString::fromUtf16(control), TextKind::Caption, {QString::fromUtf16(english)}};
}

Relabel hint(const char16_t *control, const char16_t *english)
{
    return {QString::fromUtf16(control), TextKind::Hint, {QString::fromUtf16(english)}};
}

Relabel tab(const char16_t *page, const char16_t *english)
{
    return {QString::fromUtf16(page), TextKind::TabText, {QString::fromUtf16(english)}};
}

Relabel windowTitle(const char16_t *english)
{
    return {QString(), TextKind::WindowTitle, {QString::fromUtf16(english)}};
}

Relabel columnTitle(const char16_t *control, int column, const char16_t *english)
{
    return {QString::fromUtf16(control), TextKind::ColumnTitle, {QString::fromUtf16(english)}, column};
}

Relabel items(const char16_t *control, QStringList english)
{
    return {QString::fromUtf16(control), TextKind::Items, std::move(english)};
}

const QStringList kEnglishModes = {QStringLiteral("Campaign"), QStringLiteral("Versus"),
                                   QStringLiteral("Survival"), QStringLiteral("Scavenge"),
                                   QStringLiteral("Realism")};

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
        columnTitle(u"ValueListEditor1", 0, u"Server name:"),
        columnTitle(u"ValueListEditor1", 1, u"IP:"),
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
        hint(u"Edit7",
             u"Insert here the address of the server and press to \"Connect to server!\""),
        hint(u"Label9", u"Updatings and support"),
        caption(u"Label9", u"Official page"),
        items(u"ComboBox5", {QStringLiteral("Campaign"), QStringLiteral("Versus"),
                             QStringLiteral("Survival"), QStringLiteral("Scavenge"),
                             QStringLiteral("Realism"), QStringLiteral("Mutations")}),
        items(u"ComboBox3", {QStringLiteral("Easy"), QStringLiteral("Normal"),
                             QStringLiteral("Hard"), QStringLiteral("Impossible")}),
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
        items(u"ComboBox1", kEnglishModes),
    };
    return rows;
}

const std::vector<Relabel> &addServerRelabelling()
{
    static const std::vector<Relabel> rows = {
        caption(u"GroupBox1", u"Server name:"),
        caption(u"GroupBox2", u"IP:"),
        caption(u"Button1", u"Add server"),
        caption(u"Button2", u"Cancel"),
        windowTitle(u"Adding server"),
    };
    return rows;
}

const std::vector<Relabel> &editServerRelabelling()
{
    static const std::vector<Relabel> rows = {
        caption(u"GroupBox1", u"Server name:"),
        caption(u"GroupBox2", u"IP:"),
        caption(u"Button1", u"Change server"),
        caption(u"Button2", u"Cancel"),
        windowTitle(u"Change server"),
    };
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
    fitLabels(window);
}

} // namespace corvane
