#pragma once

#include "editor_window/control_ref.h"
#include "editor_window/texts.h"
#include "settings_file/cfg_fields.h"

#include <array>
#include <string_view>

// Everything the window says of each field, in one row: the control that
// shows it, the label that names a text box on its row, the caption, and
// what the setting does in the game, each a text of the catalogues. The layout, the
// language switch, the tooltips and the names a screen reader reads are all
// taken from these rows.

inline constexpr ControlRef NoControl { nullptr, ControlRef::NoIndex };
inline constexpr Message NoText { nullptr };

struct FieldRow
{
    // A text box for a number field, a check box for a switch.
    ControlRef control;
    // The label before a text box; none for a check box, which carries its
    // caption itself, or for a box without a label of its own.
    ControlRef label;
    // On the label, or on the check box; none where there is neither.
    Message caption;
    // The tooltip's first part; none for a field out of sight.
    Message does;
    // A tooltip line that several settings share, or null.
    const Message *note;
    // What a screen reader calls a box without a label; none where the label
    // names it.
    Message spokenName;

    constexpr bool hasCaption() const { return caption.id != nullptr; }
    // The caption is the control's own, not a label's.
    constexpr bool captionsItself() const { return hasCaption() && label.name == nullptr; }
};

namespace FieldNotes {

inline constexpr Message Speed { "note.speed" };
inline constexpr Message Volume { "note.volume" };
// A grayed switch comes only from the file; a click never grays it again.
inline constexpr Message Grayed { "note.grayed" };

} // namespace FieldNotes

// In the field map's order. A tooltip shows each line as it is: none is
// wider than about 45 letters or 22 Chinese characters. The English table
// uses one caption for two controls three times ("Music", "Volce", "FX":
// a volume and its switch).
// clang-format off
inline constexpr std::array<FieldRow, CfgFields.size()> FieldRows{ {
    { { "JJJ", 0 }, { "Label2", 0 }, { "caption.resolution" },
      { "does.resolution-width" },
      nullptr, NoText },
    { { "JJJ", 1 }, NoControl, NoText,
      { "does.resolution-height" },
      nullptr, { "spoken.resolution-height" } },
    { { "Text1", ControlRef::NoIndex }, { "Label6", ControlRef::NoIndex }, { "caption.shadow" },
      { "does.shadow" },
      nullptr, NoText },
    { { "Text2", ControlRef::NoIndex }, { "Label7", ControlRef::NoIndex }, { "caption.mouse" },
      { "does.mouse" },
      &FieldNotes::Speed, NoText },
    { { "Text3", ControlRef::NoIndex }, { "Label8", ControlRef::NoIndex }, { "caption.hotkey" },
      { "does.hotkey" },
      &FieldNotes::Speed, NoText },
    { { "Check2", ControlRef::NoIndex }, NoControl, { "caption.minimap" },
      { "does.minimap" },
      &FieldNotes::Grayed, NoText },
    { { "Check3", ControlRef::NoIndex }, NoControl, { "caption.screen-shake" },
      { "does.screen-shake" },
      &FieldNotes::Grayed, NoText },
    { { "Check4", ControlRef::NoIndex }, NoControl,
      { "caption.hw-cursor" },
      { "does.hw-cursor" },
      &FieldNotes::Grayed, NoText },
    // Three blanks after VBlank, in every language.
    { { "Check5", ControlRef::NoIndex }, NoControl,
      { "caption.vblank" },
      { "does.vblank" },
      &FieldNotes::Grayed, NoText },
    // Out of sight, below the window's bottom edge.
    { { "Text8", ControlRef::NoIndex }, NoControl, NoText, NoText, nullptr, { "spoken.unknown-28" } },
    { { "Text9", ControlRef::NoIndex }, { "Label9", ControlRef::NoIndex }, { "caption.music" },
      { "does.music" },
      &FieldNotes::Volume, NoText },
    { { "Text10", ControlRef::NoIndex }, { "Label10", ControlRef::NoIndex }, { "caption.sound" },
      { "does.sound" },
      &FieldNotes::Volume, NoText },
    { { "Text11", ControlRef::NoIndex }, { "Label11", ControlRef::NoIndex }, { "caption.fx" },
      { "does.fx" },
      &FieldNotes::Volume, NoText },
    { { "Check6", ControlRef::NoIndex }, NoControl, { "caption.fx-on" },
      { "does.fx-on" },
      &FieldNotes::Grayed, NoText },
    { { "Check7", ControlRef::NoIndex }, NoControl, { "caption.sound-on" },
      { "does.sound-on" },
      &FieldNotes::Grayed, NoText },
    { { "Check8", ControlRef::NoIndex }, NoControl, { "caption.music-on" },
      { "does.music-on" },
      &FieldNotes::Grayed, NoText },
} };
// clang-format on

namespace FieldRowsDetail {

// A switch's check box carries its caption; a number's box has a label, or
// none at all, and never a caption of its own.
constexpr bool captionsMatchTheKinds()
{
    for (std::size_t row = 0; row < FieldRows.size(); ++row) {
        const bool check = CfgFields[row].kind == FieldKind::Check;
        if (check != FieldRows[row].captionsItself())
            return false;
    }
    return true;
}

} // namespace FieldRowsDetail

static_assert(FieldRowsDetail::captionsMatchTheKinds(),
              "a switch's row captions its check box; a number's row captions a label or nothing");

// A control whose caption follows the language but shows no field.
struct CaptionRow
{
    ControlRef control;
    Message caption;
};

// The status line, whose caption is the first that the language switch sets.
inline constexpr CaptionRow StatusCaption { { "Label1", ControlRef::NoIndex },
                                            Texts::StatusWarning };

// After the fields' captions: the frame and the two buttons.
// clang-format off
inline constexpr CaptionRow FrameAndButtonCaptions[] = {
    { { "Frame2", ControlRef::NoIndex }, { "caption.game-option" } },
    { { "Command1", ControlRef::NoIndex }, { "caption.open" } },
    { { "Command2", ControlRef::NoIndex }, { "caption.save" } },
};
// clang-format on

// The open button's caption until a language is chosen: a small c, where
// choosing Chinese gives it the capital C of the caption table.
inline constexpr Message OpenButtonFirstCaption { "caption.open-first" };

namespace FieldRowsDetail {

constexpr bool same(const ControlRef &control, std::string_view name, int index)
{
    return control.name != nullptr && std::string_view(control.name) == name
            && control.index == index;
}

} // namespace FieldRowsDetail

// The caption of a control of the rows above, for the layout to make the
// control with. A name the rows do not caption stops the build.
constexpr Message CaptionOf(std::string_view name, int index = ControlRef::NoIndex)
{
    for (const FieldRow &row : FieldRows) {
        const ControlRef &captioned = row.captionsItself() ? row.control : row.label;
        if (row.hasCaption() && FieldRowsDetail::same(captioned, name, index))
            return row.caption;
    }
    if (FieldRowsDetail::same(StatusCaption.control, name, index))
        return StatusCaption.caption;
    for (const CaptionRow &row : FrameAndButtonCaptions) {
        if (FieldRowsDetail::same(row.control, name, index))
            return row.caption;
    }
    throw "no caption row for this control";
}
