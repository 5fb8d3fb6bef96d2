#include "editor_window/controls.h"

#include "editor_window/texts.h"
#include "settings_file/cfg_error.h"

#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <limits>

namespace {

// QLineEdit cuts every text at 32767 characters unless told otherwise; a box
// without a typing limit takes the whole text, typed, pasted or set.
constexpr int NoLimit = std::numeric_limits<int>::max();

} // namespace

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{
    presentToScreenReaders();
    // Qt's own limit would also cut texts that the program sets. It is kept at
    // the longer of the typing limit and the text shown, so the player can
    // never lengthen a text past the limit while a longer value stays whole.
    connect(this, &QLineEdit::textChanged, this, &TextBox::followLength);
    followLength();
}

void TextBox::setTypingLimit(int maxLength)
{
    typingLimit_ = maxLength;
    followLength();
}

void TextBox::setTextWhole(const QString &text)
{
    if (typingLimit_ > 0)
        setMaxLength(std::max<int>(typingLimit_, int(text.size())));
    setText(text);
}

QRect TextBox::textArea() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()
            ->subElementRect(QStyle::SE_LineEditContents, &option, this)
            .marginsRemoved(textMargins());
}

void TextBox::dragEnterEvent(QDragEnterEvent *event)
{
    // Ignored, the drag goes on to the window, which opens the file.
    if (event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    QLineEdit::dragEnterEvent(event);
}

void TextBox::followLength()
{
    const int wanted = typingLimit_ > 0 ? std::max<int>(typingLimit_, int(text().size())) : NoLimit;
    if (maxLength() == wanted)
        return;
    // setMaxLength puts the caret at the end; keep it where the player has it.
    const int cursor = cursorPosition();
    setMaxLength(wanted);
    setCursorPosition(cursor);
}

CheckBox::CheckBox(QWidget *parent) : QCheckBox(parent) { }

qint16 CheckBox::Value() const
{
    switch (checkState()) {
    case Qt::Unchecked:
        return 0;
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    }
    return 0;
}

void CheckBox::setValue(int value)
{
    static constexpr Qt::CheckState states[] = { Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked };
    if (value < 0 || value > 2) {
        throw CfgError(CfgErrorKind::InvalidPropertyValue,
                       Wording(Texts::BadCheckValue).arg(value));
    }
    setCheckState(states[value]);
}

void CheckBox::nextCheckState()
{
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

OptionButton::OptionButton(QWidget *parent) : QRadioButton(parent)
{
    // Becoming chosen is the Click, whatever chose it; a click on the
    // option already chosen changes no state and is one as well.
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked)
            emit chosen();
    });
    connect(this, &QAbstractButton::pressed, this, [this] { chosenWhenPressed_ = isChecked(); });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (chosenWhenPressed_)
            emit chosen();
        chosenWhenPressed_ = false;
    });
}

void OptionButton::setValue(bool value)
{
    if (value) {
        setChecked(true); // the group clears the others
        return;
    }
    // An auto-exclusive button refuses to be cleared while it is the checked
    // one of its group.
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(exclusive);
}

void OptionButton::focusInEvent(QFocusEvent *event)
{
    // QAbstractButton takes the Tab stop from the other buttons of a group
    // whenever one of them gets the focus; the window's tab order keeps them.
    QWidget::focusInEvent(event);
}

DropDownButton::DropDownButton(QWidget *parent) : QToolButton(parent)
{
    setArrowType(Qt::DownArrow);
    // Like the command buttons, a click also gives it the focus.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, &DropDownButton::openMenu);
}

void DropDownButton::openMenu()
{
    if (!menu_) {
        menu_ = new QMenu(this);
        // Pressed in while its menu is open, as a drop-down list's arrow is.
        connect(menu_, &QMenu::aboutToHide, this, [this] { setDown(false); });
    }
    menu_->clear();
    emit opening(menu_);
    setDown(true);
    menu_->popup(mapToGlobal(rect().bottomLeft()));
}

void DropDownButton::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Down && modifiers == Qt::AltModifier) {
        openMenu();
        return;
    }
    // Down alone moves the focus on, as on every other button.
    QToolButton::keyPressEvent(event);
}

PathLine::PathLine(QWidget *parent) : QLabel(parent) { }

void PathLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(
            &painter, room, int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
            isEnabled(), ElidedPath(text(), fontMetrics(), room.width()), foregroundRole());
}

QString ElidedPath(const QString &path, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(path) <= width)
        return path;
    // The name with the separator before it: "\Settings.cfg" or "/Settings.cfg".
    const qsizetype separator
            = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString name = path.mid(separator);
    const int roomForStart = width - metrics.horizontalAdvance(name);
    const QString ellipsis(QChar(0x2026));
    if (separator <= 0 || roomForStart < metrics.horizontalAdvance(ellipsis))
        return metrics.elidedText(path, Qt::ElideLeft, width);
    return metrics.elidedText(path.left(separator), Qt::ElideRight, roomForStart) + name;
}
