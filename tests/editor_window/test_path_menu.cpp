// The path line's menu: the backup put back through the save's own steps
// (after a question), and the file's folder shown.

#include "editor_window/editor_fixture.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using Kind = ScriptedPlatform::CallKind;

namespace {

QByteArray withMusic(int volume)
{
    QByteArray bytes = patternedCfg(64);
    bytes[36] = char(volume);
    return bytes;
}

struct PathMenuTest : ::testing::Test
{
    TempFiles files;
    QString path = files.write("game.cfg", withMusic(60));
    Editor editor;

    void SetUp() override { ASSERT_TRUE(editor.start(path)); }

    // The menu's items as a right-click shows them: text, and whether each
    // can be picked.
    QList<std::pair<QString, bool>> items()
    {
        QMenu menu;
        editor.window.fillPathMenu(menu);
        QList<std::pair<QString, bool>> shown;
        for (const QAction *item : menu.actions())
            shown << std::pair(item->text(), item->isEnabled());
        return shown;
    }

    // Picks the item at index, as a click on it does.
    void pick(int index)
    {
        QMenu menu;
        editor.window.fillPathMenu(menu);
        menu.actions().at(index)->trigger();
    }

    QString backupDate() const
    {
        return QFileInfo(path + ".bak").lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    }
};

} // namespace

TEST_F(PathMenuTest, OffersTheBackupWithItsDateAndTheFolderInTheInterfacesLanguage)
{
    using Items = QList<std::pair<QString, bool>>;
    EXPECT_EQ(items(), (Items { { "恢复备份（还没有备份）", false }, { "打开所在文件夹", true } }));
    EXPECT_TRUE(editor.window.label("SS").toolTip().contains(QStringLiteral("右键单击")));

    files.write("game.cfg.bak", withMusic(30));
    EXPECT_EQ(items(),
              (Items { { QStringLiteral("恢复备份（%1）").arg(backupDate()), true },
                       { "打开所在文件夹", true } }));

    editor.window.optionButton("Option3").click();
    EXPECT_EQ(items(),
              (Items { { QStringLiteral("Restore the backup (%1)").arg(backupDate()), true },
                       { "Open the containing folder", true } }));
    EXPECT_TRUE(editor.window.label("SS").toolTip().contains(QStringLiteral("Right-click")));
}

// Yes puts the backup back and shows it; the file from before is the
// backup now, and a later save in the run leaves it there, so that a
// second restore undoes the first.
TEST_F(PathMenuTest, RestoreAsksThenPutsTheBackupBackAndShowsIt)
{
    files.write("game.cfg.bak", withMusic(30));
    editor.text("Text9").setText(QStringLiteral("99")); // an edit not saved

    editor.platform.questionAnswers.push_back(MsgBoxAnswer::No);
    pick(0);
    EXPECT_EQ(TempFiles::read(path), withMusic(60));
    EXPECT_EQ(editor.text("Text9").Text(), QStringLiteral("99"));

    editor.platform.questionAnswers.push_back(MsgBoxAnswer::Yes);
    pick(0);
    const auto question = editor.platform.callsOf(Kind::MsgBox).back();
    EXPECT_EQ(question.style, MsgBoxStyle::YesNoWarning);
    EXPECT_EQ(question.title, QStringLiteral("恢复备份"));
    EXPECT_TRUE(question.text.contains(path + ".bak")) << question.text.toStdString();
    EXPECT_EQ(TempFiles::read(path), withMusic(30));
    EXPECT_EQ(TempFiles::read(path + ".bak"), withMusic(60));
    EXPECT_EQ(editor.text("Text9").Text(), QStringLiteral("30"));
    EXPECT_EQ(editor.window.CfgData().bytes(), withMusic(30));

    // The save after a restore backs up the restored file: the backup holds
    // the file as it was just before the editor's latest change.
    editor.text("Text9").setText(QStringLiteral("31"));
    EXPECT_TRUE(editor.save());
    EXPECT_EQ(TempFiles::read(path), withMusic(31));
    EXPECT_EQ(TempFiles::read(path + ".bak"), withMusic(30));

    editor.platform.questionAnswers.push_back(MsgBoxAnswer::Yes);
    pick(0);
    EXPECT_EQ(TempFiles::read(path), withMusic(30));
    EXPECT_EQ(TempFiles::read(path + ".bak"), withMusic(31));
    EXPECT_EQ(editor.text("Text9").Text(), QStringLiteral("30"));
    EXPECT_FALSE(editor.platform.HasEnded());
}

