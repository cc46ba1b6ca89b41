#pragma once

#include "setups/setup_list.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace corvane {

class Desktop;

// The saved setups of the create tab, a window of our own: save the tab as it
// stands under a name, fill the tab from a setup, rename (in the list, in
// place) and delete setups, and put a setup on the desktop, as an entry of
// the applications menu on Linux or a shortcut on Windows.
class SetupsWindow : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        // The create tab as it stands, its password included.
        std::function<CreateSetup()> capture;
        // Fills the create tab from a setup.
        std::function<void(const SavedSetup &)> fill;
        // The launcher's program, for the menu entry and the shortcut.
        QString program;
    };

    SetupsWindow(Desktop &desktop, SetupList &setups, Hooks hooks, QWidget *parent = nullptr);

    // The list again from the setups, the named one selected.
    void showSetups(const QString &selected = QString());
    // In the interface language.
    void setTexts();

    QListWidget *setupList;
    QLabel *nameLabel;
    QLineEdit *nameField;
    QCheckBox *rememberPassword;
    QPushButton *saveButton;
    QPushButton *fillButton;
    QPushButton *renameButton;
    QPushButton *deleteButton;
    QPushButton *desktopButton; // the menu entry, or the Windows shortcut
    QPushButton *closeButton;

Q_SIGNALS:
    // The list of setups changed (saved, renamed, deleted).
    void setupsChanged();

private:
    void saveTab();
    void fillTab();
    void renameEdited(QListWidgetItem *item);
    void deleteSelected();
    // The setup's menu entry or desktop shortcut starts it by its name: it
    // follows a new name, and goes with the setup.
    void renameShortcut(const QString &from, const QString &to);
    void removeShortcut(const QString &name);
    static QString shortcutDescription(const QString &name);
    void putOnDesktop();
    void takeSelection();
    void updateButtons();
    // Saves the list; the old list comes back when the file cannot be written.
    void store(const std::function<void()> &change);
    QString selectedName() const;

    Desktop &desktop_;
    SetupList &setups_;
    Hooks hooks_;
};

} // namespace corvane
