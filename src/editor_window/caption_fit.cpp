#include "editor_window/caption_fit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace {

int advance(const QWidget &control, const QString &text)
{
    return QFontMetrics(control.font()).horizontalAdvance(text);
}

// Where a label draws its text: inside its frame and margin, and for a
// framed label also past the indent that Qt adds on the aligned side.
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

} // namespace

bool CaptionFits(const QWidget &control, const QString &caption)
{
    if (const auto *label = qobject_cast<const QLabel *>(&control))
        return advance(*label, caption) <= labelRoom(*label);
    if (const auto *frame = qobject_cast<const QGroupBox *>(&control))
        return caption.isEmpty() || titleFits(*frame, caption);
    if (const auto *button = qobject_cast<const QAbstractButton *>(&control))
        return advance(*button, caption) <= buttonRoom(*button);
    return true;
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
    control.setToolTip(CaptionFits(control, caption) ? QString() : caption);
    return true;
}
