#include "editor_window/money.h"

#include "editor_window/caption_fit.h"
#include "editor_window/field_rows.h"
#include "editor_window/layout_places.h"
#include "editor_window/texts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>

namespace {

constexpr int NoIndex = ControlRef::NoIndex;

// Beside the fields without a label: the credit line.
constexpr ControlRef CreditBox { "Text15", NoIndex };

// The controls out of sight that do something: the control, or the frame
// of them, and what it does.
struct StashRole
{
    ControlRef control;
    const Message *does;
};
constexpr StashRole StashRoles[] = {
    { { "Text4", NoIndex }, &Texts::OutOfSightMinimap },
    { { "Frame1", 4 }, &Texts::OutOfSightTimeLimit },
};

// The boxes out of sight that stand under a label of column headings, the
// headings parted by runs of blanks: the number of the heading over each.
struct HeadedBox
{
    ControlRef box;
    int heading;
};
constexpr HeadedBox HeadedBoxes[] = {
    { { "Text4", NoIndex }, 3 },  { { "Text5", NoIndex }, 4 },  { { "Text6", NoIndex }, 0 },
    { { "Text7", NoIndex }, 1 },  { { "Text8", NoIndex }, 2 },  { { "Text12", NoIndex }, 1 },
    { { "Text13", NoIndex }, 2 }, { { "Text14", NoIndex }, 3 },
};

// Two places share a row when the middle of either lies within the other's
// height, and a column likewise: a label that reaches a pixel into the next
// row is not of it.
bool shareRow(const QRect &a, const QRect &b)
{
    auto within = [](int y, const QRect &place) { return y >= place.top() && y <= place.bottom(); };
    return within(a.center().y(), b) || within(b.center().y(), a);
}

bool shareColumn(const QRect &a, const QRect &b)
{
    auto within = [](int x, const QRect &place) { return x >= place.left() && x <= place.right(); };
    return within(a.center().x(), b) || within(b.center().x(), a);
}

// The label of the control's row: the nearest on its left, else on its
// right; null when there is none.
const QLabel *rowLabel(const QWidget &control, const QList<const QLabel *> &labels)
{
    const QLabel *left = nullptr;
    const QLabel *right = nullptr;
    const QRect place = control.geometry();
    for (const QLabel *label : labels) {
        const QRect at = label->geometry();
        if (!shareRow(at, place))
            continue;
        if (at.left() < place.left() && (!left || at.left() > left->x()))
            left = label;
        if (at.left() > place.left() && (!right || at.left() < right->x()))
            right = label;
    }
    return left ? left : right;
}

// The label over the control's column: the nearest above it.
const QLabel *columnLabel(const QWidget &control, const QList<const QLabel *> &labels)
{
    const QLabel *above = nullptr;
    const QRect place = control.geometry();
    for (const QLabel *label : labels) {
        const QRect at = label->geometry();
        if (at.center().y() < place.top() && shareColumn(at, place)
            && (!above || at.bottom() > above->geometry().bottom()))
            above = label;
    }
    return above;
}

bool isControl(const QWidget &widget, const ControlRef &ref)
{
    return widget.objectName() == ControlName(ref.name, ref.index);
}

// The heading of a label of column headings that stands over the box; the
// whole label for a box that it heads alone.
QString headingOver(const QWidget &box, const QLabel &label)
{
    for (const HeadedBox &headed : HeadedBoxes) {
        if (isControl(box, headed.box)) {
            static const QRegularExpression blanks(QStringLiteral("\\s{2,}"));
            return label.text().split(blanks, Qt::SkipEmptyParts).value(headed.heading);
        }
    }
    return label.text();
}

QString captionsAround(const QWidget &widget)
{
    QList<const QLabel *> labels;
    for (const QObject *sibling : widget.parentWidget()->children()) {
        const auto *label = qobject_cast<const QLabel *>(sibling);
        if (label && !label->isHidden() && !InSight(*label))
            labels << label;
    }
    QStringList parts;
    auto add = [&parts](QString part) {
        part = part.trimmed();
        if (part.endsWith(QChar(0xFF1A))) // a full-width colon
            part.chop(1);
        if (!part.isEmpty() && !parts.contains(part))
            parts << part;
    };
    if (const auto *frame = qobject_cast<const QGroupBox *>(widget.parentWidget()))
        add(frame->title());
    // A switch or an option names itself; a box goes by its row's label.
    if (const auto *button = qobject_cast<const QAbstractButton *>(&widget))
        add(button->text());
    else if (const QLabel *row = rowLabel(widget, labels))
        add(row->text());
    if (const QLabel *column = columnLabel(widget, labels))
        add(headingOver(widget, *column));
    return parts.join(QLatin1Char(' '));
}

Wording whatItDoes(const QWidget &widget)
{
    for (std::size_t row = 0; row < FieldRows.size(); ++row) {
        if (isControl(widget, FieldRows[row].control))
            return Said(Texts::OutOfSightField, { QString::number(CfgFields[row].offset) });
    }
    for (const StashRole &role : StashRoles) {
        if (isControl(widget, role.control) || isControl(*widget.parentWidget(), role.control))
            return Said(*role.does);
    }
    return Said(Texts::OutOfSightInert);
}

// The window is a frame to a screen reader, as a main window is: that is
// where it looks for the title and the status bar when the player asks.
QAccessibleInterface *windowAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(Money::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void Money::presentAsWindow()
{
    static const bool installed = [] {
        QAccessible::installFactory(windowAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

void Money::nameControlsForScreenReaders()
{
    // A buddy label is what a screen reader reads out for the box beside
    // it, and it follows the language.
    for (const FieldRow &row : FieldRows) {
        if (row.hasCaption() && !row.captionsItself())
            label(row.label.name, row.label.index).setBuddy(&control(row.control));
        if (row.spokenName.id)
            control(row.control).setAccessibleName(row.spokenName.in(chinese_));
    }
    control(CreditBox).setAccessibleName(Texts::CreditName.in(chinese_));
    findOutOfSight();
}

void Money::findOutOfSight()
{
    for (const auto &[tab, widget] : tabOrder_) {
        if (widget->focusPolicy() == Qt::NoFocus || widget->isHidden() || InSight(*widget))
            continue;
        outOfSight_.push_back({ widget, captionsAround(*widget), whatItDoes(*widget) });
    }
}

void Money::nameOutOfSight(MessageLanguage language)
{
    const QString start = Texts::OutOfSight.in(language);
    for (const OutOfSight &hidden : outOfSight_) {
        hidden.control->setAccessibleName(start + hidden.captions);
        hidden.control->setAccessibleDescription(hidden.does.in(language));
    }
}
