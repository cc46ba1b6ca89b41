#include "setups/setups_window.h"

#include "forms/error_box.h"
#include "forms/one_line_field.h"
#include "forms/warning_box.h"
#include "platform/desktop.h"
#include "setups/setup_shortcut.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace corvane {

namespace {

constexpr int kNameRole = Qt::UserRole; // the name the item stands for

} // namespace

SetupsWindow::SetupsWindow(Desktop &desktop, SetupList &setups, Hooks hooks, QWidget *parent)
    : QWidget(parent, Qt::Window), desktop_(desktop), setups_(setups), hooks_(std::move(hooks))
{
    setObjectName(QStringLiteral("setupsWindow"));
    setupList = new QListWidget(this);
    setupList->setObjectName(QStringLiteral("setupList"));
    // A double click fills the tab; F2 and the Rename button edit the name.
    setupList->setEditTriggers(QAbstractItemView::EditKeyPressed);
    nameLabel = new QLabel(this);
    nameField = new QLineEdit(this);
    nameField->setObjectName(QStringLiteral("setupName"));
    nameField->setValidator(new OneLineValidator(nameField));
    rememberPassword = new QCheckBox(this);
    rememberPassword->setObjectName(QStringLiteral("rememberPassword"));
    saveButton = new QPushButton(this);
    fillButton = new QPushButton(this);
    renameButton = new QPushButton(this);
    deleteButton = new QPushButton(this);
    desktopButton = new QPushButton(this);
    closeButton = new QPushButton(this);

    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {fillButton, renameButton, deleteButton, desktopButton})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto *saving = new QHBoxLayout;
    saving->addWidget(nameLabel);
    saving->addWidget(nameField, 1);
    saving->addWidget(saveButton);
    auto *layout = new QGridLayout(this);
    layout->addWidget(setupList, 0, 0);
    layout->addLayout(buttons, 0, 1);
    layout->addLayout(saving, 1, 0, 1, 2);
    layout->addWidget(rememberPassword, 2, 0, 1, 2);
    setTexts();
    resize(460, 300);

    QObject::connect(setupList, &QListWidget::currentItemChanged, this, [this] { takeSelection(); });
    QObject::connect(setupList, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        guarded(desktop_, this, [&] { renameEdited(item); });
    });
    connectHandler(desktop_, this, setupList, &QListWidget::itemActivated, [this] { fillTab(); });
    connectHandler(desktop_, this, saveButton, &QPushButton::clicked, [this] { saveTab(); });
    connectHandler(desktop_, this, nameField, &QLineEdit::returnPressed, [this] { saveTab(); });
    connectHandler(desktop_, this, fillButton, &QPushButton::clicked, [this] { fillTab(); });
    QObject::connect(renameButton, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem *item = setupList->currentItem())
            setupList->editItem(item);
    });
    connectHandler(desktop_, this, deleteButton, &QPushButton::clicked, [this] { deleteSelected(); });
    connectHandler(desktop_, this, desktopButton, &QPushButton::clicked, [this] { putOnDesktop(); });
    QObject::connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);
    showSetups();
}

void SetupsWindow::setTexts()
{
    setWindowTitle(tr("Наборы настроек сервера"));
    nameLabel->setText(tr("Название:"));
    saveButton->setText(tr("Сохранить вкладку"));
    saveButton->setToolTip(
        tr("Сохранить вкладку \"Создать сервер\" и параметры запуска под этим названием"));
    rememberPassword->setText(tr("Запомнить пароль (хранится открытым текстом)"));
    fillButton->setText(tr("Заполнить вкладку"));
    renameButton->setText(tr("Переименовать"));
    deleteButton->setText(tr("Удалить"));
#ifdef Q_OS_WIN
    desktopButton->setText(tr("Ярлык на рабочем столе"));
#else
    desktopButton->setText(tr("Добавить в меню приложений"));
#endif
    closeButton->setText(tr("Закрыть"));
}

void SetupsWindow::showSetups(const QString &selected)
{
    {
        const QSignalBlocker blocker(setupList);
        setupList->clear();
        for (const SavedSetup &setup : setups_.setups()) {
            auto *item = new QListWidgetItem(setup.name, setupList);
            item->setData(kNameRole, setup.name);
            item->setFlags(item->flags() | Qt::ItemIsEditable);
            if (setup.name == selected)
                setupList->setCurrentItem(item);
        }
    }
    takeSelection();
}

QString SetupsWindow::selectedName() const
{
    const QListWidgetItem *item = setupList->currentItem();
    return item ? item->data(kNameRole).toString() : QString();
}

