#pragma once

#include <QList>
#include <QSize>

// The current mode of each output of the Wayland compositor that the
// session runs (WAYLAND_DISPLAY), in device pixels and as the desktop turns
// it (a Steam Deck's panel, 800×1280, turned to 1280×800), in the
// compositor's order. Empty where there is no compositor to ask, or where
// the program was built without the Wayland client library.
//
// Qt gives a Wayland screen's logical size and a whole-number scale: at
// 150 % a 1920×1080 output is 1280×720 times 2. The X server that XWayland
// runs for X11 programs tells logical sizes too. The compositor's own
// outputs are the one source that knows the mode.
QList<QSize> WaylandOutputModes();