// Save, restore, save in one run: the file as it was before the run is
// still on disk, in the backup.
TEST_F(PathMenuTest, SaveRestoreSaveKeepsTheFileFromBeforeTheRun)
{
    editor.text("Text9").setText(QStringLiteral("11"));
    ASSERT_TRUE(editor.save());
    editor.platform.questionAnswers.push_back(MsgBoxAnswer::Yes);
    pick(0);
    ASSERT_EQ(TempFiles::read(path), withMusic(60));
    editor.text("Text9").setText(QStringLiteral("22"));
    ASSERT_TRUE(editor.save());
    EXPECT_EQ(TempFiles::read(path), withMusic(22));
    EXPECT_EQ(TempFiles::read(path + ".bak"), withMusic(60));
}

TEST_F(PathMenuTest, ABackupThatCannotBeRestoredIsToldAndNothingChanges)
{
    QDir().mkpath(path + ".bak");
    editor.platform.questionAnswers.push_back(MsgBoxAnswer::Yes);
    pick(0);
    const auto told = editor.platform.callsOf(Kind::MsgBox).back();
    EXPECT_EQ(told.style, MsgBoxStyle::OkOnly);
    EXPECT_TRUE(told.text.startsWith(QStringLiteral("没有恢复备份！"))) << told.text.toStdString();
    EXPECT_TRUE(told.text.contains(QStringLiteral("不是普通文件")));
    EXPECT_EQ(TempFiles::read(path), withMusic(60));
    EXPECT_EQ(editor.text("Text9").Text(), QStringLiteral("60"));
    EXPECT_FALSE(editor.platform.HasEnded());
}

TEST_F(PathMenuTest, TheFolderItemShowsTheFilesFolder)
{
    const std::size_t boxes = editor.platform.callsOf(Kind::MsgBox).size();
    pick(1);
    const auto shown = editor.platform.callsOf(Kind::OpenFolder);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    EXPECT_EQ(editor.platform.callsOf(Kind::MsgBox).size(), boxes);
}

