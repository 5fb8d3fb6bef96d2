// cfg-editor as players and scripts start it: the commands for scripts
// (--print, --json, --set, --restore, --help, --version) run here, in a
// program that links Qt Core alone, so that they start as fast as the
// system starts a program and need no display, nor any library of one.
// Anything else is the window's, and the window's program runs on the same
// command line. On Windows this is the console program (cfg-editor.com),
// which a console waits for, beside the windowed cfg-editor.exe.

#include "command_line/command_line.h"
#include "command_line/texts.h"
#include "settings_file/cfg_texts.h"
#include "windowing/console.h"
#include "windowing/native.h"
#ifdef CFG_PORTABLE_LINUX
#include "window_libraries.h"
#endif

int main(int argc, char **argv)
{
    Native::GuardStandardStreams(); // before any file is opened
    if (const std::optional<int> status = RunCommandLine(argc, argv, Native::Disk()))
        return *status;
#ifdef CFG_PORTABLE_LINUX
    // The portable window's program needs libraries of the system's: one
    // that is missing is told by name, not by the loader once the window's
    // program has taken this one's place.
    if (const std::optional<MissingLibrary> missing = FirstMissingWindowLibrary()) {
        const Message &lacking = CommandTexts::MissingLibrary;
        Console::Write(Console::Stream::Error,
                       ToldLine(lacking.in(SystemMessageLanguage())
                                        .arg(QString::fromStdString(missing->library),
                                             QString::fromStdString(missing->package))));
        return 1;
    }
#endif
    const Console::WindowRun run = Console::RunWindowProgram(CFG_WINDOW_PROGRAM, argv);
    if (!run.failure.isEmpty()) {
        const Message &cannotStart = CommandTexts::CannotStartWindow;
        Console::Write(
                Console::Stream::Error,
                ToldLine(cannotStart.in(SystemMessageLanguage()).arg(run.path, run.failure)));
    }
    return run.status;
}
