#pragma once

// What the editor asks of the operating system itself, where Windows and the
// other systems differ. Every such difference lives in native.cpp, behind one
// guard, so that the rest of the program reads the same on both.

namespace Native { } // namespace Native
