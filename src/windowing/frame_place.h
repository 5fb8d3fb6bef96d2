#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

// Where a frame of the given size goes: centred on the rectangle `over`
// (the window that a box belongs to, or the screen's area free of panels),
// then moved the least that keeps it on `available`, the screen's free
// area. A frame too large for that area starts where the area starts, so
// that its title bar is on the screen and its bottom or right is cut, not
// its top.
QPoint FramePlace(const QSize &frame, const QRect &over, const QRect &available);

// The frame's place, worked out from the frame's size when it is known.
using FramePlaceRule = std::function<QPoint(const QSize &frame)>;

// Puts the frame of the top-level widget where the rule says when it is
// first shown, by the frame's own corner: the window manager takes that for
// the frame (a plain move gives the place of the window inside the frame,
// which puts the title bar above it). An X11 window manager tells its frame
// only once the window is on the screen: until then the frame is taken to
// be the window itself, and the place is worked out once more when it is
// told. Later moves are the player's. On Wayland the compositor places
// every window itself.
void PlaceFrameWhenShown(QWidget &window, FramePlaceRule rule);
