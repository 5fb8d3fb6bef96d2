// The floor for start-up and memory: a bare Qt window of the editor's size
// on the same platform plugin, shown and painted once.

#include "first_paint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(320, 440);
    FirstPaint firstPaint(window);
    window.show();
    const int status = app.exec();
    printPeakMemory();
    return status;
}