// No file manager could show it: a box says so, with the folder's path so
// that the player can go there, and nothing else changes.
TEST_F(PathMenuTest, AFolderNoFileManagerShowsIsToldWithItsPath)
{
    editor.platform.folderShown = false;
    const std::size_t boxes = editor.platform.callsOf(Kind::MsgBox).size();
    pick(1);
    const auto told = editor.platform.callsOf(Kind::MsgBox);
    ASSERT_EQ(told.size(), boxes + 1);
    EXPECT_EQ(told.back().text,
              QStringLiteral("没有文件管理器能打开这个文件夹，请自己打开它：\n")
                      + QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    EXPECT_EQ(told.back().title, QStringLiteral("打开所在文件夹"));
    EXPECT_EQ(told.back().style, MsgBoxStyle::OkOnly);
    EXPECT_FALSE(editor.platform.HasEnded());
    EXPECT_EQ(TempFiles::read(path), withMusic(60));
}

// A file under a folder that Windows protects, with a copy in the user's
// VirtualStore (here folders of the test's own that stand for them): the
// player is asked which to open, and a save that may not write the file
// says why.
TEST(VirtualStore, ThePlayerChoosesTheCopyTheGameReads)
{
    TempFiles files;
    QDir().mkpath(files.path("Program Files/Game"));
    const QString picked = files.write("Program Files/Game/game.cfg", withMusic(60));
    // The path without its drive (on Windows), below the VirtualStore.
    QString withoutDrive = QDir::fromNativeSeparators(picked);
    if (withoutDrive.indexOf(QLatin1Char(':')) == 1)
        withoutDrive.remove(0, 2);
    const QString copy = QDir::toNativeSeparators(
            QDir::fromNativeSeparators(files.path("Local/VirtualStore")) + withoutDrive);
    QDir().mkpath(QFileInfo(copy).absolutePath());
    writtenByTheGame(copy, withMusic(70));
    const ProtectedFolders folders { { files.path("Program Files") }, files.path("Local") };
    for (const MsgBoxAnswer answer : { MsgBoxAnswer::Yes, MsgBoxAnswer::No }) {
        SCOPED_TRACE(answer == MsgBoxAnswer::Yes ? "the copy" : "the file picked");
        Editor editor;
        editor.platform.windowsFolders = folders;
        editor.platform.questionAnswers.push_back(answer);
        ASSERT_TRUE(editor.start(picked));
        const auto question = editor.platform.callsOf(Kind::MsgBox).back();
        EXPECT_EQ(question.title, QStringLiteral("Windows 保存的副本"));
        EXPECT_TRUE(question.text.contains(picked)) << question.text.toStdString();
        EXPECT_TRUE(question.text.contains(copy)) << question.text.toStdString();
        const QString opened = answer == MsgBoxAnswer::Yes ? copy : picked;
        EXPECT_EQ(editor.shownPath(), opened);
        EXPECT_EQ(editor.text("Text9").Text(), answer == MsgBoxAnswer::Yes ? "70" : "60");

        editor.text("Text9").setText(QStringLiteral("80"));
        EXPECT_TRUE(editor.save());
        EXPECT_EQ(TempFiles::read(opened), withMusic(80));
        EXPECT_EQ(TempFiles::read(answer == MsgBoxAnswer::Yes ? picked : copy),
                  withMusic(answer == MsgBoxAnswer::Yes ? 60 : 70));
        QFile::remove(opened + ".bak");
        writtenByTheGame(opened, withMusic(answer == MsgBoxAnswer::Yes ? 70 : 60));
    }
}

namespace {

// The menu a key opened, as the player sees it: its first item, where it
// opened and which item the keyboard is on; or that none opened.
struct OpenedMenu
{
    QString first = QStringLiteral("(no menu)");
    QPoint at;
    QString active;
};

// Presses key on the control with the focus and looks at the menu that opens
// (the path line's is modal, a text box's is not), then closes it.
OpenedMenu menuOpenedBy(const std::function<void(QWidget *)> &press)
{
    OpenedMenu opened;
    const auto lookAndClose = [&opened] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            opened.first = menu->actions().value(0)->text();
            opened.at = menu->pos();
            opened.active = menu->activeAction() ? menu->activeAction()->text() : QString();
            menu->close();
        }
    };
    QTimer::singleShot(0, lookAndClose);
    press(QApplication::focusWidget());
    QTest::qWait(20);
    return opened;
}

// The Menu key as the system gives it: a context menu for the focus.
void menuKey(QWidget *focus)
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, focus->rect().center(),
                            focus->mapToGlobal(focus->rect().center()));
    QApplication::sendEvent(focus, &event);
}

// Shift+F10 as X11 gives it: a key (Windows makes a context menu of it).
void shiftF10(QWidget *focus)
{
    QTest::keyClick(focus, Qt::Key_F10, Qt::ShiftModifier);
}

} // namespace

