#include "window_libraries.h"

#include <cstddef>
#include <cstring>

#include <dlfcn.h>

namespace {

struct SystemLibrary
{
    const char *library;
    const char *package;
};

// What lib/cfg-editor-window asks for beyond the C library and the xcb
// utility libraries it carries (scripts/package-linux checks that each is
// named here), then what those need in turn on Debian, so that a missing
// one of these is named by its own package too.
constexpr SystemLibrary WindowLibraries[] = {
    { "libfontconfig.so.1", "libfontconfig1" },
    { "libfreetype.so.6", "libfreetype6" },
    { "libX11.so.6", "libx11-6" },
    { "libX11-xcb.so.1", "libx11-xcb1" },
    { "libxcb.so.1", "libxcb1" },
    { "libxcb-randr.so.0", "libxcb-randr0" },
    { "libxcb-render.so.0", "libxcb-render0" },
    { "libxcb-shape.so.0", "libxcb-shape0" },
    { "libxcb-shm.so.0", "libxcb-shm0" },
    { "libxcb-sync.so.1", "libxcb-sync1" },
    { "libxcb-xfixes.so.0", "libxcb-xfixes0" },
    { "libxcb-xkb.so.1", "libxcb-xkb1" },
    { "libxkbcommon.so.0", "libxkbcommon0" },
    { "libxkbcommon-x11.so.0", "libxkbcommon-x11-0" },
};
constexpr SystemLibrary TheirNeeds[] = {
    { "libexpat.so.1", "libexpat1" },      { "libpng16.so.16", "libpng16-16" },
    { "libbrotlidec.so.1", "libbrotli1" }, { "libz.so.1", "zlib1g" },
    { "libXau.so.6", "libxau6" },          { "libXdmcp.so.6", "libxdmcp6" },
    { "libbsd.so.0", "libbsd0" },          { "libmd.so.0", "libmd0" },
};

template<std::size_t Size>
const char *packageIn(const SystemLibrary (&table)[Size], const std::string &library)
{
    for (const SystemLibrary &known : table) {
        if (library == known.library)
            return known.package;
    }
    return nullptr;
}

const char *packageOf(const std::string &library)
{
    const char *package = packageIn(WindowLibraries, library);
    return package ? package : packageIn(TheirNeeds, library);
}

} // namespace

std::optional<MissingLibrary> FirstMissingWindowLibrary()
{
    for (const SystemLibrary &needed : WindowLibraries) {
        // The system's loader looks as it will for the window. The library
        // stays loaded in this process until the window's program replaces it.
        if (::dlopen(needed.library, RTLD_LAZY | RTLD_LOCAL))
            continue;
        // "libpng16.so.16: cannot open shared object file: ..." names the
        // library that is missing, which may be one that this one needs;
        // installing the package of the one looked for brings that too,
        // where its own package is not known.
        const char *error = ::dlerror();
        const char *colon = error ? std::strchr(error, ':') : nullptr;
        std::string missing = colon ? std::string(error, colon) : needed.library;
        if (missing.find('/') != std::string::npos || missing.empty())
            missing = needed.library;
        const char *package = packageOf(missing);
        return MissingLibrary { missing, package ? package : needed.package };
    }
    return std::nullopt;
}
