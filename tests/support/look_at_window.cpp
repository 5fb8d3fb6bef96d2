// Looks at a screenshot of the window's inner area as the player sees it,
// and finds the controls on it from the layout table alone, never from a
// widget: what a widget holds is not what the screen shows.
//
//   look_at_window check chinese|english PICTURE
//       Every text box in sight (the values and the credit line at the
//       bottom) has the pixels of its text inside its frame; in Chinese,
//       no label's pixels reach the text box beside it. Prints each fault
//       and exits with 1 when there is one.
//   look_at_window centre NAME
//       Prints where to click a control: "x y" in the window's pixels.
//
// Take the screenshot with no text box focused, so that no caret shows.

#include "editor_window/layout_places.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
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

QString lookAtBox(const QImage &picture, const PlacedControl &box)
{
    const QRect inside = box.place.adjusted(1, 1, -1, -1);
    const QRect ink = inkIn(picture, inside);
    const QString where = box.name + QStringLiteral(" (") + describe(box.place) + QLatin1Char(')');
    if (ink.isEmpty())
        return where + QStringLiteral(": no text drawn");
    if (ink.height() < InkHeight)
        return where + QStringLiteral(": text only ") + QString::number(ink.height())
                + QStringLiteral(" rows high");
    for (const int edge : { inside.top(), inside.bottom() }) {
        if (shareOfColumns(picture, ink, edge) > CutEdgeShare)
            return where + QStringLiteral(": text cut by the frame, ink ") + describe(ink);
    }
    return {};
}

// Where a label meets the box beside it, the box's frame covers the label;
// the column just before the frame shows whether the label's text runs on
// under it.
QString lookAtLabel(const QImage &picture, const PlacedControl &label, const PlacedControl &box)
{
    const int top = std::max(label.place.top(), box.place.top());
    const int bottom = std::min(label.place.bottom(), box.place.bottom());
    const QRect column(box.place.left() - 1, top, 1, bottom - top + 1);
    const QRect ink = inkIn(picture, column);
    if (ink.isEmpty())
        return {};
    return label.name + QStringLiteral(" runs into ") + box.name + QStringLiteral(": ink at ")
            + describe(ink);
}

QStringList faultsOf(const QImage &picture, bool chinese)
{
    if (picture.size() != WindowSize) {
        return { QStringLiteral("the picture is %1x%2, not the window's %3x%4")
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
            fault = lookAtBox(picture, control);
        } else if (chinese && control.kind == ControlKind::Label) {
            if (const PlacedControl *box = BoxBeside(control))
                fault = lookAtLabel(picture, control, *box);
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

int centre(const char *name)
{
    const PlacedControl *control = FindPlaced(QString::fromLatin1(name));
    if (!control) {
        std::fprintf(stderr, "the window has no control %s\n", name);
        return 2;
    }
    const QPoint point = control->place.center();
    std::printf("%d %d\n", point.x(), point.y());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "check") == 0)
        return check(argv[2], argv[3]);
    if (argc == 3 && std::strcmp(argv[1], "centre") == 0)
        return centre(argv[2]);
    std::fprintf(stderr,
                 "usage: look_at_window check chinese|english PICTURE\n"
                 "       look_at_window centre NAME\n");
    return 2;
}
