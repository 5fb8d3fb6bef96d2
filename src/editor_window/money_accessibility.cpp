#include "editor_window/money.h"

#include <QAbstractButton>
#include <QHash>
#include <QLabel>
#include <QSet>

namespace {

// The text boxes and the label that names each on its row. A buddy label is
// what a screen reader reads out for the box, and it follows the language.
struct NamedBox
{
    ControlRef label;
    ControlRef box;
};

// clang-format off
const NamedBox Buddies[] = {
    { { "Label2", 0 }, { "JJJ", 0 } },
    { { "Label6", ControlRef::NoIndex }, { "Text1", ControlRef::NoIndex } },
    { { "Label7", ControlRef::NoIndex }, { "Text2", ControlRef::NoIndex } },
    { { "Label8", ControlRef::NoIndex }, { "Text3", ControlRef::NoIndex } },
    { { "Label9", ControlRef::NoIndex }, { "Text9", ControlRef::NoIndex } },
    { { "Label10", ControlRef::NoIndex }, { "Text10", ControlRef::NoIndex } },
    { { "Label11", ControlRef::NoIndex }, { "Text11", ControlRef::NoIndex } },
    { { "Label2", 12 }, { "TT", ControlRef::NoIndex } },
};
// clang-format on

// Boxes without a label of their own on their row.
struct FixedName
{
    ControlRef box;
    const char *name;
};

// clang-format off
const FixedName FixedNames[] = {
    { { "JJJ", 1 }, "分辨率 X" },
    { { "Text15", ControlRef::NoIndex }, "说明" },
    { { "Text8", ControlRef::NoIndex }, "未知数值" },
};
// clang-format on

} // namespace

void Money::nameControlsForScreenReaders()
{
    QSet<const QWidget *> named;
    for (const NamedBox &row : Buddies) {
        QWidget &box = control(row.box);
        label(row.label.name, row.label.index).setBuddy(&box);
        named.insert(&box);
    }
    for (const FixedName &row : FixedNames) {
        QWidget &box = control(row.box);
        box.setAccessibleName(QString::fromUtf8(row.name));
        named.insert(&box);
    }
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
