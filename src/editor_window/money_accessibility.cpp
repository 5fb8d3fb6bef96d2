#include "editor_window/money.h"

#include "editor_window/field_rows.h"

#include <QAbstractButton>
#include <QHash>
#include <QLabel>
#include <QSet>

namespace {

// A text box and the label that names it on its row. A buddy label is what
// a screen reader reads out for the box, and it follows the language.
struct NamedBox
{
    ControlRef label;
    ControlRef box;
};

// Beside the fields' own labels: the time limit's minutes.
constexpr NamedBox MinutesBuddy { { "Label2", 12 }, { "TT", ControlRef::NoIndex } };

// Beside the fields without a label: the credit line.
constexpr ControlRef CreditBox { "Text15", ControlRef::NoIndex };

} // namespace

void Money::nameControlsForScreenReaders()
{
    QSet<const QWidget *> named;
    auto pair = [this, &named](const NamedBox &row) {
        QWidget &box = control(row.box);
        label(row.label.name, row.label.index).setBuddy(&box);
        named.insert(&box);
    };
    auto name = [this, &named](const ControlRef &ref, const Message &spokenName) {
        QWidget &box = control(ref);
        box.setAccessibleName(spokenName.in(chinese_));
        named.insert(&box);
    };
    for (const FieldRow &row : FieldRows) {
        if (row.hasCaption() && !row.captionsItself())
            pair({ row.label, row.control });
        if (row.spokenName.id)
            name(row.control, row.spokenName);
    }
    pair(MinutesBuddy);
    name(CreditBox, Texts::CreditName);
    // The hidden leftovers have no label of their own, and some of their check
    // boxes share a caption: their control names tell them apart.
    QHash<QString, int> captions;
    for (const auto &[tab, widget] : tabOrder_) {
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            ++captions[button->text()];
    }
    for (const auto &[tab, widget] : tabOrder_) {
        if (widget->focusPolicy() == Qt::NoFocus || named.contains(widget))
            continue;
        const auto *button = qobject_cast<const QAbstractButton *>(widget);
        if (!button)
            widget->setAccessibleName(widget->objectName());
        else if (captions.value(button->text()) > 1)
            widget->setAccessibleName(
                    QStringLiteral("%1 (%2)").arg(button->text(), widget->objectName()));
    }
}
