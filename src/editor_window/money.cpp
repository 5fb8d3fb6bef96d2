#include "editor_window/money.h"

#include "editor_window/controls.h"
#include "settings_file/cfg_error.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

Money::Money(Platform &platform, QWidget *parent)
    : QWidget(parent), CommonDialog1(platform), platform_(platform)
{
    buildControls();
    nameControlsForScreenReaders();

    Timer1.setInterval(3000);
    Timer2.setInterval(500);
    connectHandlers();
    Timer2.start();
}

Money::~Money() = default;

QString Money::key(const char *name, int index)
{
    const QString base = QString::fromLatin1(name);
    return index == ControlRef::NoIndex ? base : QStringLiteral("%1(%2)").arg(base).arg(index);
}

QWidget &Money::control(const char *name, int index) const
{
    QWidget *found = controls_.value(key(name, index));
    if (!found) {
        throw CfgError(CfgErrorKind::MissingArrayElement,
                       QStringLiteral("窗口上没有控件 %1。").arg(key(name, index)));
    }
    return *found;
}

namespace {

template<typename Kind>
Kind &as(QWidget &widget)
{
    Kind *typed = qobject_cast<Kind *>(&widget);
    if (!typed) {
        throw CfgError(CfgErrorKind::InvalidPropertyValue,
                       QStringLiteral("控件 %1 不是这种控件。").arg(widget.objectName()));
    }
    return *typed;
}

} // namespace

TextBox &Money::textBox(const char *name, int index) const
{
    return as<TextBox>(control(name, index));
}

CheckBox &Money::checkBox(const char *name, int index) const
{
    return as<CheckBox>(control(name, index));
}

OptionButton &Money::optionButton(const char *name, int index) const
{
    return as<OptionButton>(control(name, index));
}

QLabel &Money::label(const char *name, int index) const
{
    return as<QLabel>(control(name, index));
}

QGroupBox &Money::frame(const char *name, int index) const
{
    return as<QGroupBox>(control(name, index));
}

QPushButton &Money::commandButton(const char *name) const
{
    return as<QPushButton>(control(name));
}

void Money::setCaption(const char *name, int index, const QString &caption)
{
    QWidget &widget = control(name, index);
    if (auto *labelWidget = qobject_cast<QLabel *>(&widget))
        labelWidget->setText(caption);
    else if (auto *frameWidget = qobject_cast<QGroupBox *>(&widget))
        frameWidget->setTitle(caption);
    else if (auto *button = qobject_cast<QAbstractButton *>(&widget))
        button->setText(caption);
    else
        as<QLabel>(widget); // raises: this kind has no caption
}

QString Money::caption(const char *name, int index) const
{
    QWidget &widget = control(name, index);
    if (auto *labelWidget = qobject_cast<QLabel *>(&widget))
        return labelWidget->text();
    if (auto *frameWidget = qobject_cast<QGroupBox *>(&widget))
        return frameWidget->title();
    return as<QAbstractButton>(widget).text();
}

QStringList Money::controlNamesInTabOrder() const
{
    QStringList names;
    for (const QWidget *widget : tabOrder_)
        names << widget->objectName();
    return names;
}

void Money::handle(void (Money::*handler)())
{
    RunHandler(platform_, [this, handler] { (this->*handler)(); });
}

void Money::connectHandlers()
{
    connect(&commandButton("Command1"), &QPushButton::clicked, this,
            [this] { handle(&Money::Command1_Click); });
    connect(&commandButton("Command2"), &QPushButton::clicked, this,
            [this] { handle(&Money::Command2_Click); });
    connect(&optionButton("Option2"), &QAbstractButton::clicked, this,
            [this] { handle(&Money::Option2_Click); });
    connect(&optionButton("Option3"), &QAbstractButton::clicked, this,
            [this] { handle(&Money::Option3_Click); });
    connect(&checkBox("Check1"), &QAbstractButton::clicked, this,
            [this] { handle(&Money::Check1_Click); });
    connect(&Timer1, &QTimer::timeout, this, [this] { handle(&Money::Timer1_Timer); });
    connect(&Timer2, &QTimer::timeout, this, [this] { handle(&Money::Timer2_Timer); });
}

void Money::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    if (const QScreen *screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    textBox("Text15").setFocus(Qt::OtherFocusReason);
}

FieldValue Money::readField(int row) const
{
    const CfgField &field = CfgFields.at(std::size_t(row));
    if (field.kind == FieldKind::Check)
        return FieldValue::check(checkBox(field.control.name, field.control.index).Value());
    return FieldValue::number(textBox(field.control.name, field.control.index).Text());
}

void Money::showField(int row, const FieldValue &value)
{
    const CfgField &field = CfgFields.at(std::size_t(row));
    if (field.kind == FieldKind::Check)
        checkBox(field.control.name, field.control.index).setValue(value.state);
    else
        textBox(field.control.name, field.control.index).setText_(value.text);
}
