// The backup made before a file is first written over, and the check that a
// file on disk still holds the bytes that were read.

#include "settings_file/cfg_backup.h"
#include "settings_file/cfg_disk_check.h"
#include "settings_file/cfg_fields.h"
#include "settings_file/expect_cfg_error.h"
#include "support/temp_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

const FlushToDevice SkipDeviceFlush = [](QFileDevice &) { return QString(); };

void overwrite(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace

TEST(Backup, CopiesTheFileAsItIsOnDiskAndReplacesAnOlderBackup)
{
    TempFiles files;
    const QByteArray bytes = patternedCfg(3 << 20); // more than one piece of the copy
    const QString path = files.write("game.cfg", bytes);
    files.write("game.cfg.bak", QByteArray(4 << 20, 'o')); // older, and longer

    const CfgBackupOutcome outcome = WriteCfgBackup(path, SkipDeviceFlush);
    EXPECT_EQ(outcome.kind, CfgBackupOutcome::Written) << outcome.reason.toStdString();
    EXPECT_EQ(outcome.backupPath, files.path("game.cfg.bak"));
    EXPECT_EQ(TempFiles::read(outcome.backupPath), bytes);
    EXPECT_EQ(TempFiles::read(path), bytes);
    // Only the backup is added beside the file: no temporary file is left.
    EXPECT_EQ(QDir(files.path({})).entryList(QDir::Files),
              QStringList({ "game.cfg", "game.cfg.bak" }));
}

// A device that fails the flush, simulated through the flush handed in: the
// backup is not put in place of the older one.
TEST(Backup, AFailedFlushKeepsTheOlderBackup)
{
    TempFiles files;
    const QByteArray bytes = patternedCfg(60);
    const QString path = files.write("game.cfg", bytes);
    const QByteArray older("an older backup");
    files.write("game.cfg.bak", older);

    qint64 flushedSize = -1;
    const FlushToDevice failingFlush = [&flushedSize](QFileDevice &file) {
        flushedSize = file.isOpen() ? file.size() : -1;
        return QStringLiteral("Input/output error");
    };
    const CfgBackupOutcome outcome = WriteCfgBackup(path, failingFlush);
    EXPECT_EQ(outcome.kind, CfgBackupOutcome::Failed);
    EXPECT_EQ(outcome.reason, QStringLiteral("Input/output error"));
    EXPECT_EQ(flushedSize, bytes.size()); // flushed once the whole copy was written
    EXPECT_EQ(TempFiles::read(path + ".bak"), older);
    EXPECT_EQ(QDir(files.path({})).entryList(QDir::Files),
              QStringList({ "game.cfg", "game.cfg.bak" }));
}

TEST(Backup, NothingToCopyOrNowhereToCopyItTo)
{
    struct Case
    {
        const char *name;
        std::function<QString(TempFiles &)> lay; // gives the file's path
        CfgBackupOutcome::Kind kind;
    };
    const Case cases[] = {
        { "MissingFile", [](TempFiles &files) { return files.path("game.cfg"); },
          CfgBackupOutcome::NoFile },
        { "FolderInPlaceOfTheFile",
          [](TempFiles &files) {
              QDir().mkpath(files.path("game.cfg"));
              return files.path("game.cfg");
          },
          CfgBackupOutcome::NoFile },
        // Stands for a folder without the right to create files, which a
        // test run as root cannot make.
        { "FolderInPlaceOfTheBackup",
          [](TempFiles &files) {
              QDir().mkpath(files.path("game.cfg.bak"));
              return files.write("game.cfg", patternedCfg(60));
          },
          CfgBackupOutcome::Failed },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempFiles files;
        const QString path = c.lay(files);
        const CfgBackupOutcome outcome = WriteCfgBackup(path, SkipDeviceFlush);
        EXPECT_EQ(outcome.kind, c.kind);
        EXPECT_EQ(outcome.backupPath, path + ".bak");
        EXPECT_EQ(outcome.reason.isEmpty(), c.kind != CfgBackupOutcome::Failed);
        EXPECT_FALSE(QFileInfo(outcome.backupPath).isFile());
    }
}

// The window's image has the fields' new bytes in it by the time it is
// compared: those bytes are compared with what was read, every other byte
// with the image.
struct DiskChange
{
    const char *name;
    std::function<void(const QString &path)> change;
    CfgDiskReference::State state;
};

QByteArray loadedBytes()
{
    return patternedCfg(300);
}

const DiskChange DiskChanges[] = {
    { "Untouched", [](const QString &) {}, CfgDiskReference::State::Unchanged },
    { "WrittenAgainWithTheSameBytes",
      [](const QString &path) {
          overwrite(path, loadedBytes());
          touchLater(path);
      },
      CfgDiskReference::State::Unchanged },
    { "AByteAfterTheFields",
      [](const QString &path) {
          QByteArray bytes = loadedBytes();
          bytes[299] = char(bytes[299] + 1);
          overwrite(path, bytes);
          touchLater(path);
      },
      CfgDiskReference::State::Changed },
    { "AFieldByte",
      [](const QString &path) {
          QByteArray bytes = loadedBytes();
          bytes[36] = char(99);
          overwrite(path, bytes);
          touchLater(path);
      },
      CfgDiskReference::State::Changed },
    { "AByteBeforeTheFields",
      [](const QString &path) {
          QByteArray bytes = loadedBytes();
          bytes[0] = char(bytes[0] + 1);
          overwrite(path, bytes);
          touchLater(path);
      },
      CfgDiskReference::State::Changed },
    { "Grown",
      [](const QString &path) {
          overwrite(path, loadedBytes() + "tail");
          touchLater(path);
      },
      CfgDiskReference::State::Changed },
    { "Shrunk",
      [](const QString &path) {
          overwrite(path, loadedBytes().left(299));
          touchLater(path);
      },
      CfgDiskReference::State::Changed },
    { "Deleted", [](const QString &path) { QFile::remove(path); },
      CfgDiskReference::State::Missing },
    { "FolderInPlaceOfTheFile",
      [](const QString &path) {
          QFile::remove(path);
          QDir().mkpath(path);
      },
      CfgDiskReference::State::Missing },
};

class DiskReference : public ::testing::TestWithParam<DiskChange>
{
};

TEST_P(DiskReference, TellsWhetherTheFileStillHoldsWhatWasRead)
{
    const DiskChange &c = GetParam();
    TempFiles files;
    const QString path = files.write("game.cfg", loadedBytes());
    const CfgFileStamp stamp = StampCfgFile(path);
    CfgImage image(TempFiles::read(path));
    const CfgDiskReference reference(stamp, image);
    // The save's edits, already in the image: a changed field is not a
    // change on disk.
    image.setByte(36, 80);
    image.setByte(16, 0);

    c.change(path);
    EXPECT_EQ(reference.compare(path, image), c.state);
}

INSTANTIATE_TEST_SUITE_P(Changes, DiskReference, ::testing::ValuesIn(DiskChanges),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DiskReference, AStampTakenBeforeTheReadCatchesAChangeDuringIt)
{
    TempFiles files;
    const QString path = files.write("game.cfg", loadedBytes());
    const CfgFileStamp before = StampCfgFile(path);
    EXPECT_TRUE(before.exists);
    EXPECT_EQ(before.size, 300);
    EXPECT_EQ(StampCfgFile(path), before);

    // Another program writes between the stamp and the read: the image holds
    // its bytes, so the file still holds what was read.
    QByteArray theirs = loadedBytes();
    theirs[100] = char(1);
    overwrite(path, theirs);
    touchLater(path);
    const CfgImage image(TempFiles::read(path));
    const CfgDiskReference reference(before, image);
    EXPECT_NE(StampCfgFile(path), before);
    EXPECT_EQ(reference.compare(path, image), CfgDiskReference::State::Unchanged);

    EXPECT_FALSE(StampCfgFile(files.path("missing.cfg")).exists);
}

TEST(DiskReference, ALargeFileIsComparedToItsLastByte)
{
    TempFiles files;
    const QByteArray bytes = patternedCfg((3 << 20) + 5);
    const QString path = files.write("game.cfg", bytes);
    const CfgImage image(bytes);
    const CfgDiskReference reference(StampCfgFile(path), image);

    overwrite(path, bytes);
    touchLater(path);
    EXPECT_EQ(reference.compare(path, image), CfgDiskReference::State::Unchanged);

    QByteArray changed = bytes;
    changed[changed.size() - 1] = char(changed.back() + 1);
    overwrite(path, changed);
    touchLater(path, 10);
    EXPECT_EQ(reference.compare(path, image), CfgDiskReference::State::Changed);
}
