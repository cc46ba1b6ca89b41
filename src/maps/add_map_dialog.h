#pragma once

#include "common/launcher_state.h"
#include "common/text_lines.h"

#include "ui_add_map_dialog.h"

#include <QWidget>

namespace corvane {
class Desktop;
} // namespace corvane

// The add-map dialog: appends a map to a mode's map lists. Its controls, by role:
//   ComboBox1  game mode                 ComboBox2  map file name (suggested from the game's maps)
//   Edit2      the map's display name    Button1    add
//   Button2    cancel
class TForm2 : public QWidget, public Ui::TForm2 {
    Q_OBJECT
public:
    TForm2(corvane::Desktop &desktop, const corvane::LauncherState &state,
           QWidget *parent = nullptr);

    void FormCreate();
    void ComboBox1Change();
    void Button1Click();
    void Button2Click();

    // Hidden lists: the selected mode's internal names and display names.
    corvane::TextLines Memo1;
    corvane::TextLines Memo2;

private:
    corvane::Desktop &desktop_;
    const corvane::LauncherState &state_;
};
