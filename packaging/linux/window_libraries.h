#pragma once

// The libraries of the system that the portable window (lib/cfg-editor-window)
// needs and does not carry, and the Debian package of each. The command
// line (cfg-editor at the top of the folder) looks for them before it
// becomes the window: a library that is missing is then told by its name and
// package, rather than by the loader's message and status 127 once the
// window's program has already replaced it.

#include <optional>
#include <string>

struct MissingLibrary
{
    std::string library; // as the loader looks for it: libfreetype.so.6
    std::string package; // the Debian package that brings it
};

// The first library of the window's that the system lacks, or one that such
// a library needs itself; nothing when the window can start.
std::optional<MissingLibrary> FirstMissingWindowLibrary();
