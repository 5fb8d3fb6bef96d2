// What the disk and the system can do to the editor, on real files: the file
// changed or taken away between open and save, a full device, a write that
// stops part-way, a flush to the device that fails, a named pipe or a socket
// picked in the dialog, and too little memory for the file. (Copies started
// together: windowing/test_single_copy.cpp.) CI runs as root, so every fault
// here is one that holds for root too (no permission bits).

#include "editor_window/editor_fixture.h"

#include "settings_file/cfg_error.h"
#include "support/linux_faults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// AddressSanitizer reserves terabytes of address space for its shadow memory
// at start, so a process under it cannot live with RLIMIT_AS at all: the
// memory-limit case is skipped there.
#if defined(__SANITIZE_ADDRESS__)
#define CFG_UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CFG_UNDER_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

const QString Saved = QStringLiteral("保存完毕！");
const QString SaveFailed = QStringLiteral("文件没有保存成功！");
const QString CannotRead = QStringLiteral("无法读取文件！");
const QString NotRegular = QStringLiteral("这不是普通文件");
const QString NotFlushed = QStringLiteral("写入的内容没能存到磁盘上");

// The file as opened, and as it is meant to be saved after the edit that
// every case makes (the music volume, 80, at offset 36).
QByteArray openedBytes(int length = 64)
{
    return patternedCfg(length);
}

QByteArray editedBytes(int length = 64)
{
    QByteArray bytes = patternedCfg(length);
    bytes[36] = char(80);
    return bytes;
}

void resize(const QString &path, qint64 length)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(length));
}

void expectSaveToldAsFailed(Editor &editor, const QString &path, const QString &reason)
{
    const QStringList prompts = editor.platform.boxPrompts();
    ASSERT_EQ(prompts.size(), 2); // the start-up warning, then the failure
    EXPECT_TRUE(prompts[1].startsWith(SaveFailed)) << prompts[1].toStdString();
    EXPECT_TRUE(prompts[1].contains(path)) << prompts[1].toStdString();
    EXPECT_TRUE(prompts[1].contains(reason)) << prompts[1].toStdString();
    EXPECT_FALSE(editor.platform.HasEnded());
    EXPECT_NE(editor.status(), Saved);
    EXPECT_FALSE(editor.window.timer1().isActive());
    // Nothing is lost: the edit stays in its box for a later save.
    EXPECT_EQ(editor.text("Text9").Text(), QStringLiteral("80"));
}

// Runs check in a child process of its own (forked, so it has the window as
// it stands) and gives what the child reported back: an empty text when all
// went well. A child that hangs is killed after a minute.
std::string inChildProcess(const std::function<std::string()> &check)
{
    int report[2];
    if (::pipe(report) != 0)
        return "no pipe to the child";
    const pid_t child = ::fork();
    if (child < 0)
        return "cannot fork";
    if (child == 0) {
        ::close(report[0]);
        const std::string problems = check();
        const ssize_t written = ::write(report[1], problems.data(), problems.size());
        std::_Exit(written == ssize_t(problems.size()) ? 0 : 1);
    }
    ::close(report[1]);
    std::string problems;
    pollfd readable { report[0], POLLIN, 0 };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    bool hung = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || ::poll(&readable, 1, int(left.count())) == 0) {
            hung = true;
            ::kill(child, SIGKILL);
            break;
        }
        char buffer[512];
        const ssize_t n = ::read(report[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        problems.append(buffer, std::size_t(n));
    }
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (hung)
        return "the child hung: " + problems;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child ended abnormally (status " + std::to_string(status) + "): " + problems;
    return problems;
}

// The address space this process uses now, in bytes.
rlim_t addressSpaceInUse()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return rlim_t(statm.readAll().split(' ').value(0).toULongLong())
            * rlim_t(::sysconf(_SC_PAGESIZE));
}

} // namespace

// Between open and save the file is changed or taken away, then the player
// saves (answering Yes when asked whether to write over a changed file); a
// save that fails is told, leaves the file as the fault left it, loses no
// edit, and succeeds once the fault is cleared.
struct DiskChange
{
    const char *name;
    std::function<void(const QString &file, const QString &folder)> fault;
    const char *reason; // empty when the save goes through
    std::function<void(const QString &file, const QString &folder)> clear;
    QByteArray savedBytes;
};

