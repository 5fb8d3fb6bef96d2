/*
 * Checks the loaded file's two time-limit bytes and then shows them in the group, or empties and
 * disables the group when the switch is off. timeLimitProblem returns a reason in both languages,
 * or nothing when the bytes can be used; showTimeLimit must call it before reading them. The
 * outcome byte picks a button in ui_.outcomes, whose size also bounds the loops.
 */
#include "editor_window/money.h"

#include "editor_window/controls.h"
#include "editor_window/texts.h"

#include <QLabel>

// The handler of the hidden time-limit switch Check1, and what it reads of
// the loaded file.

std::optional<Wording> Money::timeLimitProblem() const
{
    const QString length = QString::number(CfgData().length());
    // The length must exceed the offset, since a file of exactly that many bytes ends just before
    // it.
    if (CfgData().length() <= TimeLimitMinutesOffset)
        return Said(Texts::NoTimeLimitMinutes, { length, QString::number(TimeLimitMinutesOffset) });
    if (CfgData().length() <= TimeLimitOutcomeOffset)
        return Said(Texts::NoTimeLimitOutcome, { length, QString::number(TimeLimitOutcomeOffset) });
    const int outcome = CfgData().byte(TimeLimitOutcomeOffset);
    // The bound is the number of buttons, because showTimeLimit indexes ui_.outcomes with this
    // byte unchecked: with three buttons, 2 passes and 3 is refused.
    if (outcome >= qint16(ui_.outcomes.size())) {
        return Said(Texts::BadTimeLimitOutcome,
                    { QString::number(TimeLimitOutcomeOffset), QString::number(outcome) });
    }
    return std::nullopt;
}

void Money::showTimeLimit()
{
    CheckBox &check1 = *ui_.timeLimit;
    TextBox &minutes = *ui_.minutes;
    QLabel &minutesLabel = *ui_.minutesLabel;

    if (check1.Value() != 0) {
        // Everything is read before anything changes, so a file that lacks
        // the bytes leaves the group as it was.
        if (const std::optional<Wording> problem = timeLimitProblem()) {
            tell(SaidAbout(Texts::NoTimeLimit, *problem), MsgBoxStyle::OkOnly,
                 Texts::TimeLimitTitle);
            // Turned off again, so the switch does not stay on beside a group that was not filled.
            check1.setValue(0);
            return;
        }
        const quint8 limit = CfgData().byte(TimeLimitMinutesOffset);
        minutes.setTextWhole(limit == 0 ? QStringLiteral("5") : QString::number(limit));
        minutes.setEnabled(true);
        for (LoopIndex = 0; LoopIndex < qint16(ui_.outcomes.size()); ++LoopIndex) {
            ui_.outcomes[std::size_t(LoopIndex)]->setValue(true);
            ui_.outcomes[std::size_t(LoopIndex)]->setEnabled(true);
            minutesLabel.setEnabled(true);
        }
        // Must follow the loop, which sets the buttons one after another; the file's choice has to
        // come last.
        ui_.outcomes[CfgData().byte(TimeLimitOutcomeOffset)]->setValue(true);
        return;
    }

    // Nothing is read from the file on this path, so its length does not matter.
    minutes.setTextWhole(QString());
    minutes.setEnabled(false);
    for (LoopIndex = 0; LoopIndex < qint16(ui_.outcomes.size()); ++LoopIndex) {
        ui_.outcomes[std::size_t(LoopIndex)]->setValue(false);
        ui_.outcomes[std::size_t(LoopIndex)]->setEnabled(false);
        minutesLabel.setEnabled(false);
    }
}
