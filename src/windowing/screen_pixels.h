#pragma once

#include <QList>
#include <QSize>

// The game draws in device pixels, so the sizes it is offered are the
// screens' own, whatever the desktop's scaling.

// Each screen's size in device pixels: the outputs' modes where a Wayland
// compositor tells them, else Qt's screens as they are now.
QList<QSize> ScreenSizesInDevicePixels();

// The device size that Qt's logical size of a screen stands for at the
// given device pixel ratio. Qt rounds the device size divided by the ratio,
// so the logical size times the ratio can miss it by one (2560 at 150 % is
// 1707 logical, and 1707 × 1.5 is 2560.5); of the device sizes that round to
// the logical one, screens have the one that 2 divides most often.
QSize DevicePixelsOf(const QSize &logical, double ratio);