const DiskChange DiskChanges[] = {
    { "FileDeleted",
      [](const QString &file, const QString &) { QFile::remove(file); },
      "",
      {},
      editedBytes() },
    // The save follows the link to where its file was and creates it
    // there, as it does for the file itself.
    { "FileBehindALinkDeleted",
      [](const QString &file, const QString &folder) {
          QFile::remove(file);
          QFile::link(folder + QStringLiteral("/elsewhere.cfg"), file);
      },
      "",
      {},
      editedBytes() },
    { "FileGrown",
      [](const QString &file, const QString &) { writtenByTheGame(file, openedBytes() + "tail"); },
      "",
      {},
      editedBytes() + "tail" },
    // Cut short below the fields, then written whole again by the game.
    { "FileCutShort", [](const QString &file, const QString &) { resize(file, 10); }, "已被改短",
      [](const QString &file, const QString &) { writtenByTheGame(file, openedBytes() + "tail"); },
      editedBytes() + "tail" },
    // A folder in the file's place is the data layer's to refuse
    // (settings_file/test_safe_save.cpp); the window tells it as any other.
    { "PathInAMissingFolder",
      [](const QString &, const QString &folder) { QDir(folder).removeRecursively(); },
      "No such file or directory",
      [](const QString &, const QString &folder) { QDir().mkpath(folder); }, editedBytes() },
    // The dialog cannot hand over a device itself: the open refuses
    // whatever is not a regular file (see UnreadablePathsOnOpen below). The
    // file is swapped for a link to one instead, which the save refuses as
    // well, before it writes a byte.
    { "FullDeviceInPlaceOfTheFile",
      [](const QString &file, const QString &) {
          QFile::remove(file);
          QFile::link(QStringLiteral("/dev/full"), file);
      },
      "这不是普通文件", [](const QString &file, const QString &) { QFile::remove(file); },
      editedBytes() },
};

class DiskChangedBeforeSave : public ::testing::TestWithParam<DiskChange>
{
};

TEST_P(DiskChangedBeforeSave, IsSavedOrToldAndRecovers)
{
    const DiskChange &c = GetParam();
    TempFiles files;
    const QString folder = files.path("game");
    QDir().mkpath(folder);
    const QString path = files.write("game/game.cfg", openedBytes());
    Editor editor;
    ASSERT_TRUE(editor.start(path));
    editor.text("Text9").setText(QStringLiteral("80"));

    c.fault(path, folder);
    const bool fileAfterFault = QFileInfo(path).isFile();
    const QByteArray bytesAfterFault = fileAfterFault ? TempFiles::read(path) : QByteArray();
    editor.platform.questionAnswers.assign(2, MsgBoxAnswer::Yes);
    EXPECT_TRUE(editor.save());

    if (!*c.reason) {
        EXPECT_EQ(editor.status(), Saved);
        EXPECT_EQ(TempFiles::read(path), c.savedBytes);
        return;
    }
    expectSaveToldAsFailed(editor, path, QString::fromUtf8(c.reason));
    EXPECT_EQ(QFileInfo(path).isFile(), fileAfterFault);
    if (fileAfterFault) {
        EXPECT_EQ(TempFiles::read(path), bytesAfterFault);
    }

    c.clear(path, folder);
    EXPECT_TRUE(editor.save());
    EXPECT_EQ(editor.status(), Saved);
    EXPECT_EQ(TempFiles::read(path), c.savedBytes);
}

INSTANTIATE_TEST_SUITE_P(Faults, DiskChangedBeforeSave, ::testing::ValuesIn(DiskChanges),
                         [](const auto &info) { return std::string(info.param.name); });

