#include "editor_window/money.h"

#include "editor_window/caption_fit.h"
#include "editor_window/controls.h"
#include "editor_window/field_rows.h"
#include "editor_window/layout_places.h"
#include "editor_window/status_line.h"
#include "editor_window/texts.h"
#include "settings_file/cfg_error.h"
#include "windowing/frame_place.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

Money::Money(Platform &platform, QWidget *parent)
    : QWidget(parent), platform_(platform), CommonDialog1(platform)
{
    presentAsWindow();
    buildControls();
    findControls();
    nameControlsForScreenReaders();
    platform_.SetLanguage(language_);
    shareCaptionFont(language_);
    explainControls(language_);

    // Centred on the screen where it fits; from the screen's top-left corner
    // where it does not (a Steam Deck's 1280×800 at 200 %).
    PlaceFrameWhenShown(*this, [this](const QSize &frame) {
        const QRect area = screen()->availableGeometry();
        return FramePlace(frame, area, area);
    });

    Timer1.setInterval(3000);
    Timer2.setInterval(500);
    connectHandlers();
    setAcceptDrops(true);
    Timer2.start();
}

Money::~Money() = default;

QString Money::key(const char *name, int index)
{
    return ControlName(name, index);
}

QWidget &Money::control(const char *name, int index) const
{
    QWidget *found = controls_.value(key(name, index));
    if (!found) {
        throw CfgError(CfgErrorKind::MissingArrayElement,
                       Wording(Texts::NoSuchControl).arg(key(name, index)));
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
                       Wording(Texts::WrongKindOfControl).arg(widget.objectName()));
    }
    return *typed;
}

} // namespace

TextBox &Money::textBox(const char *name, int index)
{
    return as<TextBox>(control(name, index));
}

CheckBox &Money::checkBox(const char *name, int index)
{
    return as<CheckBox>(control(name, index));
}

OptionButton &Money::optionButton(const char *name, int index)
{
    return as<OptionButton>(control(name, index));
}

QLabel &Money::label(const char *name, int index)
{
    return as<QLabel>(control(name, index));
}

QGroupBox &Money::frame(const char *name, int index)
{
    return as<QGroupBox>(control(name, index));
}

QPushButton &Money::commandButton(const char *name)
{
    return as<QPushButton>(control(name));
}

void Money::setCaption(QWidget &control, const QString &caption)
{
    // The status line's warning is its standing text; notices are told
    // through it alone.
    if (auto *line = qobject_cast<StatusLine *>(&control)) {
        line->say(caption, StatusLine::Tone::Standing);
        return;
    }
    if (!ShowCaption(control, caption))
        as<QAbstractButton>(control); // raises for a kind without one
}

QString Money::caption(const char *name, int index)
{
    QWidget &widget = control(name, index);
    // Labels and frames are tried first because neither is a button, and the last cast throws for
    // whatever remains that is not one.
    if (auto *labelWidget = qobject_cast<QLabel *>(&widget))
        return labelWidget->text();
    if (auto *frameWidget = qobject_cast<QGroupBox *>(&widget))
        return frameWidget->title();
    return as<QAbstractButton>(widget).text();
}

QStringList Money::controlNamesInTabOrder() const
{
    QStringList names;
    for (const auto &[tab, widget] : tabOrder_)
        names << widget->objectName();
    return names;
}

void Money::handle(void (Money::*handler)())
{
    // The handler takes no arguments, so one that needs some, such as pickResolution, cannot be
    // passed here.
    RunHandler(platform_, [this, handler] { (this->*handler)(); });
}

void Money::findControls()
{
    ui_.path = &label("SS");
    ui_.status = &as<StatusLine>(control("Label1"));
    ui_.open = &commandButton("Command1");
    ui_.save = &commandButton("Command2");
    ui_.resolutions = &as<DropDownButton>(control("Command3"));
    ui_.width = &textBox("JJJ", 0);
    ui_.height = &textBox("JJJ", 1);
    ui_.chinese = &optionButton("Option2");
    ui_.english = &optionButton("Option3");
    ui_.timeLimit = &checkBox("Check1");
    ui_.minutes = &textBox("TT");
    ui_.minutesLabel = &label("Label2", 12);
    ui_.watched = &textBox("Text4");
    ui_.minimap = &checkBox("Check2");
    ui_.credit = &textBox("Text15");
    for (std::size_t row = 0; row < CfgFields.size(); ++row) {
        const ControlRef &shownIn = FieldRows[row].control;
        if (CfgFields[row].kind == FieldKind::Check)
            ui_.fields[row].check = &checkBox(shownIn.name, shownIn.index);
        else
            ui_.fields[row].text = &textBox(shownIn.name, shownIn.index);
    }
    for (int outcome = 0; outcome < int(ui_.outcomes.size()); ++outcome)
        ui_.outcomes[std::size_t(outcome)] = &optionButton("Option1", outcome);
    findCaptionedControls();
}

void Money::connectHandlers()
{
    connect(ui_.open, &QPushButton::clicked, this, [this] { handle(&Money::openAnotherFile); });
    connect(ui_.save, &QPushButton::clicked, this, [this] { handle(&Money::save); });
    connect(ui_.resolutions, &DropDownButton::opening, this,
            [this](QMenu *menu) { fillResolutionMenu(*menu); });
    ui_.path->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui_.path, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { showPathMenu(ui_.path->mapToGlobal(at), false); });
    connect(ui_.chinese, &OptionButton::chosen, this, [this] { handle(&Money::showChinese); });
    connect(ui_.english, &OptionButton::chosen, this, [this] { handle(&Money::showEnglish); });
    connect(ui_.timeLimit, &QAbstractButton::clicked, this,
            [this] { handle(&Money::showTimeLimit); });
    connect(&Timer1, &QTimer::timeout, this, [this] { handle(&Money::restoreStatusLine); });
    connect(&Timer2, &QTimer::timeout, this, [this] { handle(&Money::watchStash); });
}

void Money::watchStash()
{
    // The switch is only ever set, not cleared: if the player unticks it while the text is exactly
    // "1", the next tick sets it again.
    if (ui_.watched->Text() == QLatin1String("1"))
        ui_.minimap->setValue(1);
}

void Money::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    ui_.credit->setFocus(Qt::OtherFocusReason);
}

FieldValue Money::readField(int row) const
{
    // at() throws std::out_of_range for a bad row; -1 becomes a huge unsigned index and is caught
    // too.
    const Controls::Field &field = ui_.fields.at(std::size_t(row));
    if (field.check)
        return FieldValue::check(field.check->Value());
    return FieldValue::number(field.text->Text());
}

void Money::showField(int row, const FieldValue &value)
{
    // The control decides which part of the value is used, state or text, so the value must be of
    // the row's own kind.
    const Controls::Field &field = ui_.fields.at(std::size_t(row));
    if (field.check)
        field.check->setValue(value.state);
    else
        field.text->setTextWhole(value.text);
}
