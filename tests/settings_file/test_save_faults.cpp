// The save sequence under the faults that Linux itself can make, on real
// files: links where the backup goes, a file that may not be written, a pipe
// in the file's place, a full disk under a sparse file, and the backup's
// permissions and owner. Whatever fails leaves every file as it was. CI runs
// as root: where a fault needs a user without rights, root's own way to
// make it is used (a read-only bind mount for a read-only file).

#include "settings_file/cfg_backup.h"
#include "settings_file/cfg_fields.h"
#include "settings_file/cfg_file.h"
#include "support/linux_faults.h"
#include "support/temp_files.h"
#include "support/test_disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

namespace {

constexpr int MusicRow = 10; // offset 36

CfgFieldEdits musicAt80()
{
    CfgFieldEdits edits;
    edits[MusicRow] = EncodeFieldBytes(MusicRow, FieldValue::number(QStringLiteral("80")));
    return edits;
}

QByteArray withMusicAt80(QByteArray bytes)
{
    bytes[36] = char(80);
    return bytes;
}

// Saves with the backup first, answering No to saving without one.
CfgSaveOutcome saveWithBackup(CfgFile &file, DiskCalls &disk)
{
    const CfgSaveQuestions ask { [] { return true; },
                                 [](const QString &, const Wording &) { return false; } };
    return SaveCfgFile(file, musicAt80(), CfgBackup::First, ask, disk);
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden
                                  | QDir::NoDotAndDotDot);
}

struct stat statusOf(const QString &path)
{
    struct stat status
    {
    };
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << std::strerror(errno);
    return status;
}

} // namespace

// A link where the backup goes is replaced by the backup itself: never
// followed, so the file it points at stays as it was, even when it points
// at the settings file.
TEST(SaveFaults, ALinkWhereTheBackupGoesIsReplacedNotFollowed)
{
    const struct
    {
        const char *name;
        const char *target; // in the folder
    } cases[] = { { "ToAnotherFile", "precious.txt" }, { "ToTheFileItself", "game.cfg" } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempFiles files;
        const QByteArray bytes = patternedCfg(64);
        const QString path = files.write("game.cfg", bytes);
        const QString precious = files.write("precious.txt", "precious");
        ASSERT_TRUE(QFile::link(files.path(c.target), path + ".bak"));
        CfgFile file;
        ASSERT_FALSE(OpenCfgFile(file, path));

        TestDisk disk;
        EXPECT_EQ(saveWithBackup(file, disk).kind, CfgSaveOutcome::Saved);
        EXPECT_EQ(TempFiles::read(precious), QByteArray("precious"));
        EXPECT_EQ(TempFiles::read(path), withMusicAt80(bytes));
        EXPECT_FALSE(QFileInfo(path + ".bak").isSymLink());
        EXPECT_EQ(TempFiles::read(path + ".bak"), bytes);
        EXPECT_EQ(entriesOf(files.path({})),
                  QStringList({ "game.cfg", "game.cfg.bak", "precious.txt" }));
    }
}

// The file may not be written: the save fails before it backs anything up,
// so the older backup stays, and no temporary file is left beside it.
TEST(SaveFaults, AFileThatMayNotBeWrittenKeepsTheOlderBackup)
{
    TempFiles files;
    const QByteArray bytes = patternedCfg(64);
    const QString path = files.write("game.cfg", bytes);
    files.write("game.cfg.bak", "the backup of an earlier run");
    CfgFile file;
    ASSERT_FALSE(OpenCfgFile(file, path));
    const ReadOnlyFile readOnly(path);
    if (!readOnly.made())
        GTEST_SKIP() << "cannot make a read-only file here: " << readOnly.error().toStdString();

    TestDisk disk;
    const CfgSaveOutcome outcome = saveWithBackup(file, disk);
    EXPECT_EQ(outcome.kind, CfgSaveOutcome::NotWritable);
    EXPECT_FALSE(outcome.backupDone);
    EXPECT_TRUE(outcome.reason.in(ChineseLanguage()).contains(QStringLiteral("无法打开文件写入")))
            << outcome.reason.in(ChineseLanguage()).toStdString();
    EXPECT_EQ(TempFiles::read(path), bytes);
    EXPECT_EQ(TempFiles::read(path + ".bak"), QByteArray("the backup of an earlier run"));
    EXPECT_EQ(entriesOf(files.path({})), QStringList({ "game.cfg", "game.cfg.bak" }));
}

