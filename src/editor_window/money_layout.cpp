#include "editor_window/money.h"

#include "editor_window/caption_fit.h"
#include "editor_window/controls.h"
#include "editor_window/layout_places.h"
#include "editor_window/layout_table.h"
#include "editor_window/status_line.h"
#include "editor_window/texts.h"
#include "editor_window/window_look.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <utility>
#include <vector>

// The resources live in this static library; nothing else would pull their
// registration into the executable.
static void initResources()
{
    Q_INIT_RESOURCE(resources);
}

using namespace Layout;

namespace {

Qt::Alignment horizontalAlignment(unsigned flags)
{
    if (flags & Centred)
        return Qt::AlignHCenter;
    if (flags & RightAligned)
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

// A label that reaches under the text box beside it keeps its text clear of
// the box, a pixel before its frame: its contents end there, so that what is
// measured, elided and drawn of its caption is what shows.
QMargins marginBeforeTheBox(const ControlRow &row)
{
    const PlacedControl *placed = FindPlaced(ControlName(row.name, row.index));
    const PlacedControl *box = placed ? BoxBeside(*placed) : nullptr;
    if (!box)
        return {};
    const int under = placed->place.right() - (box->place.left() - 2);
    return QMargins(0, 0, qMax(0, under), 0);
}

QLabel *newLabel(const ControlRow &row, QWidget *parent)
{
    if (row.flags & StatusBar)
        return new StatusLine(parent);
    // The one label with a border is the path line.
    if (row.flags & Bordered)
        return new PathLine(parent);
    return new QLabel(parent);
}

QWidget *makeLabel(const ControlRow &row, const QString &text, QWidget *parent)
{
    QLabel *label = newLabel(row, parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    // The platform's labels keep their text at the top, however tall they are.
    label->setAlignment(Qt::AlignTop | horizontalAlignment(row.flags));
    // No label fills its background, the opaque ones included: the style
    // tints a frame's inside, and a label filled with the window's colour
    // showed there as a lighter patch, over the frame's edge too.
    label->setAutoFillBackground(false);
    label->setContentsMargins(marginBeforeTheBox(row));
    if (row.flags & Bordered) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
    }
    return label;
}

QWidget *makeTextBox(const ControlRow &row, const QString &text, QWidget *parent)
{
    auto *box = new TextBox(parent);
    // The interface font, measured against the boxes, whatever font the
    // frame around takes for its title.
    box->setFont(InterfaceFont());
    box->setTypingLimit(row.maxLength);
    box->setTextWhole(text);
    box->setAlignment(Qt::AlignVCenter | horizontalAlignment(row.flags));
    box->setTextMargins(TextBoxMargins());
    return box;
}

QWidget *makeImageBox(QWidget *parent)
{
    auto *image = new QLabel(parent);
    // The banner is stored at the size the box shows it, so that nothing is
    // scaled on a common screen; screens of more dots per pixel get the
    // large picture, scaled down.
    const bool dense = qApp->devicePixelRatio() > 1;
    image->setPixmap(
            QPixmap(dense ? QStringLiteral(":/banner@2x.png") : QStringLiteral(":/banner.png")));
    image->setScaledContents(true); // Stretch
    return image;
}

QWidget *makeControl(const ControlRow &row, QWidget *parent)
{
    const QString text = TextOf(row);
    switch (row.kind) {
    case ControlKind::Label:
        return makeLabel(row, text, parent);
    case ControlKind::TextBox:
        return makeTextBox(row, text, parent);
    case ControlKind::CheckBox: {
        auto *box = new CheckBox(parent);
        box->setText(text);
        return box;
    }
    case ControlKind::OptionButton: {
        auto *option = new OptionButton(parent);
        option->setText(text);
        return option;
    }
    case ControlKind::Frame:
        return new QGroupBox(text, parent);
    case ControlKind::CommandButton:
        return new QPushButton(text, parent);
    case ControlKind::ImageBox:
        return makeImageBox(parent);
    case ControlKind::DropDownButton:
        return new DropDownButton(parent);
    }
    return nullptr;
}

bool hasCaption(ControlKind kind)
{
    return kind != ControlKind::TextBox && kind != ControlKind::ImageBox
            && kind != ControlKind::DropDownButton;
}

bool takesFocus(ControlKind kind)
{
    return kind == ControlKind::TextBox || kind == ControlKind::CheckBox
            || kind == ControlKind::OptionButton || kind == ControlKind::CommandButton
            || kind == ControlKind::DropDownButton;
}

} // namespace

void Money::buildControls()
{
    initResources();

    // The window's own font, which a desktop that sets the program's font
    // later does not change: the layout is fixed for it.
    setFont(InterfaceFont());
    setWindowTitle(Texts::WindowTitle.in(chinese_));
    // A fixed single border: minimize and close, no maximize, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(WindowSize);

    buildTables();
    chainTabOrder();
}

void Money::buildTables()
{
    for (const ControlRow *row : ControlRows()) {
        QWidget *parent
                = row->container.name ? &control(row->container.name, row->container.index) : this;
        QWidget *widget = makeControl(*row, parent);
        widget->setObjectName(key(row->name, row->index));
        widget->setGeometry(PlaceOf(*row));
        if (row->flags & AutoSize)
            widget->adjustSize();
        if (hasCaption(row->kind)) // again, now that its width is known
            setCaption(*widget, TextOf(*row));
        if (row->flags & Disabled)
            widget->setEnabled(false);
        if (row->flags & Invisible)
            widget->hide();
        if (!takesFocus(row->kind))
            widget->setFocusPolicy(Qt::NoFocus);
        controls_.insert(widget->objectName(), widget);
        if (row->tab != NoTab)
            tabOrder_.emplace_back(row->tab, widget);
    }
}

void Money::chainTabOrder()
{
    // A control added beside the designer's takes the tab index of the one it
    // follows: equal indexes keep the tables' order.
    std::stable_sort(tabOrder_.begin(), tabOrder_.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QWidget *previous = nullptr;
    for (const auto &[tab, widget] : tabOrder_) {
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        // Disabled and hidden controls stay in the chain; Qt passes over
        // them while they cannot take the focus.
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}
