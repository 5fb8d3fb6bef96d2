#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The program's command line and standard streams as the system gives them,
// for the commands for scripts: Qt Core alone, no display. What Windows and
// the other systems do differently lives in console_windows.cpp and
// console_posix.cpp (CMake picks one).

namespace Console {

enum class Stream {
    Output,
    Error,
};

// The program's arguments as text, the program's name first: on Windows
// from the system's own wide command line (argv holds what the ANSI code
// page makes of it, which loses every letter beyond that page), elsewhere
// argv as UTF-8.
QStringList ProgramArguments(int argc, char **argv);

// The first argument whose bytes its text does not give back (a name that
// is not UTF-8 here): a file named by that text would be another file, or
// none. Never on Windows, whose command line is text already.
std::optional<QString> ArgumentNotAsGiven(int argc, char **argv);

// The text as the terminal reads it: in the locale's codeset here (GB18030
// under zh_CN.GB18030), in the console's output code page on Windows.
QByteArray AsTheTerminalReads(const QString &text);

// Writes the text, whole, to the stream: a console on Windows gets it as
// text (WriteConsoleW, so any code page shows Chinese), a file, a pipe or a
// terminal elsewhere gets AsTheTerminalReads. Why it could not all be
// written, or nothing.
std::optional<QString> Write(Stream stream, const QString &text);

// The width in columns of the terminal or console that the stream shows
// in; nothing when it goes to a file or a pipe.
std::optional<int> Columns(Stream stream);

// Runs the window's program, the file at windowProgram from this program's
// own folder, on the same command line. Here it takes this process's place
// and returns only when it cannot be started; on Windows this console
// program waits for it (so that a console's prompt comes back once the
// window is closed) and gives its status. The reason it could not be
// started, with the path tried, otherwise.
struct WindowRun
{
    int status = 0;
    QString path; // the window's program as tried
    QString failure; // why it could not be started; empty when it ran
};
WindowRun RunWindowProgram(const char *windowProgram, char **argv);

} // namespace Console
