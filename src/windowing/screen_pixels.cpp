#include "windowing/screen_pixels.h"

#include "windowing/wayland_outputs.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <optional>
#include <utility>

namespace {

// How many times 2 divides a length: screens' sides are even, most of them
// many times over (1280, 1440, 2160).
int timesHalved(int length)
{
    int times = 0;
    for (; length != 0 && length % 2 == 0; length /= 2)
        ++times;
    return times;
}

// One direction of DevicePixelsOf: of the device lengths that Qt's rounding
// takes to the logical one, the one most often halved, then the nearest to
// the product.
int devicePixelsAlong(int logical, double ratio)
{
    const double product = logical * ratio;
    const auto rank = [product](int length) {
        return std::pair(-timesHalved(length), std::abs(length - product));
    };
    std::optional<int> best;
    for (int length = int(std::floor(product - ratio)); length <= int(std::ceil(product + ratio));
         ++length) {
        if (qRound(length / ratio) == logical && (!best || rank(length) < rank(*best)))
            best = length;
    }
    return best.value_or(int(std::lround(product)));
}

// A program on Wayland, or on X11 under XWayland, draws on the compositor's
// outputs; one on the headless platform (the tests) or on Windows does not,
// whatever the environment says.
bool drawsOnWaylandOutputs()
{
    const QString platform = QGuiApplication::platformName();
    return platform.startsWith(QLatin1String("wayland")) || platform == QLatin1String("xcb");
}

} // namespace

QSize DevicePixelsOf(const QSize &logical, double ratio)
{
    return { devicePixelsAlong(logical.width(), ratio),
             devicePixelsAlong(logical.height(), ratio) };
}

QList<QSize> ScreenSizesInDevicePixels()
{
    const QList<QSize> outputs = drawsOnWaylandOutputs() ? WaylandOutputModes() : QList<QSize>();
    if (!outputs.isEmpty())
        return outputs;
    QList<QSize> sizes;
    for (const QScreen *screen : QGuiApplication::screens())
        sizes << DevicePixelsOf(screen->geometry().size(), screen->devicePixelRatio());
    return sizes;
}
