#include "editor_window/window_place.h"

namespace {

// One direction: the start of a length laid on the room from start.
int placeAlong(int length, int start, int room)
{
    if (length > room)
        return start;
    return start + (room - length) / 2;
}

} // namespace

QPoint WindowPlace(const QSize &frame, const QRect &available)
{
    return { placeAlong(frame.width(), available.left(), available.width()),
             placeAlong(frame.height(), available.top(), available.height()) };
}
