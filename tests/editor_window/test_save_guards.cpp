// What Save does before it writes over the file: a backup of the file as it
// is on disk before the first save over it in a run, and a question when
// another program has changed the file since it was read. Either way No
// writes nothing and keeps every edit.

#include "editor_window/editor_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using Kind = ScriptedPlatform::CallKind;

namespace {

const QString Warning = QStringLiteral("注意~此功能将改变游戏设置数据~请注意备份~");
const QString Saved = QStringLiteral("保存完毕！");
const QString ChangedTitle = QStringLiteral("文件已被改动");
const QString BackupTitle = QStringLiteral("无法备份");

QByteArray withMusic(int volume, int length = 64)
{
    QByteArray bytes = patternedCfg(length);
    bytes[36] = char(volume);
    return bytes;
}

// The game's file after it changed its own setting at offset 40 and a byte
// past the fields.
QByteArray gamesBytes()
{
    QByteArray bytes = withMusic(42);
    bytes[40] = char(11);
    bytes[60] = char(12);
    return bytes;
}

// What Yes writes into the game's file: every field as the window shows it
// (the music at 80, the sound as it was read), the game's other bytes.
QByteArray gamesBytesWithTheWindowsFields()
{
    QByteArray bytes = withMusic(80);
    bytes[60] = char(12);
    return bytes;
}

std::vector<ScriptedPlatform::Call> questions(const Editor &editor)
{
    std::vector<ScriptedPlatform::Call> asked;
    for (const auto &call : editor.platform.callsOf(Kind::MsgBox)) {
        if (call.style == MsgBoxStyle::YesNoWarning)
            asked.push_back(call);
    }
    return asked;
}

void expectNothingWrittenEditsKept(Editor &editor, const QString &path, const QByteArray &onDisk)
{
    EXPECT_EQ(TempFiles::read(path), onDisk);
    EXPECT_EQ(editor.text("Text9").Text(), QStringLiteral("80"));
    EXPECT_NE(editor.status(), Saved);
    EXPECT_FALSE(editor.platform.HasEnded());
}

} // namespace

TEST(Backup, TheFirstSaveOverAFileInARunKeepsItsBytesBeforeTheSave)
{
    TempFiles files;
    const QString first = files.write("first.cfg", withMusic(42));
    const QString second = files.write("second.cfg", withMusic(7));
    files.write("first.cfg.bak", "a backup from an earlier run");
    Editor editor;
    ASSERT_TRUE(editor.start(first));

    editor.text("Text9").setText(QStringLiteral("80"));
    EXPECT_TRUE(editor.save());
    EXPECT_EQ(TempFiles::read(first + ".bak"), withMusic(42));
    EXPECT_EQ(TempFiles::read(first), withMusic(80));
    EXPECT_EQ(editor.status(), Saved);

    // Later saves in the run, this file's again after another one's too,
    // leave the backup of the file as it was.
    editor.text("Text9").setText(QStringLiteral("81"));
    EXPECT_TRUE(editor.save());
    EXPECT_TRUE(editor.open(second));
    EXPECT_TRUE(editor.save());
    EXPECT_EQ(TempFiles::read(second + ".bak"), withMusic(7));
    EXPECT_TRUE(editor.open(first));
    EXPECT_TRUE(editor.save());
    EXPECT_EQ(TempFiles::read(first + ".bak"), withMusic(42));
    EXPECT_EQ(TempFiles::read(first), withMusic(81));
    EXPECT_EQ(editor.platform.boxPrompts(), QStringList { Warning }); // no box on the way
}

TEST(Backup, AFileThatIsGoneIsSavedWithoutABackup)
{
    TempFiles files;
    const QString path = files.write("game.cfg", withMusic(42));
    Editor editor;
    ASSERT_TRUE(editor.start(path));
    editor.text("Text9").setText(QStringLiteral("80"));
    QFile::remove(path);

    EXPECT_TRUE(editor.save());
    EXPECT_EQ(TempFiles::read(path), withMusic(80));
    EXPECT_FALSE(QFileInfo::exists(path + ".bak"));
    EXPECT_EQ(editor.platform.boxPrompts(), QStringList { Warning });
}

// The backup cannot be written (a folder stands where it would go; root
// may create files anywhere, so this stands for a folder without that
// right). The player is asked whether to save without one.
TEST(Backup, ABackupThatCannotBeWrittenAsksAndNoChangesNothing)
{
    TempFiles files;
    const QString path = files.write("game.cfg", withMusic(42));
    QDir().mkpath(path + ".bak");
    Editor editor;
    ASSERT_TRUE(editor.start(path));
    editor.text("Text9").setText(QStringLiteral("80"));

    editor.platform.questionAnswers.push_back(MsgBoxAnswer::No);
    EXPECT_TRUE(editor.save());
    ASSERT_EQ(questions(editor).size(), 1u);
    EXPECT_EQ(questions(editor)[0].title, BackupTitle);
    EXPECT_TRUE(questions(editor)[0].text.contains(path + ".bak"));
    expectNothingWrittenEditsKept(editor, path, withMusic(42));

    // Yes saves without a backup, and the run does not ask again.
    editor.platform.questionAnswers.push_back(MsgBoxAnswer::Yes);
    EXPECT_TRUE(editor.save());
    EXPECT_EQ(TempFiles::read(path), withMusic(80));
    EXPECT_EQ(editor.status(), Saved);
    editor.text("Text9").setText(QStringLiteral("81"));
    EXPECT_TRUE(editor.save());
    EXPECT_EQ(TempFiles::read(path), withMusic(81));
    EXPECT_EQ(questions(editor).size(), 2u);
}

