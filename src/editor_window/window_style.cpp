#include "editor_window/window_style.h"

#include "editor_window/caption_fit.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

double channelLuminance(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(const QColor &colour)
{
    return 0.2126 * channelLuminance(colour.redF()) + 0.7152 * channelLuminance(colour.greenF())
            + 0.0722 * channelLuminance(colour.blueF());
}

namespace {

QColor mixed(const QColor &from, const QColor &to, double share)
{
    auto channel = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(float(channel(from.redF(), to.redF())),
                            float(channel(from.greenF(), to.greenF())),
                            float(channel(from.blueF(), to.blueF())));
}

// The first colour on the way from one colour to another, in small steps,
// for which the test holds; the last one where none does.
constexpr int MixSteps = 64;

QColor firstMixWhere(const QColor &from, const QColor &to,
                     const std::function<bool(const QColor &)> &holds)
{
    for (int step = 0; step < MixSteps; ++step) {
        const QColor colour = mixed(from, to, double(step) / MixSteps);
        if (holds(colour))
            return colour;
    }
    return to;
}

QColor blackOrWhiteOn(const QColor &background)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

// Fusion draws the outlines of these controls in the window's colour made
// darker, by its own factors: check boxes 140 then 110 lighter, option
// buttons 150, text boxes and buttons 140. So the window's colour in the
// palette they are drawn with is what sets their outline; the text, base
// and button colours are left as the player's palette has them.
bool fusionOutlines(const QColor &window, const std::function<bool(const QColor &)> &holds)
{
    return holds(window.darker(140).lighter(110)) && holds(window.darker(150))
            && holds(window.darker(140));
}

// The window colour to draw the outlined controls with, so that each of
// their outlines stands out from the real window colour behind them.
QColor windowForOutlines(const QColor &window, const QColor &text)
{
    auto standsOut = [&window](const QColor &outline) {
        return ContrastRatio(outline, window) >= OutlineContrast;
    };
    auto outlinesStandOut = [&standsOut](const QColor &candidate) {
        return fusionOutlines(candidate, standsOut);
    };
    if (outlinesStandOut(window))
        return window;
    // Towards the text, whose colour stands out from the window; past it to
    // black or white where even the text's colour, made darker, does not.
    const QColor towardsText = firstMixWhere(window, text, outlinesStandOut);
    if (outlinesStandOut(towardsText))
        return towardsText;
    return firstMixWhere(text, blackOrWhiteOn(window), outlinesStandOut);
}

QPalette withOutlinesStandingOut(QPalette palette)
{
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        palette.setColor(group, QPalette::Window,
                         windowForOutlines(palette.color(group, QPalette::Window),
                                           palette.color(group, QPalette::WindowText)));
    }
    return palette;
}

bool hasOutline(QStyle::PrimitiveElement element)
{
    switch (element) {
    case QStyle::PE_IndicatorCheckBox:
    case QStyle::PE_IndicatorRadioButton:
    case QStyle::PE_FrameLineEdit:
    case QStyle::PE_PanelButtonCommand:
    case QStyle::PE_PanelButtonTool:
        return true;
    default:
        return false;
    }
}

// Draws the element with the palette given instead of the option's, in the
// option's own kind (a style looks at the fields of its kind).
template<typename Option>
bool drawWithPalette(const QStyle &style, QStyle::PrimitiveElement element,
                     const QStyleOption &option, const QPalette &palette, QPainter *painter,
                     const QWidget *widget)
{
    const auto *kind = qstyleoption_cast<const Option *>(&option);
    if (!kind)
        return false;
    Option copy(*kind);
    copy.palette = palette;
    style.drawPrimitive(element, &copy, painter, widget);
    return true;
}

// Draws an outline that stands out from the window's colour along the edge
// of a control that a theme has drawn: a circle for an option button, a
// rectangle for the others.
void drawOutlineOver(QStyle::PrimitiveElement element, const QStyleOption &option,
                     QPainter *painter)
{
    const QColor window = option.palette.color(QPalette::Window);
    const QColor outline
            = StandingOut(window, option.palette.color(QPalette::WindowText), OutlineContrast);
    painter->save();
    painter->setPen(outline);
    painter->setBrush(Qt::NoBrush);
    if (element == QStyle::PE_IndicatorRadioButton) {
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->drawEllipse(QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5));
    } else {
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

// A caption is one line without a mnemonic: texts of several lines (a
// message box's) and those with a shortcut letter are drawn as they come.
bool isOneLineCaption(int flags, const QString &text)
{
    if (flags & Qt::TextWordWrap || text.contains(QLatin1Char('\n')))
        return false;
    return !(flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic))
            || !text.contains(QLatin1Char('&'));
}

} // namespace

