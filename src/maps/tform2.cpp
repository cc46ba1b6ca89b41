#include "maps/tform2.h"

#include "forms/handler_connect.h"
#include "forms/window_setup.h"

using namespace corvane;

TForm2::TForm2(Desktop &desktop, const LauncherState &state, QWidget *parent)
    : QWidget(parent), desktop_(desktop), state_(state)
{
    setupUi(this);
    setUpFixedWindow(this, Qt::Window | Qt::WindowStaysOnTopHint);
    connectHandler(desktop_, this, ComboBox1, &QComboBox::activated, [this] { ComboBox1Change(); });
    connectHandler(desktop_, this, Button1, &QPushButton::clicked, [this] { Button1Click(); });
    connectHandler(desktop_, this, Button2, &QPushButton::clicked, [this] { Button2Click(); });
    guarded(desktop_, this, [this] { FormCreate(); });
}

void TForm2::FormCreate()
{
    ComboBox1->setCurrentIndex(0);
}

void TForm2::ComboBox1Change() {}

void TForm2::Button1Click() {}

void TForm2::Button2Click()
{
    hide();
}
