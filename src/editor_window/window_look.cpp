#include "editor_window/window_look.h"

#include "editor_window/controls.h"
#include "editor_window/layout_places.h"
#include "editor_window/window_style.h"
#include "settings_file/cfg_texts.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPalette>
#include <QRawFont>
#include <QWidget>

#include <algorithm>
#include <iterator>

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
    font.setHintingPreference(ThisSystemsTextLook().hinting);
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

// The first character of the Chinese captions' scripts: what comes before
// it is Latin, digits and punctuation.
constexpr char16_t FirstCjk = 0x2E80;

// What the window shows, by script: the digits of the values and every
// letter an English caption may hold, with the Latin of the Chinese
// captions ("HW CURSOR", "FX"); and the Chinese captions' characters. The
// texts are the layout's and every text of the window's two languages: its
// captions, tooltips, menus and boxes.
QString findShownText(bool chinese)
{
    QStringList texts;
    for (const PlacedControl &control : PlacedControls()) {
        if (control.inSight)
            texts << control.text;
    }
    for (const MessageLanguage language : { ChineseLanguage(), SecondLanguage() })
        texts << language.texts();
    QString shown;
    if (!chinese) {
        shown = Digits;
        shown += QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    }
    for (const QString &text : texts) {
        for (const QChar ch : text) {
            if ((ch.unicode() >= FirstCjk) == chinese && ch.isPrint() && !ch.isSpace()
                && !shown.contains(ch))
                shown += ch;
        }
    }
    return shown;
}

const QString &shownText(bool chinese)
{
    static const QString latin = findShownText(false);
    static const QString cjk = findShownText(true);
    return chinese ? cjk : latin;
}

// The window's Chinese as the font database knows it.
QFontDatabase::WritingSystem chineseWritingSystem()
{
    return ChineseLanguage().locale().script() == QLocale::TraditionalHanScript
            ? QFontDatabase::TraditionalChinese
            : QFontDatabase::SimplifiedChinese;
}

bool drawsEach(const QFontMetrics &metrics, const QString &text)
{
    return std::all_of(text.begin(), text.end(),
                       [&metrics](QChar ch) { return metrics.inFont(ch); });
}

// What a face's name says it was drawn for. A serif face (or a CJK Song or
// Ming face, their serif) draws thin digits at 11 and 12 pixels; symbol,
// script and typewriter faces are not for a window's text either.
constexpr const char *NotForInterfaceText[] = {
    "Serif",      "Roman",   "Times",   "Georgia", "Garamond", "Bookman", "Palatino",
    "Schoolbook", "Century", "Cambria", "Math",    "C059",     "P052",    "Mincho",
    "Ming",       "Song",    "SimSun",  "Batang",  "Gungsuh",  "Mono",    "Courier",
    "Fixedsys",   "Symbol",  "dings",   "Marlett", "D050000L", "Z003",
};

bool forInterfaceText(QString face)
{
    // "MS Sans Serif" and "Microsoft Sans Serif" are sans-serif faces.
    face.replace(QStringLiteral("Sans Serif"), QStringLiteral("Sans"));
    return std::none_of(std::begin(NotForInterfaceText), std::end(NotForInterfaceText),
                        [&face](const char *mark) {
                            return face.contains(QLatin1String(mark), Qt::CaseInsensitive);
                        });
}

// The families to try, best first: the system's offer, then every other
// family installed, for a system whose offer has no face that draws the
// window (a Wine prefix with only Wine's own fonts).
QStringList candidateFamilies()
{
    QStringList families = installedFamilies(ThisSystemsTextLook().interfaceFamilies);
    for (const QString &family : QFontDatabase::families()) {
        if (!families.contains(family) && !QFontDatabase::isPrivateFamily(family))
            families << family;
    }
    return families;
}

// What a round of the choice asks of a font, besides fitting the layout.
struct FontNeeds
{
    bool chinese; // draws the Chinese captions too
    bool textFaces; // in faces drawn for a window's text
};

// Most first: everything in text faces; Chinese drawn in any face rather
// than not at all; then, where no face has Chinese, the values and the
// Latin, in a text face if there is one.
constexpr FontNeeds Rounds[] = {
    { true, true },
    { true, false },
    { false, true },
    { false, false },
};

QFont chooseInterfaceFont()
{
    const QStringList families = candidateFamilies();
    for (const FontNeeds &needs : Rounds) {
        for (const QString &family : families) {
            for (const int pixels : TextPixelSizes) {
                const QFont font = atPixelSize(family, pixels);
                if (DrawsTheWindowsText(font, needs.chinese, needs.textFaces)
                    && FontFitsTheLayout(font)) {
                    return font;
                }
            }
        }
    }
    return atPixelSize(families.isEmpty() ? QGuiApplication::font().family() : families.first(),
                       TextPixelSizes[0]);
}

} // namespace

bool DrawsTheWindowsText(const QFont &font, bool chinese, bool inTextFaces)
{
    // A family the system does not have is drawn in whatever face it gives
    // (under Wine one that has no glyphs at all, or a symbol face): only the
    // characters themselves tell, with the faces Qt falls back to for them.
    const QFontMetrics metrics(font);
    if (!drawsEach(metrics, shownText(false)))
        return false;
    if (inTextFaces && !forInterfaceText(QFontInfo(font).family()))
        return false;
    if (!chinese)
        return true;
    const QString chineseText = shownText(true);
    if (!drawsEach(metrics, chineseText))
        return false;
    // The Chinese may come from a fallback face of the font's own.
    return !inTextFaces
            || forInterfaceText(QRawFont::fromFont(font, chineseWritingSystem()).familyName());
}

bool FontFitsTheLayout(const QFont &font)
{
    return boxesShowTheirText(font) && labelsEndBeforeTheirBoxes(font);
}

QFont InterfaceFont()
{
    static const QFont chosen = chooseInterfaceFont();
    return chosen;
}

QColor ReadableToolTipText(const QColor &base, const QColor &text)
{
    if (qAbs(base.lightness() - text.lightness()) >= MinToolTipContrast)
        return text;
    return base.lightness() >= 128 ? QColor(Qt::black) : QColor(Qt::white);
}

namespace {

// Windows' style gives each tooltip the text colour of the system's theme
// when it is first shown, over Qt's palette; Wine's theme has pale grey
// (#A6A6A6) on white. So each tooltip is looked at as it shows.
class ToolTipTextFixer : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->inherits("QTipLabel"))
            makeReadable(*static_cast<QWidget *>(watched));
        return false;
    }

private:
    static void makeReadable(QWidget &tip)
    {
        QPalette palette = tip.palette();
        const QColor text = palette.color(QPalette::Inactive, QPalette::ToolTipText);
        const QColor readable = ReadableToolTipText(
                palette.color(QPalette::Inactive, QPalette::ToolTipBase), text);
        if (readable == text)
            return;
        palette.setColor(QPalette::ToolTipText, readable);
        // The label draws its text in its foreground role.
        palette.setColor(QPalette::WindowText, readable);
        tip.setPalette(palette);
    }
};

} // namespace

void MakeToolTipsReadable()
{
    static ToolTipTextFixer *const fixer = new ToolTipTextFixer(qApp);
    qApp->installEventFilter(fixer);
}

void UseTheWindowsLook()
{
    // The style first: the font is measured in its frames.
    QApplication::setStyle(new WindowStyle(ThisSystemsTextLook().style));
    QApplication::setFont(InterfaceFont());
    MakeToolTipsReadable();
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
