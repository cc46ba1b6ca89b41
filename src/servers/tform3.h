#pragma once

#include "ui_tform3.h"

#include <QWidget>

#include <functional>

namespace corvane {
class Desktop;
class ServerList;
} // namespace corvane

// The add-server dialog.
class TForm3 : public QWidget, public Ui::TForm3 {
    Q_OBJECT
public:
    // `currentRow` tells the grid's highlighted row (1 until the player picks one).
    TForm3(corvane::Desktop &desktop, corvane::ServerList &servers,
           std::function<int()> currentRow, QWidget *parent = nullptr);

    void FormShow();
    void Button1Click();
    void Button2Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    corvane::Desktop &desktop_;
    corvane::ServerList &servers_;
    std::function<int()> currentRow_;
};
