#include "editor_window/layout_table.h"

#include "editor_window/field_rows.h"
#include "editor_window/texts.h"

#include <QHash>

#include <iterator>

namespace Layout {

namespace {

// A row made with the caption that the field rows or the caption rows give
// its control.
constexpr ControlRow Captioned(ControlRow row)
{
    row.caption = CaptionOf(row.name, row.index);
    return row;
}

// A row made with a text of the catalogues of its own.
constexpr ControlRow Saying(const Message &caption, ControlRow row)
{
    row.caption = caption;
    return row;
}

// The game settings, row by row.
// clang-format off
constexpr ControlRow GameOptionRows[] = {
    Captioned({ "Label2", 0, Kind::Label, InFrame2, 120, 315, 540, 240, nullptr, 25 }),
    { "JJJ", 0, Kind::TextBox, InFrame2, 795, 240, 990, 270, "0", 16, Centred },
    { "Label12", NoIndex, Kind::Label, InFrame2, 1800, 240, 255, 255, " X", 18 },
    { "JJJ", 1, Kind::TextBox, InFrame2, 2070, 240, 990, 270, "0", 15, Centred },
    // The common resolutions, in the free space right of the height; it
    // shares the height's tab index and so comes right after it.
    { "Command3", NoIndex, Kind::DropDownButton, InFrame2, 3105, 240, 270, 270, "", 15 },

    Captioned({ "Label6", NoIndex, Kind::Label, InFrame2, 120, 600, 735, 255, nullptr, 24 }),
    { "Text1", NoIndex, Kind::TextBox, InFrame2, 840, 600, 855, 270, "Text1", 14, Plain, 1 },
    Captioned({ "Check2", NoIndex, Kind::CheckBox, InFrame2, 1800, 600, 1335, 375, nullptr, 2 }),
    Captioned({ "Check7", NoIndex, Kind::CheckBox, InFrame2, 3360, 600, 1095, 375, nullptr, 7 }),

    Captioned({ "Label7", NoIndex, Kind::Label, InFrame2, 120, 960, 735, 375, nullptr, 23 }),
    { "Text2", NoIndex, Kind::TextBox, InFrame2, 840, 960, 855, 270, "Text2", 13, Plain, 2 },
    Captioned({ "Check3", NoIndex, Kind::CheckBox, InFrame2, 1800, 960, 1095, 375, nullptr, 3 }),
    Captioned({ "Check8", NoIndex, Kind::CheckBox, InFrame2, 3360, 960, 1095, 375, nullptr, 8 }),

    Captioned({ "Label8", NoIndex, Kind::Label, InFrame2, 120, 1320, 735, 375, nullptr, 22 }),
    { "Text3", NoIndex, Kind::TextBox, InFrame2, 840, 1320, 855, 270, "Text3", 12, Plain, 2 },
    Captioned({ "Check6", NoIndex, Kind::CheckBox, InFrame2, 1800, 1320, 1095, 375, nullptr, 6 }),

    Captioned({ "Label9", NoIndex, Kind::Label, InFrame2, 120, 1680, 735, 375, nullptr, 21 }),
    { "Text9", NoIndex, Kind::TextBox, InFrame2, 840, 1680, 855, 270, "Text9", 11, Plain, 3 },
    Captioned({ "Check4", NoIndex, Kind::CheckBox, InFrame2, 1800, 1680, 2655, 375, nullptr, 4 }),

    Captioned({ "Label10", NoIndex, Kind::Label, InFrame2, 120, 2040, 735, 255, nullptr, 20 }),
    { "Text10", NoIndex, Kind::TextBox, InFrame2, 840, 2040, 855, 270, "Text10", 10, Plain, 3 },
    Captioned({ "Check5", NoIndex, Kind::CheckBox, InFrame2, 1800, 2040, 2655, 375, nullptr, 5 }),

    Captioned({ "Label11", NoIndex, Kind::Label, InFrame2, 120, 2400, 735, 255, nullptr, 19 }),
    { "Text11", NoIndex, Kind::TextBox, InFrame2, 840, 2400, 855, 270, "Text11", 9, Plain, 3 },
    // The status line.
    Captioned({ "Label1", NoIndex, Kind::Label, InFrame2, 1800, 2520, 2700, 240,
                nullptr, 17, RightAligned | StatusBar }),
};
// clang-format on

// The language choice; Czech and Slovak were never translated.
// clang-format off
constexpr ControlRow LanguageRows[] = {
    Saying(LanguageName,
           { "Option2", NoIndex, Kind::OptionButton, InFrame3, 240, 240, 1215, 495, nullptr, 94 }),
    Saying(LanguageName,
           { "Option3", NoIndex, Kind::OptionButton, InFrame3, 1320, 240, 1215, 495, nullptr, 95,
             InSecondLanguage }),
    { "Option4", NoIndex, Kind::OptionButton, InFrame3, 2400, 240, 1215, 495, "Czech", 96, Invisible },
    { "Option5", NoIndex, Kind::OptionButton, InFrame3, 3480, 240, 975, 495, "Slovak", 97, Invisible },
};
// clang-format on

// The frames and what lies below them follow the rows inside: each frame
// ends the designer's margin below its lowest control, the language frame
// starts a gap below the settings, and the credit line sits over the
// language frame's foot; so a row added to the settings moves everything
// below it down. In twips.
constexpr int bottomOf(const ControlRow *first, const ControlRow *last)
{
    int bottom = 0;
    for (const ControlRow *row = first; row != last; ++row)
        bottom = row->top + row->height > bottom ? row->top + row->height : bottom;
    return bottom;
}

template<std::size_t N>
constexpr int bottomOf(const ControlRow (&rows)[N])
{
    return bottomOf(std::begin(rows), std::end(rows));
}

constexpr int TwipsPerPixel = 15;

constexpr int GameOptionTop = 2400;
constexpr int GameOptionHeight = bottomOf(GameOptionRows) + 135;
constexpr int LanguageTop = GameOptionTop + GameOptionHeight + 105;
constexpr int LanguageHeight = bottomOf(LanguageRows) + 120;
constexpr int CreditHeight = 270;
constexpr int CreditTop = LanguageTop + LanguageHeight - 15;
// Below the credit line the window ends.
constexpr int WindowFoot = CreditTop + CreditHeight + 90;

// On the window, in sight.
// clang-format off
constexpr ControlRow WindowRows[] = {
    { "Image2", NoIndex, Kind::ImageBox, OnWindow, 0, 0, 4785, 1815, "", NoTab },
    { "SS", NoIndex, Kind::Label, OnWindow, 75, 1950, 2760, 315, "", 92, Bordered | Centred },
    Saying(OpenButtonFirstCaption,
           { "Command1", NoIndex, Kind::CommandButton, OnWindow, 2880, 1950, 1170, 315, nullptr, 53 }),
    Captioned({ "Command2", NoIndex, Kind::CommandButton, OnWindow, 4080, 1950, 525, 315, nullptr, 52 }),
    Captioned({ "Frame2", NoIndex, Kind::Frame, OnWindow, 120, GameOptionTop, 4575, GameOptionHeight, nullptr, 1 }),
    { "Frame3", NoIndex, Kind::Frame, OnWindow, 120, LanguageTop, 4575, LanguageHeight, "Language", 93 },
    // The credit line; its left edge is meant to sit outside the window.
    Saying(Texts::CreditLine,
           { "Text15", NoIndex, Kind::TextBox, OnWindow, -120, CreditTop, 4815, CreditHeight, nullptr, 0, Centred }),
};
// clang-format on

// The stash: controls below the window's bottom edge, left over from a
// mission editor. The window can be neither resized nor scrolled, so they are
// never seen; but they exist like any other control, hold their texts and
// states, and take the focus in tab order. The handlers read and write
// these: the box that Timer2 watches, the hidden number and the time limit.
// clang-format off
constexpr ControlRow StashRowsInUse[] = {
    { "Text4", NoIndex, Kind::TextBox, OnWindow, 3840, 8160, 855, 270, "Text4", 33 },
    { "Text8", NoIndex, Kind::TextBox, OnWindow, 2640, 8760, 855, 270, "Text8", 29 },

    // The time limit.
    { "Frame1", 4, Kind::Frame, OnWindow, 315, 10875, 7215, 690, "时间限制", 54 },
    { "Check1", NoIndex, Kind::CheckBox, InFrame1(4), 150, 300, 1065, 240, "时间限制", 59 },
    { "TT", NoIndex, Kind::TextBox, InFrame1(4), 1200, 250, 615, 270, "", 58, Centred | Disabled },
    { "Option1", 0, Kind::OptionButton, InFrame1(4), 2325, 300, 1065, 240, "任务完成", 57, Disabled },
    { "Option1", 1, Kind::OptionButton, InFrame1(4), 3675, 300, 1065, 240, "任务失败", 56, Disabled },
    { "Option1", 2, Kind::OptionButton, InFrame1(4), 4920, 300, 2190, 240,
      "援军到达(如果有的话)", 55, Disabled },
    { "Label2", 12, Kind::Label, InFrame1(4), 1875, 300, 540, 240, "分钟", 60, Disabled },
};
// clang-format on

// The rest of the stash: nothing reads or writes them.
// clang-format off
constexpr ControlRow StashRowsUntouched[] = {
    { "Label3", NoIndex, Kind::Label, OnWindow, 240, 7920, 5655, 255,
      "阴影0-5       鼠标1-10     热键1-10     地图缩略图    抖动开关", 91 },
    { "Text5", NoIndex, Kind::TextBox, OnWindow, 5040, 8160, 855, 270, "Text5", 32 },
    { "Label4", NoIndex, Kind::Label, OnWindow, 240, 8520, 5655, 255,
      "HW CURSOR     VBlank       未知数值      音乐大小     音效大小", 90 },
    { "Text6", NoIndex, Kind::TextBox, OnWindow, 240, 8760, 855, 270, "Text6", 31 },
    { "Text7", NoIndex, Kind::TextBox, OnWindow, 1440, 8760, 855, 270, "Text7", 30 },
    { "Label5", NoIndex, Kind::Label, OnWindow, 240, 9120, 5655, 255,
      "FX大小        音乐开关     音效开关      FX开关", 89 },
    { "Text12", NoIndex, Kind::TextBox, OnWindow, 1440, 9360, 855, 270, "Text12", 28 },
    { "Text13", NoIndex, Kind::TextBox, OnWindow, 2640, 9360, 855, 270, "Text13", 27 },
    { "Text14", NoIndex, Kind::TextBox, OnWindow, 3840, 9360, 855, 270, "Text14", 26 },

    { "Frame1", 0, Kind::Frame, OnWindow, 240, 11640, 3540, 1290, "", 83 },
    { "YYY", 0, Kind::TextBox, InFrame1(0), 1125, 900, 990, 270, "0", 85, Centred },
    { "YYY", 1, Kind::TextBox, InFrame1(0), 2400, 900, 990, 270, "0", 84, Centred },
    { "Label2", 1, Kind::Label, InFrame1(0), 75, 975, 915, 240, "3", 88 },
    { "Label2", 2, Kind::Label, InFrame1(0), 1320, 240, 540, 240, "1", 87 },
    { "Label2", 3, Kind::Label, InFrame1(0), 2700, 225, 540, 240, "2", 86 },

    // Flying saucers.
    { "Frame1", 1, Kind::Frame, OnWindow, 3960, 11880, 3540, 1290, "飞碟", 74 },
    { "Disk", 0, Kind::CheckBox, InFrame1(1), 1050, 525, 1140, 240, "可以生产", 78 },
    { "Disk", 1, Kind::CheckBox, InFrame1(1), 2400, 525, 1065, 240, "可以生产", 77 },
    { "M255", 20, Kind::TextBox, InFrame1(1), 1050, 900, 990, 270, "0", 76, Centred },
    { "M255", 21, Kind::TextBox, InFrame1(1), 2400, 900, 990, 270, "0", 75, Centred },
    { "Label2", 4, Kind::Label, InFrame1(1), 1275, 225, 540, 240, "玩家", 82 },
    { "Label2", 5, Kind::Label, InFrame1(1), 2625, 225, 540, 240, "电脑", 81 },
    { "Label2", 6, Kind::Label, InFrame1(1), 150, 525, 915, 240, "可否生产：", 80 },
    { "Label2", 7, Kind::Label, InFrame1(1), 300, 900, 765, 240, "攻击力：", 79 },

    // Aircraft counts: the computer's column left, the player's right.
    { "Frame1", 2, Kind::Frame, OnWindow, 0, 13200, 3540, 2340, "空军数量", 34 },
    { "M255", 0, Kind::TextBox, InFrame1(2), 1200, 525, 990, 270, "0", 44, Centred },
    { "M255", 1, Kind::TextBox, InFrame1(2), 1200, 855, 990, 270, "0", 42, Centred },
    { "M255", 2, Kind::TextBox, InFrame1(2), 1200, 1200, 990, 270, "0", 40, Centred },
    { "M255", 3, Kind::TextBox, InFrame1(2), 1200, 1530, 990, 270, "0", 38, Centred },
    { "M255", 4, Kind::TextBox, InFrame1(2), 1200, 1875, 990, 270, "0", 36, Centred },
    { "M255", 5, Kind::TextBox, InFrame1(2), 2400, 525, 990, 270, "0", 43, Centred },
    { "M255", 6, Kind::TextBox, InFrame1(2), 2400, 855, 990, 270, "0", 41, Centred },
    { "M255", 7, Kind::TextBox, InFrame1(2), 2400, 1200, 990, 270, "0", 39, Centred },
    { "M255", 8, Kind::TextBox, InFrame1(2), 2400, 1530, 990, 270, "0", 37, Centred },
    { "M255", 9, Kind::TextBox, InFrame1(2), 2400, 1875, 990, 270, "0", 35, Centred },
    { "Label", 12, Kind::Label, InFrame1(2), 450, 600, 720, 180, "轰炸机：", 47, AutoSize },
    { "Label", 13, Kind::Label, InFrame1(2), 270, 945, 900, 180, "星体炸弹：", 48, AutoSize },
    { "Label", 14, Kind::Label, InFrame1(2), 450, 1275, 720, 180, "运兵船：", 49, AutoSize },
    { "Label", 15, Kind::Label, InFrame1(2), 90, 1620, 1080, 180, "连环轰炸机：", 50, AutoSize },
    { "Label", 16, Kind::Label, InFrame1(2), 450, 1965, 720, 180, "战斗机：", 51, AutoSize },
    { "Label2", 9, Kind::Label, InFrame1(2), 1650, 225, 540, 240, "玩家", 46 },
    { "Label2", 8, Kind::Label, InFrame1(2), 2700, 225, 540, 240, "电脑", 45 },

    // Turret limits.
    { "Frame1", 3, Kind::Frame, OnWindow, 3840, 13200, 3540, 2340, "炮塔限制", 61 },
    { "AirF", 0, Kind::CheckBox, InFrame1(3), 600, 525, 1140, 240, "防护大炮", 62 },
    { "AirF", 1, Kind::CheckBox, InFrame1(3), 600, 862, 1140, 240, "防空设施", 63 },
    { "AirF", 2, Kind::CheckBox, InFrame1(3), 600, 1199, 1140, 240, "离子炮塔", 64 },
    { "AirF", 3, Kind::CheckBox, InFrame1(3), 600, 1536, 1140, 240, "莱德风暴", 65 },
    { "AirF", 4, Kind::CheckBox, InFrame1(3), 600, 1875, 1140, 240, "集束炮塔", 66 },
    { "AirF", 5, Kind::CheckBox, InFrame1(3), 2100, 525, 1140, 240, "防护大炮", 67 },
    { "AirF", 6, Kind::CheckBox, InFrame1(3), 2100, 862, 1140, 240, "防空设施", 68 },
    { "AirF", 7, Kind::CheckBox, InFrame1(3), 2100, 1199, 1140, 240, "离子炮塔", 69 },
    { "AirF", 8, Kind::CheckBox, InFrame1(3), 2100, 1536, 1140, 240, "莱德风暴", 70 },
    { "AirF", 9, Kind::CheckBox, InFrame1(3), 2100, 1875, 1140, 240, "集束炮塔", 71 },
    { "Label2", 11, Kind::Label, InFrame1(3), 975, 225, 540, 240, "玩家", 72 },
    { "Label2", 10, Kind::Label, InFrame1(3), 2400, 225, 540, 240, "电脑", 73 },
};
// clang-format on

static_assert(WindowFoot == WindowSize.height() * TwipsPerPixel,
              "the window's height (WindowSize) follows its rows: a row added to the game "
              "settings makes it taller");
// The top of the highest control placed on the window itself.
template<std::size_t N>
constexpr int topOnWindow(const ControlRow (&rows)[N])
{
    int top = rows[0].top;
    for (const ControlRow &row : rows) {
        if (!row.container.name && row.top < top)
            top = row.top;
    }
    return top;
}

static_assert(WindowFoot <= topOnWindow(StashRowsInUse)
                      && WindowFoot <= topOnWindow(StashRowsUntouched),
              "the stash lies wholly below the window");

struct LayoutTable
{
    const ControlRow *first, *last;
};

template<std::size_t N>
constexpr LayoutTable table(const ControlRow (&rows)[N])
{
    return { std::begin(rows), std::end(rows) };
}

// In the order the containers are needed: a frame comes before its contents.
// clang-format off
constexpr LayoutTable LayoutTables[] = {
    table(WindowRows),
    table(GameOptionRows),
    table(LanguageRows),
    table(StashRowsInUse),
    table(StashRowsUntouched),
};
// clang-format on

int pixels(int twips)
{
    return qRound(double(twips) / TwipsPerPixel);
}

std::vector<const ControlRow *> listRows()
{
    std::vector<const ControlRow *> rows;
    for (const LayoutTable &table : LayoutTables) {
        for (const ControlRow *row = table.first; row != table.last; ++row)
            rows.push_back(row);
    }
    return rows;
}

// The place of every control in the window's own pixels: a control inside a
// frame sits relative to the frame's outer corner.
std::vector<PlacedControl> placeAll()
{
    std::vector<PlacedControl> placed;
    QHash<QString, std::size_t> containers;
    const QRect window(QPoint(0, 0), WindowSize);
    for (const ControlRow *row : ControlRows()) {
        QRect place = PlaceOf(*row);
        bool inSight = !(row->flags & Invisible);
        if (row->container.name) {
            const PlacedControl &container = placed.at(
                    containers.value(ControlName(row->container.name, row->container.index)));
            place.translate(container.place.topLeft());
            inSight = inSight && container.inSight;
        }
        inSight = inSight && window.intersects(place);
        const QString name = ControlName(row->name, row->index);
        if (row->kind == ControlKind::Frame)
            containers.insert(name, placed.size());
        const QString container = row->container.name
                ? ControlName(row->container.name, row->container.index)
                : QString();
        placed.push_back({ name, row->kind, place, TextOf(*row), inSight, container });
    }
    return placed;
}

} // namespace

const std::vector<const ControlRow *> &ControlRows()
{
    static const std::vector<const ControlRow *> rows = listRows();
    return rows;
}

QString TextOf(const ControlRow &row)
{
    if (!row.caption.id)
        return QString::fromUtf8(row.text);
    const MessageLanguage language
            = row.flags & InSecondLanguage ? SecondLanguage() : ChineseLanguage();
    return Filled(row.caption.in(language), { QString::fromUtf8(ProgramName) });
}

QRect PlaceOf(const ControlRow &row)
{
    return { pixels(row.left), pixels(row.top), pixels(row.width), pixels(row.height) };
}

} // namespace Layout

using namespace Layout;

QString ControlName(const char *name, int index)
{
    const QString base = QString::fromLatin1(name);
    return index == NoIndex ? base : QStringLiteral("%1(%2)").arg(base).arg(index);
}

const std::vector<PlacedControl> &PlacedControls()
{
    static const std::vector<PlacedControl> placed = placeAll();
    return placed;
}

const PlacedControl *FindPlaced(const QString &name)
{
    for (const PlacedControl &control : PlacedControls()) {
        if (control.name == name)
            return &control;
    }
    return nullptr;
}

const PlacedControl *BoxBeside(const PlacedControl &label)
{
    // One pixel wider: a box that begins right after the label still takes
    // the label's last column for its frame's neighbour.
    const QRect reach = label.place.adjusted(0, 0, 1, 0);
    for (const PlacedControl &box : PlacedControls()) {
        if (box.kind == Kind::TextBox && box.inSight && box.place.left() > label.place.left()
            && reach.intersects(box.place))
            return &box;
    }
    return nullptr;
}
