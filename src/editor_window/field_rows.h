#pragma once

#include "editor_window/control_ref.h"
#include "editor_window/texts.h"
#include "settings_file/cfg_fields.h"

#include <array>
#include <string_view>

// Everything the window says of each field, in one row: the control that
// shows it, the label that names a text box on its row, the caption in both
// languages, and what the setting does in the game. The layout, the
// language switch, the tooltips and the names a screen reader reads are all
// taken from these rows.

inline constexpr ControlRef NoControl { nullptr, ControlRef::NoIndex };
inline constexpr Message NoText { nullptr, nullptr };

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
    // What a screen reader calls a box without a label; null where the label
    // names it.
    const char *spokenName;

    constexpr bool hasCaption() const { return caption.chinese != nullptr; }
    // The caption is the control's own, not a label's.
    constexpr bool captionsItself() const { return hasCaption() && label.name == nullptr; }
};

namespace FieldNotes {

inline constexpr Message Speed { "1-10，数越大越快。", "1-10: the higher, the faster." };
inline constexpr Message Volume { "0 是没有声音，数越大越响。",
                                  "0 is silent; the higher, the louder." };
// A grayed switch comes only from the file; a click never grays it again.
inline constexpr Message Grayed {
    "灰色：文件里这一项是 2，不算开也不算关，\n保存时原样写回；点一下就变成勾上。",
    "Grayed: the file holds 2 here, neither on nor off;\nit is saved as it is, and a click ticks "
    "it."
};

} // namespace FieldNotes

