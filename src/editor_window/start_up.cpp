#include "editor_window/start_up.h"

#include "editor_window/money.h"
#include "windowing/platform.h"

bool StartEditor(Platform &platform, Money &window, const QString &fileToOpen)
{
    // The window is shown only once Load has returned with a file loaded.
    if (!RunHandler(platform, [&window, &fileToOpen] { window.startUp(fileToOpen); }))
        return false;
    window.show();
    return true;
}
