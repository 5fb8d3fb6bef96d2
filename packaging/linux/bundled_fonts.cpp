// The portable Linux program carries the font its window is laid out for in
// fonts/ of its folder, for systems that lack it. Before main, and so before
// Qt starts fontconfig, this points fontconfig at fonts/fonts.conf, which
// reads the system's own configuration and adds that folder to it. The
// window's program is lib/cfg-editor-window, one folder down. A
// FONTCONFIG_FILE the player set stays as it is.

#include "portable_folders.h"

#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

const bool bundledFontsInUse = [] {
    if (std::getenv("FONTCONFIG_FILE"))
        return false;
    const std::string config = FolderOf(RunningProgramFolder()) + "/fonts/fonts.conf";
    if (::access(config.c_str(), R_OK) != 0)
        return false;
    return ::setenv("FONTCONFIG_FILE", config.c_str(), 1) == 0;
}();

} // namespace
