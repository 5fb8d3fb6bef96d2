// Looks at a screenshot of the window's inner area as the player sees it,
// and finds the controls on it from the layout table alone, never from a
// widget: what a widget holds is not what the screen shows.
//
//   look_at_window check chinese|english PICTURE
//       Every text box in sight (the values and the credit line at the
//       bottom) has the pixels of its text inside its frame; in Chinese,
//       no label's pixels reach the column before the text box beside it.
//       A picture of a window drawn at a scale (QT_SCALE_FACTOR 1.25, 1.5,
//       2) is looked at in its own pixels. Prints each fault and exits with
//       1 when there is one.
//   look_at_window centre NAME [SCALE]
//       Prints where to click a control: "x y" in the window's pixels, at
//       the scale (1 unless given).
//
// Take the screenshot with no text box focused, so that no caret shows.

#include "editor_window/layout_places.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A pixel of text: far darker than the white of a box or the grey of the
// window, whichever antialiasing the system uses. Frames are drawn lighter,
// or left out by looking inside them.
constexpr int InkGray = 128;
// Digits at 11 pixels and more stand at least this many rows high.
constexpr int InkHeight = 6;

bool isInk(const QImage &picture, int x, int y)
{
    return qGray(picture.pixel(x, y)) < InkGray;
}

// The rows and columns that hold ink inside an area; empty when none.
QRect inkIn(const QImage &picture, const QRect &area)
{
    QRect ink;
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (isInk(picture, x, y))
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
double shareOfColumns(const QImage &picture, const QRect &ink, int row)
{
    int columns = 0;
    int inRow = 0;
    for (int x = ink.left(); x <= ink.right(); ++x) {
        if (!inkIn(picture, QRect(x, ink.top(), 1, ink.height())).isEmpty()) {
            ++columns;
            inRow += isInk(picture, x, row);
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

QString lookAtBox(const QImage &picture, const PlacedControl &box, double scale)
{
    // Inside the frame, which is a layout pixel wide at any scale.
    const int frame = int(std::ceil(scale));
    const QRect inside = scaled(box.place, scale).adjusted(frame, frame, -frame, -frame);
    const QRect ink = inkIn(picture, inside);
    const QString where = box.name + QStringLiteral(" (") + describe(box.place) + QLatin1Char(')');
    if (ink.isEmpty())
        return where + QStringLiteral(": no text drawn");
    if (ink.height() < InkHeight * scale)
        return where + QStringLiteral(": text only ") + QString::number(ink.height())
                + QStringLiteral(" rows high");
    for (const int edge : { inside.top(), inside.bottom() }) {
        if (shareOfColumns(picture, ink, edge) > CutEdgeShare)
            return where + QStringLiteral(": text cut by the frame, ink ") + describe(ink);
    }
    return {};
}

// The label's text leaves at least the column just before the box's frame
// free: not even the faint edge of a glyph's antialiasing may stand there,
// or the text touches the frame (and may run on under it). The lightest
// pixel of that column is the label's background.
constexpr int FaintInk = 16;

// The pixels of an area darker than its lightest by more than FaintInk.
QRect faintInkIn(const QImage &picture, const QRect &area)
{
    const QRect inside = area & picture.rect();
    int background = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            background = std::max(background, qGray(picture.pixel(x, y)));
    }
    QRect ink;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (qGray(picture.pixel(x, y)) < background - FaintInk)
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
        QString fault;
        if (control.kind == ControlKind::TextBox) {
            fault = lookAtBox(picture, control, scale);
        } else if (chinese && control.kind == ControlKind::Label) {
            if (const PlacedControl *box = BoxBeside(control))
                fault = lookAtLabel(picture, control, *box, scale);
        }
        if (!fault.isEmpty())
            faults << fault;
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
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "centre") == 0)
        return centre(argv[2], argc == 4 ? std::atof(argv[3]) : 1.0);
    std::fprintf(stderr,
                 "usage: look_at_window check chinese|english PICTURE\n"
                 "       look_at_window centre NAME [SCALE]\n");
    return 2;
}
