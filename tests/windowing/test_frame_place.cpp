#include "windowing/frame_place.h"

#include <gtest/gtest.h>

// A frame is centred on what it belongs to and kept on the screen's free
// area; where it does not fit, its top-left corner is the area's, so that
// the title bar shows.
TEST(FramePlace, CentredOnItsRectangleKeptOnTheAreaFromTheTopLeftWhereTooLarge)
{
    const QRect deck(0, 0, 640, 400); // 1280×800 at 200 %
    const struct
    {
        const char *what;
        QSize frame;
        QRect over;
        QRect available;
        QPoint place;
    } cases[] = {
        // The window on its screen: over is the area itself.
        { "fits, centred", { 320, 470 }, { 0, 0, 1280, 800 }, { 0, 0, 1280, 800 }, { 480, 165 } },
        { "fits exactly", { 320, 470 }, { 0, 0, 320, 470 }, { 0, 0, 320, 470 }, { 0, 0 } },
        { "a panel above and at the left",
          { 320, 470 },
          { 64, 32, 1216, 768 },
          { 64, 32, 1216, 768 },
          { 512, 181 } },
        { "too high", { 322, 461 }, deck, deck, { 159, 0 } },
        { "too high, a panel above",
          { 320, 470 },
          { 0, 30, 640, 370 },
          { 0, 30, 640, 370 },
          { 160, 30 } },
        { "one pixel too high", { 320, 471 }, { 0, 0, 640, 470 }, { 0, 0, 640, 470 }, { 160, 0 } },
        { "too wide", { 320, 470 }, { 0, 0, 300, 800 }, { 0, 0, 300, 800 }, { 0, 165 } },
        { "too wide and too high",
          { 320, 470 },
          { 10, 20, 300, 400 },
          { 10, 20, 300, 400 },
          { 10, 20 } },
        { "a second screen left of and above the first",
          { 320, 470 },
          { -1280, -800, 1280, 800 },
          { -1280, -800, 1280, 800 },
          { -800, -635 } },
        { "too high there",
          { 320, 470 },
          { -640, -400, 640, 400 },
          { -640, -400, 640, 400 },
          { -480, -400 } },
        // A box over the window.
        { "a box over the window",
          { 300, 150 },
          { 480, 165, 320, 470 },
          { 0, 0, 1280, 800 },
          { 490, 325 } },
        { "a box over a window at the screen's edge, kept on it",
          { 300, 150 },
          { 1100, 0, 320, 470 },
          { 0, 0, 1280, 800 },
          { 980, 160 } },
        { "a box over a window cut at the bottom",
          { 292, 94 },
          { 159, 0, 322, 461 },
          deck,
          { 174, 183 } },
        { "a box wider than the window", { 400, 100 }, { 160, 0, 320, 470 }, deck, { 120, 185 } },
        { "a box larger than the screen", { 700, 500 }, { 160, 0, 320, 470 }, deck, { 0, 0 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint place = FramePlace(c.frame, c.over, c.available);
        EXPECT_EQ(place, c.place);
        // Where it fits it lies wholly on the area; the top-left always does.
        EXPECT_TRUE(c.available.contains(place));
        if (c.frame.height() <= c.available.height() && c.frame.width() <= c.available.width()) {
            EXPECT_TRUE(c.available.contains(QRect(place, c.frame)));
        }
    }
}