// The open button at a path that cannot be read leaves the loaded file, its
// edits and the disk as they were. What is not a regular file is refused
// without waiting: opening a named pipe would wait for a writer. (A folder
// and a missing file: the refusal table of test_open_save.cpp.)
TEST(Faults, UnreadablePathsOnOpenKeepTheLoadedFile)
{
    TempFiles files;
    const QString path = files.write("game.cfg", openedBytes());
    const SpecialFiles special(files);
    const QString pipeLink = files.path("pipe-link.cfg");
    QFile::link(special.pipe, pipeLink);
    const struct
    {
        QString path;
        QString reason;
    } cases[] = {
        { files.path("missing/game.cfg"), QStringLiteral("文件不存在") },
        { QStringLiteral("/dev/full"), NotRegular },
        { special.pipe, NotRegular },
        { pipeLink, NotRegular },
        { special.socket, NotRegular },
    };
    Editor editor;
    ASSERT_TRUE(editor.start(path));
    editor.text("Text9").setText(QStringLiteral("80"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        bool goesOn = false;
        EXPECT_FALSE(waitedOnPipe(special.pipe, [&] { goesOn = editor.open(c.path); }))
                << "the open waited on the pipe";
        EXPECT_TRUE(goesOn);
        const QString prompt = editor.platform.boxPrompts().constLast();
        EXPECT_TRUE(prompt.startsWith(CannotRead)) << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(c.path)) << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(c.reason)) << prompt.toStdString();
        EXPECT_FALSE(editor.platform.HasEnded());
        EXPECT_EQ(editor.window.CfgPath(), path);
        EXPECT_EQ(editor.window.CfgData().bytes(), openedBytes());
        EXPECT_EQ(editor.text("Text9").Text(), QStringLiteral("80"));
    }
    EXPECT_FALSE(QFileInfo::exists(files.path("missing")));
    EXPECT_TRUE(editor.save());
    EXPECT_EQ(TempFiles::read(path), editedBytes());
}

// A named pipe or a socket picked at start-up: refused without waiting, and
// since there is no file to show, the program ends.
TEST(Faults, SpecialFilesPickedAtStartUpEndTheProgramWithoutWaiting)
{
    TempFiles files;
    const SpecialFiles special(files);
    for (const QString &path : { special.pipe, special.socket }) {
        SCOPED_TRACE(path.toStdString());
        Editor editor;
        bool goesOn = true;
        EXPECT_FALSE(waitedOnPipe(special.pipe, [&] { goesOn = editor.start(path); }))
                << "the open waited on the pipe";
        EXPECT_FALSE(goesOn);
        const QStringList prompts = editor.platform.boxPrompts();
        ASSERT_EQ(prompts.size(), 2); // the start-up warning, then the refusal
        EXPECT_TRUE(prompts[1].startsWith(CannotRead)) << prompts[1].toStdString();
        EXPECT_TRUE(prompts[1].contains(NotRegular)) << prompts[1].toStdString();
        EXPECT_TRUE(editor.platform.HasEnded());
        EXPECT_FALSE(editor.window.isVisible());
    }
}

// Too little memory for the file: in a child process (so that the limit
// binds it alone) the address space is held to what the child already uses
// plus 64 MiB, and the open button is given a sparse file of 256 MiB. The
// refusal is a file error told in a box; the loaded file and its edit stay,
// and a save after it writes them.
TEST(Faults, FileLargerThanTheMemoryLeftIsRefusedAndTheEditsStay)
{
#ifdef CFG_UNDER_ADDRESS_SANITIZER
    GTEST_SKIP() << "AddressSanitizer cannot run under RLIMIT_AS";
#endif
    constexpr qint64 HugeLength = qint64(256) << 20;
    TempFiles files;
    const QString path = files.write("game.cfg", openedBytes());
    const QString huge = files.write("huge.cfg", {});
    resize(huge, HugeLength);
    Editor editor;
    ASSERT_TRUE(editor.start(path));
    editor.text("Text9").setText(QStringLiteral("80"));

    const std::string problems = inChildProcess([&]() -> std::string {
        const rlim_t limit = addressSpaceInUse() + (rlim_t(64) << 20);
        const rlimit bounds { limit, limit };
        if (::setrlimit(RLIMIT_AS, &bounds) != 0)
            return std::string("setrlimit: ") + std::strerror(errno);
        std::string found;
        const auto expect = [&found](bool holds, const std::string &what) {
            if (!holds)
                found += what + "\n";
        };
        expect(editor.open(huge), "the program ended");
        const QString prompt = editor.platform.boxPrompts().constLast();
        expect(prompt.startsWith(CannotRead), "told as: " + prompt.toStdString());
        expect(prompt.contains(QStringLiteral("文件太大，无法读入（%1 字节）").arg(HugeLength)),
               "no size in: " + prompt.toStdString());
        expect(editor.window.CfgPath() == path, "the path changed");
        expect(editor.window.CfgData().bytes() == openedBytes(), "the image changed");
        expect(editor.text("Text9").Text() == QStringLiteral("80"), "the edit is gone");
        expect(editor.save() && editor.status() == Saved, "the save after it failed");
        return found;
    });
    EXPECT_EQ(problems, "");
    EXPECT_EQ(TempFiles::read(path), editedBytes());
}

