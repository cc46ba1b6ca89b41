#include "servers/tform4.h"

#include "forms/handler_connect.h"
#include "forms/window_setup.h"
#include "platform/handler_guard.h"
#include "servers/server_dialogs.h"
#include "servers/server_list.h"

#include <QShowEvent>

using namespace corvane;

TForm4::TForm4(Desktop &desktop, ServerList &servers, QWidget *parent)
    : QWidget(parent), desktop_(desktop), servers_(servers)
{
    setWindowFlags(fixedWindowFlags(Qt::Tool));
    setupUi(this);
    setUpFixedWindow(this);
    connectHandler(desktop_, this, Button1, &QPushButton::clicked, [this] { Button1Click(); });
    connectHandler(desktop_, this, Button2, &QPushButton::clicked, [this] { Button2Click(); });
}

void TForm4::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        guarded(desktop_, this, [this] { FormShow(); });
}

void TForm4::FormShow()
{
    const int row = servers_.targetRow();
    Edit1->setText(servers_.cell(0, row));
    Edit2->setText(servers_.cell(1, row));
}

void TForm4::Button1Click()
{
    const int row = servers_.targetRow();
    servers_.setCell(0, row, Edit1->text());
    servers_.setCell(1, row, Edit2->text());
    hide();
    saveAfterEdit(desktop_, servers_, this);
}

void TForm4::Button2Click()
{
    hide();
}
