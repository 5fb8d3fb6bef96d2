/*
 * Runs the editor from start-up to saving, with real files in a temporary folder and a scripted
 * platform that answers the dialogs and records each call. A test starts an Editor with a path,
 * changes its boxes, then opens, drops or saves, and compares three things: the boxes shown to the
 * player, the image in memory and the bytes on disk. Start-up puts the warning first among the
 * recorded prompts, so a later message is looked for from index 1. The handlers return whether the
 * program goes on: a refused file gives false at start-up but true afterwards, when the loaded
 * file is kept.
 */
#include "editor_window/editor_fixture.h"

#include "settings_file/cfg_error.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

using Kind = ScriptedPlatform::CallKind;

namespace {

const QString Warning = QStringLiteral("注意~此功能将改变游戏设置数据~请注意备份~");
const QString TooShort = QStringLiteral("文件长度太小！");

// A 64-byte file whose fields hold known values: 1920 x 1080, shadow 12 (more
// than Text1 lets the player type), a grayed minimap switch.
QByteArray sampleCfg()
{
    // Numbers of more than one byte are stored low byte first: 7 * 256 + 128 = 1920 at offset 16
    // and 4 * 256 + 56 = 1080 at offset 20. The fields not set here keep the values of the
    // pattern.
    QByteArray bytes = patternedCfg(64);
    bytes[16] = char(128);
    bytes[17] = char(7);
    bytes[20] = char(56);
    bytes[21] = char(4);
    bytes[4] = char(12);
    bytes[24] = char(2);
    bytes[36] = char(60);
    return bytes;
}

} // namespace

TEST(StartUp, AcceptedFileIsShownAfterWarningAndDialog)
{
    TempFiles files;
    const QString path = files.write("game.cfg", sampleCfg());
    Editor editor;
    editor.platform.programFolder = QStringLiteral("/opt/cfg");

    ASSERT_TRUE(editor.start(path));

    const auto &calls = editor.platform.calls;
    // Fatal, because the entries are read by index right after it.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, Kind::MsgBox);
    EXPECT_EQ(calls[0].text, Warning);
    EXPECT_EQ(calls[0].title, Platform::AppTitle());
    EXPECT_EQ(calls[0].style, MsgBoxStyle::OkOnly);
    // The test for a second copy comes after the warning and before the dialog, so a second copy
    // shows the warning too but does not get to choose a file.
    EXPECT_EQ(calls[1].kind, Kind::PrevInstance);
    const auto dialog = editor.platform.callsOf(Kind::OpenDialog);
    ASSERT_EQ(dialog.size(), 1u);
    EXPECT_EQ(dialog[0].text, QStringLiteral("选择要打开的cfg文件！"));
    EXPECT_EQ(dialog[0].filter, QStringLiteral("cfg文件(*.cfg)|*.cfg"));
    EXPECT_EQ(dialog[0].initDir, QStringLiteral("/opt/cfg"));
    EXPECT_EQ(editor.platform.boxPrompts(), QStringList { Warning });

    EXPECT_EQ(editor.window.CfgPath(), path);
    EXPECT_EQ(editor.shownPath(), path);
    EXPECT_EQ(editor.window.CfgData().bytes(), sampleCfg());
    const QByteArray bytes = sampleCfg();
    // In the order in which fields() lists the boxes. The quint8 casts matter for bytes above 127:
    // where char is signed, 200 would otherwise be printed as -56.
    QStringList expected { "1920", "1080", "12", QString::number(quint8(bytes[8])),
                           QString::number(quint8(bytes[12])) };
    expected << "2" << QString::number(bytes[25]) << QString::number(bytes[26])
             << QString::number(bytes[27]) << QString::number(quint8(bytes[28])) << "60"
             << QString::number(quint8(bytes[40])) << QString::number(quint8(bytes[44]))
             << QString::number(bytes[48]) << QString::number(bytes[52])
             << QString::number(bytes[56]);
    EXPECT_EQ(editor.fields(), expected);
    // A switch byte has three states, and the 2 that sampleCfg() puts at offset 24 is shown as the
    // grayed one.
    EXPECT_EQ(editor.check("Check2").checkState(), Qt::PartiallyChecked);
}

