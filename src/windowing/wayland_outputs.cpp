#include "windowing/wayland_outputs.h"

#include <QtGlobal>

#include <wayland-client.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

struct Output
{
    wl_output *proxy = nullptr;
    QSize mode;
    bool turned = false; // a quarter turn: the desktop's width is the mode's height
};

void takeGeometry(void *data, wl_output *, int32_t, int32_t, int32_t, int32_t, int32_t,
                  const char *, const char *, int32_t transform)
{
    // The odd transforms (90, 270 and their mirror images) turn by a quarter.
    static_cast<Output *>(data)->turned = transform % 2 != 0;
}

void takeMode(void *data, wl_output *, uint32_t flags, int32_t width, int32_t height, int32_t)
{
    if (flags & WL_OUTPUT_MODE_CURRENT)
        static_cast<Output *>(data)->mode = QSize(width, height);
}

void ignoreDone(void *, wl_output *) { }
void ignoreScale(void *, wl_output *, int32_t) { }
void ignoreText(void *, wl_output *, const char *) { }

const wl_output_listener OutputEvents
        = { takeGeometry, takeMode, ignoreDone, ignoreScale, ignoreText, ignoreText };

using Outputs = std::vector<std::unique_ptr<Output>>;

void bindOutput(void *data, wl_registry *registry, uint32_t name, const char *interface,
                uint32_t version)
{
    if (std::strcmp(interface, wl_output_interface.name) != 0)
        return;
    auto output = std::make_unique<Output>();
    // Version 2 is the first to mark the current mode; what came later is not asked for.
    output->proxy = static_cast<wl_output *>(
            wl_registry_bind(registry, name, &wl_output_interface, std::min(version, 2u)));
    wl_output_add_listener(output->proxy, &OutputEvents, output.get());
    static_cast<Outputs *>(data)->push_back(std::move(output));
}

void ignoreRemoval(void *, wl_registry *, uint32_t) { }

const wl_registry_listener RegistryEvents = { bindOutput, ignoreRemoval };

} // namespace

QList<QSize> WaylandOutputModes()
{
    // Only the session's own compositor is asked: without WAYLAND_DISPLAY
    // the library would try a default socket, which may be another one's.
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return {};
    // A connection of its own for one question: Qt's is not public, and an
    // X11 program under XWayland has none.
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return {};
    Outputs outputs;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryEvents, &outputs);
    // The first round trip announces the outputs, the second brings their modes.
    const bool answered = wl_display_roundtrip(display) >= 0 && wl_display_roundtrip(display) >= 0;
    QList<QSize> modes;
    for (const auto &output : outputs) {
        if (answered && !output->mode.isEmpty())
            modes << (output->turned ? output->mode.transposed() : output->mode);
        wl_output_destroy(output->proxy);
    }
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return modes;
}
