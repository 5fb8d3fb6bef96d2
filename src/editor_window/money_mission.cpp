/*
 * Fills the time-limit group from two bytes of the loaded file when its check box is on, and
 * empties and disables it when the box is off. showTimeLimit first asks timeLimitProblem, and only
 * an empty answer lets it read those bytes. Both of its loops count in LoopIndex, which is not a
 * local and stands at OutcomeCount afterwards. Apart from this, watchStash sets another check box
 * from a watched text.
 */
#include "editor_window/money.h"

#include "editor_window/controls.h"
#include "editor_window/texts.h"

#include <QLabel>

namespace {

constexpr qint32 MinutesOffset = 264;
constexpr qint32 OutcomeOffset = 268;
constexpr int OutcomeCount = 3; // Option1(0) to Option1(2)

} // namespace

// Why the time limit of the loaded file cannot be shown, or an empty text.
QString Money::timeLimitProblem() const
{
    // Offsets count from 0: a length of 264 is refused here, 265 passes but fails the next test,
    // and 269 is the least that passes both.
    if (CfgData().length() <= MinutesOffset) {
        return QStringLiteral("文件只有 %1 个字节，没有时间限制（第 %2 字节）。")
                .arg(CfgData().length())
                .arg(MinutesOffset);
    }
    if (CfgData().length() <= OutcomeOffset) {
        return QStringLiteral("文件只有 %1 个字节，没有时间限制的结果（第 %2 字节）。")
                .arg(CfgData().length())
                .arg(OutcomeOffset);
    }
    // The byte later serves as an index of Option1, so 2 passes and 3 is refused.
    const int outcome = CfgData().byte(OutcomeOffset);
    if (outcome >= OutcomeCount) {
        return QStringLiteral("文件第 %1 字节是 %2，时间限制的结果只能是 0、1 或 2。")
                .arg(OutcomeOffset)
                .arg(outcome);
    }
    return {};
}

void Money::showTimeLimit()
{
    CheckBox &check1 = *ui_.timeLimit;
    TextBox &minutes = *ui_.minutes;
    QLabel &minutesLabel = *ui_.minutesLabel;

    if (check1.Value() != 0) {
        // Everything is read before anything changes, so a file that lacks
        // the bytes leaves the group as it was.
        const QString problem = timeLimitProblem();
        if (!problem.isEmpty()) {
            platform_.MsgBox(QString::fromUtf8(Texts::NoTimeLimit).arg(problem),
                             MsgBoxStyle::OkOnly, QString::fromUtf8(Texts::TimeLimitTitle));
            check1.setValue(0);
            return;
        }
        const quint8 limit = CfgData().byte(MinutesOffset);
        // A stored 0 is shown as 5; other values appear as they are, so 30 gives "30".
        minutes.setText_(limit == 0 ? QStringLiteral("5") : QString::number(limit));
        minutes.setEnabled(true);
        for (LoopIndex = 0; LoopIndex < OutcomeCount; ++LoopIndex) {
            optionButton("Option1", LoopIndex).setValue(true);
            optionButton("Option1", LoopIndex).setEnabled(true);
            minutesLabel.setEnabled(true);
        }
        // Set after the loop, which has set each button in turn, so that the file's outcome is the
        // last one chosen.
        optionButton("Option1", CfgData().byte(OutcomeOffset)).setValue(true);
        return;
    }

    minutes.setText_(QString());
    minutes.setEnabled(false);
    for (LoopIndex = 0; LoopIndex < OutcomeCount; ++LoopIndex) {
        optionButton("Option1", LoopIndex).setValue(false);
        optionButton("Option1", LoopIndex).setEnabled(false);
        minutesLabel.setEnabled(false);
    }
}

void Money::watchStash()
{
    // Only the exact text "1" counts, and no other text clears the check box here.
    if (ui_.watched->Text() == QLatin1String("1"))
        ui_.minimap->setValue(1);
}
