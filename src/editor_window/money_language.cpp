#include "editor_window/money.h"

#include "editor_window/caption_fit.h"
#include "editor_window/controls.h"
#include "editor_window/field_rows.h"
#include "editor_window/texts.h"

#include <QLabel>

namespace {

QString explanationOf(const FieldRow &row, MessageLanguage language)
{
    const QString does = row.does.in(language);
    return row.note ? does + QLatin1Char('\n') + row.note->in(language) : does;
}

} // namespace

void Money::explainControls(MessageLanguage language)
{
    for (const FieldRow &row : FieldRows) {
        if (row.does.id)
            ShowExplanation(control(row.control), explanationOf(row, language));
    }
    ShowExplanation(*ui_.path, Texts::PathMenuTip.in(language));
    const QString menu = Texts::ResolutionMenu.in(language);
    ShowExplanation(*ui_.resolutions, menu);
    ui_.resolutions->setAccessibleName(menu);
    nameOutOfSight(language);
}

// In the order both handlers set them: the status line, the labels before
// the boxes, the switches, then the frame and the buttons.
void Money::findCaptionedControls()
{
    auto add = [this](const ControlRef &ref, const Message &caption) {
        ui_.captioned.push_back({ &control(ref), caption });
    };
    add(StatusCaption.control, StatusCaption.caption);
    for (const FieldRow &row : FieldRows) {
        if (row.hasCaption() && !row.captionsItself())
            add(row.label, row.caption);
    }
    for (const FieldRow &row : FieldRows) {
        if (row.captionsItself())
            add(row.control, row.caption);
    }
    for (const CaptionRow &row : FrameAndButtonCaptions)
        add(row.control, row.caption);
}

void Money::setCaptions(MessageLanguage language)
{
    for (const Controls::Captioned &captioned : ui_.captioned)
        setCaption(*captioned.control, captioned.caption.in(language));
    shareCaptionFont(language);
    explainControls(language);
}

void Money::shareCaptionFont(MessageLanguage language)
{
    std::vector<QWidget *> controls;
    for (const auto &[tab, widget] : tabOrder_)
        controls.push_back(widget);
    // The narrower faces are Latin ones: for captions in a Latin script.
    ShareCaptionFont(controls, language.locale().script() == QLocale::LatinScript);
}

void Money::switchLanguage(MessageLanguage language)
{
    language_ = language;
    platform_.SetLanguage(language);
    setCaptions(language);
}

namespace {

// The file layer's reasons are worded to follow a colon, as the command line
// prints them; in a box each begins a line of its own.
QString withLinesCapitalised(QString text)
{
    bool lineStart = true;
    for (QChar &character : text) {
        if (lineStart && character.isLower())
            character = character.toUpper();
        lineStart = character == QLatin1Char('\n');
    }
    return text;
}

} // namespace

MsgBoxAnswer Money::tell(const Wording &text, MsgBoxStyle style, const Message &title)
{
    const bool another = language_ != chinese_;
    return platform_.MsgBox(text.in(chinese_), style, title.id ? title.in(chinese_) : QString(),
                            another ? withLinesCapitalised(text.in(language_)) : QString());
}

void Money::showChinese()
{
    if (!ui_.chinese->Value())
        return;
    switchLanguage(chinese_);
    // The title stays as it is: once English, it keeps the English title.
}

void Money::showEnglish()
{
    if (!ui_.english->Value())
        return;
    switchLanguage(second_);
    setWindowTitle(Texts::WindowTitle.in(second_));
}
