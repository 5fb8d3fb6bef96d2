// Looks at a screenshot of the window's inner area as the player sees it,
// and finds the controls on it from the layout table alone, never from a
// widget: what a widget holds is not what the screen shows.
//
//   look_at_window check chinese|english PICTURE
//       Every text box in sight (the values and the credit line at the
//       bottom) has the pixels of its text inside its frame; in Chinese,
//       no label's pixels reach the column before the text box beside it.
//       Whatever the palette, every text stands out from its background
//       by 4.5:1, and the frame of every text box and the indicator of
//       every check box and option button by 3:1. A picture of a window drawn at a scale
//       (QT_SCALE_FACTOR 1.25, 1.5, 2) is looked at in its own pixels. Prints each fault and exits
//       with 1 when there is one.
//   look_at_window shade PICTURE
//       Prints "light" or "dark": the shade of the window's background.
//   look_at_window centre NAME [SCALE]
//       Prints where to click a control: "x y" in the window's pixels, at
//       the scale (1 unless given).
//
// Take the screenshot with no text box focused, so that no caret shows.

#include "editor_window/layout_places.h"
#include "editor_window/window_style.h"

#include <QColor>
#include <QHash>

#include <QImage>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The colour that most pixels of an area have: the background that a
// control's text, indicator and outline are drawn on, whatever the palette.
QRgb backgroundOf(const QImage &picture, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area & picture.rect();
    QRgb most = qRgb(255, 255, 255);
    int mostCount = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y) | 0xff000000u;
            const int count = ++counts[pixel];
            if (count > mostCount) {
                most = pixel;
                mostCount = count;
            }
        }
    }
    return most;
}

// A pixel of text: far from the background in lightness, dark text on a
// light box or light text on a dark one, whichever antialiasing the system
// uses. Frames are drawn nearer the background, or left out by looking
// inside them.
constexpr int InkGray = 128;
// Digits at 11 pixels and more stand at least this many rows high.
constexpr int InkHeight = 6;

bool isInk(const QImage &picture, int x, int y, QRgb background)
{
    return std::abs(qGray(picture.pixel(x, y)) - qGray(background)) >= InkGray;
}

// The rows and columns that hold ink inside an area; empty when none.
QRect inkIn(const QImage &picture, const QRect &area, QRgb background)
{
    QRect ink;
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (isInk(picture, x, y, background))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

QString describe(const QRect &rect)
{
    return QStringLiteral("%1x%2 at (%3,%4)")
            .arg(rect.width())
            .arg(rect.height())
            .arg(rect.left())
            .arg(rect.top());
}

// How many of the columns that hold ink in an area also hold it in one row.
double shareOfColumns(const QImage &picture, const QRect &ink, int row, QRgb background)
{
    int columns = 0;
    int inRow = 0;
    for (int x = ink.left(); x <= ink.right(); ++x) {
        if (!inkIn(picture, QRect(x, ink.top(), 1, ink.height()), background).isEmpty()) {
            ++columns;
            inRow += isInk(picture, x, row, background);
        }
    }
    return columns ? double(inRow) / columns : 0.0;
}

// A text box's text is drawn inside the box's frame, clipped to it. Text
// that the frame cuts leaves a flat edge of ink along the first or last row
// inside the frame; a descender that only reaches that row does not.
constexpr double CutEdgeShare = 0.25;

// A place of the layout in the pixels of a picture drawn at the scale: the
// pixels that it covers, whole or in part.
QRect scaled(const QRect &place, double scale)
{
    const int left = int(std::floor(place.left() * scale));
    const int top = int(std::floor(place.top() * scale));
    const int right = int(std::ceil((place.right() + 1) * scale)) - 1;
    const int bottom = int(std::ceil((place.bottom() + 1) * scale)) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Text is legible when its strokes, not only a stray pixel of them, stand
// out from the background by the text contrast: of the pixels that differ
// from the background at all, this share reaches it. Crisp text has most of
// its pixels in its strokes; text drawn pale, or so thin that its strokes
// are smeared over two pixels each, has few or none.
constexpr double StrokeShare = 0.2;
// Pixels nearer the background than this are no part of the text's strokes.
constexpr double NoInkContrast = 1.5;

// The share of the text's pixels in an area that stand out from its
// background by the text contrast; 1 where there is no text.
double shareAtTextContrast(const QImage &picture, const QRect &area, QRgb background)
{
    int marked = 0;
    int legible = 0;
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const double contrast = ContrastRatio(picture.pixel(x, y), background);
            marked += contrast >= NoInkContrast;
            legible += contrast >= TextContrast;
        }
    }
    return marked ? double(legible) / marked : 1.0;
}

QString textContrastFault(const QImage &picture, const QRect &area, QRgb background)
{
    const double share = shareAtTextContrast(picture, area, background);
    if (share >= StrokeShare)
        return {};
    return QStringLiteral("its text is faint: %1 % of its pixels stand out %2:1 from %3")
            .arg(qRound(share * 100))
            .arg(TextContrast)
            .arg(QColor(background).name());
}

