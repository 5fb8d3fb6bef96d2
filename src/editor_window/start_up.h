#pragma once

#include <QString>

class Money;
class Platform;

// Starts the editor as the platform does: runs the window's Load handler
// and, if the program goes on, shows the window. With fileToOpen, Load opens
// that file in place of asking the dialog. Returns whether the program goes
// on; otherwise platform.ExitCode() tells how it ended.
bool StartEditor(Platform &platform, Money &window, const QString &fileToOpen = {});
