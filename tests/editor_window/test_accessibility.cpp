#include "editor_window/editor_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

namespace {

QString spokenName(QWidget &widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&widget);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

TEST(Accessibility, EveryControlTheKeyboardReachesHasItsOwnName)
{
    ScriptedPlatform platform;
    Money window(platform);
    QHash<QString, QString> owners;
    for (const QString &name : window.controlNamesInTabOrder()) {
        QWidget *widget = window.findChild<QWidget *>(name);
        ASSERT_NE(widget, nullptr) << name.toStdString();
        if (widget->focusPolicy() == Qt::NoFocus || widget->isHidden())
            continue;
        const QString spoken = spokenName(*widget);
        EXPECT_FALSE(spoken.trimmed().isEmpty()) << name.toStdString();
        EXPECT_FALSE(owners.contains(spoken))
                << name.toStdString() << " and " << owners.value(spoken).toStdString()
                << " are both read as " << spoken.toStdString();
        owners.insert(spoken, name);
    }
}

TEST(Accessibility, BoxNamesFollowTheLanguage)
{
    TempFiles files;
    Editor editor;
    ASSERT_TRUE(editor.start(files.write("game.cfg", patternedCfg(60))));
    QWidget &resolutions = editor.window.control("Command3");
    EXPECT_EQ(spokenName(editor.text("Text1")), QStringLiteral("阴影0-5"));
    EXPECT_EQ(spokenName(resolutions), QStringLiteral("常用分辨率"));
    editor.window.optionButton("Option3").click();
    EXPECT_EQ(spokenName(editor.text("Text1")), QStringLiteral("Clouds0-5"));
    EXPECT_EQ(spokenName(editor.text("Text9")), QStringLiteral("Music"));
    EXPECT_EQ(spokenName(resolutions), QStringLiteral("Common resolutions"));
}

namespace {

// The status line as a screen reader reads it: the whole line, and the
// notice that it tells, if any.
struct Heard
{
    QString line;
    QString notice; // empty while none shows

    bool operator==(const Heard &other) const
    {
        return line == other.line && notice == other.notice;
    }
};

std::ostream &operator<<(std::ostream &out, const Heard &heard)
{
    return out << "line \"" << heard.line.toStdString() << "\", notice \""
               << heard.notice.toStdString() << '"';
}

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
    EXPECT_EQ(line->childCount(), 1);
    QAccessibleInterface *notice = line->child(0);
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    EXPECT_EQ(notice->parent(), line);
    EXPECT_EQ(line->indexOfChild(notice), 0);
    const bool showing = !notice->state().invisible;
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
    auto restore = [&editor] {
        editor.platform.questionAnswers.push_back(MsgBoxAnswer::Yes);
        QMenu menu;
        editor.window.fillPathMenu(menu);
        menu.actions().at(0)->trigger();
    };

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
              editor.text("Text9").setText(QStringLiteral("-1"));
              editor.save();
          },
          { warning, {} } },
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(heardOn(statusLine), step.heard);
        EXPECT_EQ(editor.status(), step.heard.line); // what the screen shows
    }
}

TEST(Accessibility, TheWindowIsAFrameToAScreenReader)
{
    ScriptedPlatform platform;
    Money window(platform);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&window);
    EXPECT_EQ(face->role(), QAccessible::Window);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("分辨率及游戏设置编辑器-Steam版"));
}
