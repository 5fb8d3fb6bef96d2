/*
 * Asks Qt's accessibility interfaces what a screen reader would get from the editor window, and
 * compares names, descriptions, roles and text with what is expected. Two tests build Money
 * directly on a ScriptedPlatform, as they need no settings file; the others start an Editor on a
 * temporary file filled by patternedCfg. spokenName reads one widget's name, while heardOn reads
 * the status line together with its notice child. Where the language matters, a test clicks
 * Option3 in the running window and queries again, so a name left over from before the switch
 * fails.
 */
#include "editor_window/controls.h"
#include "editor_window/editor_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

namespace {

// A widget without an accessible interface gives an empty string, so a test reports it as a wrong
// or missing name instead of crashing on a null pointer.
QString spokenName(QWidget &widget)
{
    // Qt keeps the interface in its own cache and owns it, so nothing here deletes it.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&widget);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

TEST(Accessibility, EveryControlTheKeyboardReachesHasItsOwnName)
{
    ScriptedPlatform platform;
    Money window(platform);
    // Maps each spoken name to the control that first used it, so that a clash can name both
    // controls in the failure message.
    QHash<QString, QString> owners;
    for (const QString &name : window.controlNamesInTabOrder()) {
        QWidget *widget = window.findChild<QWidget *>(name);
        ASSERT_NE(widget, nullptr) << name.toStdString();
        // The window is never shown here, so isVisible() would be false for every control.
        // isHidden() is true only for controls that are themselves hidden, which leaves the others
        // to be checked.
        if (widget->focusPolicy() == Qt::NoFocus || widget->isHidden())
            continue;
        const QString spoken = spokenName(*widget);
        // Trimmed, because a name made of spaces alone tells the listener nothing.
        EXPECT_FALSE(spoken.trimmed().isEmpty()) << name.toStdString();
        EXPECT_FALSE(owners.contains(spoken))
                << name.toStdString() << " and " << owners.value(spoken).toStdString()
                << " are both read as " << spoken.toStdString();
        owners.insert(spoken, name);
    }
}

// A screen reader speaks the text that a box's attribute runs cover: the
// whole value, its last character too, and edits through the reader keep
// to the box's typing limit.
TEST(Accessibility, ABoxIsReadWholeAndEditedWithinItsLimit)
{
    // Declared before the editor and so destroyed after it: the temporary files outlive the window
    // that has one open.
    TempFiles files;
    Editor editor;
    ASSERT_TRUE(editor.start(files.write("game.cfg", patternedCfg(60))));
    TextBox &music = editor.text("Text9"); // three digits at most
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&music);
    ASSERT_NE(face, nullptr);
    QAccessibleTextInterface *text = face->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(face->role(), QAccessible::EditableText);
    EXPECT_EQ(face->text(QAccessible::Value), music.text());
    EXPECT_EQ(text->text(0, text->characterCount()), music.text());
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        // Neither -1 is an expected result, so an attributes() call that leaves its outputs
        // untouched fails. Each offset must report the same run, from 0 to the length of the text,
        // the last character's offset included.
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, int(music.text().size()));
    }

    QAccessibleEditableTextInterface *edit = face->editableTextInterface();
    ASSERT_NE(edit, nullptr);
    // The three edits build on each other: the value becomes "80", inserting "123" at position 2
    // would make "80123" but the limit of three cuts it to "801", and deleting from 0 up to but
    // not including 1 leaves "01".
    edit->replaceText(0, text->characterCount(), QStringLiteral("80"));
    EXPECT_EQ(music.text(), QStringLiteral("80"));
    edit->insertText(2, QStringLiteral("123"));
    EXPECT_EQ(music.text(), QStringLiteral("801"));
    edit->deleteText(0, 1);
    EXPECT_EQ(music.text(), QStringLiteral("01"));
}

TEST(Accessibility, BoxNamesFollowTheLanguage)
{
    TempFiles files;
    Editor editor;
    ASSERT_TRUE(editor.start(files.write("game.cfg", patternedCfg(60))));
    // The same widget is asked before and after the switch, so its name has to change in place,
    // without a restart.
    QWidget &resolutions = editor.window.control("Command3");
    EXPECT_EQ(spokenName(editor.text("Text1")), QStringLiteral("阴影0-5"));
    EXPECT_EQ(spokenName(resolutions), QStringLiteral("常用分辨率"));
    editor.window.optionButton("Option3").click();
    EXPECT_EQ(spokenName(editor.text("Text1")), QStringLiteral("Clouds0-5"));
    EXPECT_EQ(spokenName(editor.text("Text9")), QStringLiteral("Music"));
    EXPECT_EQ(spokenName(resolutions), QStringLiteral("Common resolutions"));
}

