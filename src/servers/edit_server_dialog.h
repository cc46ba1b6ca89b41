#pragma once

#include "servers/server_dialog.h"

#include "ui_edit_server_dialog.h"

// The edit-server dialog: changes the target server row. Its controls, by role:
//   Edit1    the server's name           Edit2    its address
//   Button1  change                      Button2  cancel
class TForm4 : public corvane::ServerDialog, public Ui::TForm4 {
    Q_OBJECT
public:
    TForm4(corvane::Desktop &desktop,
           corvane::ServerList &servers, QWidget *parent = nullptr);

    void FormShow() override;
    void Button1Click() override;
};
