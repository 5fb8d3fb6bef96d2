// The editor as main() starts it, with the scripted platform answering the
// warning and the open dialog with the file named on the command line:
// Load, then show, then run until the first paint. With --save, Save runs
// once after the first paint, for the memory figure.

#include "editor_window/money.h"
#include "editor_window/start_up.h"
#include "editor_window/window_look.h"
#include "first_paint.h"
#include "support/scripted_platform.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setFont(InterfaceFont());
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [--save]\n", argv[0]);
        return 2;
    }
    QApplication::setApplicationName(QStringLiteral("cfg-editor"));
    QApplication::setWindowIcon(QPixmap(QStringLiteral(":/cfg-editor.png")));

    ScriptedPlatform platform;
    platform.openAnswers.push_back(QString::fromLocal8Bit(argv[1]));
    Money window(platform);
    FirstPaint firstPaint(window);
    if (!StartEditor(platform, window)) {
        std::fprintf(stderr, "the editor ended at start-up: %s\n",
                     qPrintable(platform.boxPrompts().join(QLatin1Char('|'))));
        return 1;
    }
    const int status = app.exec();
    if (argc > 2 && std::strcmp(argv[2], "--save") == 0) {
        if (!RunHandler(platform, [&window] { window.save(); })
            || platform.boxPrompts().size() != 1) {
            std::fprintf(stderr, "the save failed\n");
            return 1;
        }
    }
    printPeakMemory();
    return status;
}