// The name field and the password box show the selected setup, ready to be
// saved over.
void SetupsWindow::takeSelection()
{
    if (const SavedSetup *setup = setups_.find(selectedName())) {
        nameField->setText(setup->name);
        rememberPassword->setChecked(setup->setup.password.has_value());
    }
    updateButtons();
}

void SetupsWindow::updateButtons()
{
    const bool selected = setups_.find(selectedName()) != nullptr;
    for (QPushButton *button : {fillButton, renameButton, deleteButton, desktopButton})
        button->setEnabled(selected);
}

void SetupsWindow::store(const std::function<void()> &change)
{
    const SetupList before = setups_;
    change();
    try {
        setups_.save();
    } catch (...) {
        setups_ = before;
        throw;
    }
    Q_EMIT setupsChanged();
}

void SetupsWindow::saveTab()
{
    const QString name = setupName(nameField->text());
    if (name.isEmpty()) {
        showWarning(desktop_, this, tr("Введите название набора!"));
        return;
    }
    if (!setups_.find(name) && setups_.full()) {
        showWarning(desktop_, this,
                    tr("Наборов уже %1, больше сохранить нельзя: удалите ненужные или сохраните "
                       "поверх одного из них")
                        .arg(SetupList::kMaxSetups));
        return;
    }
    SavedSetup saved{name, hooks_.capture()};
    if (!rememberPassword->isChecked())
        saved.setup.password.reset();
    store([&] { setups_.put(saved); });
    showSetups(name);
}

void SetupsWindow::fillTab()
{
    if (const SavedSetup *setup = setups_.find(selectedName()))
        hooks_.fill(*setup);
}

void SetupsWindow::renameEdited(QListWidgetItem *item)
{
    const QString from = item->data(kNameRole).toString();
    const QString to = setupName(item->text());
    if (to == from) {
        const QSignalBlocker blocker(setupList);
        item->setText(from);
        return;
    }
    if (to.isEmpty() || setups_.find(to)) {
        {
            const QSignalBlocker blocker(setupList);
            item->setText(from);
        }
        showWarning(desktop_, this,
                    to.isEmpty() ? tr("Введите название набора!")
                                 : tr("Набор \"%1\" уже есть: выберите другое название").arg(to));
        return;
    }
    try {
        store([&] { setups_.rename(from, to); });
    } catch (...) {
        const QSignalBlocker blocker(setupList);
        item->setText(from);
        throw;
    }
    showSetups(to);
    renameShortcut(from, to);
}

void SetupsWindow::deleteSelected()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    const int row = setupList->currentRow();
    store([&] { setups_.remove(name); });
    removeShortcut(name);
    showSetups();
    setupList->setCurrentRow(std::min(row, setupList->count() - 1));
}

void SetupsWindow::renameShortcut(const QString &from, const QString &to)
{
    const QStringList arguments = createSetupArguments(to);
#ifdef Q_OS_WIN
    const QString old = setupShortcutPath(from);
    if (!QFile::exists(old))
        return;
    writeWindowsShortcut(setupShortcutPath(to), hooks_.program, arguments, shortcutDescription(to));
    QFile::remove(old);
#else
    if (!isSetupInApplicationsMenu(from))
        return;
    addSetupToApplicationsMenu(to, hooks_.program, arguments);
    removeSetupFromApplicationsMenu(from);
#endif
}

void SetupsWindow::removeShortcut(const QString &name)
{
#ifdef Q_OS_WIN
    QFile::remove(setupShortcutPath(name));
#else
    removeSetupFromApplicationsMenu(name);
#endif
}

QString SetupsWindow::shortcutDescription(const QString &name)
{
    return tr("Запустить набор \"%1\"").arg(name);
}

void SetupsWindow::putOnDesktop()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    const QStringList arguments = createSetupArguments(name);
#ifdef Q_OS_WIN
    const QString path = setupShortcutPath(name);
    writeWindowsShortcut(path, hooks_.program, arguments, shortcutDescription(name));
    const QString text = tr("Ярлык набора \"%1\" создан на рабочем столе:\n%2");
#else
    const QString path = addSetupToApplicationsMenu(name, hooks_.program, arguments);
    const QString text = tr("Набор \"%1\" добавлен в меню приложений:\n%2");
#endif
    desktop_.showMessage(this, text.arg(name, QDir::toNativeSeparators(path)),
                         desktop_.applicationTitle(), MessageIcon::Information);
}

} // namespace corvane
