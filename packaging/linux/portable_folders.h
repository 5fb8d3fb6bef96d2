#pragma once

// The portable program's folders, for the command line (cfg-editor at the top of
// the unpacked folder) and the window (lib/cfg-editor-window, one folder
// down), both found from the running program itself.

#include <climits>
#include <string>

#include <unistd.h>

// The folder part of a path, without the last slash.
inline std::string FolderOf(const std::string &path)
{
    return path.substr(0, path.rfind('/'));
}

// The folder of the running program, or nothing where /proc cannot say.
inline std::string RunningProgramFolder()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    return FolderOf(std::string(path, static_cast<std::size_t>(length)));
}
