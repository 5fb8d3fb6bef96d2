#include "command_line/command_line.h"
#include "command_line/texts.h"
#include "editor_window/money.h"
#include "editor_window/start_up.h"
#include "editor_window/window_look.h"
#include "program_name.h"
#include "windowing/console.h"
#include "windowing/display_session.h"
#include "windowing/native.h"
#include "windowing/qt_platform.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char **argv)
{
    Native::GuardStandardStreams(); // before any file is opened
    // The commands for scripts end here, before anything needs a display,
    // and claim no copy: they run beside an open window.
    Native::UseParentConsole();
    if (const std::optional<int> status = RunCommandLine(argc, argv, Native::Disk()))
        return *status;

    Native::ClaimSingleCopy(); // before any box: the first copy started is the one that goes on
    // Told as the command line tells, in the system's language.
    std::optional<NoDisplayExit> noDisplay(
            std::in_place,
            Console::AsTheTerminalReads(
                    ToldLine(CommandTexts::NoDisplay.in(SystemMessageLanguage()))));
    // The file is named by the whole command line; the windowing platform
    // takes its own options (-platform, -reverse) only from the arguments
    // before "--", so that "cfg-editor -- -reverse" opens the file of that
    // name.
    const QString fileToOpen = WindowFile(Console::ProgramArguments(argc, argv));
    int windowingArgc = WindowingArgumentCount(argc, argv);
    QApplication app(windowingArgc, argv);
    noDisplay.reset();
    UseTheWindowsLook();
    QApplication::setApplicationName(QString::fromUtf8(ProgramName));
    // Lets a Wayland desktop match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.cfgeditor.CfgEditor"));

    QtPlatform platform;
    Money window(platform); // also brings in the pictures
    QApplication::setWindowIcon(QPixmap(QStringLiteral(":/cfg-editor.png")));
    platform.setWindow(&window);

    if (!StartEditor(platform, window, fileToOpen))
        return platform.ExitCode();
    return app.exec();
}
