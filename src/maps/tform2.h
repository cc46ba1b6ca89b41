#pragma once

#include "common/launcher_state.h"
#include "common/text_holder.h"

#include "ui_tform2.h"

#include <QWidget>

namespace corvane {
class Desktop;
} // namespace corvane

// The add-map dialog: appends a map to a mode's map lists.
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
    corvane::TextHolder Memo1;
    corvane::TextHolder Memo2;

private:
    corvane::Desktop &desktop_;
    const corvane::LauncherState &state_;
};
