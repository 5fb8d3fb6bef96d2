#include "editor_window/money.h"

#include "editor_window/controls.h"
#include "editor_window/texts.h"

namespace {

struct CaptionRow
{
    ControlRef control;
    const char *chinese;
    const char *english;
};

// The captions that follow the language, in the order both handlers set them.
// The Chinese column equals the captions at creation but for the open button,
// which gains a capital C.
// clang-format off
const CaptionRow Captions[] = {
    { { "Label1", ControlRef::NoIndex }, Texts::StatusWarning,
      "Save will overwrite the original file！" },
    { { "Label2", 0 }, "分辨率", "Resolution" },
    { { "Label6", ControlRef::NoIndex }, "阴影0-5", "Clouds0-5" },
    { { "Label7", ControlRef::NoIndex }, "鼠标1-10", "Mouse1-10" },
    { { "Label8", ControlRef::NoIndex }, "热键1-10", "Kyes1-10" },
    { { "Label9", ControlRef::NoIndex }, "音乐大小", "Music" },
    { { "Label10", ControlRef::NoIndex }, "音效大小", "Volce" },
    { { "Label11", ControlRef::NoIndex }, "FX大小", "FX" },
    { { "Check2", ControlRef::NoIndex }, "缩略地图", "Radar" },
    { { "Check3", ControlRef::NoIndex }, "画面抖动", "Quake" },
    { { "Check4", ControlRef::NoIndex }, "HW CURSOR(不建议开启)", "HW CURSOR(Recommended to Close)" },
    { { "Check5", ControlRef::NoIndex }, "VBlank   (不建议开启)", "VBlank   (Recommended to Close)" },
    { { "Check6", ControlRef::NoIndex }, "FX开关", "FX" },
    { { "Check7", ControlRef::NoIndex }, "音效开关", "Volce" },
    { { "Check8", ControlRef::NoIndex }, "音乐开关", "Music" },
    { { "Frame2", ControlRef::NoIndex }, "游戏设置", "Game Option" },
    { { "Command1", ControlRef::NoIndex }, "打开Cfg文件", "*.cfg File" },
    { { "Command2", ControlRef::NoIndex }, "保存", "Save" },
};
// clang-format on

} // namespace

void Money::findCaptionedControls()
{
    for (const CaptionRow &row : Captions)
        ui_.captioned.push_back(&control(row.control));
}

void Money::setCaptions(bool english)
{
    for (std::size_t i = 0; i < std::size(Captions); ++i) {
        const CaptionRow &row = Captions[i];
        setCaption(*ui_.captioned[i], QString::fromUtf8(english ? row.english : row.chinese));
    }
}

void Money::showChinese()
{
    if (!ui_.chinese->Value())
        return;
    setCaptions(false);
    // The title stays as it is: once English, it keeps the English title.
}

void Money::showEnglish()
{
    if (!ui_.english->Value())
        return;
    setCaptions(true);
    setWindowTitle(QStringLiteral("Game Option - Orv Steam Version"));
}
