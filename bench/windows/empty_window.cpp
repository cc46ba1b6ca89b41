// The floor for start-up on Windows: a Qt application with one empty window
// of the main window's size and title, which scripts/bench-windows starts
// under Wine beside Corvane.exe and times the same way, from the start to the
// window being shown on the display.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Corvane"));
    window.setFixedSize(CORVANE_WINDOW_WIDTH, CORVANE_WINDOW_HEIGHT);
    window.show();
    return QApplication::exec();
}
