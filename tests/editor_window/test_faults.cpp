// What the disk and the system can do to the editor, on real files: the file
// changed or taken away between open and save, a full device, a write that
// stops part-way. (Copies started together: windowing/test_single_copy.cpp.)
// CI runs as root, so every fault here is one that holds for root too (no
// permission bits).

#include "editor_window/editor_fixture.h"

#include "settings_file/cfg_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/mount.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace {

const QString Saved = QStringLiteral("保存完毕！");
const QString SaveFailed = QStringLiteral("文件没有保存成功！");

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
// saves; a save that fails is told, loses nothing, and succeeds once the
// fault is cleared.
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
    { "FileShrunk",
      [](const QString &file, const QString &) { resize(file, 10); },
      "",
      {},
      editedBytes() },
    { "FileGrown",
      [](const QString &file, const QString &) {
          QFile grow(file);
          ASSERT_TRUE(grow.open(QIODevice::Append));
          grow.write("tail");
      },
      "",
      {},
      editedBytes() + "tail" },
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
    // The dialog cannot hand over /dev/full itself: a device has no
    // length, so the open refuses it as too short (see the next test).
    // The file is swapped for a link to it instead, which the save
    // follows as it would any path.
    { "FullDeviceInPlaceOfTheFile",
      [](const QString &file, const QString &) {
          QFile::remove(file);
          QFile::link(QStringLiteral("/dev/full"), file);
      },
      "No space left on device", [](const QString &file, const QString &) { QFile::remove(file); },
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
    EXPECT_TRUE(editor.save());

    if (!*c.reason) {
        EXPECT_EQ(editor.platform.boxPrompts().size(), 1);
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
// edits and the disk as they were.
TEST(Faults, UnreadablePathsOnOpenKeepTheLoadedFile)
{
    TempFiles files;
    const QString path = files.write("game.cfg", openedBytes());
    QDir().mkpath(files.path("folder.cfg"));
    const struct
    {
        QString path;
        const char *prompt;
    } cases[] = {
        { files.path("missing/game.cfg"), "无法读取文件！" },
        { files.path("folder.cfg"), "无法读取文件！" },
        { QStringLiteral("/dev/full"), "文件长度太小！" }, // a device has no length
    };
    Editor editor;
    ASSERT_TRUE(editor.start(path));
    editor.text("Text9").setText(QStringLiteral("80"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_TRUE(editor.open(c.path));
        EXPECT_TRUE(
                editor.platform.boxPrompts().constLast().startsWith(QString::fromUtf8(c.prompt)))
                << editor.platform.boxPrompts().constLast().toStdString();
        EXPECT_FALSE(editor.platform.HasEnded());
        EXPECT_EQ(editor.window.CfgPath(), path);
        EXPECT_EQ(editor.window.CfgData().bytes(), openedBytes());
        EXPECT_EQ(editor.text("Text9").Text(), QStringLiteral("80"));
    }
    EXPECT_FALSE(QFileInfo::exists(files.path("missing")));
    EXPECT_TRUE(editor.save());
    EXPECT_EQ(TempFiles::read(path), editedBytes());
}

// A disk that fills up part-way through the save: the file then holds the
// first bytes of the image that fitted, the player is told how many, and a
// save after space is freed writes the whole image.
TEST(Faults, DiskFullPartWayThroughTheSave)
{
    TempFiles files;
    const QString mountPoint = files.path("small");
    SmallDisk disk(mountPoint, 16);
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a tmpfs here: " << disk.error().toStdString();

    constexpr int Length = 12 * 1024;
    const QString path = files.write("small/game.cfg", openedBytes(Length));
    Editor editor;
    ASSERT_TRUE(editor.start(path));
    editor.text("Text9").setText(QStringLiteral("80"));

    // Emptied on disk, and all but 8 KiB of the disk taken by another file.
    resize(path, 0);
    const QString filler = files.write("small/filler", QByteArray(8 * 1024, 'f'));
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
