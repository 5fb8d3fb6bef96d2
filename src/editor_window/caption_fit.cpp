#include "editor_window/caption_fit.h"

#include "editor_window/layout_places.h"
#include "editor_window/window_look.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextBoundaryFinder>
#include <QVariant>

namespace {

// Where a label draws its text: inside its contents (which end a pixel
// before a text box that the layout starts inside the label, so that the
// text never touches the box's frame) and margin, and for a framed label
// also past the indent that Qt adds on the aligned side.
int labelRoom(const QLabel &label)
{
    int room = label.contentsRect().width() - 2 * label.margin();
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0)
        indent = QFontMetrics(label.font()).horizontalAdvance(QLatin1Char('x')) / 2
                - label.margin();
    if (indent > 0 && (label.alignment() & (Qt::AlignLeft | Qt::AlignRight)))
        room -= indent;
    return room;
}

// The part of a button that the style gives its text: past the indicator
// of a check box or option button, inside the frame of a command button.
int buttonRoom(const QAbstractButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(&button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(&button))
        contents = QStyle::SE_RadioButtonContents;
    return button.style()->subElementRect(contents, &option, &button).width();
}

// A frame's title fits in the font when the style can place it inside the
// frame.
bool titleFits(const QGroupBox &frame, const QString &title, const QFont &font)
{
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.fontMetrics = QFontMetrics(font);
    option.text = title;
    option.textAlignment = frame.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label = frame.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxLabel, &frame);
    return frame.rect().contains(label);
}

// Whether the text's advance in the font fits the room. Most captions are
// far shorter than their room, and no character is wider than the font's
// widest: those are let through without shaping them, which would load
// every glyph of the hidden captions too at start-up.
bool fitsIn(const QFont &font, const QString &text, int room)
{
    const QFontMetrics metrics(font);
    if (text.size() * metrics.maxWidth() <= room)
        return true;
    return metrics.horizontalAdvance(text) <= room;
}

// Whether the caption shows whole in the control in the font.
bool fitsInFont(const QWidget &control, const QString &caption, const QFont &font)
{
    if (const auto *label = qobject_cast<const QLabel *>(&control))
        return fitsIn(font, caption, labelRoom(*label));
    if (const auto *frame = qobject_cast<const QGroupBox *>(&control))
        return caption.isEmpty() || titleFits(*frame, caption, font);
    if (const auto *button = qobject_cast<const QAbstractButton *>(&control))
        return fitsIn(font, caption, buttonRoom(*button));
    return true;
}

QString captionOf(const QWidget &control)
{
    if (const auto *label = qobject_cast<const QLabel *>(&control))
        return label->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(&control))
        return frame->title();
    if (const auto *button = qobject_cast<const QAbstractButton *>(&control))
        return button->text();
    return {};
}

// The captions that share one font: those of labels, frames and buttons in
// sight. The framed label shows the player's own path, not a caption: it
// keeps the window's font, as the text boxes do inside a frame.
bool sharesTheCaptionFont(const QWidget &control)
{
    const auto *label = qobject_cast<const QLabel *>(&control);
    if (label && label->frameShape() != QFrame::NoFrame)
        return false;
    if (!label && !qobject_cast<const QAbstractButton *>(&control)
        && !qobject_cast<const QGroupBox *>(&control))
        return false;
    return !captionOf(control).isEmpty() && InSight(control);
}

// The two parts of a tooltip, kept on the control so that either can change
// without the other being worked out again.
constexpr char CutCaptionPart[] = "cfgCutCaption";
constexpr char ExplanationPart[] = "cfgExplanation";

void setPart(QWidget &control, const char *part, const QString &text)
{
    // Most controls never have a part: they are spared the property.
    if (control.property(part).toString() != text)
        control.setProperty(part, text);
}

void composeToolTip(QWidget &control)
{
    QStringList parts;
    for (const char *part : { CutCaptionPart, ExplanationPart }) {
        const QString text = control.property(part).toString();
        if (!text.isEmpty())
            parts << text;
    }
    control.setToolTip(parts.join(QLatin1Char('\n')));
}

} // namespace

bool InSight(const QWidget &control)
{
    const QWidget *window = control.window();
    const QRect place(control.mapTo(window, QPoint(0, 0)), control.size());
    return window->rect().intersects(place);
}

