#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

// Where the layout table puts each control of the window, worked out from
// the table alone: for what must hold of the window's look whatever font it
// is drawn in, and for tools that find a control on a screenshot.

enum class ControlKind {
    Label,
    TextBox,
    CheckBox,
    OptionButton,
    Frame,
    CommandButton,
    ImageBox,
    DropDownButton,
};

// The window's fixed inner size, in pixels.
inline constexpr QSize WindowSize { 320, 440 };

// A control's name as the window knows it: "Text1", or "JJJ(0)" for an
// element of a control array.
QString ControlName(const char *name, int index);

struct PlacedControl
{
    QString name;
    ControlKind kind;
    QRect place; // in the window's pixels, from its inner top-left corner
    QString text; // the caption or text it is made with
    bool inSight; // shown, and inside the window's area
    QString container; // the frame it lies in; none for the window itself
};

// Every control, in the layout table's order.
const std::vector<PlacedControl> &PlacedControls();

// The control named so; null when there is none.
const PlacedControl *FindPlaced(const QString &name);

// The text box in sight that a label in sight reaches or touches on its
// right, at the label's height; null when there is none. The label's text
// has to end before that box begins.
const PlacedControl *BoxBeside(const PlacedControl &label);