// An installed copy's dialog starts where the file opened last is, and
// each open (from the dialog, the desktop or a drop) is remembered for the
// next; every dialog lists the Steam libraries in its side bar.
TEST(StartUp, AnInstalledCopysDialogStartsInTheFolderOfTheFileOpenedLast)
{
    TempFiles files;
    ASSERT_TRUE(QDir().mkpath(files.path("one")));
    ASSERT_TRUE(QDir().mkpath(files.path("two")));
    const QString first = files.write("one/game.cfg", sampleCfg());
    const QString second = files.write("two/game.cfg", sampleCfg());
    const QString dropped = files.write("dropped.cfg", sampleCfg());
    Editor editor;
    editor.platform.place = CopyPlace::Installed;
    editor.platform.programFolder = QStringLiteral("/usr/bin");
    editor.platform.steamFolders = QStringList { files.path("Steam/steamapps/common") };
    // Put there before start-up, so the first dialog already has a folder to begin in; the program
    // folder set above must not be used for an installed copy.
    editor.platform.recent = QStringList { second };

    ASSERT_TRUE(editor.start(first));
    ASSERT_TRUE(editor.open(second));
    ASSERT_TRUE(editor.drop(dropped));
    ASSERT_TRUE(editor.open(QString())); // cancelled

    const auto dialogs = editor.platform.callsOf(Kind::OpenDialog);
    ASSERT_EQ(dialogs.size(), 3u); // the drop asks none
    // Each dialog starts where the newest entry was at that moment. The list begins as {second},
    // becomes {first, second} after start-up, {second, first} after the open and {dropped, second,
    // first} after the drop, so the three dialogs begin in two, one and the top folder.
    EXPECT_EQ(dialogs[0].initDir, QFileInfo(second).absolutePath());
    EXPECT_EQ(dialogs[1].initDir, QFileInfo(first).absolutePath());
    EXPECT_EQ(dialogs[2].initDir, QFileInfo(dropped).absolutePath());
    for (const auto &dialog : dialogs)
        EXPECT_EQ(dialog.places, editor.platform.steamFolders);
    // Newest first and without repeats: opening the second file again moved its entry to the
    // front, and the cancelled dialog left the list alone.
    EXPECT_EQ(editor.platform.recent, (QStringList { dropped, second, first }));
}

// A refused file is not remembered: the next dialog starts where it did.
TEST(StartUp, ARefusedFileIsNotRemembered)
{
    TempFiles files;
    const QString good = files.write("good.cfg", sampleCfg());
    const QString shortFile = files.write("short.cfg", QByteArray(49, '\0'));
    Editor editor;
    ASSERT_TRUE(editor.start(good));
    // True although the file is refused: after start-up a refusal ends in a box and the program
    // goes on.
    ASSERT_TRUE(editor.open(shortFile));
    EXPECT_EQ(editor.platform.recent, QStringList { good });
}

TEST(StartUp, SecondCopyIsToldAndEndsBeforeTheDialog)
{
    Editor editor;
    editor.platform.previousInstance = true;

    // The path need not exist, since the dialog that would give it is not reached.
    EXPECT_FALSE(editor.start(QStringLiteral("/nowhere.cfg")));

    const auto boxes = editor.platform.callsOf(Kind::MsgBox);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, Warning);
    EXPECT_EQ(boxes[1].text, QStringLiteral("程序已经运行！"));
    EXPECT_EQ(boxes[1].title, QStringLiteral("凸 -_- 凸"));
    EXPECT_EQ(boxes[1].style, MsgBoxStyle::OkInformation);
    EXPECT_TRUE(editor.platform.callsOf(Kind::OpenDialog).empty());
    EXPECT_TRUE(editor.platform.HasEnded());
    // Ending as a second copy is an orderly end with code 0, in contrast to the code 1 after an
    // error that no handler expects.
    EXPECT_EQ(editor.platform.ExitCode(), 0);
    EXPECT_FALSE(editor.window.isVisible());
}

