// The path line's menu: the backup put back through the save's own steps
// (after a question), and the file's folder shown.

#include "editor_window/editor_fixture.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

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
    EXPECT_EQ(items(), (Items { { QStringLiteral("恢复备份（%1）").arg(backupDate()), true },
                                { "打开所在文件夹", true } }));

    editor.window.optionButton("Option3").click();
    EXPECT_EQ(items(), (Items { { QStringLiteral("Restore the backup (%1)").arg(backupDate()), true },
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

    editor.text("Text9").setText(QStringLiteral("31"));
    EXPECT_TRUE(editor.save());
    EXPECT_EQ(TempFiles::read(path), withMusic(31));
    EXPECT_EQ(TempFiles::read(path + ".bak"), withMusic(60));

    editor.platform.questionAnswers.push_back(MsgBoxAnswer::Yes);
    pick(0);
    EXPECT_EQ(TempFiles::read(path), withMusic(60));
    EXPECT_EQ(TempFiles::read(path + ".bak"), withMusic(31));
    EXPECT_EQ(editor.text("Text9").Text(), QStringLiteral("60"));
    EXPECT_FALSE(editor.platform.HasEnded());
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
    pick(1);
    const auto shown = editor.platform.callsOf(Kind::OpenFolder);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
}
