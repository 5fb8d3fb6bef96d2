#include "money.h"

#include "controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// Placeholder layout: just the controls that the handlers need to exist.
void Money::buildControls()
{
    setWindowTitle(QStringLiteral("分辨率及游戏设置编辑器-Steam版"));
    setFixedSize(320, 440);
    auto add = [this](const char *name, int index, QWidget *widget) {
        widget->setObjectName(key(name, index));
        controls_.insert(widget->objectName(), widget);
        tabOrder_ << widget;
    };
    add("Command1", ControlRef::NoIndex, new QPushButton(QStringLiteral("打开cfg文件"), this));
    add("Command2", ControlRef::NoIndex, new QPushButton(QStringLiteral("保存"), this));
    add("Option2", ControlRef::NoIndex, new OptionButton(this));
    add("Option3", ControlRef::NoIndex, new OptionButton(this));
    add("Check1", ControlRef::NoIndex, new CheckBox(this));
    add("Text15", ControlRef::NoIndex, new TextBox(this));
    add("Label1", ControlRef::NoIndex, new QLabel(this));
    add("SS", ControlRef::NoIndex, new QLabel(this));
    for (const CfgField &field : CfgFields) {
        if (field.kind == FieldKind::Check)
            add(field.control.name, field.control.index, new CheckBox(this));
        else
            add(field.control.name, field.control.index, new TextBox(this));
    }
}