double LuminanceContrast(double luminance, double otherLuminance)
{
    const double first = luminance + 0.05;
    const double second = otherLuminance + 0.05;
    return std::max(first, second) / std::min(first, second);
}

double ContrastRatio(const QColor &a, const QColor &b)
{
    return LuminanceContrast(RelativeLuminance(a), RelativeLuminance(b));
}

QColor StandingOut(const QColor &background, const QColor &towards, double contrast)
{
    return firstMixWhere(background, towards, [&](const QColor &colour) {
        return ContrastRatio(colour, background) >= contrast;
    });
}

QPalette WithReadableTexts(QPalette palette)
{
    // Each text role on the background it is drawn on. Disabled texts are
    // left dim: that they are dim tells.
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        { QPalette::WindowText, QPalette::Window },
        { QPalette::Text, QPalette::Base },
        { QPalette::ButtonText, QPalette::Button },
        { QPalette::ToolTipText, QPalette::ToolTipBase },
        { QPalette::HighlightedText, QPalette::Highlight },
    };
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        for (const auto &[text, background] : pairs) {
            const QColor back = palette.color(group, background);
            if (ContrastRatio(palette.color(group, text), back) < TextColourContrast)
                palette.setColor(group, text, blackOrWhiteOn(back));
        }
    }
    return palette;
}

WindowStyle::WindowStyle(const QString &baseStyle)
    : QProxyStyle(baseStyle.isEmpty() ? nullptr : QStyleFactory::create(baseStyle))
{ }

void WindowStyle::drawItemText(QPainter *painter, const QRect &rect, int flags,
                               const QPalette &palette, bool enabled, const QString &text,
                               QPalette::ColorRole textRole) const
{
    QString shown = text;
    if (isOneLineCaption(flags, text))
        shown = ElidedCaption(text, painter->fontMetrics(), rect.width());
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, shown, textRole);
}

void WindowStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                QPainter *painter, const QWidget *widget) const
{
    if (!option || !hasOutline(element)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    } else if (outlinesFromPalette()) {
        drawFusionOutlined(element, *option, painter, widget);
    } else {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        drawOutlineOver(element, *option, painter);
    }
}

bool WindowStyle::outlinesFromPalette() const
{
    return baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

void WindowStyle::drawFusionOutlined(PrimitiveElement element, const QStyleOption &option,
                                     QPainter *painter, const QWidget *widget) const
{
    // One palette is worked out for each palette the controls come with
    // (they share the window's), so that the style's own caches, keyed by
    // the palette, keep working.
    const QPalette &given = option.palette;
    const bool outlinedAlready = outlined_ && given.cacheKey() == outlined_->cacheKey();
    if (!outlinedAlready && given.cacheKey() != outlinedFrom_) {
        outlinedFrom_ = given.cacheKey();
        outlined_ = withOutlinesStandingOut(given);
    }
    const QPalette &palette = outlinedAlready ? given : *outlined_;
    const QStyle &base = *baseStyle();
    if (!drawWithPalette<QStyleOptionButton>(base, element, option, palette, painter, widget)
        && !drawWithPalette<QStyleOptionFrame>(base, element, option, palette, painter, widget)
        && !drawWithPalette<QStyleOptionToolButton>(base, element, option, palette, painter,
                                                    widget)) {
        base.drawPrimitive(element, &option, painter, widget);
    }
}

void WindowStyle::polish(QPalette &palette)
{
    QProxyStyle::polish(palette);
    palette = WithReadableTexts(palette);
}
