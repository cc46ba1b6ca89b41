#pragma once

#include "common/launcher_state.h"
#include "common/text_lines.h"

#include "ui_add_map_dialog.h"

#include <QWidget>

namespace corvane {
class AddonMapSuggestions;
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

    // The maps inside installed addons, suggested after the map folder's;
    // looked for when the dialog is first shown, off the event loop.
    corvane::AddonMapSuggestions *addonMaps() const { return addonMaps_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    corvane::AddonMapSuggestions *addonMaps_ = nullptr;
    corvane::Desktop &desktop_;
    const corvane::LauncherState &state_;
};
