#pragma once

#include "ui_tform4.h"

#include <QWidget>

namespace corvane {
class Desktop;
class ServerList;
} // namespace corvane

// The edit-server dialog: changes the target server row.
class TForm4 : public QWidget, public Ui::TForm4 {
    Q_OBJECT
public:
    TForm4(corvane::Desktop &desktop, corvane::ServerList &servers, QWidget *parent = nullptr);

    void FormShow();
    void Button1Click();
    void Button2Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    corvane::Desktop &desktop_;
    corvane::ServerList &servers_;
};
