// The portable program as the player starts it, cfg-editor at the top of
// its folder. The commands for scripts (--print, --json, --set, --restore,
// --help, --version) run here, in a program that has only Qt Core linked in
// and so needs nothing from the system but the C library: they work on a
// server or in a container without any X library. Anything else is the
// window's, and this process becomes lib/cfg-editor-window, which links the
// X client libraries, once it has found them on the system.

#include "command_line/command_line.h"
#include "command_line/texts.h"
#include "portable_folders.h"
#include "window_libraries.h"
#include "windowing/native.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <unistd.h>

int main(int argc, char **argv)
{
    Native::GuardStandardStreams();
    if (const std::optional<int> status = RunCommandLine(argc, argv, Native::Disk()))
        return *status;
    if (const std::optional<MissingLibrary> missing = FirstMissingWindowLibrary()) {
        const QString told = CommandTexts::MissingLibrary.in(SystemMessageLanguage())
                                     .arg(QString::fromStdString(missing->library),
                                          QString::fromStdString(missing->package));
        std::fputs(AsTheTerminalReads(ToldLine(told)).constData(), stderr);
        return 1;
    }
    const std::string window = RunningProgramFolder() + "/lib/cfg-editor-window";
    ::execv(window.c_str(), argv);
    std::fprintf(stderr, "cfg-editor: cannot start %s: %s\n", window.c_str(), std::strerror(errno));
    return 127;
}
