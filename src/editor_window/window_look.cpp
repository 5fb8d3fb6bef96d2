#include "editor_window/window_look.h"

#include "editor_window/controls.h"
#include "editor_window/layout_places.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QWidget>

namespace {

// What a value box shows: the digits of a number.
const QString Digits = QStringLiteral("0123456789");

// Whether a text box of the box's size draws the text's ink inside its
// text area, placed as QLineEdit places it: a line as high as the font's
// line or the text's extent, whichever is higher, centred in the area. A
// face whose extents run far past its line (as Wine's stand-in for a
// missing interface font does) is centred so high that nothing shows.
bool textShowsIn(TextBox &probe, const PlacedControl &box, const QString &text)
{
    probe.resize(box.place.size());
    const QRect area = probe.textArea();
    const QFontMetrics metrics(probe.font());
    const int line = qMax(metrics.height(), metrics.boundingRect(text).height());
    const int baseline = area.top() + (area.height() - line + 1) / 2 + metrics.ascent();
    const QRect ink = metrics.tightBoundingRect(text).translated(0, baseline);
    return ink.top() >= area.top() && ink.bottom() <= area.bottom();
}

bool boxesShowTheirText(const QFont &font)
{
    TextBox probe;
    probe.setFont(font);
    probe.setTextMargins(TextBoxMargins());
    for (const PlacedControl &box : PlacedControls()) {
        if (box.kind != ControlKind::TextBox || !box.inSight)
            continue;
        if (!textShowsIn(probe, box, Digits) || !textShowsIn(probe, box, box.text))
            return false;
    }
    return true;
}

// A label's text starts at its left edge and must end before the box beside
// it begins.
bool labelsEndBeforeTheirBoxes(const QFont &font)
{
    const QFontMetrics metrics(font);
    for (const PlacedControl &label : PlacedControls()) {
        if (label.kind != ControlKind::Label || !label.inSight)
            continue;
        const PlacedControl *box = BoxBeside(label);
        if (box && metrics.horizontalAdvance(label.text) > box->place.left() - label.place.left())
            return false;
    }
    return true;
}

QFont atPixelSize(const QString &family, int pixels)
{
    QFont font = QGuiApplication::font();
    font.setFamily(family);
    // Pixels, not points: the layout is in pixels, whatever the screen's
    // dots per inch.
    font.setPixelSize(pixels);
    return font;
}

// One family is set, the first installed: Qt asks fontconfig for the
// fallbacks of a list of families at once, but for a single family only
// when a character is missing from it.
QStringList installedFamilies(const QStringList &families)
{
    QStringList installed;
    for (const QString &family : families) {
        if (QFontDatabase::hasFamily(family))
            installed << family;
    }
    return installed;
}

QFont chooseInterfaceFont()
{
    const QStringList families = installedFamilies(ThisSystemsTextLook().interfaceFamilies);
    for (const QString &family : families) {
        for (const int pixels : TextPixelSizes) {
            const QFont font = atPixelSize(family, pixels);
            if (FontFitsTheLayout(font))
                return font;
        }
    }
    return atPixelSize(families.isEmpty() ? QGuiApplication::font().family() : families.first(),
                       TextPixelSizes[0]);
}

} // namespace

bool FontFitsTheLayout(const QFont &font)
{
    return boxesShowTheirText(font) && labelsEndBeforeTheirBoxes(font);
}

QFont InterfaceFont()
{
    static const QFont chosen = chooseInterfaceFont();
    return chosen;
}

QMargins TextBoxMargins()
{
    return ThisSystemsTextLook().textBoxMargins;
}

const QStringList &InstalledNarrowFaces()
{
    static const QStringList faces = installedFamilies(ThisSystemsTextLook().narrowFaces);
    return faces;
}