TEST(StartUp, CancelledDialogEndsWithoutAMessage)
{
    Editor editor;
    // An empty path is the scripted form of a cancelled dialog. At start-up there is no loaded
    // file to fall back on, so the program ends; ACancelledDialogKeepsTheLoadedFile shows the
    // other case.
    EXPECT_FALSE(editor.start(QString()));
    EXPECT_EQ(editor.platform.boxPrompts(), QStringList { Warning });
    EXPECT_TRUE(editor.platform.HasEnded());
    EXPECT_TRUE(editor.platform.callsOf(Kind::UnhandledError).empty());
}

// Every file that cannot be shown in full ends the program at start-up with
// its own box and without an error report, whether the dialog picked it or
// the command line named it (and then the dialog never opens); the window is
// never shown, and nothing is written or created.
struct RefusedFile
{
    const char *name;
    // A function and not a path, because each test has a temporary folder of its own and the file
    // can be laid only once that exists.
    std::function<QString(const TempFiles &files)> lay; // gives the path
    QString box; // what the box begins with
    // Set where the box must also name the file. The path differs from run to run, so it cannot be
    // part of the fixed beginning above and is looked for separately.
    bool namesThePath = false;
};

// The lambda keeps its own copy of the bytes: it is called while a test runs, long after the
// argument given here is gone.
std::function<QString(const TempFiles &)> fileOf(const QByteArray &bytes)
{
    return [bytes](const TempFiles &files) { return files.write("game.cfg", bytes); };
}

// Built when the program loads, so TooShort has to be defined above it: objects in one source file
// are initialised from top to bottom. The 56-byte row is an edge case: its last offset is 55,
// while the fields reach offset 56.
const RefusedFile RefusedFiles[] = {
    { "Empty", fileOf(QByteArray()), TooShort },
    { "Bytes49", fileOf(patternedCfg(49)), TooShort },
    { "Bytes50FieldsBeyondTheEnd", fileOf(patternedCfg(50)), TooShort },
    { "Bytes56LastSwitchBeyondTheEnd", fileOf(patternedCfg(56)), TooShort },
    { "SwitchByte3AtOffset52", fileOf(withByte(sampleCfg(), 52, 3)),
      QStringLiteral("文件第 52 字节的开关值是 3，只能是 0、1 或 2！") },
    // Above 127: a byte read as a signed char would be told as -56.
    { "SwitchByte200AtOffset25", fileOf(withByte(patternedCfg(80), 25, 200)),
      QStringLiteral("文件第 25 字节的开关值是 200，只能是 0、1 或 2！") },
    { "Missing", [](const TempFiles &files) { return files.path("missing.cfg"); },
      QStringLiteral("无法读取文件！"), true },
    { "Folder",
      [](const TempFiles &files) {
          QDir().mkpath(files.path("folder.cfg"));
          return files.path("folder.cfg");
      },
      QStringLiteral("无法读取文件！"), true },
};

class RefusedAtStartUp : public ::testing::TestWithParam<RefusedFile>
{
};

TEST_P(RefusedAtStartUp, EndsTheProgramWithItsBox)
{
    const RefusedFile &c = GetParam();
    // Both ways in must end alike, and each gets a fresh folder and editor so that the first
    // cannot affect the second.
    for (const bool named : { false, true }) {
        SCOPED_TRACE(named ? "named on the command line" : "picked in the dialog");
        TempFiles files;
        const QString path = c.lay(files);
        const QByteArray before = QFileInfo(path).isFile() ? TempFiles::read(path) : QByteArray();
        // Listed after the case has laid its file and before the editor runs, so a difference
        // later can only be something made or removed in between.
        const QStringList entries = QDir(files.path({})).entryList(QDir::AllEntries);
        Editor editor;
        EXPECT_FALSE(named ? editor.startWithFile(path) : editor.start(path));
        const QStringList prompts = editor.platform.boxPrompts();
        ASSERT_EQ(prompts.size(), 2);
        EXPECT_EQ(prompts[0], Warning);
        EXPECT_TRUE(prompts[1].startsWith(c.box)) << prompts[1].toStdString();
        if (c.namesThePath) {
            EXPECT_TRUE(prompts[1].contains(path)) << prompts[1].toStdString();
        }
        EXPECT_EQ(editor.platform.callsOf(Kind::MsgBox).back().title, QStringLiteral("程序终止"));
        // A file named on the command line takes the place of the dialog's answer, so the dialog
        // must not be asked even though the file is refused.
        EXPECT_EQ(editor.platform.callsOf(Kind::OpenDialog).size(), named ? 0u : 1u);
        EXPECT_TRUE(editor.platform.callsOf(Kind::UnhandledError).empty());
        EXPECT_TRUE(editor.platform.HasEnded());
        EXPECT_FALSE(editor.window.isVisible());
        EXPECT_TRUE(editor.window.CfgPath().isEmpty());
        EXPECT_EQ(QDir(files.path({})).entryList(QDir::AllEntries), entries);
        if (QFileInfo(path).isFile()) {
            EXPECT_EQ(TempFiles::read(path), before);
        }
    }
}

