#pragma once

// A control of the window: a name, and an index for an element of a control
// array (NoIndex for a single control).
struct ControlRef
{
    static constexpr int NoIndex = -1;
    const char *name;
    int index;
};
