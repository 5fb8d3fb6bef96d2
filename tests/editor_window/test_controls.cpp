/*
 * Drives a text box, check boxes and option buttons with simulated keys, clicks and pastes, and
 * compares the value each control ends up with. Most text box cases are rows of a table: play()
 * applies a row to a fresh box, and the loop then checks the box's text. Paste rows take their
 * text from the application's clipboard, so a test fills it before its rows run. Option buttons
 * are tested as children of one parent, because Qt groups auto-exclusive buttons by parent.
 */
#include "editor_window/controls.h"
#include "settings_file/cfg_error.h"
#include "support/printers.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

namespace {

QTestEventList typed(const QString &keys)
{
    QTestEventList events;
    events.addKeyClicks(keys);
    return events;
}

// The list owns its events: the second one's are copied, not shared.
QTestEventList operator+(QTestEventList first, const QTestEventList &then)
{
    // first is a copy with events of its own, so a shared list such as paste stays unchanged when
    // it stands on the left.
    for (const QTestEvent *event : then)
        first.append(event->clone());
    return first;
}

QTestEventList key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTestEventList events;
    events.addKeyClick(key, modifiers);
    return events;
}

// Holds only the key press, not a text: what it inserts is whatever the clipboard holds when the
// list is simulated.
const QTestEventList paste = key(Qt::Key_V, Qt::ControlModifier);

// A box with a typing limit and a text the program set, then what the
// player types or pastes into it.
struct TypingRow
{
    const char *what;
    // 0 means no limit.
    int limit;
    QString setByProgram;
    QTestEventList input;
    QString expected;
};

// row is not const because QTestEventList::simulate() is not a const member.
void play(TextBox &box, TypingRow &row)
{
    // The limit goes in before the text, so a row can show that a set text may exceed a limit
    // already in force. The opposite order has a test of its own below.
    box.setTypingLimit(row.limit);
    box.setTextWhole(row.setByProgram);
    row.input.simulate(&box);
}

} // namespace

TEST(TextBoxTest, TypingLimitHoldsThePlayerButNotTheProgram)
{
    QApplication::clipboard()->setText(QStringLiteral("98765"));
    // Two rows traced: with limit 1, Backspace turns "12" into "1", which already fills the limit,
    // so the "3" is refused. With limit 2, Home and four Deletes leave "5" of "12345", and the "9"
    // typed at the start gives "95".
    TypingRow rows[] = {
        { "one character", 1, {}, typed("12"), "1" },
        { "two characters", 2, {}, typed("123"), "12" },
        { "three characters", 3, {}, typed("1000"), "100" },
        { "no limit", 0, {}, typed("1234567890"), "1234567890" },
        { "paste is cut like typing", 3, {}, paste, "987" },
        { "paste without a limit", 0, {}, paste, "98765" },
        { "a longer set text stays whole", 1, "12", {}, "12" },
        { "and cannot grow at the end", 1, "12", typed("3"), "12" },
        { "nor at the start", 2, "12345", key(Qt::Key_Home) + typed("9"), "12345" },
        { "nor by pasting", 2, "12345", paste, "12345" },
        { "shortened, it follows the limit again", 1, "12", key(Qt::Key_Backspace) + typed("3"),
          "1" },
        { "replacing a selection", 2, "12345", key(Qt::Key_A, Qt::ControlModifier) + typed("987"),
          "98" },
        // Each deletion lowers Qt's own limit; the caret must stay at the start.
        { "the caret stays where the player put it", 2, "12345",
          key(Qt::Key_Home) + key(Qt::Key_Delete) + key(Qt::Key_Delete) + key(Qt::Key_Delete)
                  + key(Qt::Key_Delete) + typed("9"),
          "95" },
    };
    for (TypingRow &row : rows) {
        TextBox box;
        play(box, row);
        EXPECT_EQ(box.Text(), row.expected) << row.what;
        // The limit must read back as it was set, even while a longer text is showing.
        EXPECT_EQ(box.typingLimit(), row.limit) << row.what;
    }
}

TEST(TextBoxTest, LimitSetAfterALongerTextKeepsIt)
{
    TextBox box;
    box.setTextWhole(QStringLiteral("1920"));
    box.setTypingLimit(1);
    EXPECT_EQ(box.Text(), QStringLiteral("1920"));
    typed("5").simulate(&box);
    EXPECT_EQ(box.Text(), QStringLiteral("1920"));
}

