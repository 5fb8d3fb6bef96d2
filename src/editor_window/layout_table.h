#pragma once

#include "editor_window/control_ref.h"
#include "editor_window/layout_places.h"
#include "settings_file/cfg_texts.h"

#include <QRect>

#include <vector>

// The window's controls as the designer placed them: kind, container, place
// and size in twips, the caption or text they are made with, tab index and
// settings. The window is built from these rows (money_layout.cpp), and the
// places that tests and tools look up come from them alone
// (layout_places.h).

namespace Layout {

using Kind = ControlKind;

enum Flag : unsigned {
    Plain = 0,
    Centred = 1u << 0, // Alignment 2
    RightAligned = 1u << 1, // Alignment 1
    Disabled = 1u << 2,
    Invisible = 1u << 3,
    AutoSize = 1u << 4,
    Bordered = 1u << 5, // BorderStyle 1: thin sunken panel
    StatusBar = 1u << 7, // a label that tells what has just happened
    // The caption is in the window's second language, not its Chinese: the
    // option that chooses that language.
    InSecondLanguage = 1u << 8,
};

inline constexpr int NoIndex = ControlRef::NoIndex;
inline constexpr int NoTab = -1;

// The control that holds another; no name means the window itself.
struct Container
{
    const char *name;
    int index;
};

inline constexpr Container OnWindow { nullptr, NoIndex };
inline constexpr Container InFrame2 { "Frame2", NoIndex };
inline constexpr Container InFrame3 { "Frame3", NoIndex };
constexpr Container InFrame1(int index)
{
    return { "Frame1", index };
}

// One control as the designer placed it. Places and sizes are in twips,
// relative to the container's outer top-left corner.
struct ControlRow
{
    const char *name;
    int index;
    Kind kind;
    Container container;
    int left, top, width, height;
    const char *text; // a text that no language changes, or a text box's
    int tab;
    unsigned flags = Plain;
    int maxLength = 0;
    // The caption or text from the catalogues, in place of text; %1 in it
    // stands for the program's name.
    Message caption { nullptr };
};

// The caption or text the control is made with.
QString TextOf(const ControlRow &row);

// Every control, in the order the containers are needed: a frame comes
// before its contents.
const std::vector<const ControlRow *> &ControlRows();

// A row's place in the window's pixels, relative to its container.
QRect PlaceOf(const ControlRow &row);

} // namespace Layout
