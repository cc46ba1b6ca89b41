#include "servers/tform3.h"

#include "common/key_value_list.h"
#include "forms/handler_connect.h"
#include "forms/window_setup.h"
#include "platform/handler_guard.h"
#include "servers/server_dialogs.h"
#include "servers/server_list.h"

#include <QShowEvent>

using namespace corvane;

TForm3::TForm3(Desktop &desktop, ServerList &servers, std::function<int()> currentRow,
               QWidget *parent)
    : QWidget(parent), desktop_(desktop), servers_(servers), currentRow_(std::move(currentRow))
{
    setWindowFlags(fixedWindowFlags(Qt::Tool));
    setupUi(this);
    setUpFixedWindow(this);
    connectHandler(desktop_, this, Button1, &QPushButton::clicked, [this] { Button1Click(); });
    connectHandler(desktop_, this, Button2, &QPushButton::clicked, [this] { Button2Click(); });
}

void TForm3::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        guarded(desktop_, this, [this] { FormShow(); });
}

void TForm3::FormShow()
{
    Edit1->clear();
    Edit2->clear();
}

void TForm3::Button1Click()
{
    const QString name = Edit1->text();
    const QString address = Edit2->text();
    const int row = currentRow_ ? currentRow_() : 1;
    const bool blankEntry = row >= 1 && row <= servers_.count() && servers_.cell(0, row).isEmpty()
                            && servers_.cell(1, row).isEmpty();
    if (blankEntry) {
        servers_.setCell(0, row, name);
        servers_.setCell(1, row, address);
    } else {
        servers_.append(KeyValueList::join(name, address));
    }
    hide();
    saveAfterEdit(desktop_, servers_, this);
}

void TForm3::Button2Click()
{
    hide();
}
