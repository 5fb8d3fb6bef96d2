#pragma once

#include "settings_file/cfg_virtual_store.h"
#include "settings_file/disk_calls.h"

#include <QString>

// What the editor asks of the operating system itself, where Windows and the
// other systems differ. Each system's way lives in a file of its own
// (native_posix.cpp, native_windows.cpp; CMake picks one), what they share in
// native.cpp, so that the rest of the program reads the same on both.

namespace Native {

// The one copy of the editor that each user may run.
enum class SingleCopyClaim {
    Claimed, // this process is the user's one copy
    HeldByAnotherCopy, // another live copy of the same user holds it
    Unavailable, // no claim could be made here; nobody is shut out for that
};

// Claims the user's one copy for this process. main() calls it first thing,
// before any box, so that a copy that is still showing its start-up warning
// already holds the claim. The first call decides and every later call gives
// the same answer; the claim lasts until the process ends, however it ends,
// and the system frees it then.
SingleCopyClaim ClaimSingleCopy();

// The system's own calls for a save: fsync and flock here, FlushFileBuffers
// and LockFileEx on Windows (see settings_file/disk_calls.h).
DiskCalls &Disk();

// The folders that Windows keeps from programs without administrator
// rights, from the environment; none on other systems.
ProtectedFolders AdminOnlyFolders();

// A standard stream that the program was started without (closed, as by
// ">&-") gets a stand-in that takes no writes: a file the program opens then
// never takes its number, so nothing meant for the stream lands in it, and
// writing to the stream still fails as it would have. Nothing to do on
// Windows.
void GuardStandardStreams();

// Lets the commands for scripts print where they were started: a program
// built for the window has no console on Windows, so it attaches to its
// parent's, if it has one. Standard output and error sent elsewhere stay as
// they are. Nothing to do on other systems.
void UseParentConsole();

} // namespace Native
