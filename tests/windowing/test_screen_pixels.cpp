#include "windowing/screen_pixels.h"

#include <gtest/gtest.h>

#include <QString>

#include <vector>

// Qt lays a screen out in logical pixels, its device size divided by the
// ratio and rounded; the device size is found again from that, at the
// scales desktops offer, for the sizes players' screens have. Above 200 %
// the rounding loses more than can be told back for some sides (1366 at
// 250 % is 546, as 1364 is): those scales are for large screens.
TEST(DevicePixelsOf, GivesBackTheDeviceSizeThatQtsRoundingCameFrom)
{
    const struct
    {
        std::vector<QSize> screens;
        std::vector<double> ratios;
    } groups[] = {
        { { { 1280, 800 },
            { 800, 1280 },
            { 1366, 768 },
            { 1920, 1080 },
            { 2560, 1440 },
            { 2560, 1600 },
            { 3440, 1440 },
            { 3840, 2160 },
            { 1600, 900 },
            { 1680, 1050 },
            { 640, 480 } },
          { 1, 1.25, 1.5, 1.75, 2, 2.25 } },
        { { { 2560, 1440 }, { 2880, 1800 }, { 3000, 2000 }, { 3840, 2160 } }, { 2.5, 3 } },
    };
    for (const auto &group : groups) {
        for (const QSize &screen : group.screens) {
            for (const double ratio : group.ratios) {
                // As QScreen has it: QSize's own division rounds each side.
                const QSize logical = screen / ratio;
                SCOPED_TRACE(qPrintable(QStringLiteral("%1x%2 at %3 (logical %4x%5)")
                                                .arg(screen.width())
                                                .arg(screen.height())
                                                .arg(ratio)
                                                .arg(logical.width())
                                                .arg(logical.height())));
                EXPECT_EQ(DevicePixelsOf(logical, ratio), screen);
            }
        }
    }
}

// A side that only an odd length rounds to stays odd; one that a whole
// ratio maps exactly stays as it is.
TEST(DevicePixelsOf, KeepsAnOddSideThatNoEvenOneExplains)
{
    EXPECT_EQ(DevicePixelsOf(QSize(1093, 615), 1.25), QSize(1366, 769));
    EXPECT_EQ(DevicePixelsOf(QSize(1366, 768), 1), QSize(1366, 768));
}