// How much a line drawn across the pixels of an area (a row across the
// edge of a control) stands out from the background. Drawn at a scale, a
// line falls across two pixels, covering part of each: what each departs
// from the background in light, on the line's side (lighter or darker; the
// fill inside lies on the other side, or is the background), adds up to
// the departure of one pixel of the line's own colour. (A line drawn wider
// than a pixel counts as darker than it is, by at most its width.)
double lineContrastIn(const QImage &picture, const QRect &area, QRgb background)
{
    const double back = RelativeLuminance(background);
    const QRect inside = area & picture.rect();
    double lighter = 0;
    double darker = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const double departure = RelativeLuminance(picture.pixel(x, y)) - back;
            (departure > 0 ? lighter : darker) += departure;
        }
    }
    const double rows = std::max(1, inside.height());
    const double line = lighter >= -darker ? back + lighter / rows : back + darker / rows;
    return LuminanceContrast(std::clamp(line, 0.0, 1.0), back);
}

// What a control's edge is told from: the WCAG's 3:1 for an interface
// component, without the style's margin.
constexpr double EdgeContrast = 3.0;

QString edgeFault(const char *edge, double contrast, QRgb background)
{
    if (contrast >= EdgeContrast)
        return {};
    return QStringLiteral("its %1 stands out only %2:1 from %3")
            .arg(QLatin1String(edge))
            .arg(contrast, 0, 'f', 1)
            .arg(QColor(background).name());
}

// A text box: its text inside its frame, whole and legible on its fill, and
// its frame told from what is around it, on either side that is in the
// picture.
QString lookAtBox(const QImage &picture, const PlacedControl &box, double scale)
{
    // Inside the frame, which is a layout pixel wide at any scale.
    const int frame = int(std::ceil(scale));
    const QRect outer = scaled(box.place, scale);
    const QRect inside = outer.adjusted(frame, frame, -frame, -frame);
    const QRgb fill = backgroundOf(picture, inside);
    const QRect ink = inkIn(picture, inside, fill);
    const QString where = box.name + QStringLiteral(" (") + describe(box.place) + QLatin1Char(')');
    if (ink.isEmpty())
        return where + QStringLiteral(": no text drawn");
    if (ink.height() < InkHeight * scale)
        return where + QStringLiteral(": text only ") + QString::number(ink.height())
                + QStringLiteral(" rows high");
    for (const int edge : { inside.top(), inside.bottom() }) {
        if (shareOfColumns(picture, ink, edge, fill) > CutEdgeShare)
            return where + QStringLiteral(": text cut by the frame, ink ") + describe(ink);
    }
    if (const QString faint = textContrastFault(picture, inside, fill); !faint.isEmpty())
        return where + QStringLiteral(": ") + faint;
    const QRect around = outer.adjusted(-2 * frame, -2 * frame, 2 * frame, 2 * frame);
    const QRgb background
            = backgroundOf(picture, QRect(around.topLeft(), QSize(around.width(), 2 * frame)));
    const int middle = outer.center().y();
    // Each side a pixel wider than the frame, either way: the line may fall
    // in part on the pixels next to it at a scale.
    for (const int x : { outer.left(), outer.right() - frame + 1 }) {
        const QRect side(x - 1, middle, frame + 2, 1);
        if (!picture.rect().contains(side))
            continue;
        const QString fault
                = edgeFault("frame", lineContrastIn(picture, side, background), background);
        if (!fault.isEmpty())
            return where + QStringLiteral(": ") + fault;
    }
    return {};
}

// A check box or option button: its indicator, at its left and as high as
// the style makes it, centred on its height, is told from the background by
// its outline (or its fill); the caption after it is legible.
QString lookAtSwitch(const QImage &picture, const PlacedControl &control, double scale)
{
    const QRect place = scaled(control.place, scale);
    const QRgb background = backgroundOf(picture, place);
    const QString where
            = control.name + QStringLiteral(" (") + describe(control.place) + QLatin1Char(')');
    // The indicator's left edge, a few pixels wide: not as far in as the
    // fill of a grayed check box or the dot of a chosen option.
    const QRect edge(place.left(), place.center().y(), int(std::ceil(3 * scale)), 1);
    const double contrast = lineContrastIn(picture, edge, background);
    if (const QString fault = edgeFault("indicator", contrast, background); !fault.isEmpty())
        return where + QStringLiteral(": ") + fault;
    const QRect caption = place.adjusted(int(std::ceil(20 * scale)), 0, 0, 0);
    if (const QString faint = textContrastFault(picture, caption, background); !faint.isEmpty())
        return where + QStringLiteral(": ") + faint;
    return {};
}

// A label's caption is legible on what is behind it: inside the label's
// frame, if it has one, and before the text box beside it.
QString lookAtCaption(const QImage &picture, const PlacedControl &label, double scale)
{
    const int frame = int(std::ceil(scale));
    QRect place = scaled(label.place, scale).adjusted(frame, frame, -frame, -frame);
    if (const PlacedControl *box = BoxBeside(label))
        place.setRight(std::min(place.right(), scaled(box->place, scale).left() - 1));
    const QString faint = textContrastFault(picture, place, backgroundOf(picture, place));
    if (faint.isEmpty())
        return {};
    return label.name + QStringLiteral(" (") + describe(label.place) + QStringLiteral("): ")
            + faint;
}

