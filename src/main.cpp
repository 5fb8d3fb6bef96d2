#include "editor_window/money.h"
#include "windowing/qt_platform.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("cfg-editor"));
    // Lets a Wayland desktop match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.cfgeditor.CfgEditor"));

    QtPlatform platform;
    Money window(platform); // also brings in the pictures
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/cfg-editor.png")));
    platform.setWindow(&window);

    // The window is shown only once Load has returned with a file loaded.
    if (!RunHandler(platform, [&window] { window.Form_Load(); }))
        return platform.ExitCode();
    window.show();
    return app.exec();
}