// A large file swapped for a named pipe before the save: refused without
// waiting on it (the test fails rather than hangs if the save waits), and
// nothing is written anywhere.
TEST(SaveFaults, APipeInTheFilesPlaceIsRefusedWithoutWaiting)
{
    TempFiles files;
    const QString path = files.write("game.cfg", patternedCfg(200 * 1024));
    CfgFile file;
    ASSERT_FALSE(OpenCfgFile(file, path));
    QFile::remove(path);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << std::strerror(errno);

    TestDisk disk;
    CfgSaveOutcome outcome { CfgSaveOutcome::Saved };
    EXPECT_FALSE(waitedOnPipe(path, [&] { outcome = saveWithBackup(file, disk); }))
            << "the save waited on the pipe";
    EXPECT_EQ(outcome.kind, CfgSaveOutcome::Failed);
    EXPECT_TRUE(outcome.reason.in(ChineseLanguage()).contains(QStringLiteral("这不是普通文件")))
            << outcome.reason.in(ChineseLanguage()).toStdString();
    EXPECT_EQ(entriesOf(files.path({})), QStringList { "game.cfg" });
    EXPECT_EQ(disk.flushes, 0);
}

// A sparse file on a disk that is full: writing the fields needs a page of
// its own, which the disk does not have. The save fails and the file is as
// it was, byte for byte and still sparse; once there is room, only that one
// page is written.
TEST(SaveFaults, AFullDiskUnderASparseFileLeavesItAsItWas)
{
    TempFiles files;
    SmallDisk disk(files.path("small"), 16);
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a tmpfs here: " << disk.error().toStdString();
    constexpr qint64 Length = 10 * 1000 * 1000;
    const QString path = files.path("small/game.cfg");
    {
        QFile sparse(path);
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        ASSERT_TRUE(sparse.resize(Length));
    }
    CfgFile file;
    ASSERT_FALSE(OpenCfgFile(file, path));
    QFile filler(files.path("small/filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray page(4096, 'f');
    while (filler.write(page) == page.size()) { }

    TestDisk calls;
    const CfgSaveQuestions ask { [] { return true; },
                                 [](const QString &, const Wording &) { return false; } };
    const CfgSaveOutcome full = SaveCfgFile(file, musicAt80(), CfgBackup::Skip, ask, calls);
    EXPECT_EQ(full.kind, CfgSaveOutcome::Failed);
    EXPECT_TRUE(
            full.reason.in(ChineseLanguage()).contains(QStringLiteral("No space left on device")))
            << full.reason.in(ChineseLanguage()).toStdString();
    EXPECT_EQ(TempFiles::read(path), QByteArray(Length, '\0'));
    EXPECT_EQ(statusOf(path).st_blocks, 0);

    filler.remove();
    EXPECT_EQ(SaveCfgFile(file, musicAt80(), CfgBackup::Skip, ask, calls).kind,
              CfgSaveOutcome::Saved);
    EXPECT_EQ(TempFiles::read(path), withMusicAt80(QByteArray(Length, '\0')));
    EXPECT_LE(statusOf(path).st_blocks, 4096 / 512);
}

// A private settings file has a private backup: the file's mode. (Its owner
// and group, which the system's own calls set: the window's suite.)
TEST(SaveFaults, TheBackupHasTheFilesMode)
{
    for (const mode_t mode : { 0600, 0640, 0664 }) {
        SCOPED_TRACE(mode);
        TempFiles files;
        const QString path = files.write("game.cfg", patternedCfg(64));
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        CfgFile file;
        ASSERT_FALSE(OpenCfgFile(file, path));
        TestDisk disk;
        ASSERT_EQ(saveWithBackup(file, disk).kind, CfgSaveOutcome::Saved);
        EXPECT_EQ(statusOf(path + ".bak").st_mode & 07777, mode);
    }
}

// A link where the backup should be is not followed by a restore either:
// refused, whatever it points at, and nothing is written.
TEST(SaveFaults, ALinkWhereTheBackupWasIsNotRestored)
{
    TempFiles files;
    const QByteArray bytes = patternedCfg(64);
    const QString path = files.write("game.cfg", bytes);
    const QByteArray elsewhere = withMusicAt80(patternedCfg(64));
    const QString target = files.write("elsewhere.cfg", elsewhere);
    ASSERT_TRUE(QFile::link(target, path + ".bak"));
    CfgFile file;
    ASSERT_FALSE(OpenCfgFile(file, path));

    TestDisk disk;
    const CfgSaveOutcome outcome = RestoreCfgBackup(file, disk);
    EXPECT_EQ(outcome.kind, CfgSaveOutcome::NoUsableBackup);
    EXPECT_TRUE(outcome.reason.in(ChineseLanguage()).contains(QStringLiteral("不是普通文件")))
            << outcome.reason.in(ChineseLanguage()).toStdString();
    EXPECT_EQ(TempFiles::read(path), bytes);
    EXPECT_EQ(TempFiles::read(target), elsewhere);
    EXPECT_TRUE(QFileInfo(path + ".bak").isSymLink());
}

// A name that leaves no room for ".bak" (252 bytes and more): the save asks
// whether to go on without a backup, as for any backup that cannot be
// written, and with yes saves without one.
TEST(SaveFaults, ANameTooLongForItsBackupIsAskedAbout)
{
    for (const bool answer : { false, true }) {
        SCOPED_TRACE(answer ? "saved without" : "not saved");
        TempFiles files;
        const QByteArray bytes = patternedCfg(64);
        const QString path = files.write(QString(248, QLatin1Char('n')) + ".cfg", bytes);
        CfgFile file;
        ASSERT_FALSE(OpenCfgFile(file, path));
        TestDisk disk;
        int asked = 0;
        QString reason;
        const CfgSaveQuestions ask { [] { return true; },
                                     [&](const QString &, const Wording &why) {
                                         ++asked;
                                         reason = why.in(EnglishLanguage());
                                         return answer;
                                     } };
        const CfgSaveOutcome outcome = SaveCfgFile(file, musicAt80(), CfgBackup::First, ask, disk);
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(reason.contains("too long")) << reason.toStdString();
        EXPECT_EQ(outcome.kind, answer ? CfgSaveOutcome::Saved : CfgSaveOutcome::BackupFailed);
        EXPECT_EQ(TempFiles::read(path), answer ? withMusicAt80(bytes) : bytes);
        EXPECT_EQ(entriesOf(files.path({})).size(), 1);
    }
}

// A disk too full for the backup's copy: the copy's short write is told by
// its reason, the journal's files go, and the file and the older backup
// stay as they were.
TEST(SaveFaults, ACopyCutShortByAFullDiskIsToldByItsReason)
{
    TempFiles files;
    SmallDisk disk(files.path("small"), 16);
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a tmpfs here: " << disk.error().toStdString();
    const QByteArray bytes = patternedCfg(9000); // more than the room left once it is there
    const QString path = files.write("small/game.cfg", bytes);
    CfgFile file;
    ASSERT_FALSE(OpenCfgFile(file, path));
    TestDisk calls;
    const CfgSaveOutcome outcome = saveWithBackup(file, calls);
    EXPECT_EQ(outcome.kind, CfgSaveOutcome::BackupFailed);
    EXPECT_TRUE(outcome.reason.in(EnglishLanguage())
                        .contains(QStringLiteral("No space left on device")))
            << outcome.reason.in(EnglishLanguage()).toStdString();
    EXPECT_EQ(TempFiles::read(path), bytes);
    EXPECT_EQ(entriesOf(files.path("small")), QStringList { "game.cfg" });
}
