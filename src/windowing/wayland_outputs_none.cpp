#include "windowing/wayland_outputs.h"

// A build without the Wayland client library (Windows, the portable build
// whose Qt runs on X11 alone): Qt's screens are all there is to ask.
QList<QSize> WaylandOutputModes()
{
    return {};
}