// The stash below the window keeps its Tab stops; a screen reader says
// that each is out of sight, what the stash's own captions around it call
// it, and what it does.
TEST(Accessibility, ControlsOutOfSightSayThatTheyAreAndWhatTheyAre)
{
    TempFiles files;
    Editor editor;
    ASSERT_TRUE(editor.start(files.write("game.cfg", patternedCfg(60))));
    const QString inert = QStringLiteral("在窗口下方，看不见：旧的任务设置，不改变设置文件。");
    const QString timeLimit
            = QStringLiteral("在窗口下方，看不见：显示文件里的时间限制，不改变文件。");
    // The spoken column leaves out the "out of sight" prefix that all rows share; the loop adds
    // it. An index picks one member of a control array, and NoIndex marks a control that stands
    // alone.
    const struct
    {
        const char *name;
        int index;
        const char *spoken;
        QString description;
    } rows[] = {
        { "Text14", ControlRef::NoIndex, "FX开关", inert },
        { "Text4", ControlRef::NoIndex, "地图缩略图",
          QStringLiteral("在窗口下方，看不见：填 1 时，缩略地图一直勾上。") },
        { "Text8", ControlRef::NoIndex, "未知数值",
          QStringLiteral("在窗口下方，看不见：文件第 28 字节的数值，和其他数值一起保存。") },
        { "M255", 0, "空军数量 轰炸机 玩家", inert },
        { "M255", 9, "空军数量 战斗机 电脑", inert },
        { "M255", 20, "飞碟 攻击力 玩家", inert },
        { "Disk", 1, "飞碟 可以生产 电脑", inert },
        { "AirF", 5, "炮塔限制 防护大炮 电脑", inert },
        { "YYY", 1, "3 2", inert },
        { "Check1", ControlRef::NoIndex, "时间限制", timeLimit },
        { "TT", ControlRef::NoIndex, "时间限制 分钟", timeLimit },
        { "Option1", 2, "时间限制 援军到达(如果有的话)", timeLimit },
    };
    for (const auto &row : rows) {
        QWidget &widget = editor.window.control(row.name, row.index);
        // Adds the control's object name to a failure, since the rows share one set of checks.
        SCOPED_TRACE(widget.objectName().toStdString());
        EXPECT_EQ(spokenName(widget), QStringLiteral("看不见：") + QString::fromUtf8(row.spoken));
        EXPECT_EQ(widget.accessibleDescription(), row.description);
    }

    // In English the word before the captions and the descriptions follow;
    // the stash's captions are Chinese in every language.
    editor.window.optionButton("Option3").click();
    EXPECT_EQ(spokenName(editor.window.control("M255", 0)),
              QStringLiteral("Out of sight: 空军数量 轰炸机 玩家"));
    EXPECT_EQ(editor.window.control("Text4").accessibleDescription(),
              QStringLiteral("Below the window, out of sight: while it holds 1, the minimap "
                             "switch stays ticked."));

    // Every Tab stop out of sight says so, and none in sight does.
    for (const QString &name : editor.window.controlNamesInTabOrder()) {
        QWidget *widget = editor.window.findChild<QWidget *>(name);
        if (widget->focusPolicy() == Qt::NoFocus || widget->isHidden())
            continue;
        // The control's rectangle is mapped into window coordinates and tested against the
        // window's own. One that overlaps the window even partly counts as in sight.
        const bool inSight = widget->window()->rect().intersects(
                QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()));
        EXPECT_EQ(spokenName(*widget).startsWith(QStringLiteral("Out of sight: ")), !inSight)
                << name.toStdString();
        // The description must be empty exactly when the control is in sight, so giving a visible
        // control a description fails too.
        EXPECT_EQ(widget->accessibleDescription().isEmpty(), inSight) << name.toStdString();
    }
}

namespace {

// The status line as a screen reader reads it: the whole line, and the
// notice that it tells, if any.
struct Heard
{
    QString line;
    QString notice; // empty while none shows