// The player saves after the game has written the file since it was opened:
// the window's question and what each answer does. (When a save asks at all:
// the table of settings_file/test_safe_save.cpp.)
struct StaleSave
{
    const char *name;
    MsgBoxAnswer answer;
    QByteArray onDiskAfter; // the edit is 80 in Text9
    QByteArray backup; // empty for none
};

const StaleSave StaleSaves[] = {
    { "TheAnswerIsNo", MsgBoxAnswer::No, gamesBytes(), {} },
    { "TheAnswerIsYes", MsgBoxAnswer::Yes, gamesBytesWithTheWindowsFields(), gamesBytes() },
};

class ChangedOnDisk : public ::testing::TestWithParam<StaleSave>
{
};

TEST_P(ChangedOnDisk, AsksBeforeWritingOverAnotherProgramsChange)
{
    const StaleSave &c = GetParam();
    TempFiles files;
    const QString path = files.write("game.cfg", withMusic(42));
    Editor editor;
    ASSERT_TRUE(editor.start(path));
    editor.text("Text9").setText(QStringLiteral("80"));
    writtenByTheGame(path, gamesBytes());

    editor.platform.questionAnswers.push_back(c.answer);
    EXPECT_TRUE(editor.save());

    ASSERT_EQ(questions(editor).size(), 1u);
    EXPECT_EQ(questions(editor)[0].title, ChangedTitle);
    EXPECT_TRUE(questions(editor)[0].text.contains(path));
    EXPECT_EQ(TempFiles::read(path), c.onDiskAfter);
    if (c.backup.isEmpty())
        EXPECT_FALSE(QFileInfo::exists(path + ".bak"));
    else
        EXPECT_EQ(TempFiles::read(path + ".bak"), c.backup);
    if (c.answer == MsgBoxAnswer::No)
        expectNothingWrittenEditsKept(editor, path, gamesBytes());
    else
        EXPECT_EQ(editor.status(), Saved);
}

INSTANTIATE_TEST_SUITE_P(Saves, ChangedOnDisk, ::testing::ValuesIn(StaleSaves),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ChangedOnDisk, WhatASaveWroteIsWhatTheNextSaveComparesWith)
{
    TempFiles files;
    const QString path = files.write("game.cfg", withMusic(42));
    Editor editor;
    ASSERT_TRUE(editor.start(path));
    editor.text("Text9").setText(QStringLiteral("80"));

    // Saving twice asks nothing: the second save finds its own bytes.
    EXPECT_TRUE(editor.save());
    EXPECT_TRUE(editor.save());
    EXPECT_TRUE(questions(editor).empty());

    // The game writes after the save: asked again, and asked again after a
    // No, since the file still is not what the editor last wrote.
    QByteArray theirs = withMusic(80);
    theirs[40] = char(11);
    writtenByTheGame(path, theirs);
    EXPECT_TRUE(editor.save());
    EXPECT_TRUE(editor.save());
    EXPECT_EQ(questions(editor).size(), 2u);
    EXPECT_EQ(TempFiles::read(path), theirs);

    // Opening the file again shows what is on disk, and a save asks nothing.
    EXPECT_TRUE(editor.open(path));
    EXPECT_EQ(editor.text("Text10").Text(), QStringLiteral("11"));
    EXPECT_TRUE(editor.save());
    EXPECT_EQ(questions(editor).size(), 2u);
    EXPECT_EQ(TempFiles::read(path), theirs);
}

// While another program's save holds the file, the window goes on answering
// (its timers run, it repaints) with Save disabled; once the other save lets
// go, the save goes through as ever.
TEST(SaveWait, TheWindowAnswersWhileAnotherSaveHoldsTheFile)
{
    TempFiles files;
    const QString path = files.write("game.cfg", withMusic(42));
    Editor editor;
    ASSERT_TRUE(editor.start(path));
    QFile other(path);
    ASSERT_TRUE(other.open(QIODevice::ReadWrite));
    DiskCalls &disk = static_cast<Platform &>(editor.platform).Disk();
    ASSERT_EQ(disk.tryLockForSaving(other), DiskCalls::LockAttempt::Locked);

    bool saveDisabledMeanwhile = false;
    QTimer::singleShot(300, [&] {
        saveDisabledMeanwhile
                = !editor.window.findChild<QPushButton *>(QStringLiteral("Command2"))->isEnabled();
        disk.unlock(other);
    });
    editor.text("Text9").setText(QStringLiteral("80"));
    EXPECT_TRUE(editor.save());
    EXPECT_TRUE(saveDisabledMeanwhile);
    EXPECT_TRUE(editor.window.findChild<QPushButton *>(QStringLiteral("Command2"))->isEnabled());
    EXPECT_EQ(editor.status(), Saved);
    EXPECT_EQ(TempFiles::read(path), withMusic(80));
}
