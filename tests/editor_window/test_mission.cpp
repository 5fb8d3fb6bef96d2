/*
 * Drives the time limit group, and the switch that follows Text4, through a real editor window on
 * settings files laid in a temporary folder. A test starts an editor on built bytes, works the
 * controls as a player would, then compares controls, boxes and saved bytes. The fixture holds one
 * editor and its file for a test; tests that walk a table make a fresh pair for each row, so no
 * state carries over. The file must be opened first, because checking Check1 fills the group from
 * the loaded bytes.
 */
#include "editor_window/editor_fixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

namespace {

// A byte is set only where the file reaches its offset, so a short length leaves the field out:
// 267 bytes hold the minutes at 264 but no outcome at 268.
QByteArray cfgWithTimeLimit(int length, quint8 minutes, quint8 outcome)
{
    QByteArray bytes = patternedCfg(length);
    if (length > 264)
        bytes[264] = char(minutes);
    if (length > 268)
        bytes[268] = char(outcome);
    return bytes;
}

struct MissionTest : ::testing::Test
{
    TempFiles files;
    Editor editor;
    QString path;

    void start(const QByteArray &bytes)
    {
        path = files.write("game.cfg", bytes);
        ASSERT_TRUE(editor.start(path));
    }

    void toggleTimeLimit() { editor.window.checkBox("Check1").click(); }
    OptionButton &outcome(int index) { return editor.window.optionButton("Option1", index); }
    TextBox &minutes() { return editor.text("TT"); }

    void expectGroupCleared()
    {
        EXPECT_EQ(minutes().Text(), QString());
        EXPECT_FALSE(minutes().isEnabled());
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(outcome(i).Value()) << i;
            EXPECT_FALSE(outcome(i).isEnabled()) << i;
        }
        EXPECT_FALSE(editor.window.label("Label2", 12).isEnabled());
    }

    // Runs the handler at once, so a test decides when the check happens without waiting for the
    // timer. False means an error got out of the handler.
    bool tickTimer2()
    {
        return RunHandler(editor.platform, [this] { editor.window.watchStash(); });
    }
};

} // namespace

TEST_F(MissionTest, CheckingShowsMinutesAndSelectsTheOutcome)
{
    const struct
    {
        quint8 minutes;
        quint8 outcome;
        const char *shown;
    } cases[] = { { 0, 0, "5" }, { 30, 1, "30" }, { 255, 2, "255" } };
    // A stored 0 is shown as 5, while 30 and 255 are shown as they are. Read as a signed char, 255
    // would come out as -1.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        Editor fresh;
        TempFiles dir;
        ASSERT_TRUE(
                fresh.start(dir.write("game.cfg", cfgWithTimeLimit(269, c.minutes, c.outcome))));
        fresh.window.checkBox("Check1").click();

        EXPECT_EQ(fresh.text("TT").Text(), QString::fromLatin1(c.shown));
        EXPECT_TRUE(fresh.text("TT").isEnabled());
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(fresh.window.optionButton("Option1", i).Value(), i == c.outcome) << i;
            EXPECT_TRUE(fresh.window.optionButton("Option1", i).isEnabled()) << i;
        }
        EXPECT_TRUE(fresh.window.label("Label2", 12).isEnabled());
        EXPECT_EQ(fresh.window.loopIndex(), 3);
    }
}

TEST_F(MissionTest, UncheckingClearsAndDisablesTheGroup)
{
    start(cfgWithTimeLimit(400, 20, 1));
    // The first click fills in 20 and selects option 1, so the second has something to clear.
    toggleTimeLimit();
    toggleTimeLimit();
    EXPECT_EQ(editor.window.checkBox("Check1").Value(), 0);
    expectGroupCleared();
    EXPECT_EQ(editor.window.loopIndex(), 3);
}

// The bytes of the time limit are optional in a settings file: when they are
// missing or out of range the player is told, and everything else goes on.
TEST_F(MissionTest, FileWithoutAUsableTimeLimitIsTold)
{
    // 264 bytes end at offset 263 and 267 bytes at 266, each just short of a field; outcome 3 is
    // past the last option, 2.
    const struct
    {
        const char *name;
        QByteArray bytes;
        const char *reason;
    } cases[] = {
        { "264 bytes", patternedCfg(264), "第 264 字节" },
        { "267 bytes", patternedCfg(267), "第 268 字节" },
        { "outcome 3", cfgWithTimeLimit(300, 10, 3), "是 3" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Editor fresh;
        TempFiles dir;
        const QString file = dir.write("game.cfg", c.bytes);
        ASSERT_TRUE(fresh.start(file));

        fresh.window.checkBox("Check1").click();

        EXPECT_FALSE(fresh.platform.HasEnded());
        const QStringList prompts = fresh.platform.boxPrompts();
        ASSERT_EQ(prompts.size(), 2);
        EXPECT_TRUE(prompts[1].contains(QString::fromUtf8(c.reason))) << prompts[1].toStdString();
        EXPECT_EQ(fresh.window.checkBox("Check1").Value(), 0);
        EXPECT_FALSE(fresh.text("TT").isEnabled());
        EXPECT_EQ(fresh.text("TT").Text(), QString());
        EXPECT_TRUE(fresh.save());
        EXPECT_EQ(TempFiles::read(file), c.bytes);
    }
}

TEST_F(MissionTest, Text4HoldingExactlyOneKeepsTheMinimapChecked)
{
    QByteArray bytes = cfgWithTimeLimit(300, 10, 0);
    // Check2 shows byte 24, so it starts unchecked and a later 1 must come from the tick.
    bytes[24] = 0;
    start(bytes);
    EXPECT_EQ(editor.check("Check2").Value(), 0);

    // Near misses: a comparison by number would take "01" for 1, so the text itself has to match.
    for (const char *text : { "01", " 1", "1 ", "Text4", "" }) {
        editor.text("Text4").setText(QString::fromLatin1(text));
        EXPECT_TRUE(tickTimer2());
        EXPECT_EQ(editor.check("Check2").Value(), 0) << text;
    }

    // The real 500 ms timer, through the event loop.
    editor.text("Text4").setText(QStringLiteral("1"));
    // A timer that fails to tick ends the wait after five seconds and fails the check below,
    // without hanging the run.
    QDeadlineTimer deadline(5000);
    while (editor.check("Check2").Value() == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(editor.check("Check2").Value(), 1);

    // Unchecked by the player, checked again on the next tick; a save
    // writes it checked.
    editor.check("Check2").click();
    EXPECT_EQ(editor.check("Check2").Value(), 0);
    EXPECT_TRUE(tickTimer2());
    EXPECT_EQ(editor.check("Check2").Value(), 1);

    // The text changes before the click, so the next tick has no reason to undo it.
    editor.text("Text4").setText(QStringLiteral("2"));
    editor.check("Check2").click();
    EXPECT_TRUE(tickTimer2());
    EXPECT_EQ(editor.check("Check2").Value(), 0);
}

TEST_F(MissionTest, SaveAfterAllThisChangesOnlyTheFields)
{
    const QByteArray bytes = cfgWithTimeLimit(400, 45, 2);
    start(bytes);
    toggleTimeLimit();
    // The group now differs from the file, which holds 45 and 2, yet the save must leave those
    // bytes alone.
    outcome(0).click();
    minutes().setText(QStringLiteral("99"));
    editor.text("Text5").setText(QStringLiteral("typed unseen"));
    editor.window.checkBox("AirF", 3).click();
    editor.window.optionButton("Option3").click();

    EXPECT_TRUE(editor.save());
    EXPECT_EQ(TempFiles::read(path), bytes);
}
