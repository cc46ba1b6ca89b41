#pragma once

#include "servers/server_dialog.h"

#include "ui_add_server_dialog.h"

#include <functional>

// The add-server dialog. Its controls, by role:
//   Edit1    the new server's name       Edit2    its address
//   Button1  add                         Button2  cancel
class TForm3 : public corvane::ServerDialog, public Ui::TForm3 {
    Q_OBJECT
public:
    // `currentRow` tells the grid's highlighted row (1 until the player picks one).
    TForm3(corvane::Desktop &desktop,
           corvane::ServerList &servers, std::function<int()> currentRow,
           QWidget *parent = nullptr);

    void FormShow() override;
    void Button1Click() override;

private:
    std::function<int()> currentRow_;
};