// A 16 KiB disk of its own at small/ for each test; skipped where none can
// be mounted.
class FaultsOnASmallDisk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!disk.mounted())
            GTEST_SKIP() << "cannot mount a tmpfs here: " << disk.error().toStdString();
    }

    TempFiles files;
    SmallDisk disk { files.path("small"), 16 };
};

// The file deleted while the editor runs, and the disk full: the save has to
// create the file anew, and cannot write it. It leaves no empty file behind,
// and once there is room again the save creates the whole file.
TEST_F(FaultsOnASmallDisk, SaveIntoADeletedFileOnAFullDiskLeavesNoFile)
{
    const QString path = files.write("small/game.cfg", openedBytes());
    Editor editor;
    ASSERT_TRUE(editor.start(path));
    editor.text("Text9").setText(QStringLiteral("80"));

    QFile::remove(path);
    QFile filler(files.path("small/filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray page(4096, 'f');
    while (filler.write(page) == page.size()) { }
    filler.close();
    EXPECT_TRUE(editor.save());

    expectSaveToldAsFailed(editor, path, QStringLiteral("No space left on device"));
    EXPECT_FALSE(QFileInfo::exists(path));

    filler.remove();
    EXPECT_TRUE(editor.save());
    EXPECT_EQ(editor.status(), Saved);
    EXPECT_EQ(TempFiles::read(path), editedBytes());
}

// A storage device that fails the flush (the null device below is the only
// real one at hand, and the save refuses it): the window tells the player,
// and the file is as it was.
TEST(Faults, AFailedFlushIsToldAndLeavesTheFileAsItWas)
{
    TempFiles files;
    const QString path = files.write("game.cfg", openedBytes());
    Editor editor;
    ASSERT_TRUE(editor.start(path));
    editor.text("Text9").setText(QStringLiteral("70"));
    ASSERT_TRUE(editor.save()); // the backup is behind, the file holds 70
    const QByteArray saved = TempFiles::read(path);

    editor.text("Text9").setText(QStringLiteral("80"));
    editor.platform.flushFailure = QStringLiteral("Input/output error");
    EXPECT_TRUE(editor.save());
    const QString prompt = editor.platform.boxPrompts().constLast();
    EXPECT_TRUE(prompt.startsWith(SaveFailed)) << prompt.toStdString();
    EXPECT_TRUE(prompt.contains(NotFlushed + QStringLiteral("：Input/output error")))
            << prompt.toStdString();
    EXPECT_NE(editor.status(), Saved);
    EXPECT_EQ(TempFiles::read(path), saved);

    editor.platform.flushFailure.clear();
    EXPECT_TRUE(editor.save());
    EXPECT_EQ(editor.status(), Saved);
    EXPECT_EQ(TempFiles::read(path), editedBytes());
}

// The disk is too full for the backup: the player is told why and asked;
// No writes nothing, the older backup stays whole, and Yes saves in place,
// which needs no room of its own.
TEST_F(FaultsOnASmallDisk, DiskTooFullForTheBackup)
{
    constexpr int Length = 12 * 1024;
    const QString path = files.write("small/game.cfg", openedBytes(Length));
    const QByteArray olderBackup("the backup of an earlier run");
    files.write("small/game.cfg.bak", olderBackup);
    Editor editor;
    ASSERT_TRUE(editor.start(path));
    editor.text("Text9").setText(QStringLiteral("80"));

    editor.platform.questionAnswers.push_back(MsgBoxAnswer::No);
    EXPECT_TRUE(editor.save());
    const auto question = editor.platform.callsOf(ScriptedPlatform::CallKind::MsgBox).back();
    EXPECT_EQ(question.style, MsgBoxStyle::YesNoWarning);
    EXPECT_TRUE(question.text.contains(QStringLiteral("No space left on device")))
            << question.text.toStdString();
    EXPECT_EQ(TempFiles::read(path), openedBytes(Length));
    EXPECT_EQ(TempFiles::read(path + ".bak"), olderBackup);
    EXPECT_EQ(QDir(files.path("small")).entryList(QDir::Files),
              QStringList({ "game.cfg", "game.cfg.bak" }));
    EXPECT_NE(editor.status(), Saved);
    EXPECT_EQ(editor.text("Text9").Text(), QStringLiteral("80"));

    editor.platform.questionAnswers.push_back(MsgBoxAnswer::Yes);
    EXPECT_TRUE(editor.save());
    EXPECT_EQ(editor.status(), Saved);
    EXPECT_EQ(TempFiles::read(path), editedBytes(Length));
    EXPECT_EQ(TempFiles::read(path + ".bak"), olderBackup);
}

// The backup has the file's owner and group where the program may set them
// (root may give a file to anyone; a user only to a group of their own):
// the system's own calls, which only the window's save makes. (Its mode:
// settings_file/test_save_faults.cpp.)
TEST(Faults, TheBackupHasTheFilesOwnerAndGroup)
{
    TempFiles files;
    const QString path = files.write("game.cfg", openedBytes());
    const QByteArray name = QFile::encodeName(path);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(name.constData(), 1, 2), 0) << std::strerror(errno);
    }
    Editor editor;
    ASSERT_TRUE(editor.start(path));
    editor.text("Text9").setText(QStringLiteral("80"));
    EXPECT_TRUE(editor.save());
    EXPECT_EQ(editor.status(), Saved);

    struct stat file
    {
    };
    struct stat backup
    {
    };
    ASSERT_EQ(::stat(name.constData(), &file), 0);
    ASSERT_EQ(::stat(QFile::encodeName(path + ".bak").constData(), &backup), 0);
    EXPECT_EQ(backup.st_uid, file.st_uid);
    EXPECT_EQ(backup.st_gid, file.st_gid);
    if (root) {
        EXPECT_EQ(backup.st_uid, 1u);
        EXPECT_EQ(backup.st_gid, 2u);
    }
}

