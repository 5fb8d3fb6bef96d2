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
#include <QVariant>

namespace {

int advance(const QWidget &control, const QString &text)
{
    return QFontMetrics(control.font()).horizontalAdvance(text);
}

// Where a label draws its text: inside its frame and margin, and for a
// framed label also past the indent that Qt adds on the aligned side; and
// before the text box that the layout starts inside the label's last
// column, whose frame would cover the text's end.
int labelRoom(const QLabel &label)
{
    int room = label.contentsRect().width() - 2 * label.margin();
    if (const PlacedControl *placed = FindPlaced(label.objectName())) {
        if (const PlacedControl *box = BoxBeside(*placed))
            room = qMin(room, box->place.left() - placed->place.left());
    }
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

// A frame's title fits when the style can place it inside the frame.
bool titleFits(const QGroupBox &frame, const QString &title)
{
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = title;
    option.textAlignment = frame.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label = frame.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxLabel, &frame);
    return frame.rect().contains(label);
}

// Whether the text's advance fits the room. Most captions are far shorter
// than their room, and no character is wider than the font's widest: those
// are let through without shaping them, which would load every glyph of
// the hidden captions too at start-up.
bool fitsIn(const QWidget &control, const QString &text, int room)
{
    if (text.size() * QFontMetrics(control.font()).maxWidth() <= room)
        return true;
    return advance(control, text) <= room;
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
    if (const auto *label = qobject_cast<const QLabel *>(&control))
        return fitsIn(*label, caption, labelRoom(*label));
    if (const auto *frame = qobject_cast<const QGroupBox *>(&control))
        return caption.isEmpty() || titleFits(*frame, caption);
    if (const auto *button = qobject_cast<const QAbstractButton *>(&control))
        return fitsIn(*button, caption, buttonRoom(*button));
    return true;
}

// Lets a control whose caption is cut in the interface font take a
// narrower Latin face, at 12 or else 11 pixels, in which it shows whole; a
// caption that fits, or that no narrower face makes whole, keeps the
// interface font. The caption must already be set.
static void chooseCaptionFace(QWidget &control, const QString &caption)
{
    // A frame's font is also that of everything inside it. The framed label
    // shows the player's own path, not a caption, and keeps the window's
    // font however long it is (trying the narrow faces on every path would
    // load them at each start-up).
    if (qobject_cast<const QGroupBox *>(&control))
        return;
    if (const auto *label = qobject_cast<const QLabel *>(&control);
        label && label->frameShape() != QFrame::NoFrame)
        return;
    if (control.testAttribute(Qt::WA_SetFont))
        control.setFont(QFont()); // the window's font again
    // Out of sight, nothing is measured: that would load glyphs that are
    // never shown.
    if (!InSight(control) || CaptionFits(control, caption))
        return;
    const QStringList &faces = InstalledNarrowFaces();
    for (const int pixels : TextPixelSizes) {
        for (const QString &face : faces) {
            QFont font = control.font();
            font.setFamily(face);
            font.setPixelSize(pixels);
            control.setFont(font);
            if (CaptionFits(control, caption))
                return;
        }
    }
    control.setFont(QFont());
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
    chooseCaptionFace(control, caption);
    // Out of sight, nothing can point at the control: its caption is not
    // measured, which would load glyphs that are never shown.
    const bool cut = InSight(control) && !CaptionFits(control, caption);
    setPart(control, CutCaptionPart, cut ? caption : QString());
    composeToolTip(control);
    return true;
}

void ShowExplanation(QWidget &control, const QString &explanation)
{
    setPart(control, ExplanationPart, explanation);
    composeToolTip(control);
}
