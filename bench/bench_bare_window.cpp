// The floor for start-up and memory: a bare Qt window of the editor's size
// on the same platform plugin, shown and painted once. With --text it also
// shows one line of Chinese text, which is what it costs to start Qt's font
// system at all; the runner prints that as a second reference.

#include "first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(320, 440);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
        (new QLabel(QStringLiteral("分辨率及游戏设置编辑器"), &window))->move(10, 10);
    FirstPaint firstPaint(window);
    window.show();
    const int status = app.exec();
    printPeakMemory();
    return status;
}
