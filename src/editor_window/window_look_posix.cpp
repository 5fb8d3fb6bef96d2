#include "editor_window/window_look.h"

// Without a desktop theme Qt picks DejaVu Sans, which has no Chinese glyphs
// and wide digits: its captions run into their text boxes. The package
// depends on WenQuanYi Micro Hei, whose digits are 6.6 pixels wide at a
// 12-pixel em and whose line is 14 pixels high, as a text box here has room
// for. The other families are for systems without it, in the order they
// come closest to those metrics. The narrow faces come with DejaVu's and
// Liberation's extra fonts.
const SystemTextLook &ThisSystemsTextLook()
{
    static const SystemTextLook look {
        { QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
          QStringLiteral("Source Han Sans SC"), QStringLiteral("Droid Sans Fallback"),
          QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("PingFang SC"),
          QStringLiteral("Heiti SC") },
        { QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans Narrow") },
        // Fusion's 2-pixel frame leaves the line 14 of the box's 18 pixels.
        QMargins(),
        // Fusion, whatever style the desktop names: a desktop's own style
        // (Breeze, Kvantum, a GTK theme's) has thicker frames and wider
        // margins than the fixed layout has room for.
        QStringLiteral("Fusion"),
        // fontconfig's, the desktop's choice.
        QFont::PreferDefaultHinting,
    };
    return look;
}