// The path line takes no focus; the keyboard reaches its menu from the
// controls that have no menu of their own. Text boxes keep their edit menu,
// the resolution button its list.
TEST_F(PathMenuTest, TheKeyboardOpensThePathMenuBelowThePathLine)
{
    editor.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor.window));
    files.write("game.cfg.bak", withMusic(30));
    const QLabel &pathLine = editor.window.label("SS");
    const QPoint belowPathLine = pathLine.mapToGlobal(QPoint(0, pathLine.height()));
    const QString restore = QStringLiteral("恢复备份（%1）").arg(backupDate());
    const QString undo = QStringLiteral("&Undo"); // the first item of Qt's edit menu

    const struct
    {
        const char *focus;
        int index;
        const char *what;
        QString first; // of the menu that opens
    } controls[] = {
        { "Command1", ControlRef::NoIndex, "the open button", restore },
        { "Command2", ControlRef::NoIndex, "the save button", restore },
        { "Check2", ControlRef::NoIndex, "a switch", restore },
        { "Option3", ControlRef::NoIndex, "an option", restore },
        { "Check1", ControlRef::NoIndex, "a switch out of sight", restore },
        { "JJJ", 0, "a text box", undo },
        { "Text15", ControlRef::NoIndex, "the credit line", undo },
        { "Command3", ControlRef::NoIndex, "the resolution button", "本机屏幕 2560×1600" },
    };
    const struct
    {
        const char *name;
        void (*press)(QWidget *);
    } keys[] = { { "Menu", menuKey }, { "Shift+F10", shiftF10 } };
    editor.window.setScreenSizes([] { return QList<QSize> { { 2560, 1600 } }; });

    for (const auto &control : controls) {
        for (const auto &key : keys) {
            SCOPED_TRACE(std::string(key.name) + " on " + control.what);
            editor.window.activateWindow(); // back from the menu before
            ASSERT_TRUE(QTest::qWaitFor(
                    [this] { return QApplication::activeWindow() == &editor.window; }));
            QWidget &focus = editor.window.control(control.focus, control.index);
            focus.setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), &focus);
            const OpenedMenu opened = menuOpenedBy(key.press);
            EXPECT_EQ(opened.first.section(QLatin1Char('\t'), 0, 0), control.first);
            if (control.first == restore) {
                EXPECT_EQ(opened.at, belowPathLine);
                EXPECT_EQ(opened.active, restore); // Enter picks it
            }
        }
    }
    // The mouse's right-click beside the controls still opens nothing, and
    // nothing was picked.
    EXPECT_EQ(menuOpenedBy([this](QWidget *) {
                  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 300),
                                          editor.window.mapToGlobal(QPoint(5, 300)));
                  QApplication::sendEvent(&editor.window, &click);
              }).first,
              QStringLiteral("(no menu)"));
    EXPECT_EQ(TempFiles::read(path), withMusic(60));
}

// The files opened before the one open follow the folder item, newest
// first, each with its digit; a file that is gone cannot be picked. The
// keyboard reaches them as it does the other items, by the arrows or by
// the digit, and the file opens as if picked in the dialog.
TEST_F(PathMenuTest, TheFilesOpenedBeforeOpenFromTheMenuByKeys)
{
    const QString older = files.write("older.cfg", withMusic(70));
    const QString oldest = files.write("old & dusty.cfg", withMusic(80));
    const QString gone = files.path("gone.cfg");
    editor.platform.recent = QStringList { path, older, gone, oldest };

    const QList<std::pair<QString, bool>> shown = items();
    ASSERT_EQ(shown.size(), 6);
    EXPECT_EQ(shown[2].first, QStringLiteral("最近打开的文件"));
    EXPECT_EQ(shown[3], std::pair(QStringLiteral("&1 ") + older, true));
    EXPECT_EQ(shown[4], std::pair(QStringLiteral("&2 ") + gone, false));
    EXPECT_EQ(shown[5],
              std::pair(QStringLiteral("&3 ") + QString(oldest).replace("&", "&&"), true));

    const struct
    {
        const char *how;
        QList<Qt::Key> keys; // pressed in the menu that Shift+F10 opened
        QString opened;
        QString music;
    } picks[] = {
        // No backup yet: the menu opens on the folder item; the gone file is passed over.
        { "the digit", { Qt::Key_3 }, oldest, "80" },
        { "the arrows", { Qt::Key_Down, Qt::Key_Return }, older, "70" },
    };
    for (const auto &pick : picks) {
        SCOPED_TRACE(pick.how);
        editor.platform.recent = QStringList { path, older, gone, oldest };
        editor.window.activateWindow(); // back from the menu before
        ASSERT_TRUE(
                QTest::qWaitFor([this] { return QApplication::activeWindow() == &editor.window; }));
        QWidget &focus = editor.window.control("Command1");
        focus.setFocus(Qt::TabFocusReason);
        QTimer::singleShot(0, [&pick] {
            for (const Qt::Key key : pick.keys)
                QTest::keyClick(QApplication::activePopupWidget(), key);
        });
        shiftF10(&focus);
        EXPECT_EQ(editor.shownPath(), pick.opened);
        EXPECT_EQ(editor.text("Text9").Text(), pick.music);
        EXPECT_EQ(editor.platform.recent.value(0), pick.opened);
        ASSERT_TRUE(editor.open(path)); // back to the first file for the next pick
    }
    EXPECT_TRUE(editor.platform.callsOf(Kind::MsgBox).size() == 1u); // the warning alone
}