// A save that may not write a file under a folder that Windows protects
// (here a folder of the test's own stands for Program Files) says what the
// player can do about it; elsewhere the reason alone is told.
TEST(Faults, ASaveUnderAProtectedFolderThatMayNotWriteSaysWhy)
{
    const QString hint = QStringLiteral("需要管理员权限");
    for (const bool isProtected : { true, false }) {
        SCOPED_TRACE(isProtected ? "under Program Files" : "elsewhere");
        TempFiles files;
        QDir().mkpath(files.path("Program Files/Game"));
        const QString path = files.write("Program Files/Game/game.cfg", openedBytes());
        Editor editor;
        if (isProtected)
            editor.platform.windowsFolders = { { files.path("Program Files") }, {} };
        ASSERT_TRUE(editor.start(path));
        editor.text("Text9").setText(QStringLiteral("80"));
        const ReadOnlyFile readOnly(path);
        if (!readOnly.made())
            GTEST_SKIP() << "cannot make a read-only file here: " << readOnly.error().toStdString();
        EXPECT_TRUE(editor.save());
        const QString prompt = editor.platform.boxPrompts().constLast();
        EXPECT_TRUE(prompt.startsWith(SaveFailed)) << prompt.toStdString();
        EXPECT_EQ(prompt.contains(hint), isProtected) << prompt.toStdString();
        if (isProtected) {
            EXPECT_TRUE(prompt.contains(files.path("Program Files"))) << prompt.toStdString();
        }
        EXPECT_EQ(TempFiles::read(path), openedBytes());
    }
}
