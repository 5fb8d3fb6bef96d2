#include "editor_window/window_look.h"

#include <QGuiApplication>

// Windows' own message font comes first: Segoe UI, or Microsoft YaHei UI on
// a Chinese Windows, at 9 points (12 pixels at 96 dots per inch; Qt keeps
// logical pixels at any scaling). Its line is 16 pixels high, which a text
// box here just holds, but its digits are about 6.8 pixels wide, so "鼠标1-10"
// would reach its box at 12 pixels: docs/windows.md works through the metrics.
// Wine has neither font and names a stand-in that may be anything; the CJK
// families after it are those a Wine or Proton prefix is likely to have.
const SystemTextLook &ThisSystemsTextLook()
{
    static const SystemTextLook look {
        { QGuiApplication::font().family(), QStringLiteral("Microsoft YaHei UI"),
          QStringLiteral("Microsoft YaHei"), QStringLiteral("WenQuanYi Micro Hei"),
          QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC") },
        { QStringLiteral("Segoe UI"), QStringLiteral("Arial") },
        // The Windows style's 1-pixel frame leaves the line 16 of the box's 18 pixels.
        QMargins(),
        // The system's own style, which follows its high-contrast themes.
        QString(),
        // Unhinted, which Qt draws through DirectWrite: GDI's hinted glyphs
        // of a face without hints of its own for these sizes (WenQuanYi
        // Micro Hei, Noto Sans CJK: what Wine and Proton have) are smeared
        // over two pixels a stroke, so that the darkest pixel of "60" in
        // black was 105 of 255 under Wine; unhinted, strokes reach 23.
        QFont::PreferNoHinting,
    };
    return look;
}
