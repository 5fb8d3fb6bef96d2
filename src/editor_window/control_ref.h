#pragma once

#include "settings_file/cfg_fields.h"

#include <array>

// A control of the window: a name, and an index for an element of a control
// array (NoIndex for a single control).
struct ControlRef
{
    static constexpr int NoIndex = -1;
    const char *name;
    int index;
};

// The control that shows each field, in the field map's order: a text box
// for a number field, a check box for a switch.
// clang-format off
inline constexpr std::array<ControlRef, CfgFields.size()> FieldControls{ {
        { "JJJ", 0 }, { "JJJ", 1 }, { "Text1", ControlRef::NoIndex },
        { "Text2", ControlRef::NoIndex }, { "Text3", ControlRef::NoIndex },
        { "Check2", ControlRef::NoIndex }, { "Check3", ControlRef::NoIndex },
        { "Check4", ControlRef::NoIndex }, { "Check5", ControlRef::NoIndex },
        { "Text8", ControlRef::NoIndex }, { "Text9", ControlRef::NoIndex },
        { "Text10", ControlRef::NoIndex }, { "Text11", ControlRef::NoIndex },
        { "Check6", ControlRef::NoIndex }, { "Check7", ControlRef::NoIndex },
        { "Check8", ControlRef::NoIndex },
} };
// clang-format on
