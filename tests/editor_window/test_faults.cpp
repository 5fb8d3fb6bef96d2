// What the disk and the system can do to the editor, on real files: the file
// changed or taken away between open and save, a full device, a write that
// stops part-way, a flush to the device that fails, a named pipe or a socket
// picked in the dialog, and too little memory for the file. (Copies started
// together: windowing/test_single_copy.cpp.) CI runs as root, so every fault
// here is one that holds for root too (no permission bits).

#include "editor_window/editor_fixture.h"

#include "settings_file/cfg_error.h"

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
    // Nothing is lost: the edit stays in its box and in the image.
    EXPECT_EQ(editor.text("Text9").Text(), QStringLiteral("80"));
    EXPECT_EQ(editor.window.CfgData().bytes(), editedBytes());
}

// Runs step on this thread and reports whether it waited in the open of the
// named pipe at path: should it still run after a while, a watcher opens the
// pipe's writing end, which lets a reader waiting there go on. A test of an
// open that must not wait thus fails instead of hanging.
bool waitedOnPipe(const QString &path, const std::function<void()> &step)
{
    const QByteArray name = QFile::encodeName(path);
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::atomic<bool> waited { false };
    std::thread watcher([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (finished.wait_for(lock, std::chrono::seconds(10), [&] { return done; }))
            return;
        waited = true;
        while (!done) {
            // Fails with ENXIO until a reader waits on the other end.
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
            finished.wait_for(lock, std::chrono::milliseconds(50), [&] { return done; });
        }
    });
    step();
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    finished.notify_all();
    watcher.join();
    return waited;
}

// Files that are not regular files, as the dialog could hand them over.
class SpecialFiles
{
public:
    explicit SpecialFiles(const TempFiles &files)
        : pipe(files.path("pipe.cfg")), socket(files.path("socket.cfg"))
    {
        EXPECT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0) << std::strerror(errno);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(socket);
        EXPECT_LT(std::size_t(name.size()), sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        socketFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        EXPECT_EQ(::bind(socketFd_, reinterpret_cast<const sockaddr *>(&address), sizeof address),
                  0)
                << std::strerror(errno);
        EXPECT_EQ(::listen(socketFd_, 1), 0);
    }
    ~SpecialFiles() { ::close(socketFd_); }
    SpecialFiles(const SpecialFiles &) = delete;
    SpecialFiles &operator=(const SpecialFiles &) = delete;

    const QString pipe;
    const QString socket;

private:
    int socketFd_ = -1;
};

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

// A tmpfs of a few pages, for a disk that really fills up. Mounting needs
// root (or the capability); elsewhere the case is skipped, and the partial
// write is shown on a device instead (the data tests' FillingDevice).
class SmallDisk
{
public:
    explicit SmallDisk(const QString &where, int kib) : where_(where)
    {
        QDir().mkpath(where);
        const QByteArray options = "size=" + QByteArray::number(kib) + "k";
        if (::mount("tmpfs", QFile::encodeName(where).constData(), "tmpfs", 0, options.constData())
            == 0) {
            mounted_ = true;
        } else {
            error_ = QString::fromLocal8Bit(std::strerror(errno));
        }
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(where_).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    QString error() const { return error_; }

private:
    QString where_;
    bool mounted_ = false;
    QString error_;
};

} // namespace

// Between open and save the file is changed or taken away, then the player
// saves (answering Yes when asked whether to write over a changed file); a
// save that fails is told, loses nothing, and succeeds once the fault is
// cleared.
struct DiskChange
{
    const char *name;
    std::function<void(const QString &file, const QString &folder)> fault;
    const char *reason; // empty when the save goes through
    std::function<void(const QString &file, const QString &folder)> clear;
    QByteArray savedBytes;
    bool asksToOverwrite = false; // the file is still there, with other bytes
};

const DiskChange DiskChanges[] = {
    { "FileDeleted",
      [](const QString &file, const QString &) { QFile::remove(file); },
      "",
      {},
      editedBytes() },
    // The store follows the link to where its file was and creates it
    // there, as it does for the file itself.
    { "FileBehindALinkDeleted",
      [](const QString &file, const QString &folder) {
          QFile::remove(file);
          QFile::link(folder + QStringLiteral("/elsewhere.cfg"), file);
      },
      "",
      {},
      editedBytes() },
    { "FileShrunk",
      [](const QString &file, const QString &) { resize(file, 10); },
      "",
      {},
      editedBytes(),
      true },
    { "FileGrown",
      [](const QString &file, const QString &) {
          QFile grow(file);
          ASSERT_TRUE(grow.open(QIODevice::Append));
          grow.write("tail");
      },
      "",
      {},
      editedBytes() + "tail",
      true },
    { "FolderInPlaceOfTheFile",
      [](const QString &file, const QString &) {
          QFile::remove(file);
          QDir().mkpath(file);
      },
      "文件夹", [](const QString &file, const QString &) { QDir().rmdir(file); }, editedBytes() },
    { "PathInAMissingFolder",
      [](const QString &, const QString &folder) { QDir(folder).removeRecursively(); },
      "No such file or directory",
      [](const QString &, const QString &folder) { QDir().mkpath(folder); }, editedBytes() },
    // The dialog cannot hand over a device itself: the open refuses
    // whatever is not a regular file (see UnreadablePathsOnOpen below). The
    // file is swapped for a link to one instead, which the save follows as
    // it would any path.
    { "FullDeviceInPlaceOfTheFile",
      [](const QString &file, const QString &) {
          QFile::remove(file);
          QFile::link(QStringLiteral("/dev/full"), file);
      },
      "No space left on device", [](const QString &file, const QString &) { QFile::remove(file); },
      editedBytes() },
    // The null device takes every write and then refuses the flush: the one
    // device layer at hand that really fails there.
    { "NullDeviceInPlaceOfTheFile",
      [](const QString &file, const QString &) {
          QFile::remove(file);
          QFile::link(QStringLiteral("/dev/null"), file);
      },
      "写入的内容没能存到磁盘上：Invalid argument",
      [](const QString &file, const QString &) { QFile::remove(file); }, editedBytes() },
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
    editor.platform.questionAnswers.push_back(MsgBoxAnswer::Yes);
    EXPECT_TRUE(editor.save());
    EXPECT_EQ(editor.platform.questionAnswers.empty(), c.asksToOverwrite);
    if (c.asksToOverwrite) {
        EXPECT_EQ(editor.platform.callsOf(ScriptedPlatform::CallKind::MsgBox).back().style,
                  MsgBoxStyle::YesNoWarning);
    }

    if (!*c.reason) {
        EXPECT_EQ(editor.platform.boxPrompts().size(), c.asksToOverwrite ? 2 : 1);
        EXPECT_EQ(editor.status(), Saved);
        EXPECT_EQ(TempFiles::read(path), c.savedBytes);
        return;
    }
    expectSaveToldAsFailed(editor, path, QString::fromUtf8(c.reason));
    EXPECT_FALSE(QFileInfo(path).isFile()); // the failing save made no file

    c.clear(path, folder);
    EXPECT_TRUE(editor.save());
    EXPECT_EQ(editor.status(), Saved);
    EXPECT_EQ(TempFiles::read(path), c.savedBytes);
}

