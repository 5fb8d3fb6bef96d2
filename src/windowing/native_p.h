#pragma once

#include "windowing/native.h"

// What each system's own file (native_posix.cpp, native_windows.cpp) gives
// the part of Native that all systems share (native.cpp).
namespace Native::System {

// Makes the claim of the user's one copy; ClaimSingleCopy() calls it once.
SingleCopyClaim claimSingleCopy();

} // namespace Native::System