// The row names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Files, RefusedAtStartUp, ::testing::ValuesIn(RefusedFiles),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Save, TypicalEditWritesOnlyItsByteAndShowsTheStatus)
{
    TempFiles files;
    const QString path = files.write("game.cfg", sampleCfg());
    Editor editor;
    ASSERT_TRUE(editor.start(path));
    EXPECT_EQ(editor.text("Text9").Text(), QStringLiteral("60"));

    editor.text("Text9").setText(QStringLiteral("80"));
    EXPECT_TRUE(editor.save());

    // Starts from the bytes as first written and changes offset 36 alone, from 60 to 80. The
    // comparison therefore also shows that the 12 in Text1, longer than that box lets a player
    // type, comes through a save unchanged.
    QByteArray expected = sampleCfg();
    expected[36] = char(80);
    EXPECT_EQ(TempFiles::read(path), expected);
    EXPECT_EQ(editor.window.CfgData().bytes(), expected);
    EXPECT_EQ(editor.status(), QStringLiteral("保存完毕！"));
    EXPECT_TRUE(editor.window.timer1().isActive());
    EXPECT_EQ(editor.window.timer1().interval(), 3000);
    EXPECT_EQ(editor.platform.boxPrompts(), QStringList { Warning }); // no box on success

    // The real timer, through the event loop: the warning comes back once.
    QDeadlineTimer deadline(10000);
    // Ends as soon as the status changes. The ten seconds are only an upper bound, well over the
    // timer's three, so that a timer that does not fire fails the test instead of hanging it.
    while (editor.status() == QStringLiteral("保存完毕！") && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(editor.status(), QStringLiteral("本程序会直接保存，请注意备份！"));
    EXPECT_FALSE(editor.window.timer1().isActive());
}

struct UnstorableText
{
    const char *name;
    const char *control;
    int index;
    const char *text;
    // The words by which the box must tell the player which value was refused, as the control's
    // own name would mean nothing to them.
    const char *meaning;
};

// Each value fails in its own way: a negative number, 2147483648, which is one more than a signed
// 32-bit number can hold, and -256, whose lowest byte is 0 and which would pass for a plain 0 if
// just that byte were kept.
const UnstorableText UnstorableTexts[] = {
    { "MinusOneInMusic", "Text9", ControlRef::NoIndex, "-1", "音乐大小" },
    { "PastTheLongRangeInWidth", "JJJ", 0, "2147483648", "分辨率（左边的数）" },
    { "MinusTwoFiftySixInUnknown", "Text8", ControlRef::NoIndex, "-256", "未知数值" },
};

class SaveRefuses : public ::testing::TestWithParam<UnstorableText>
{
};

TEST_P(SaveRefuses, TellsWhichBoxAndChangesNothing)
{
    const UnstorableText &c = GetParam();
    TempFiles files;
    const QString path = files.write("game.cfg", sampleCfg());
    Editor editor;
    ASSERT_TRUE(editor.start(path));
    // An earlier row's edit must not reach the image either.
    editor.text("Text1").setText(QStringLiteral("3"));
    editor.text(c.control, c.index).setText(QString::fromUtf8(c.text));

    // Saving is all or nothing: Text1 holds a value that could be stored, but the one bad text
    // keeps that from the image and the file too.
    EXPECT_TRUE(editor.save());

    const QStringList prompts = editor.platform.boxPrompts();
    ASSERT_EQ(prompts.size(), 2);
    EXPECT_TRUE(prompts[1].contains(QString::fromUtf8(c.meaning))) << prompts[1].toStdString();
    EXPECT_TRUE(prompts[1].contains(QString::fromUtf8(c.text)));
    EXPECT_EQ(editor.platform.callsOf(Kind::MsgBox).back().title, QStringLiteral("保存失败"));
    EXPECT_FALSE(editor.platform.HasEnded());
    EXPECT_EQ(TempFiles::read(path), sampleCfg());
    EXPECT_EQ(editor.window.CfgData().bytes(), sampleCfg());
    // The refused text stays in its box, so the player can correct it instead of typing it again.
    EXPECT_EQ(editor.text(c.control, c.index).Text(), QString::fromUtf8(c.text));
    EXPECT_EQ(editor.text("Text1").Text(), QStringLiteral("3"));
    EXPECT_NE(editor.status(), QStringLiteral("保存完毕！"));
    EXPECT_FALSE(editor.window.timer1().isActive());
}

INSTANTIATE_TEST_SUITE_P(Texts, SaveRefuses, ::testing::ValuesIn(UnstorableTexts),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Save, FailedWriteIsToldAndNeverReportedAsDone)
{
    TempFiles files;
    const QString folder = files.path("gone");
    QDir().mkpath(folder);
    const QString path = files.path("gone/game.cfg");
    files.write("gone/game.cfg", sampleCfg());
    Editor editor;
    ASSERT_TRUE(editor.start(path));
    editor.text("Text9").setText(QStringLiteral("80"));

    // A folder where the file was, then no folder at all.
    QFile::remove(path);
    // A folder now has the file's name, so the path exists but cannot be opened for writing. The
    // second save then meets a path whose parent folder is gone.
    QDir().mkpath(path);
    EXPECT_TRUE(editor.save());
    QDir(folder).removeRecursively();
    EXPECT_TRUE(editor.save());

    const QStringList prompts = editor.platform.boxPrompts();
    // The warning from start-up and one box for each failed save.
    ASSERT_EQ(prompts.size(), 3);
    for (int i : { 1, 2 }) {
        EXPECT_TRUE(prompts[i].startsWith(QStringLiteral("文件没有保存成功！")));
        EXPECT_TRUE(prompts[i].contains(path));
    }
    EXPECT_FALSE(editor.platform.HasEnded());
    EXPECT_NE(editor.status(), QStringLiteral("保存完毕！"));
    // The edit is kept for a later save; the image holds the file as read.
    EXPECT_EQ(editor.text("Text9").Text(), QStringLiteral("80"));
    // The image takes over the edits only with a successful write, so after a failure it still
    // matches what was last read.
    EXPECT_EQ(editor.window.CfgData().bytes(), sampleCfg());
}

// A save that fails within the three seconds after a good one takes the
// status line back to the warning at once, before its box, and stops the
// timer: "saved" is never seen next to a failure.
TEST(Save, FailureRightAfterAGoodSaveTakesBackTheSavedStatus)
{
    const struct
    {
        const char *name;
        // Brings about the failure between the good save and the next one, either through the
        // editor's boxes or through the file on disk.
        std::function<void(Editor &, const QString &path)> fault;
        const char *prompt;
    } cases[] = {
        { "a text that cannot be stored",
          [](Editor &editor, const QString &) {
              editor.text("Text9").setText(QStringLiteral("-1"));
          },
          "“音乐大小”的值“-1”无法保存" },
        { "a folder in place of the file",
          [](Editor &, const QString &path) {
              QFile::remove(path);
              QDir().mkpath(path);
          },
          "文件没有保存成功！" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempFiles files;
        const QString path = files.write("game.cfg", sampleCfg());
        Editor editor;
        ASSERT_TRUE(editor.start(path));
        editor.window.showEnglish(); // English captions: the warning comes back in Chinese
        EXPECT_TRUE(editor.save());
        ASSERT_EQ(editor.status(), QStringLiteral("保存完毕！"));
        // The timer must still be running here; had it fired already, the warning would be back by
        // itself and the test would show nothing.
        ASSERT_TRUE(editor.window.timer1().isActive());

        c.fault(editor, path);
        QStringList statusDuringBox;
        // Called while a message box is open, so it catches the status the player sees behind the
        // box. The single entry expected below shows both that one box came up and that the status
        // had changed before it.
        editor.platform.whileModal
                = [&](const ScriptedPlatform::Call &) { statusDuringBox << editor.status(); };
        EXPECT_TRUE(editor.save());

        EXPECT_TRUE(
                editor.platform.boxPrompts().constLast().startsWith(QString::fromUtf8(c.prompt)))
                << editor.platform.boxPrompts().constLast().toStdString();
        EXPECT_EQ(statusDuringBox,
                  QStringList { QStringLiteral("本程序会直接保存，请注意备份！") });
        EXPECT_EQ(editor.status(), QStringLiteral("本程序会直接保存，请注意备份！"));
        // A timer left running would fire later and set the status line a second time, perhaps
        // over the message of a newer save.
        EXPECT_FALSE(editor.window.timer1().isActive());
    }
}

// A paste longer than QLineEdit's default limit of 32767 characters reaches
// the encode whole: cut there, these zeros would store 0.
TEST(Save, PasteLongerThanQtsDefaultLimitIsStoredWhole)
{
    TempFiles files;
    const QString path = files.write("game.cfg", sampleCfg());
    Editor editor;
    ASSERT_TRUE(editor.start(path));
    // 39996 zeros and then 1920, 40000 characters in all. The digits that count stand at the very
    // end, past position 32767, so a cut text would hold nothing but zeros.
    QApplication::clipboard()->setText(QString(40000 - 4, QLatin1Char('0'))
                                       + QStringLiteral("1920"));
    TextBox &box = editor.text("JJJ", 1);
    // Selected so that the paste replaces the 1080 in the box instead of being added to it.
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.Text().size(), 40000);

    EXPECT_TRUE(editor.save());
    EXPECT_EQ(editor.status(), QStringLiteral("保存完毕！"));
    const QByteArray saved = TempFiles::read(path);
    // 1920 is 7 * 256 + 128, and JJJ(1) is stored at offset 20 with the low byte first.
    EXPECT_EQ(quint8(saved[20]), 128);
    EXPECT_EQ(quint8(saved[21]), 7);
}

// After start-up, a file that cannot be shown, whether the open button's
// dialog picked it or it was dropped onto the window, is told in the same
// box as at start-up and leaves the window, the image, the edits and the
// file that Save writes.
enum class ChosenBy { OpenButton, Drop };

// Pairs each row of the refusal table with each way of choosing a file, so a row added there is
// tried at start-up and here without more work.
class RefusedLater : public ::testing::TestWithParam<std::tuple<RefusedFile, ChosenBy>>
{
};

TEST_P(RefusedLater, KeepsTheLoadedFileAndItsEdits)
{
    const auto &[c, chosenBy] = GetParam();
    TempFiles files;
    const QString first = files.write("first.cfg", sampleCfg());
    Editor editor;
    ASSERT_TRUE(editor.start(first));
    // Two edits of different kinds, a text and a switch, made before the refusal. They must still
    // be in the boxes afterwards and must reach the first file with the save below.
    editor.text("JJJ", 1).setText(QStringLiteral("720"));
    editor.check("Check3").setValue(1);
    const QStringList shown = editor.fields();
    const QString path = c.lay(files);
    const QByteArray before = QFileInfo(path).isFile() ? TempFiles::read(path) : QByteArray();

    EXPECT_TRUE(chosenBy == ChosenBy::OpenButton ? editor.open(path) : editor.drop(path));

    const QStringList prompts = editor.platform.boxPrompts();
    ASSERT_EQ(prompts.size(), 2);
    EXPECT_TRUE(prompts[1].startsWith(c.box)) << prompts[1].toStdString();
    if (c.namesThePath) {
        // Compared in the system's own form of the path, whose separators may differ from the
        // forward slashes that Qt uses inside the program.
        EXPECT_TRUE(prompts[1].contains(QDir::toNativeSeparators(path)))
                << prompts[1].toStdString();
    }
    EXPECT_EQ(editor.platform.callsOf(Kind::MsgBox).back().title, QStringLiteral("程序终止"));
    EXPECT_FALSE(editor.platform.HasEnded());
    EXPECT_EQ(editor.window.CfgPath(), first);
    EXPECT_EQ(editor.shownPath(), first);
    EXPECT_EQ(editor.window.CfgData().bytes(), sampleCfg());
    EXPECT_EQ(editor.fields(), shown);

    // Saving after the refusal shows which file the editor still holds: the write must go to the
    // first file and leave the refused one as it was.
    EXPECT_TRUE(editor.save());
    QByteArray expected = sampleCfg();
    // 720 is 2 * 256 + 208, so offset 20 gets 208 and offset 21 gets 2. The ticked Check3 is the 1
    // at offset 25.
    expected[20] = char(720 % 256);
    expected[21] = char(720 / 256);
    expected[25] = 1;
    EXPECT_EQ(TempFiles::read(first), expected);
    if (QFileInfo(path).isFile()) {
        EXPECT_EQ(TempFiles::read(path), before);
    } else {
        EXPECT_FALSE(QFileInfo(path).isFile()) << "nothing is created at a refused path";
    }
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedLater,
                         ::testing::Combine(::testing::ValuesIn(RefusedFiles),
                                            ::testing::Values(ChosenBy::OpenButton,
                                                              ChosenBy::Drop)),
                         [](const auto &info) {
                             // The way of choosing is added to the row's name because each row
                             // occurs twice and test names must differ, as in EmptyByTheOpenButton
                             // and EmptyDropped.
                             return std::string(std::get<0>(info.param).name)
                                     + (std::get<1>(info.param) == ChosenBy::OpenButton
                                                ? "ByTheOpenButton"
                                                : "Dropped");
                         });

TEST(OpenButton, ACancelledDialogKeepsTheLoadedFile)
{
    TempFiles files;
    const QString first = files.write("first.cfg", sampleCfg());
    Editor editor;
    ASSERT_TRUE(editor.start(first));
    editor.text("JJJ", 1).setText(QStringLiteral("720"));
    const QStringList shown = editor.fields();

    // True, unlike the same answer at start-up: a file is loaded, so cancelling means going on
    // with it, without a box.
    EXPECT_TRUE(editor.open(QString()));

    EXPECT_EQ(editor.platform.boxPrompts(), QStringList { Warning });
    EXPECT_FALSE(editor.platform.HasEnded());
    EXPECT_EQ(editor.window.CfgPath(), first);
    EXPECT_EQ(editor.fields(), shown);
}

TEST(OpenButton, AcceptedFileReplacesEverythingShown)
{
    TempFiles files;
    const QString first = files.write("first.cfg", sampleCfg());
    const QString second = files.write("second.cfg", patternedCfg(300));
    Editor editor;
    ASSERT_TRUE(editor.start(first));
    // An edit to the first file that is not saved. It must neither show in the second file's boxes
    // nor be written to either file.
    editor.text("Text9").setText(QStringLiteral("99"));

    EXPECT_TRUE(editor.open(second));

    EXPECT_EQ(editor.window.CfgPath(), second);
    EXPECT_EQ(editor.shownPath(), second);
    EXPECT_EQ(editor.window.CfgData().length(), 300);
    EXPECT_EQ(editor.text("Text9").Text(), QString::number(quint8(patternedCfg(300)[36])));
    EXPECT_TRUE(editor.save());
    // Saved without an edit, the file comes back byte for byte, including the part beyond the
    // fields shown in the boxes.
    EXPECT_EQ(TempFiles::read(second), patternedCfg(300));
    EXPECT_EQ(TempFiles::read(first), sampleCfg());
}

TEST(OpenButton, ErrorsNoHandlerExpectsReachTheReport)
{
    TempFiles files;
    Editor editor;
    ASSERT_TRUE(editor.start(files.write("game.cfg", sampleCfg())));

    // Index 10 falls in the gap of the M255 array, so the lookup throws a CfgError inside the
    // handler. RunHandler turns that into a report and the end of the program and returns false,
    // so the exception does not reach the test.
    EXPECT_FALSE(RunHandler(editor.platform, [&] { editor.window.textBox("M255", 10); }));

    const auto reports = editor.platform.callsOf(Kind::UnhandledError);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].text.contains(CfgErrorName(CfgErrorKind::MissingArrayElement)));
    EXPECT_TRUE(editor.platform.HasEnded());
    EXPECT_EQ(editor.platform.ExitCode(), 1);
    EXPECT_FALSE(editor.save()); // no handler runs after the end
}
