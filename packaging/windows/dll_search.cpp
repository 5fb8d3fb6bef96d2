// Windows looks for a DLL that a program imports in the program's own folder
// before System32, unless it is one of the system's KnownDLLs: uxtheme,
// dwmapi, winmm, version, userenv, dxgi and d3d11, which Qt imports, are
// not, so a DLL of one of those names put beside a download would run in
// the program. Two settings keep every DLL to System32:
//  - the image's load configuration, which the linker finds under the name
//    _load_config_used, sets DependentLoadFlags, the search path of the
//    imports that the loader resolves before the program starts;
//  - before any other code of the program, SetDefaultDllDirectories gives
//    every DLL loaded later (LoadLibrary) the same search path.

#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0A00
#endif
#include <windows.h>

#include <cstddef>
#include <cstdint>

// IMAGE_LOAD_CONFIG_DIRECTORY64 up to SEHandlerCount, the size that every
// 64-bit Windows reads; the winnt.h of this MinGW-w64 still calls
// DependentLoadFlags "Reserved1".
struct LoadConfig
{
    std::uint32_t size;
    std::uint32_t timeDateStamp;
    std::uint16_t majorVersion;
    std::uint16_t minorVersion;
    std::uint32_t globalFlagsClear;
    std::uint32_t globalFlagsSet;
    std::uint32_t criticalSectionDefaultTimeout;
    std::uint64_t deCommitFreeBlockThreshold;
    std::uint64_t deCommitTotalFreeThreshold;
    std::uint64_t lockPrefixTable;
    std::uint64_t maximumAllocationSize;
    std::uint64_t virtualMemoryThreshold;
    std::uint64_t processAffinityMask;
    std::uint32_t processHeapFlags;
    std::uint16_t csdVersion;
    std::uint16_t dependentLoadFlags;
    std::uint64_t editList;
    std::uint64_t securityCookie;
    std::uint64_t seHandlerTable;
    std::uint64_t seHandlerCount;
};
static_assert(sizeof(LoadConfig) == 112, "the layout Windows reads");
static_assert(offsetof(LoadConfig, dependentLoadFlags) == 78, "the layout Windows reads");

namespace {

constexpr LoadConfig importsFromSystemFolder()
{
    LoadConfig config {};
    config.size = sizeof(LoadConfig);
    config.dependentLoadFlags = LOAD_LIBRARY_SEARCH_SYSTEM32;
    return config;
}

[[gnu::constructor(101)]] void searchSystemFolderOnly()
{
    ::SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

} // namespace

extern "C" [[gnu::used]] const LoadConfig _load_config_used = importsFromSystemFolder();