bool CaptionFits(const QWidget &control, const QString &caption)
{
    return fitsInFont(control, caption, control.font());
}

namespace {

// Out of sight, nothing can point at the control: its caption is not
// measured, which would load glyphs that are never shown.
void markCutCaption(QWidget &control, const QString &caption)
{
    const bool cut = InSight(control) && !CaptionFits(control, caption);
    setPart(control, CutCaptionPart, cut ? caption : QString());
    composeToolTip(control);
}

} // namespace

void ShareCaptionFont(const std::vector<QWidget *> &controls, bool narrowFaces)
{
    std::vector<QWidget *> sharing;
    for (QWidget *control : controls) {
        if (sharesTheCaptionFont(*control))
            sharing.push_back(control);
    }
    if (sharing.empty())
        return;
    const QFont window = sharing.front()->window()->font(); // the interface font
    QStringList faces { window.family() };
    if (narrowFaces)
        faces << InstalledNarrowFaces();
    QFont best = window;
    int bestWhole = -1;
    // Largest first, the interface font's face first: a later candidate
    // must show more captions whole to be taken.
    for (const int pixels : TextPixelSizes) {
        for (const QString &face : faces) {
            QFont font = window;
            font.setFamily(face);
            font.setPixelSize(pixels);
            int whole = 0;
            for (const QWidget *control : sharing)
                whole += fitsInFont(*control, captionOf(*control), font);
            if (whole > bestWhole) {
                best = font;
                bestWhole = whole;
            }
            if (whole == int(sharing.size()))
                break; // no other face of this size can do better
        }
        if (bestWhole == int(sharing.size()))
            break; // nor can a smaller size
    }
    for (QWidget *control : sharing) {
        if (best == window)
            control->setFont(QFont()); // the window's font again
        else
            control->setFont(best);
        markCutCaption(*control, captionOf(*control));
    }
}

bool ShowCaption(QWidget &control, const QString &caption)
{
    if (auto *label = qobject_cast<QLabel *>(&control))
        label->setText(caption);
    else if (auto *frame = qobject_cast<QGroupBox *>(&control))
        frame->setTitle(caption);
    else if (auto *button = qobject_cast<QAbstractButton *>(&control))
        button->setText(caption);
    else
        return false;
    markCutCaption(control, caption);
    return true;
}

void ShowExplanation(QWidget &control, const QString &explanation)
{
    setPart(control, ExplanationPart, explanation);
    composeToolTip(control);
}

namespace {

// What joins the digits of one number or range: "1-10", "0.5", "1,000".
bool joinsDigits(QChar character)
{
    return character == QLatin1Char('-') || character == QLatin1Char('.')
            || character == QLatin1Char(',') || character == QChar(0x2013) // en dash
            || character == QLatin1Char('~');
}

// Whether a cut before the character at position would split a number: it
// falls between two digits, or between a digit and what joins it to the
// next one.
bool cutsANumber(const QString &text, qsizetype position)
{
    if (position <= 0 || position >= text.size())
        return false;
    auto partOfNumber = [&text](qsizetype at) {
        const QChar character = text.at(at);
        if (character.isDigit())
            return true;
        return joinsDigits(character) && at > 0 && at + 1 < text.size() && text.at(at - 1).isDigit()
                && text.at(at + 1).isDigit();
    };
    return partOfNumber(position - 1) && partOfNumber(position);
}

} // namespace

QString ElidedCaption(const QString &caption, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(caption) <= width)
        return caption;
    const QString ellipsis(QChar(0x2026));
    QString shown = ellipsis;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, caption);
    for (qsizetype cut = graphemes.toNextBoundary(); cut > 0 && cut < caption.size();
         cut = graphemes.toNextBoundary()) {
        if (cutsANumber(caption, cut))
            continue;
        QString candidate = caption.left(cut);
        while (!candidate.isEmpty() && candidate.back().isSpace())
            candidate.chop(1); // "VBlank   (" reads "VBlank…", not "VBlank  …"
        candidate += ellipsis;
        if (metrics.horizontalAdvance(candidate) > width)
            break;
        shown = candidate;
    }
    return shown;
}