    // EXPECT_EQ needs this to compare a whole step at once, line and notice together.
    bool operator==(const Heard &other) const
    {
        return line == other.line && notice == other.notice;
    }
};

// Found by GoogleTest through the type's namespace, so a failed comparison prints both texts in
// readable form.
std::ostream &operator<<(std::ostream &out, const Heard &heard)
{
    return out << "line \"" << heard.line.toStdString() << "\", notice \""
               << heard.notice.toStdString() << '"';
}

// Checks the structure around the status line on every call, then returns what it says. It uses
// EXPECT because ASSERT works only in functions that return void; as EXPECT carries on after a
// failure, the text interface is tested for null again before use.
Heard heardOn(QWidget &statusLine)
{
    QAccessibleInterface *line = QAccessible::queryAccessibleInterface(&statusLine);
    EXPECT_EQ(line->role(), QAccessible::StatusBar);
    QAccessibleTextInterface *text = line->textInterface();
    EXPECT_NE(text, nullptr);
    const QString name = line->text(QAccessible::Name);
    if (text) {
        EXPECT_EQ(text->text(0, text->characterCount()), name);
    }
    // The notice stays a child even while nothing is announced; its invisible state, not its
    // absence, says that none shows.
    EXPECT_EQ(line->childCount(), 1);
    QAccessibleInterface *notice = line->child(0);
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    EXPECT_EQ(notice->parent(), line);
    EXPECT_EQ(line->indexOfChild(notice), 0);
    const bool showing = !notice->state().invisible;
    // Visibility and text must agree: a showing notice has words, and an invisible one has none.
    EXPECT_EQ(showing, !notice->text(QAccessible::Name).isEmpty());
    return { name, showing ? notice->text(QAccessible::Name) : QString() };
}

} // namespace

// What the status line tells after a save or a restore is a notice, which a
// screen reader speaks as it shows; the warning between them is only read
// when the player asks for the status bar.
TEST(Accessibility, TheStatusLineIsAStatusBarThatTellsEachSaveAndRestore)
{
    TempFiles files;
    const QString path = files.write("game.cfg", patternedCfg(60));
    Editor editor;
    ASSERT_TRUE(editor.start(path));
    QWidget &statusLine = editor.window.control("Label1");
    const QString warning = QStringLiteral("本程序会直接保存，请注意备份！");
    const QString saved = QStringLiteral("保存完毕！");
    // The Yes is queued before the menu entry is triggered, so that it is ready when the restore
    // asks its question. The menu is filled anew each time, and its first entry has to be the
    // restore.
    auto restore = [&editor] {
        editor.platform.questionAnswers.push_back(MsgBoxAnswer::Yes);
        QMenu menu;
        editor.window.fillPathMenu(menu);
        menu.actions().at(0)->trigger();
    };

    // The steps run in order on one editor, each starting from the state that the last one left,
    // so their order matters. An empty notice means that the line shows only its standing text.
    // The three seconds are not waited for: that step calls restoreStatusLine() directly. After
    // Option3 the warning and the restore text are expected in English, while the save text stays
    // the same Chinese string.
    const struct
    {
        const char *what;
        std::function<void()> act;
        Heard heard;
    } steps[] = {
        { "at start", [] {}, { warning, {} } },
        { "a save", [&] { EXPECT_TRUE(editor.save()); }, { saved, saved } },
        { "a second save within the three seconds",
          [&] { EXPECT_TRUE(editor.save()); },
          { saved, saved } },
        { "three seconds later", [&] { editor.window.restoreStatusLine(); }, { warning, {} } },
        { "a restore", restore, { "备份已恢复！", "备份已恢复！" } },
        { "English chosen",
          [&] { editor.window.optionButton("Option3").click(); },
          { "Save will overwrite the original file！", {} } },
        { "a save in English", [&] { EXPECT_TRUE(editor.save()); }, { saved, saved } },
        { "a restore in English",
          restore,
          { "The backup is restored.", "The backup is restored." } },
        { "a value that cannot be stored",
          [&] {
              // The step before left a restore notice showing, so this one also proves that a save
              // with such a value takes the notice away. The result of save() is not checked; the
              // status line alone decides.
              editor.text("Text9").setText(QStringLiteral("-1"));
              editor.save();
          },
          { warning, {} } },
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(heardOn(statusLine), step.heard);
        // Compares the label's own text with the same expectation, so what is spoken cannot drift
        // from what is shown.
        EXPECT_EQ(editor.status(), step.heard.line); // what the screen shows
    }
}

// The window is only constructed, not started with a file, so its role and title must already be
// in place by then.
TEST(Accessibility, TheWindowIsAFrameToAScreenReader)
{
    ScriptedPlatform platform;
    Money window(platform);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&window);
    EXPECT_EQ(face->role(), QAccessible::Window);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("分辨率及游戏设置编辑器-Steam版"));
}
