#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the window's frame goes when it is first shown, on a screen whose
// area free of panels is available: centred, as the window is meant to open,
// where it fits. In a direction where it does not fit (a small screen scaled
// to 200 %), it starts where the area starts, so that its title bar and the
// banner are on the screen and its bottom is cut, not its top.
QPoint WindowPlace(const QSize &frame, const QRect &available);
