#include "editor_window/window_place.h"

#include <gtest/gtest.h>

// The frame is centred where it fits; where it does not, its top-left corner
// is the available area's, so the title and the banner show.
TEST(WindowPlace, CentredWhereItFitsFromTheTopLeftWhereItDoesNot)
{
    const struct
    {
        const char *what;
        QSize frame;
        QRect available;
        QPoint place;
    } cases[] = {
        { "fits, centred", { 320, 470 }, { 0, 0, 1280, 800 }, { 480, 165 } },
        { "fits exactly", { 320, 470 }, { 0, 0, 320, 470 }, { 0, 0 } },
        { "a panel above and at the left", { 320, 470 }, { 64, 32, 1216, 768 }, { 512, 181 } },
        // 1280×800 at 200 %: 640×400 logical, a panel of 30 below.
        { "too high", { 320, 470 }, { 0, 0, 640, 370 }, { 160, 0 } },
        { "too high, a panel above", { 320, 470 }, { 0, 30, 640, 370 }, { 160, 30 } },
        { "one pixel too high", { 320, 471 }, { 0, 0, 640, 470 }, { 160, 0 } },
        { "too wide", { 320, 470 }, { 0, 0, 300, 800 }, { 0, 165 } },
        { "too wide and too high", { 320, 470 }, { 10, 20, 300, 400 }, { 10, 20 } },
        // A second screen left of and above the first.
        { "on a screen at negative places",
          { 320, 470 },
          { -1280, -800, 1280, 800 },
          { -800, -635 } },
        { "too high there", { 320, 470 }, { -640, -400, 640, 400 }, { -480, -400 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint place = WindowPlace(c.frame, c.available);
        EXPECT_EQ(place, c.place);
        // Where it fits it lies wholly on the area; the top-left always does.
        EXPECT_TRUE(c.available.contains(place));
        if (c.frame.height() <= c.available.height() && c.frame.width() <= c.available.width()) {
            EXPECT_TRUE(c.available.contains(QRect(place, c.frame)));
        }
    }
}
