#pragma once

#include "settings_file/cfg_image.h"

#include <QString>
#include <QStringList>

#include <optional>

// Runs the command line for scripts when the arguments ask for it (--print,
// --json, --set, --help, --version): no window is created and no display is
// needed. Returns the exit status then, and nothing when the window is to
// start instead. flush pushes a saved file and its backup to the device.
std::optional<int> RunCommandLine(int &argc, char **argv, const FlushToDevice &flush);

// The window's own command line, "cfg-editor [FILE]", read once the
// windowing platform has taken its options out of the arguments.
struct WindowArguments
{
    QString fileToOpen; // a full path, or empty to ask the dialog
    std::optional<int> exitStatus; // set when the arguments cannot be taken
};

// An argument the window cannot take (an unknown option, a second file) is
// told on standard error and gives an exit status in place of a file.
WindowArguments ParseWindowArguments(const QStringList &arguments);