INSTANTIATE_TEST_SUITE_P(Faults, DiskChangedBeforeSave, ::testing::ValuesIn(DiskChanges),
                         [](const auto &info) { return std::string(info.param.name); });

// The open button at a path that cannot be read leaves the loaded file, its
// edits and the disk as they were. What is not a regular file is refused
// without waiting: opening a named pipe would wait for a writer.
TEST(Faults, UnreadablePathsOnOpenKeepTheLoadedFile)
{
    TempFiles files;
    const QString path = files.write("game.cfg", openedBytes());
    QDir().mkpath(files.path("folder.cfg"));
    const SpecialFiles special(files);
    const QString pipeLink = files.path("pipe-link.cfg");
    QFile::link(special.pipe, pipeLink);
    const struct
    {
        QString path;
        QString reason;
    } cases[] = {
        { files.path("missing/game.cfg"), QStringLiteral("文件不存在") },
        { files.path("folder.cfg"), QStringLiteral("文件夹") },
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

// A disk that fills up part-way through the save: the file then holds the
// first bytes of the image that fitted, the player is told how many, and a
// save after space is freed writes the whole image.
TEST_F(FaultsOnASmallDisk, DiskFullPartWayThroughTheSave)
{
    constexpr int Length = 12 * 1024;
    const QString path = files.write("small/game.cfg", openedBytes(Length));
    Editor editor;
    ASSERT_TRUE(editor.start(path));
    editor.text("Text9").setText(QStringLiteral("80"));

    // Emptied on disk, and all but 8 KiB of the disk taken by another file;
    // the player chooses to write over the emptied file. The failed save's
    // own partial write is not asked about again.
    resize(path, 0);
    const QString filler = files.write("small/filler", QByteArray(8 * 1024, 'f'));
    editor.platform.questionAnswers.push_back(MsgBoxAnswer::Yes);
    EXPECT_TRUE(editor.save());

    const QString prompt = editor.platform.boxPrompts().constLast();
    EXPECT_TRUE(prompt.startsWith(SaveFailed)) << prompt.toStdString();
    EXPECT_TRUE(prompt.contains(QStringLiteral("8192 / 12288"))) << prompt.toStdString();
    EXPECT_NE(editor.status(), Saved);
    EXPECT_EQ(TempFiles::read(path), editedBytes(Length).left(8 * 1024));

    QFile::remove(filler);
    EXPECT_TRUE(editor.save());
    EXPECT_EQ(editor.status(), Saved);
    EXPECT_EQ(TempFiles::read(path), editedBytes(Length));
}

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

// A storage device that fails the flush, simulated through the flush that
// StoreCfgFile is handed (the null device above is the only real one at
// hand): the store is a file error with the system's reason, and a file that
// it created itself is taken away again. An existing file keeps what was
// written into it, as after any write that goes part-way.
TEST(Faults, FailedFlushIsAFailedStore)
{
    const FlushToDevice failingFlush = [](QFileDevice &file) {
        EXPECT_TRUE(file.isOpen()); // flushed before it is closed
        return QStringLiteral("Input/output error");
    };
    const struct
    {
        const char *name;
        bool fileThere;
    } cases[] = {
        { "over the file", true },
        { "into a file deleted meanwhile", false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempFiles files;
        const QString path = files.write("game.cfg", openedBytes());
        if (!c.fileThere)
            QFile::remove(path);
        const CfgImage image(editedBytes());
        try {
            StoreCfgFile(image, path, failingFlush);
            ADD_FAILURE() << "the store went through";
        } catch (const CfgError &error) {
            EXPECT_EQ(error.kind(), CfgErrorKind::FileError);
            EXPECT_TRUE(error.detail().contains(path));
            EXPECT_TRUE(
                    error.detail().contains(NotFlushed + QStringLiteral("：Input/output error")))
                    << error.what();
        }
        EXPECT_EQ(QFileInfo::exists(path), c.fileThere);
        if (c.fileThere) {
            EXPECT_EQ(TempFiles::read(path), editedBytes());
        }
    }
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
