#include "editor_window/money.h"

#include "editor_window/caption_fit.h"
#include "editor_window/controls.h"
#include "editor_window/texts.h"

#include <QLabel>

namespace {

struct CaptionRow
{
    ControlRef control;
    Message caption;
};

// The captions that follow the language, in the order both handlers set them.
// The Chinese ones equal the captions at creation but for the open button's,
// which gains a capital C.
// clang-format off
const CaptionRow Captions[] = {
    { { "Label1", ControlRef::NoIndex }, { Texts::StatusWarning,
      "Save will overwrite the original file！" } },
    { { "Label2", 0 }, { "分辨率", "Resolution" } },
    { { "Label6", ControlRef::NoIndex }, { "阴影0-5", "Clouds0-5" } },
    { { "Label7", ControlRef::NoIndex }, { "鼠标1-10", "Mouse1-10" } },
    { { "Label8", ControlRef::NoIndex }, { "热键1-10", "Kyes1-10" } },
    { { "Label9", ControlRef::NoIndex }, { "音乐大小", "Music" } },
    { { "Label10", ControlRef::NoIndex }, { "音效大小", "Volce" } },
    { { "Label11", ControlRef::NoIndex }, { "FX大小", "FX" } },
    { { "Check2", ControlRef::NoIndex }, { "缩略地图", "Radar" } },
    { { "Check3", ControlRef::NoIndex }, { "画面抖动", "Quake" } },
    { { "Check4", ControlRef::NoIndex }, { "HW CURSOR(不建议开启)", "HW CURSOR(Recommended to Close)" } },
    { { "Check5", ControlRef::NoIndex }, { "VBlank   (不建议开启)", "VBlank   (Recommended to Close)" } },
    { { "Check6", ControlRef::NoIndex }, { "FX开关", "FX" } },
    { { "Check7", ControlRef::NoIndex }, { "音效开关", "Volce" } },
    { { "Check8", ControlRef::NoIndex }, { "音乐开关", "Music" } },
    { { "Frame2", ControlRef::NoIndex }, { "游戏设置", "Game Option" } },
    { { "Command1", ControlRef::NoIndex }, { "打开Cfg文件", "*.cfg File" } },
    { { "Command2", ControlRef::NoIndex }, { "保存", "Save" } },
};
// clang-format on

// What a setting does in the game, and a note that several settings share.
struct Explanation
{
    ControlRef control;
    const Message *note;
    Message does;
};

constexpr int NoIndex = ControlRef::NoIndex;

// clang-format off
constexpr Message SpeedNote { "1-10，数越大越快。", "1-10: the higher, the faster." };
constexpr Message VolumeNote { "0 是没有声音，数越大越响。",
                                        "0 is silent; the higher, the louder." };
// A grayed switch comes only from the file; a click never grays it again.
constexpr Message GrayedNote {
    "灰色：文件里这一项是 2，不算开也不算关，\n保存时原样写回；点一下就变成勾上。",
    "Grayed: the file holds 2 here, neither on nor off;\nit is saved as it is, and a click ticks it." };

// Every setting the player sees, with the range its caption gives. A tooltip
// shows each line as it is: none is wider than about 45 letters or 22
// Chinese characters.
const Explanation Explanations[] = {
    { { "JJJ", 0 }, nullptr,
      { "游戏画面的宽度（像素），X 左边的数。",
        "The width of the game's picture in pixels:\nthe number left of the X." } },
    { { "JJJ", 1 }, nullptr,
      { "游戏画面的高度（像素），X 右边的数。",
        "The height of the game's picture in pixels:\nthe number right of the X." } },
    { { "Text1", NoIndex }, nullptr,
      { "游戏里阴影的精细程度，0-5，数越大越精细。",
        "How finely the game draws shadows, 0-5:\nthe higher, the finer." } },
    { { "Text2", NoIndex }, &SpeedNote,
      { "游戏里鼠标的速度。",
        "The game's mouse speed." } },
    { { "Text3", NoIndex }, &SpeedNote,
      { "游戏里键盘热键的速度。",
        "The game's keyboard (hotkey) speed." } },
    { { "Text9", NoIndex }, &VolumeNote,
      { "游戏音乐的音量。",
        "The volume of the game's music." } },
    { { "Text10", NoIndex }, &VolumeNote,
      { "游戏音效的音量。",
        "The volume of the game's sound effects." } },
    { { "Text11", NoIndex }, &VolumeNote,
      { "游戏 FX 声音的音量。",
        "The volume of the game's FX sounds." } },
    { { "Check2", NoIndex }, &GrayedNote,
      { "勾上时，游戏画面上显示缩略地图。",
        "When ticked, the game shows its minimap (radar)." } },
    { { "Check3", NoIndex }, &GrayedNote,
      { "勾上时，游戏画面会抖动（比如爆炸时）。",
        "When ticked, the game's picture shakes,\nfor example at explosions." } },
    { { "Check4", NoIndex }, &GrayedNote,
      { "勾上时，由显卡画鼠标指针（硬件光标）。\n标签不建议开启：有的电脑上指针会显示不正常。",
        "When ticked, the graphics card draws the mouse\npointer (hardware cursor). The caption advises\n"
        "against it: on some computers the pointer\nis then drawn wrongly." } },
    { { "Check5", NoIndex }, &GrayedNote,
      { "勾上时，画面等显示器刷新再换（垂直同步），\n不会撕裂，但可能变慢。标签不建议开启。",
        "When ticked, each new picture waits for the\nscreen's refresh (vertical sync): no tearing,\n"
        "but it can be slower. The caption advises\nagainst it." } },
    { { "Check6", NoIndex }, &GrayedNote,
      { "勾上时，游戏播放 FX 声音。",
        "When ticked, the game plays its FX sounds." } },
    { { "Check7", NoIndex }, &GrayedNote,
      { "勾上时，游戏播放音效。",
        "When ticked, the game plays sound effects." } },
    { { "Check8", NoIndex }, &GrayedNote,
      { "勾上时，游戏播放音乐。",
        "When ticked, the game plays music." } },
};
// clang-format on

QString explanationIn(const Explanation &row, MessageLanguage language)
{
    const QString does = row.does.in(language);
    return row.note ? does + QLatin1Char('\n') + row.note->in(language) : does;
}

} // namespace

void Money::explainControls(MessageLanguage language)
{
    for (const Explanation &row : Explanations)
        ShowExplanation(control(row.control), explanationIn(row, language));
    ShowExplanation(*ui_.path, Texts::PathMenuTip.in(language));
    const QString menu = Texts::ResolutionMenu.in(language);
    ShowExplanation(*ui_.resolutions, menu);
    ui_.resolutions->setAccessibleName(menu);
}

void Money::findCaptionedControls()
{
    for (const CaptionRow &row : Captions)
        ui_.captioned.push_back(&control(row.control));
}

void Money::setCaptions(MessageLanguage language)
{
    for (std::size_t i = 0; i < std::size(Captions); ++i)
        setCaption(*ui_.captioned[i], Captions[i].caption.in(language));
    explainControls(language);
}

MessageLanguage Money::interfaceLanguage() const
{
    return ui_.english->Value() ? MessageLanguage::English : MessageLanguage::Chinese;
}

void Money::showChinese()
{
    if (!ui_.chinese->Value())
        return;
    setCaptions(MessageLanguage::Chinese);
    // The title stays as it is: once English, it keeps the English title.
}

void Money::showEnglish()
{
    if (!ui_.english->Value())
        return;
    setCaptions(MessageLanguage::English);
    setWindowTitle(QStringLiteral("Game Option - Orv Steam Version"));
}
