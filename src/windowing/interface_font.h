#pragma once

// Gives the whole application the system's interface font (Native::
// InterfaceFont), so that the window, its message boxes and the open-file
// dialog show the same text. Call it once, right after the QApplication is
// made and before any window exists.
void ApplyInterfaceFont();
