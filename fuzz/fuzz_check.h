#pragma once

#include "settings_file/cfg_error.h"

#include <cstdio>
#include <cstdlib>

// A broken promise stops the run at once, so libFuzzer keeps the input that
// showed it.
#define FUZZ_REQUIRE(condition, ...) \
    do { \
        if (!(condition)) { \
            std::fprintf(stderr, "%s:%d: %s failed: ", __FILE__, __LINE__, #condition); \
            std::fprintf(stderr, __VA_ARGS__); \
            std::fprintf(stderr, "\n"); \
            std::abort(); \
        } \
    } while (false)

// An error that no step is allowed to raise is a finding too.
inline void FuzzUnexpected(const CfgError &error)
{
    std::fprintf(stderr, "unexpected error: %s\n", error.what());
    std::abort();
}
