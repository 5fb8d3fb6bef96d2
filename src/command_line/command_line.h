#pragma once

#include "settings_file/disk_calls.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Reads the program's command line before any application object exists,
// so that nothing about it needs a display, and runs the commands for
// scripts (--print, --json, --set, --restore, --help, --version) with Qt
// Core alone.
// Returns the exit status when it has run a command or the command line is
// wrong (told on standard error, with the usage hint); nothing when the
// window is to start. disk makes a save's system calls.
std::optional<int> RunCommandLine(int argc, char **argv, DiskCalls &disk);

// A line of the program's own on standard error: "cfg-editor: " and the
// message.
QString ToldLine(const QString &message);

// The file that "cfg-editor FILE" names for the window, empty when none is
// named, from the arguments that the windowing platform has left once it has
// taken its own; RunCommandLine has already checked them.
QString WindowFile(const QStringList &arguments);

// The options for scripts as they are typed ("--print", "-h"), in the
// help's order: for the shells' completions.
QStringList CommandOptionNames();

// How many of the arguments (the program's name first) are for the
// windowing platform to read its own options from (-platform, -reverse):
// those before "--", after which every argument is a file's name.
int WindowingArgumentCount(int argc, char **argv);
