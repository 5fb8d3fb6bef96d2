#pragma once

#include <QColor>
#include <QPalette>
#include <QProxyStyle>

#include <optional>

// The style every window of the program is drawn in: the system's style
// (on Linux Fusion, whose frames the fixed layout was measured in), with
// what the layout and the player's palette need of it whatever the desktop:
// - a caption too long for its room ends with an ellipsis instead of being
//   clipped, at its end whatever its alignment (ElidedCaption);
// - the outlines of check boxes, option buttons, text boxes and buttons
//   stand out from the window's background by OutlineContrast, which
//   Fusion's own outline (the window's colour a little darker) does not
//   under a dark or a black palette, nor Wine's theme's pale grey;
// - every text colour stands out from its background by
//   TextColourContrast.
class WindowStyle : public QProxyStyle
{
public:
    // The style named so, or the platform's default for an empty name.
    explicit WindowStyle(const QString &baseStyle);

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                      bool enabled, const QString &text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void polish(QPalette &palette) override;
    using QProxyStyle::polish;

private:
    // Fusion draws its outlines in a colour made from the palette's; any
    // other style (Windows' own) from its theme, over which the outline is
    // drawn again.
    bool outlinesFromPalette() const;
    void drawFusionOutlined(PrimitiveElement element, const QStyleOption &option, QPainter *painter,
                            const QWidget *widget) const;

    // The palette the outlined controls are drawn with, and the key of the
    // palette it was worked out from.
    mutable qint64 outlinedFrom_ = 0;
    mutable std::optional<QPalette> outlined_;
};

// The contrasts that interface components and text need to be told from
// what is behind them: the WCAG's 3:1, with a margin for the frame's tint
// and the antialiasing of round edges; and 4.5:1 for text, which its
// strokes keep only where the text colour itself stands out further, as
// the antialiasing of a stroke narrower than a pixel lightens it (the
// window's text is small, 11 or 12 pixels): 7:1, the WCAG's enhanced
// contrast. Wine's theme gives text #696969, 5.5:1 on white, which drew
// the values pale grey.
inline constexpr double OutlineContrast = 3.5;
inline constexpr double TextContrast = 4.5;
inline constexpr double TextColourContrast = 7.0;

// A colour's relative luminance, from 0 (black) to 1 (white), as the WCAG
// define it: in linear light, weighted by how bright each primary looks.
double RelativeLuminance(const QColor &colour);

// The contrast ratio of two colours, from 1 (the same) to 21 (black and
// white), by their relative luminance.
double ContrastRatio(const QColor &a, const QColor &b);
double LuminanceContrast(double luminance, double otherLuminance);

// The colour nearest to background, on the way from it to towards, that
// stands out from background by at least contrast; towards itself where
// none nearer does.
QColor StandingOut(const QColor &background, const QColor &towards, double contrast);

// The palette with every text role readable on its background: one that
// stands out too little becomes black or white, whichever stands out more.
QPalette WithReadableTexts(QPalette palette);