// In the field map's order. A tooltip shows each line as it is: none is
// wider than about 45 letters or 22 Chinese characters. The English table
// uses one caption for two controls three times ("Music", "Volce", "FX":
// a volume and its switch).
// clang-format off
inline constexpr std::array<FieldRow, CfgFields.size()> FieldRows{ {
    { { "JJJ", 0 }, { "Label2", 0 }, { "分辨率", "Resolution" },
      { "游戏画面的宽度（像素），X 左边的数。",
        "The width of the game's picture in pixels:\nthe number left of the X." },
      nullptr, nullptr },
    { { "JJJ", 1 }, NoControl, NoText,
      { "游戏画面的高度（像素），X 右边的数。",
        "The height of the game's picture in pixels:\nthe number right of the X." },
      nullptr, "分辨率 X" },
    { { "Text1", ControlRef::NoIndex }, { "Label6", ControlRef::NoIndex }, { "阴影0-5", "Clouds0-5" },
      { "游戏里阴影的精细程度，0-5，数越大越精细。",
        "How finely the game draws shadows, 0-5:\nthe higher, the finer." },
      nullptr, nullptr },
    { { "Text2", ControlRef::NoIndex }, { "Label7", ControlRef::NoIndex }, { "鼠标1-10", "Mouse1-10" },
      { "游戏里鼠标的速度。", "The game's mouse speed." },
      &FieldNotes::Speed, nullptr },
    { { "Text3", ControlRef::NoIndex }, { "Label8", ControlRef::NoIndex }, { "热键1-10", "Kyes1-10" },
      { "游戏里键盘热键的速度。", "The game's keyboard (hotkey) speed." },
      &FieldNotes::Speed, nullptr },
    { { "Check2", ControlRef::NoIndex }, NoControl, { "缩略地图", "Radar" },
      { "勾上时，游戏画面上显示缩略地图。",
        "When ticked, the game shows its minimap (radar)." },
      &FieldNotes::Grayed, nullptr },
    { { "Check3", ControlRef::NoIndex }, NoControl, { "画面抖动", "Quake" },
      { "勾上时，游戏画面会抖动（比如爆炸时）。",
        "When ticked, the game's picture shakes,\nfor example at explosions." },
      &FieldNotes::Grayed, nullptr },
    { { "Check4", ControlRef::NoIndex }, NoControl,
      { "HW CURSOR(不建议开启)", "HW CURSOR(Recommended to Close)" },
      { "勾上时，由显卡画鼠标指针（硬件光标）。\n标签不建议开启：有的电脑上指针会显示不正常。",
        "When ticked, the graphics card draws the mouse\npointer (hardware cursor). The caption advises\n"
        "against it: on some computers the pointer\nis then drawn wrongly." },
      &FieldNotes::Grayed, nullptr },
    // Three blanks after VBlank, in both languages.
    { { "Check5", ControlRef::NoIndex }, NoControl,
      { "VBlank   (不建议开启)", "VBlank   (Recommended to Close)" },
      { "勾上时，画面等显示器刷新再换（垂直同步），\n不会撕裂，但可能变慢。标签不建议开启。",
        "When ticked, each new picture waits for the\nscreen's refresh (vertical sync): no tearing,\n"
        "but it can be slower. The caption advises\nagainst it." },
      &FieldNotes::Grayed, nullptr },
    // Out of sight, below the window's bottom edge.
    { { "Text8", ControlRef::NoIndex }, NoControl, NoText, NoText, nullptr, "未知数值" },
    { { "Text9", ControlRef::NoIndex }, { "Label9", ControlRef::NoIndex }, { "音乐大小", "Music" },
      { "游戏音乐的音量。", "The volume of the game's music." },
      &FieldNotes::Volume, nullptr },
    { { "Text10", ControlRef::NoIndex }, { "Label10", ControlRef::NoIndex }, { "音效大小", "Volce" },
      { "游戏音效的音量。", "The volume of the game's sound effects." },
      &FieldNotes::Volume, nullptr },
    { { "Text11", ControlRef::NoIndex }, { "Label11", ControlRef::NoIndex }, { "FX大小", "FX" },
      { "游戏 FX 声音的音量。", "The volume of the game's FX sounds." },
      &FieldNotes::Volume, nullptr },
    { { "Check6", ControlRef::NoIndex }, NoControl, { "FX开关", "FX" },
      { "勾上时，游戏播放 FX 声音。", "When ticked, the game plays its FX sounds." },
      &FieldNotes::Grayed, nullptr },
    { { "Check7", ControlRef::NoIndex }, NoControl, { "音效开关", "Volce" },
      { "勾上时，游戏播放音效。", "When ticked, the game plays sound effects." },
      &FieldNotes::Grayed, nullptr },
    { { "Check8", ControlRef::NoIndex }, NoControl, { "音乐开关", "Music" },
      { "勾上时，游戏播放音乐。", "When ticked, the game plays music." },
      &FieldNotes::Grayed, nullptr },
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
                                            { Texts::StatusWarning,
                                              "Save will overwrite the original file！" } };

// After the fields' captions: the frame and the two buttons.
// clang-format off
inline constexpr CaptionRow FrameAndButtonCaptions[] = {
    { { "Frame2", ControlRef::NoIndex }, { "游戏设置", "Game Option" } },
    { { "Command1", ControlRef::NoIndex }, { "打开Cfg文件", "*.cfg File" } },
    { { "Command2", ControlRef::NoIndex }, { "保存", "Save" } },
};
// clang-format on

// The open button's caption until a language is chosen: a small c, where
// choosing Chinese gives it the capital C of the caption table.
inline constexpr char OpenButtonFirstCaption[] = "打开cfg文件";

namespace FieldRowsDetail {

constexpr bool same(const ControlRef &control, std::string_view name, int index)
{
    return control.name != nullptr && std::string_view(control.name) == name
            && control.index == index;
}

} // namespace FieldRowsDetail

// The Chinese caption of a control of the rows above, for the layout to make
// the control with. A name the rows do not caption stops the build.
constexpr const char *ChineseCaption(std::string_view name, int index = ControlRef::NoIndex)
{
    for (const FieldRow &row : FieldRows) {
        const ControlRef &captioned = row.captionsItself() ? row.control : row.label;
        if (row.hasCaption() && FieldRowsDetail::same(captioned, name, index))
            return row.caption.chinese;
    }
    if (FieldRowsDetail::same(StatusCaption.control, name, index))
        return StatusCaption.caption.chinese;
    for (const CaptionRow &row : FrameAndButtonCaptions) {
        if (FieldRowsDetail::same(row.control, name, index))
            return row.caption.chinese;
    }
    throw "no caption row for this control";
}