// The label's text leaves at least the column just before the box's frame
// free: not even the faint edge of a glyph's antialiasing may stand there,
// or the text touches the frame (and may run on under it).
constexpr int FaintInk = 16;

// The pixels of an area further from its background in lightness than
// FaintInk.
QRect faintInkIn(const QImage &picture, const QRect &area)
{
    const QRect inside = area & picture.rect();
    const int background = qGray(backgroundOf(picture, inside));
    QRect ink;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (std::abs(qGray(picture.pixel(x, y)) - background) > FaintInk)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// Where a label meets the box beside it, the box's frame covers the label;
// the column just before the frame shows whether the label's text reaches
// it.
QString lookAtLabel(const QImage &picture, const PlacedControl &label, const PlacedControl &box,
                    double scale)
{
    const QRect labelPlace = scaled(label.place, scale);
    const QRect boxPlace = scaled(box.place, scale);
    const int top = std::max(labelPlace.top(), boxPlace.top());
    const int bottom = std::min(labelPlace.bottom(), boxPlace.bottom());
    const QRect column(boxPlace.left() - 1, top, 1, bottom - top + 1);
    const QRect ink = faintInkIn(picture, column);
    if (ink.isEmpty())
        return {};
    return label.name + QStringLiteral(" touches ") + box.name + QStringLiteral(": ink at ")
            + describe(ink);
}

// The scale the window was drawn at, from the picture's size; 0 when the
// picture is not of the window at any scale.
double scaleOf(const QImage &picture)
{
    const double scale = double(picture.width()) / WindowSize.width();
    const bool window = scale >= 1 && qRound(WindowSize.width() * scale) == picture.width()
            && qRound(WindowSize.height() * scale) == picture.height();
    return window ? scale : 0;
}

QStringList faultsOf(const QImage &picture, bool chinese)
{
    const double scale = scaleOf(picture);
    if (scale == 0) {
        return { QStringLiteral("the picture is %1x%2, not the window's %3x%4 at a scale")
                         .arg(picture.width())
                         .arg(picture.height())
                         .arg(WindowSize.width())
                         .arg(WindowSize.height()) };
    }
    QStringList faults;
    for (const PlacedControl &control : PlacedControls()) {
        if (!control.inSight)
            continue;
        QStringList found;
        switch (control.kind) {
        case ControlKind::TextBox:
            found << lookAtBox(picture, control, scale);
            break;
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
            found << lookAtSwitch(picture, control, scale);
            break;
        case ControlKind::Label:
            found << lookAtCaption(picture, control, scale);
            if (const PlacedControl *box = chinese ? BoxBeside(control) : nullptr)
                found << lookAtLabel(picture, control, *box, scale);
            break;
        default:
            break;
        }
        for (const QString &fault : found) {
            if (!fault.isEmpty())
                faults << fault;
        }
    }
    return faults;
}

int check(const char *language, const char *path)
{
    const bool chinese = std::strcmp(language, "chinese") == 0;
    if (!chinese && std::strcmp(language, "english") != 0) {
        std::fprintf(stderr, "the language is chinese or english, not %s\n", language);
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(path));
    if (picture.isNull()) {
        std::fprintf(stderr, "%s: not a picture\n", path);
        return 2;
    }
    const QStringList faults = faultsOf(picture, chinese);
    for (const QString &fault : faults)
        std::printf("%s: %s\n", path, qPrintable(fault));
    return faults.isEmpty() ? 0 : 1;
}

// Whether the window is drawn on a light or a dark background: that a
// desktop's palette was taken at all.
int shade(const char *path)
{
    const QImage picture(QString::fromLocal8Bit(path));
    if (picture.isNull()) {
        std::fprintf(stderr, "%s: not a picture\n", path);
        return 2;
    }
    std::printf("%s\n", qGray(backgroundOf(picture, picture.rect())) >= 128 ? "light" : "dark");
    return 0;
}

int centre(const char *name, double scale)
{
    const PlacedControl *control = FindPlaced(QString::fromLatin1(name));
    if (!control) {
        std::fprintf(stderr, "the window has no control %s\n", name);
        return 2;
    }
    const QPoint point = scaled(control->place, scale).center();
    std::printf("%d %d\n", point.x(), point.y());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "check") == 0)
        return check(argv[2], argv[3]);
    if (argc == 3 && std::strcmp(argv[1], "shade") == 0)
        return shade(argv[2]);
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "centre") == 0)
        return centre(argv[2], argc == 4 ? std::atof(argv[3]) : 1.0);
    std::fprintf(stderr,
                 "usage: look_at_window check chinese|english PICTURE\n"
                 "       look_at_window shade PICTURE\n"
                 "       look_at_window centre NAME [SCALE]\n");
    return 2;
}