// Past QLineEdit's default length of 32767 characters: a box without a
// typing limit takes the whole text however it comes; one with a limit keeps
// it for the player and shows a longer value whole.
TEST(TextBoxTest, TextsLongerThanQtsDefaultLimit)
{
    // 39996 zeros and "1920" make 40000 characters. The distinct ending shows that the tail
    // survived, and the leading zeros give the "000" expected under a limit of 3.
    const QString longText = QString(40000 - 4, QLatin1Char('0')) + QStringLiteral("1920");
    QApplication::clipboard()->setText(longText);
    TypingRow rows[] = {
        { "pasted without a limit", 0, {}, paste, longText },
        { "pasted after typing", 0, {}, typed("7") + paste, QLatin1Char('7') + longText },
        { "typed on after the paste", 0, {}, paste + typed("5"), longText + QLatin1Char('5') },
        { "set without a limit", 0, longText, {}, longText },
        { "pasted with a limit", 3, {}, paste, QStringLiteral("000") },
        { "set with a limit", 3, longText, {}, longText },
        { "set with a limit, then typed on", 3, longText, typed("5"), longText },
    };
    for (TypingRow &row : rows) {
        TextBox box;
        play(box, row);
        EXPECT_EQ(box.Text().size(), row.expected.size()) << row.what;
        // Compared inside EXPECT_TRUE so that a failure does not print two texts of 40000
        // characters; the size check above gives the useful numbers.
        EXPECT_TRUE(box.Text() == row.expected) << row.what;
    }
}

TEST(CheckBoxTest, ValueTakesTheThreeStatesAndRefusesOthers)
{
    CheckBox box;
    // The numbers differ from Qt's own enum, where PartiallyChecked is 1 and Checked is 2, so a
    // plain cast would swap these two states.
    const struct
    {
        int value;
        Qt::CheckState state;
    } states[] = { { 1, Qt::Checked }, { 2, Qt::PartiallyChecked }, { 0, Qt::Unchecked } };
    for (const auto &row : states) {
        box.setValue(row.value);
        EXPECT_EQ(box.Value(), row.value);
        EXPECT_EQ(box.checkState(), row.state) << row.value;
    }

    // Starting from 2 makes a refused value that still cleared or checked the box show up.
    box.setValue(2);
    // -1 and 3 lie just outside the range; 256 would pass for 0 if it were cut to a byte.
    for (int invalid : { -1, 3, 255, 256 }) {
        try {
            box.setValue(invalid);
            ADD_FAILURE() << invalid << " was taken";
        } catch (const CfgError &error) {
            EXPECT_EQ(error.kind(), CfgErrorKind::InvalidPropertyValue) << invalid;
        }
        EXPECT_EQ(box.Value(), 2) << "a refused value changed the box: " << invalid;
    }
}

TEST(CheckBoxTest, ClicksAndSpaceOnlyCheckAndUncheck)
{
    const struct
    {
        int before;
        int afterClick;
    } rows[] = { { 0, 1 }, { 1, 0 }, { 2, 1 } };
    for (const auto &row : rows) {
        CheckBox clicked;
        clicked.setValue(row.before);
        clicked.click();
        EXPECT_EQ(clicked.Value(), row.afterClick) << row.before;

        CheckBox spaced;
        spaced.setValue(row.before);
        QTest::keyClick(&spaced, Qt::Key_Space);
        EXPECT_EQ(spaced.Value(), row.afterClick) << row.before;
    }

    CheckBox box;
    box.setValue(2);
    // From 2 the clicks must give 1, 0, 1, 0. A box cycling through all three states would be back
    // at 2 by the third click.
    for (int click = 0; click < 4; ++click) {
        box.click();
        EXPECT_NE(box.Value(), 2) << click;
    }
}

TEST(OptionButtonTest, OneOfAGroupAndClearedByTheProgram)
{
    // Declared before the buttons so that it is destroyed after them; otherwise the parent would
    // delete children that live on the stack.
    QWidget frame;
    OptionButton first(&frame);
    OptionButton second(&frame);
    OptionButton third(&frame);

    second.setValue(true);
    first.setValue(true);
    EXPECT_TRUE(first.Value());
    EXPECT_FALSE(second.Value());

    second.setValue(false); // not the selected one: nothing changes
    EXPECT_TRUE(first.Value());

    // Qt by itself ignores unchecking the selected button of an exclusive group, so this checks
    // that the program can still leave none selected.
    first.setValue(false);
    EXPECT_FALSE(first.Value());
    EXPECT_FALSE(second.Value());
    EXPECT_FALSE(third.Value());

    // Still one group afterwards.
    EXPECT_TRUE(first.autoExclusive());
    // third is selected first so that selecting first has something to clear, which shows the
    // exclusion at work and not just its flag.
    third.setValue(true);
    first.setValue(true);
    EXPECT_TRUE(first.Value());
    EXPECT_FALSE(third.Value());
}

TEST(OptionButtonTest, EveryOptionOfAGroupIsATabStop)
{
    QWidget frame;
    OptionButton first(&frame);
    OptionButton second(&frame);
    OptionButton third(&frame);
    frame.show();
    frame.activateWindow();
    // Without an active window no widget has the focus, so the checks below would mean nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));

    // With one option selected, Qt's default lets Tab reach only that one in the group; first and
    // third must still be stops.
    second.setValue(true);
    first.setFocus(Qt::OtherFocusReason);
    QTest::keyClick(&first, Qt::Key_Tab);
    EXPECT_TRUE(second.hasFocus());
    QTest::keyClick(&second, Qt::Key_Tab);
    EXPECT_TRUE(third.hasFocus());
    // third is the last stop, so Tab wraps round to first.
    QTest::keyClick(&third, Qt::Key_Tab);
    EXPECT_TRUE(first.hasFocus());
    EXPECT_TRUE(second.Value()) << "the focus alone selects nothing";
}
